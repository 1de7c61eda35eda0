#pragma once
// Writes the demo's rows: one INSERT per row with bound values.

#include "platform/Connection.h"
#include "platform/Money.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

namespace kf::standin {

class Yazici {
public:
    explicit Yazici(Connection& db) : m_db(db), m_d(db.dialect()) {}

    bool bos(const QString& table)
    {
        return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt() == 0;
    }
    // Every column named must exist: the program's own columns in the
    // customs tables are there because its upgrade ran first.
    qint64 ekle(const QString& table, const QVariantMap& values)
    {
        QStringList cols, params;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            cols << it.key();
            params << u':' + it.key();
        }
        return m_db.insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
                           values);
    }

    QVariant para(long double v) const { return m_d.bindMoney(Money::fromDouble(v).rounded(4)); }
    QVariant kurus(qint64 v) const { return m_d.bindMoney(Money::fromRaw(v * 100)); }
    QVariant tarih(QDate d, QTime t = QTime(0, 0)) const { return m_d.bindDateTime(QDateTime(d, t)); }

    Connection& db() { return m_db; }

private:
    Connection& m_db;
    const Dialect& m_d;
};

}  // namespace kf::standin
