#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QList>
#include <QPair>
#include "platform/Money.h"

namespace kf {

class Connection;

enum class BackEnd { Sqlite, SqlServer };

enum class ColType { Int, BigInt, SmallInt, TinyInt, Bit, Varchar, NVarchar, Char, Numeric, Float,
                     DateTime, Text, NText, Image, Identity };

// What differs between the two back ends. SQL texts are written in the SQL
// Server flavour; translate() adapts them, and the pieces below are for
// statements built at run time.
class Dialect {
public:
    virtual ~Dialect() = default;
    virtual BackEnd backEnd() const = 0;

    // Applied by the Connection to every statement before it is prepared.
    virtual QString translate(const QString& sql) const = 0;

    virtual QString nolock() const = 0;
    virtual QString yearOf(const QString& column) const = 0;
    virtual QString castDate(const QString& column) const = 0;
    virtual QString dateLiteral(const QDateTime& value) const = 0;
    virtual QString top(int n) const = 0;   // "TOP n " or ""
    virtual QString limit(int n) const = 0; // " LIMIT n" or ""
    virtual QString isNull() const = 0;
    virtual QString now() const = 0;
    virtual QString lockForUpdate() const = 0;
    virtual QString beginWriteTransaction() const = 0;

    virtual QString columnType(ColType type, int size = 0, int scale = 0) const = 0;
    virtual QString identityColumn(const QString& name) const = 0;
    virtual bool foreignKeysInsideCreate() const = 0;
    virtual QString indexName(const QString& table, const QString& name) const = 0;

    virtual bool tableExists(Connection& c, const QString& table) const = 0;
    virtual bool columnExists(Connection& c, const QString& table, const QString& column) const = 0;
    virtual bool indexExists(Connection& c, const QString& table, const QString& index) const = 0;

    // An INSERT that also hands back the new identity where the back end
    // can do so in one batch; lastIdentityQuery() answers it otherwise.
    virtual QString insertReturningIdentity(const QString& insertSql) const { return insertSql; }
    virtual QString lastIdentityQuery() const = 0;
    // Column names and declared types ("NUMERIC(18,2)", "varchar(40)" …).
    virtual QList<QPair<QString, QString>> tableColumns(Connection& c, const QString& table) const = 0;
    // The key column of a table and whether the database numbers it (identity);
    // an empty name when the table has no single-column key.
    virtual QPair<QString, bool> keyOf(Connection& c, const QString& table) const = 0;

    virtual QVariant bindDateTime(const QDateTime& value) const = 0;
    virtual QVariant bindMoney(Money value) const = 0;
    // Reads a money value the way bindMoney and the database hand it back
    // (number, exact text or a null).
    virtual std::optional<Money> readMoney(const QVariant& value) const;
    // Reads a date-time whether the driver gives a QDateTime or text.
    virtual QDateTime readDateTime(const QVariant& value) const;
    // True when a declared column type (as the database reports it) holds money.
    virtual bool isMoneyType(const QString& declaredType) const;
};

class SqliteDialect : public Dialect {
public:
    BackEnd backEnd() const override { return BackEnd::Sqlite; }
    QString translate(const QString& sql) const override;
    QString nolock() const override { return {}; }
    QString yearOf(const QString& column) const override;
    QString castDate(const QString& column) const override;
    QString dateLiteral(const QDateTime& value) const override;
    QString top(int) const override { return {}; }
    QString limit(int n) const override;
    QString isNull() const override { return QStringLiteral("IFNULL"); }
    QString now() const override;
    QString lockForUpdate() const override { return {}; }
    QString beginWriteTransaction() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QString columnType(ColType type, int size = 0, int scale = 0) const override;
    QString identityColumn(const QString& name) const override;
    bool foreignKeysInsideCreate() const override { return true; }
    QString indexName(const QString& table, const QString& name) const override;
    bool tableExists(Connection& c, const QString& table) const override;
    bool columnExists(Connection& c, const QString& table, const QString& column) const override;
    bool indexExists(Connection& c, const QString& table, const QString& index) const override;
    QString lastIdentityQuery() const override { return QStringLiteral("SELECT last_insert_rowid()"); }
    QList<QPair<QString, QString>> tableColumns(Connection& c, const QString& table) const override;
    QPair<QString, bool> keyOf(Connection& c, const QString& table) const override;
    QVariant bindDateTime(const QDateTime& value) const override;
    QVariant bindMoney(Money value) const override;
};

class SqlServerDialect : public Dialect {
public:
    BackEnd backEnd() const override { return BackEnd::SqlServer; }
    QString translate(const QString& sql) const override { return sql; }
    QString nolock() const override { return QStringLiteral(" WITH(NOLOCK)"); }
    QString yearOf(const QString& column) const override;
    QString castDate(const QString& column) const override;
    QString dateLiteral(const QDateTime& value) const override;
    QString top(int n) const override;
    QString limit(int) const override { return {}; }
    QString isNull() const override { return QStringLiteral("ISNULL"); }
    QString now() const override { return QStringLiteral("GETDATE()"); }
    QString lockForUpdate() const override { return QStringLiteral("WITH(UPDLOCK, HOLDLOCK)"); }
    QString beginWriteTransaction() const override { return QStringLiteral("BEGIN TRANSACTION"); }
    QString columnType(ColType type, int size = 0, int scale = 0) const override;
    QString identityColumn(const QString& name) const override;
    bool foreignKeysInsideCreate() const override { return false; }
    QString indexName(const QString&, const QString& name) const override { return name; }
    bool tableExists(Connection& c, const QString& table) const override;
    bool columnExists(Connection& c, const QString& table, const QString& column) const override;
    bool indexExists(Connection& c, const QString& table, const QString& index) const override;
    QString insertReturningIdentity(const QString& insertSql) const override;
    QString lastIdentityQuery() const override { return QStringLiteral("SELECT CAST(@@IDENTITY AS BIGINT)"); }
    QList<QPair<QString, QString>> tableColumns(Connection& c, const QString& table) const override;
    QPair<QString, bool> keyOf(Connection& c, const QString& table) const override;
    QVariant bindDateTime(const QDateTime& value) const override;
    QVariant bindMoney(Money value) const override;
};

} // namespace kf
