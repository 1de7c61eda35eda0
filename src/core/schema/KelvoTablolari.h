#pragma once
// The customs application's tables, as far as this program reads or writes
// them. On a shared SQL Server database that application has made them; for
// the embedded database (and for tests) the program creates them itself so
// that a new office can start working at once.

#include "core/schema/SchemaModel.h"

#include <QStringList>

namespace kf {
class Connection;
}

namespace kf::schema {

// The customs application's tables without the columns that this program adds
// to ADRES, KULLANICI, SABITLER and ULKELER (the upgrade list adds those).
const QList<TableDef>& kelvoTablolari();

// The indexes of the customs tables that the program's look-ups of customs
// files need. The upgrade makes them on the embedded database only: on the
// shared database the tables and their indexes are the customs
// application's (the README names the columns, for the office to check).
struct KelvoIndeksi {
    QString tablo;
    QString ad;       // "YILNO_IDX"
    QString sutunlar; // "[DOSYAYIL] ASC, [DOSYANO] ASC"
};
const QList<KelvoIndeksi>& kelvoIndeksleri();

// Creates every customs table that does not exist yet, each in one step.
// Meant for the embedded database only: on the shared database these tables
// belong to the customs application. Returns the names of the tables it made;
// throws DbError when a statement fails.
QStringList KelvoTablolariniOlustur(Connection& db);

}  // namespace kf::schema
