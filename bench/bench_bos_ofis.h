#pragma once
// The empty office every benchmark starts from: the customs application's
// tables, the program's own and every upgrade step, in a new file (by default
// bench.db in `klasor`).

#include "core/schema/KelvoTablolari.h"
#include "core/schema/SchemaUpgrade.h"
#include "core/schema/TablolariOlustur.h"
#include "platform/Connection.h"

#include <QTemporaryDir>
#include <memory>

namespace kf::bench {

inline std::unique_ptr<Connection> bosOfis(const QString& dosya)
{
    auto baglanti = Connection::openSqlite(dosya);
    schema::KelvoTablolariniOlustur(*baglanti);
    schema::TablolariOlustur(*baglanti);
    schema::upgradeSchema(*baglanti);
    return baglanti;
}

inline std::unique_ptr<Connection> bosOfis(const QTemporaryDir& klasor)
{
    return bosOfis(klasor.filePath(QStringLiteral("bench.db")));
}

} // namespace kf::bench
