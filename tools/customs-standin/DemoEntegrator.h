#pragma once
// The demo office's e-invoice integrator is the integrator stand-in on
// loopback (TÜRKKEP, e-invoicing on), so that a new user can send, query
// and preview e-Fatura and e-Arşiv invoices without reaching out. The
// seeding points the settings row at loopback; each start of scripts/run.sh
// starts the stand-in and writes its address of that start. A settings row
// whose integrator is not on loopback is a real office's and is never changed.

#include <QString>
#include <QStringList>

namespace kf {
class Connection;
}

namespace kf::standin {
class Yazici;

// Seeding: integrator TÜRKKEP at the loopback stand-in (its port comes later).
void DemoEntegratorAyarla(Yazici& y);

// True when the settings row's integrator is on loopback (the demo's).
bool DemoEntegratoru(Connection& db);

// Writes the stand-in's address and account into a demo settings row; false
// (and nothing written) for any other row.
bool DemoEntegratorAdresiYaz(Connection& db, const QString& adres, const QString& kullanici, const QString& sifre);

// False for the demo clients that are not on e-Fatura (a new user's e-Arşiv
// invoice goes to one of them without the kind warning), true for any other
// tax number.
bool DemoEFaturaKullanicisi(const QString& vergiNo);

// The aliases the stand-in answers for the demo's clients: "VKN=ALIAS", one
// per client on e-Fatura with a tax number.
QStringList DemoEtiketleri(Connection& db);

} // namespace kf::standin
