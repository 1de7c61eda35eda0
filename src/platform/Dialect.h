#pragma once
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include "platform/Money.h"

class QSqlError;

namespace kf {

class Connection;

// Which dialect a connection speaks. Only the code that opens a connection
// reads it; everything else asks the dialect.
enum class BackEnd { Sqlite, SqlServer };

enum class ColType { Int, BigInt, SmallInt, TinyInt, Bit, Varchar, NVarchar, Char, Numeric, Float,
                     DateTime, Text, NText, Image };

// The one table of column types: the name the stored statements spell, and
// what follows it in parentheses.
struct ColumnTypeName {
    enum Sizes { None, Length, PrecisionScale };
    ColType type;
    const char* name;
    Sizes sizes;
};
const ColumnTypeName& columnTypeName(ColType type);
// The row of a type name ("varchar", "NUMERIC" …), or null when there is none.
const ColumnTypeName* columnTypeNamed(QStringView name);

// What the database's catalogue says of a table and its columns.
struct CatalogueTable {
    QString name;
    int id = 0; // the server's object id (SQL Server), 0 elsewhere
};
struct CatalogueColumn {
    QString table;
    QString name;
    QString declaredType; // "varchar(60)", "numeric(18,2)", "DECIMAL_BLOB(18,2)" …
    int length = 0;       // SQL Server: bytes of a character column
    int precision = 0;
    int scale = 0;
};
struct CatalogueIndex {
    QString table;
    QString name;
};

// Whether a database lets transactions read under its own snapshot
// (Dialect::snapshotIsolation): the server's states of the option, changes
// waiting for transactions still open included.
enum class SnapshotIsolation { NotApplicable, Off, On, TurningOn, TurningOff };

// How long a program's write waits for rows another workstation holds (a
// report reading under locks) before it is refused and nothing is saved.
inline constexpr int kLockTimeoutMs = 5000;

// What a refused statement comes to, whatever words (and language) its back
// end says it in: the kind, and the column when the database names one.
struct DbRefusal {
    enum Kind {
        None,      // not one of these
        Empty,     // a column that must hold a value was left without one
        Duplicate, // a value that must be unique is another row's
        Reference, // a row others refer to, or a reference to no row
        TooLong,   // a text longer than its column
        Busy,      // another workstation holds what the statement needs
        LockTimedOut, // the server's lock time-out passed waiting for rows another workstation holds
        ReadOnly,  // the database takes no writes
        Full,      // the disk is full or cannot be written
    };
    Kind kind = None;
    QString column;
};

// Whole: the typed text as it stands, every character taken literally.
enum class LikeMatch { Prefix, Contains, Whole };

struct Select;
struct OrderTerm;
enum class TableRead;

// The spellings in which the back ends' statements differ, kept as data: the
// defaults are SQL Server 2008's, and a back end sets those it spells
// otherwise (SqliteDialect's constructor). Dialect::select and the
// expression pieces below write statements from them.
struct StatementForms {
    // The table hints of a read without waiting for others' writes, and of
    // one that keeps its rows for the update that follows; empty: none.
    QString dirtyRead = QStringLiteral("WITH(NOLOCK)");
    QString readForUpdate = QStringLiteral("WITH(UPDLOCK, HOLDLOCK)");
    QString heldRead = QStringLiteral("WITH(HOLDLOCK)");
    bool topAfterSelect = true; // "SELECT TOP n …"; otherwise "… LIMIT n"
    QString ifNull = QStringLiteral("ISNULL(%1, %2)");
    QString textJoin = QStringLiteral(" + ");
    // After a comparison of text: as the shared database's Turkish,
    // case-insensitive collation compares.
    QString textCollation = QStringLiteral(" COLLATE Turkish_CI_AS");
    // After a sort term of text: the Turkish order (the server's columns
    // sort so by their own collation).
    QString textOrder{};
    QString day = QStringLiteral("cast(%1 as date)");
    QString dayStart = QStringLiteral("CAST(CAST(%1 AS date) AS datetime)");
    QString left = QStringLiteral("LEFT(%1, %2)");
};

// Everything that differs between the back ends, and nothing else. The
// answers here are SQL Server's, the shared database's; a back end overrides
// only what it does differently, and statements are written from the
// dialect's forms (Select.h) for the back end at hand. Screens, rules and the schema code ask the dialect and never
// which back end runs.
class Dialect {
public:
    static std::unique_ptr<Dialect> create(BackEnd backEnd);
    virtual ~Dialect() = default;

    // ---- statement text --------------------------------------------------
    // The first form in `sql` that this back end cannot read as written
    // (another back end's); empty where there is none. The connection
    // refuses such a text before it goes out.
    virtual QString unreadableForm(const QString&) const { return {}; }
    const StatementForms& forms() const { return m_forms; }
    // A read written from its description (Select.h).
    QString select(const Select& s) const;
    // "SELECT " and `rest` (columns, FROM … ORDER BY …), `limit` rows at most.
    QString limitedSelect(int limit, const QString& rest) const;
    // The hint written after a table's name for how it is read.
    QString tableHint(TableRead read) const;
    QString orderTerm(const OrderTerm& term) const;
    // `x`, or `otherwise` where it is null.
    QString ifNull(const QString& x, const QString& otherwise) const;
    // Texts joined into one (SQL Server 2008 has no CONCAT): each part must
    // be a text, none null (ifNull(x, "''") where it may be).
    QString joinText(const QStringList& parts) const;
    // The comparison of text under the Turkish collation, written after it:
    // "ADI = :ADI" + textCollation().
    const QString& textCollation() const { return m_forms.textCollation; }
    // The day of a date-time, and that day's midnight as a date-time.
    QString day(const QString& x) const;
    QString dayStart(const QString& x) const;
    // The first `n` characters of a text.
    QString left(const QString& x, int n) const;
    // The table hint of a dirty read (" WITH(NOLOCK)", with its blank) and
    // of a read that keeps the row for the update that follows.
    QString nolock() const;
    const QString& lockForUpdate() const { return m_forms.readForUpdate; }
    // The table hint of a read whose rows stay as read until its transaction
    // ends (a report's moment, ReadingMoment.h): the server keeps their locks
    // to the end (" WITH(HOLDLOCK)"); the embedded file's snapshot needs none.
    QString heldRead() const;
    // The statement that takes a read transaction's snapshot, which then
    // lasts without holding anyone up until the transaction ends (the
    // embedded file's write-ahead log); empty where a read transaction gives
    // none (the server without its snapshot option).
    virtual QString readSnapshotStatement() const { return {}; }
    // The server's own snapshot (its database option
    // ALLOW_SNAPSHOT_ISOLATION): whether the database allows it, as the
    // database says now (NotApplicable where the back end has no such
    // option: the embedded file, whose moment is its log's snapshot).
    virtual SnapshotIsolation snapshotIsolation(Connection&) const { return SnapshotIsolation::NotApplicable; }
    // Lets the database's transactions read under the snapshot (the
    // administrator's tool); nothing where there is no such option.
    virtual void allowSnapshotIsolation(Connection&) const {}
    // The session statements that make the connection's transactions read
    // under that snapshot (`on`) or as the database reads by default again.
    virtual QString snapshotReadsStatement(bool /*on*/) const { return {}; }
    // While a moment reads under the snapshot (ReadingMoment), its reads
    // need no hint: every one reads the snapshot and holds no lock.
    void setSnapshotReads(bool on);
    // The session statement that makes a statement wait at most `ms` for
    // another workstation's lock (-1: as long as it takes) and then fail
    // (LockTimedOut); empty where the back end waits otherwise.
    virtual QString lockTimeoutStatement(int /*ms*/) const { return {}; }
    virtual QString yearOf(const QString& column) const;
    virtual QString dateLiteral(const QDateTime& value) const;
    // The database's own clock, as an expression of a statement: a time every
    // workstation compares alike, whatever its own clock says.
    virtual QString currentTime() const { return QStringLiteral("GETDATE()"); }
    // The same clock in Coordinated Universal Time: what two workstations
    // compare (a claim and its age) is dated by this, never by a local time
    // that a zone or the night daylight saving ends would shift.
    virtual QString currentUtcTime() const { return QStringLiteral("GETUTCDATE()"); }
    // True where that clock is one for every workstation (the server's);
    // false where each workstation's own process reads its own machine's
    // (the embedded file).
    virtual bool clockShared() const { return true; }
    // True where an index can hold the day of a date ("cast(X as date)"):
    // an order by days is then read from it; elsewhere each read sorts.
    virtual bool indexesDays() const { return false; }
    // The join that reads its left table as the outer loop, so that the
    // left table's index gives the order of the rows ("A <join> B ON …").
    // The server picks the order from its statistics; the embedded
    // database keeps the order written only for a CROSS JOIN.
    virtual QString joinInOrder() const { return QStringLiteral("INNER JOIN"); }

    // The condition of a text search that ignores letter case the Turkish way
    // ("şirket" finds "ŞİRKET", "istanbul" finds "İSTANBUL") on both back
    // ends: `column` is the searched expression, `placeholder` the bound
    // pattern (":ARA"), made by likePattern() from what the user typed. On
    // SQL Server the database's case-insensitive collation does the folding.
    // Search screens build their WHERE with this, never with a bare LIKE.
    virtual QString likeIgnoringCase(const QString& column, const QString& placeholder) const;
    // The LIKE pattern of typed text: its wildcards taken literally.
    static QString likePattern(const QString& typed, LikeMatch match);
    // The sum of an amount expression, exact to the ten-thousandth: SQL
    // Server's SUM of numeric is; the embedded database's SUM adds floats.
    // Every sum of money in a statement is written with this.
    virtual QString moneySum(const QString& expression) const;
    // The size in bytes of a binary value, and `count` of its bytes from
    // `start` (the first is 1): what reads a large stored file in parts
    // (BlobParts) without the server sending it whole.
    virtual QString byteLength(const QString& expression) const;
    virtual QString byteRange(const QString& expression, const QString& start, const QString& count) const;
    // What stands for a large binary value in an INSERT or UPDATE when its
    // bytes are then written onto the stored row in place
    // (BlobParts::writeInPlace); empty where the value is bound whole.
    virtual QString bytesInPlace(const QString& sizePlaceholder) const;

    // ---- inserts and transactions ---------------------------------------
    // The INSERT as it is sent, and how the new row's identity is read: from
    // the batch's own last result, or else by identityQuery() right after.
    virtual QString insertReturningIdentity(const QString& insertSql) const;
    virtual QString identityQuery() const { return {}; }
    // The statement that begins a write transaction at once; empty when the
    // driver's own transaction serves.
    virtual QString writeTransactionStatement() const { return {}; }
    // True where a write transaction holds the whole database until it ends
    // (the embedded file): a long one keeps every other workstation's save
    // waiting, so long work commits in parts there; the server locks only
    // the rows written.
    virtual bool writeHoldsWholeDatabase() const { return false; }
    // Lets the connection's commits stop waiting for the disk (see
    // WorkTableWrites.h) and returns the statement that sets back what was;
    // empty where nothing changed: the server writes its log as it does, and
    // a connection that does not wait stays so.
    virtual QString stopWaitingForDisk(Connection&) const { return {}; }
    // Written after a table's name: its rows found by their key range alone
    // (the embedded file's planner, without figures for a work table's
    // index, would walk all of a user's rows through it for every range).
    virtual QString byKeyOnly() const { return {}; }
    // Statements run once on every new connection, before anything else.
    // The server reads a date text (FreeTDS sends an ODBC "{ts '…'}" escape
    // as one) by the login's language, day first for Turkish: year, month,
    // day, whatever the login.
    virtual QStringList sessionSetup() const { return {QStringLiteral("SET DATEFORMAT ymd")}; }

    // ---- tables ----------------------------------------------------------
    virtual QString columnType(ColType type, int size = 0, int scale = 0) const;
    virtual QString tableName(const QString& table) const;
    virtual QString quoteName(const QString& name) const;
    virtual QString nullability(bool notNull) const;
    // The whole definition of an auto-numbered key column.
    virtual QString identityColumn(const QString& name) const;
    // True when that definition makes the column the primary key as well.
    virtual bool identityIsPrimaryKey() const { return false; }
    virtual bool foreignKeysInsideCreate() const { return false; }
    // True where a run of schema changes is cheapest and safest as one write
    // transaction; false where each statement must commit by itself so that
    // others' tables are never held locked for long.
    virtual bool schemaChangesInOneTransaction() const { return false; }
    // The name an index is created under (names are per table or per database).
    virtual QString indexName(const QString& /*table*/, const QString& name) const { return name; }

    // The upgrade list's column and index changes. Each statement carries
    // its own existence test where the back end can; an empty text means the
    // back end needs no such change.
    virtual QString addColumnSql(const QString& table, int tableId, const QString& column, const QString& type,
                                 const QString& extra) const;
    virtual QString addColumnWithDefaultSql(const QString& table, int tableId, const QString& column,
                                            const QString& type, const QString& nullability,
                                            const QString& defaultValue) const;
    virtual QString alterVarcharSql(const QString& table, int tableId, const QString& column, int oldLength,
                                    int newLength, const QString& extra) const;
    virtual QString alterNumericSql(const QString& table, int tableId, const QString& column, int oldPrecision,
                                    int oldScale, int newPrecision, int newScale, const QString& extra) const;
    // An int column found as int made bigint.
    virtual QString alterIntToBigintSql(const QString& table, int tableId, const QString& column,
                                        const QString& extra) const;
    // Alternatives tried in order until one succeeds.
    virtual QStringList createIndexSql(const QString& table, const QString& index, const QString& columns) const;
    // Drops the index when it is there.
    virtual QString dropIndexSql(const QString& table, const QString& index) const;
    // An index of column C holding only the rows `condition` takes, so that a
    // repair ("UPDATE … SET C = … WHERE condition") finds them without
    // reading the table; empty where the back end keeps none.
    virtual QString repairIndexSql(const QString&, const QString&, const QString&) const { return {}; }

    // ---- catalogue -------------------------------------------------------
    virtual QList<CatalogueTable> tables(Connection& c) const;
    // The columns of one table, or of every table when `table` is empty.
    virtual QList<CatalogueColumn> columns(Connection& c, const QString& table = {}) const;
    virtual QList<CatalogueIndex> indexes(Connection& c) const;
    virtual bool tableExists(Connection& c, const QString& table) const;
    virtual bool columnExists(Connection& c, const QString& table, const QString& column) const;
    virtual bool indexExists(Connection& c, const QString& table, const QString& index) const;
    // A warning for the user about the database itself (its code page, for
    // one), empty when there is nothing to say.
    virtual QString databaseWarning(Connection&) const { return {}; }

    // ---- values ----------------------------------------------------------
    virtual QVariant bindDateTime(const QDateTime& value) const;
    virtual QVariant bindMoney(Money value) const;
    // Reads a money value the way bindMoney and the database hand it back
    // (number, exact text or a null).
    std::optional<Money> readMoney(const QVariant& value) const;
    // Reads a date-time whether the driver gives a QDateTime or text.
    QDateTime readDateTime(const QVariant& value) const;
    // The same for a time written in UTC: its digits as UTC, never through
    // the local zone (where they may fall in an hour daylight saving skips
    // or repeats).
    QDateTime readUtcDateTime(const QVariant& value) const;
    // True when a declared column type (as the database reports it) holds money.
    bool isMoneyType(const QString& declaredType) const;
    // True when a column of this declared type keeps every 64-bit integer.
    virtual bool holdsInt64(const QString& declaredType) const;

    // ---- limits (DialectLimits.cpp) -------------------------------------
    // How many of a text column's units `text` takes; a column's declared
    // size counts these. The server's varchar holds bytes of its code page,
    // one for each UTF-16 unit (a character outside the page, and each half
    // of a character beyond the first 65 536, is stored as "?").
    virtual qsizetype textUnits(QStringView text) const { return text.size(); }
    // The longest start of `text` that a column of `size` units holds, cut
    // between whole characters.
    QString fitText(const QString& text, int size) const;
    // What a failed statement's error comes to (the server's error numbers).
    virtual DbRefusal refusal(const QSqlError& error) const;
    // The value bound for a Unicode column (nvarchar, ntext): marked to go
    // out as Unicode (UnicodeText.h), which the server's driver would
    // otherwise send in the database's code page.
    virtual QVariant unicodeValue(const QString& text) const;
    // The letters of `text` that a column of the database's code page
    // (varchar, text: Windows-1254) cannot store, each once, in order;
    // empty when it stores them all.
    virtual QStringList unstorableLetters(QStringView text) const;
    // True for a declared type that holds Unicode ("nvarchar(40)", "ntext").
    static bool isUnicodeType(const QString& declaredType);

protected:
    StatementForms m_forms;

private:
    // The hints a moment under the snapshot set aside (setSnapshotReads).
    std::optional<StatementForms> m_formsBeforeSnapshot;
};

// A refusal in the program's words ("HATA: …", the field's name where it has
// one), ending with what became of the write; empty for DbRefusal::None.
QString refusalText(const DbRefusal& refusal, const QString& field, bool deleting);

// What a desk is told of text whose letters the database cannot store, before
// the statement goes out: "HATA: 'Firma Adı' alanındaki 'Ł' harfi
// veritabanında saklanamaz …".
QString unstorableLettersText(const QString& field, const QStringList& letters);
// The middle of such a text, for a caller that says where the letters are
// and what became of them in its own words: `where` + " 'Ł' harfi
// veritabanında saklanamaz: … bu sayfada bu harf yok."
QString unstorableLettersSentence(const QString& where, const QStringList& letters);

// The shared database: every answer is the default one, and the database
// is checked for the code page its text columns are stored in.
class SqlServerDialect : public Dialect {
public:
    QString databaseWarning(Connection& c) const override;
    QStringList sessionSetup() const override;
    SnapshotIsolation snapshotIsolation(Connection& c) const override;
    void allowSnapshotIsolation(Connection& c) const override;
    QString snapshotReadsStatement(bool on) const override;
    QString lockTimeoutStatement(int ms) const override;
};

// The embedded database. Through its own driver the connection adds the
// program's functions and the Turkish collation (SqliteFunctions); a
// connection through another driver (ODBC in tests) goes without them.
class SqliteDialect : public Dialect {
public:
    explicit SqliteDialect(bool ownFunctions = true);
    QString unreadableForm(const QString& sql) const override;
    QString readSnapshotStatement() const override { return QStringLiteral("SELECT COUNT(*) FROM sqlite_master"); }
    bool writeHoldsWholeDatabase() const override { return true; }
    QString byKeyOnly() const override { return QStringLiteral(" NOT INDEXED"); }
    QString stopWaitingForDisk(Connection& c) const override;
    QString yearOf(const QString& column) const override;
    QString dateLiteral(const QDateTime& value) const override;
    QString currentTime() const override { return QStringLiteral("datetime('now', 'localtime')"); }
    QString currentUtcTime() const override { return QStringLiteral("datetime('now')"); }
    bool clockShared() const override { return false; }
    bool indexesDays() const override { return true; }
    QString joinInOrder() const override { return QStringLiteral("CROSS JOIN"); }
    QString likeIgnoringCase(const QString& column, const QString& placeholder) const override;
    QString moneySum(const QString& expression) const override;
    QString byteLength(const QString& expression) const override;
    QString byteRange(const QString& expression, const QString& start, const QString& count) const override;
    QString bytesInPlace(const QString& sizePlaceholder) const override;
    QString insertReturningIdentity(const QString& insertSql) const override { return insertSql; }
    QString identityQuery() const override { return QStringLiteral("SELECT last_insert_rowid()"); }
    QString writeTransactionStatement() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QStringList sessionSetup() const override { return {QStringLiteral("PRAGMA foreign_keys = ON")}; }
    QString tableName(const QString& table) const override { return table; }
    QString quoteName(const QString& name) const override { return name; }
    QString nullability(bool notNull) const override;
    QString identityColumn(const QString& name) const override;
    bool identityIsPrimaryKey() const override { return true; }
    bool foreignKeysInsideCreate() const override { return true; }
    bool schemaChangesInOneTransaction() const override { return true; }
    QString indexName(const QString& table, const QString& name) const override;
    QString addColumnSql(const QString& table, int tableId, const QString& column, const QString& type,
                         const QString& extra) const override;
    QString addColumnWithDefaultSql(const QString& table, int tableId, const QString& column, const QString& type,
                                    const QString& nullability, const QString& defaultValue) const override;
    QString alterVarcharSql(const QString&, int, const QString&, int, int, const QString&) const override { return {}; }
    QString alterNumericSql(const QString&, int, const QString&, int, int, int, int, const QString&) const override
    {
        return {};
    }
    // An integer column keeps 64 bits whatever its declared name.
    QString alterIntToBigintSql(const QString&, int, const QString&, const QString&) const override { return {}; }
    bool holdsInt64(const QString& declaredType) const override;
    // The embedded file counts characters, and says its refusals in words.
    qsizetype textUnits(QStringView text) const override;
    DbRefusal refusal(const QSqlError& error) const override;
    // The file stores every letter, whatever the column's declared type.
    QVariant unicodeValue(const QString& text) const override { return text; }
    QStringList unstorableLetters(QStringView) const override { return {}; }
    QStringList createIndexSql(const QString& table, const QString& index, const QString& columns) const override;
    QString dropIndexSql(const QString& table, const QString& index) const override;
    QString repairIndexSql(const QString& table, const QString& column, const QString& condition) const override;
    QList<CatalogueTable> tables(Connection& c) const override;
    QList<CatalogueColumn> columns(Connection& c, const QString& table = {}) const override;
    QList<CatalogueIndex> indexes(Connection& c) const override;
    bool tableExists(Connection& c, const QString& table) const override;
    bool columnExists(Connection& c, const QString& table, const QString& column) const override;
    bool indexExists(Connection& c, const QString& table, const QString& index) const override;
    QVariant bindDateTime(const QDateTime& value) const override;
    QVariant bindMoney(Money value) const override;
    QString columnType(ColType type, int size = 0, int scale = 0) const override;

private:
    bool m_ownFunctions;
};

} // namespace kf
