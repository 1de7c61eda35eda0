#pragma once
// One statement run again and again on a connection with new values (an
// import writing each row of a long file): prepared once, so the database
// reads its text once instead of at every run. Values are bound and refused
// as Connection::exec binds and refuses them; a run on the ODBC driver with
// Unicode values goes Connection's own way for such values.
//
//     RepeatedStatement ekle(c, QStringLiteral("INSERT INTO ADRES (ADI) VALUES (:ADI)"));
//     for (const QString& ad : adlar)
//         ekle.exec({{QStringLiteral("ADI"), ad}});
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

#include "platform/Connection.h"

namespace kf {

class RepeatedStatement {
public:
    RepeatedStatement(Connection& c, const QString& sql);
    ~RepeatedStatement();
    RepeatedStatement(const RepeatedStatement&) = delete;
    RepeatedStatement& operator=(const RepeatedStatement&) = delete;

    void exec(const QVariantMap& params);
    // First column of the first row; an invalid QVariant when there is no
    // row. The statement's reading is closed before it returns.
    QVariant scalar(const QVariantMap& params);

private:
    // Prepared at the first run.
    Connection::Prepared& prepared();

    Connection& m_c;
    QString m_sql;
    std::unique_ptr<Connection::Prepared> m_prepared;
};

} // namespace kf
