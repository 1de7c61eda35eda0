#pragma once
// The receiver's aliases (postbox labels) of an e-Fatura, asked of the
// TÜRKKEP integrator for a tax number: a login with the settings' user and
// password, then EtiketGetir for invoices.
//
// The invoice screen asks in the background, so that a slow or silent
// integrator never holds the screen: it opens and is usable at once, and the
// alias list is filled (or the integrator's message shown) when the answer or
// the time-out arrives.

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace kf::integrator {
class EFaturaEntegrasyon2Soap;
}

namespace kf {

struct EtiketSorgusu {
    QString adres;    // the configured service address (trimmed here; empty: production)
    QString kullanici;
    QString sifre;
    QString vergiNo;  // passed to the integrator as it stands
};

struct EtiketSonucu {
    // False when no session was opened (the login failed or gave no token):
    // the alias list is left as it was.
    bool listeYenilenir = false;
    // The aliases in the integrator's order; empty when the first is empty
    // (the receiver is no registered e-invoice user).
    QStringList etiketler;
    // "<Class> hatası oluştu. Hata Mesajı : <text>" when a call failed.
    QString hata;

    QString ilkEtiket() const { return etiketler.isEmpty() ? QString() : etiketler.first(); }
};

// The invoice aliases of a tax number in a session already opened: the
// integrator's list, or none when it is empty or its first alias is empty
// (no registered e-invoice user). An integrator error is thrown.
QStringList AliciEtiketleriniGetir(integrator::EFaturaEntegrasyon2Soap& servis, const QString& token,
                                   const QString& vergiNo);

// Logs in and asks, waiting on the calling thread (also for the "?" query of
// whether a firm is a registered user).
EtiketSonucu AliciEtiketleriniSorgula(const EtiketSorgusu& sorgu);

// Asks on a worker thread; `bitti` runs on `baglam`'s thread with the answer,
// and not at all when `baglam` is gone by then.
void AliciEtiketleriniArkaPlandaSorgula(const EtiketSorgusu& sorgu, QObject* baglam,
                                        std::function<void(const EtiketSonucu&)> bitti);

// Waits until no background question is running (end of the program, tests).
void AliciEtiketSorgulariniBekle();

} // namespace kf
