#pragma once
// Sample content of the customs application's database, so that a new office
// can log in and work with the program at once.

#include <QDateTime>
#include <QString>

namespace kf {
class Connection;
}

namespace kf::standin {

struct DemoSonucu {
    QString kullaniciAdi;  // as stored: Turkish upper case
    bool yeniKullanici = false;
};

// Adds (or, when the user name is taken, updates) one user with full rights,
// and when their tables are still empty: the settings row, code tables, firms
// of every address kind, countries, customs files with items, references,
// project codes, taxes and activity rows, and the office's documents of the
// year up to `simdi` (DemoBelgeleriEkle) with a controlled firm for the data
// export (DemoDisaAktarimEkle). Exchange rates are added for every
// day of the 30 days up to `simdi` that has none. Everything in one transaction.
// Throws UserError for an unusable user name or password.
DemoSonucu DemoVerisiEkle(Connection& db, const QString& kullanici, const QString& sifre,
                          const QDateTime& simdi = QDateTime::currentDateTime());

// Only the user of DemoVerisiEkle: for a database that has everything but a user.
DemoSonucu KullaniciEkle(Connection& db, const QString& kullanici, const QString& sifre);

}  // namespace kf::standin
