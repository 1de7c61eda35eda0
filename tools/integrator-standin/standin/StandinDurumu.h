#pragma once
#include "standin/IntegratorStandin.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <functional>

namespace kf::standin {

struct StandinHesap {
    QString sifre;
    qint64 efaturaKontor = 0;
    qint64 earsivKontor = 0;
};

struct StandinOturum {
    QString kullanici;
    qint64 sonKullanimMs = 0; // on the stand-in's clock
};

// Everything the stand-in remembers, guarded by one mutex.
struct StandinDurumu {
    mutable QMutex kilit;
    QHash<QString, StandinHesap> hesaplar;
    QHash<QString, StandinOturum> tokenlar; // token -> session
    QHash<QString, QStringList> etiketler;  // tax number -> aliases
    QMap<qint64, StandinFatura> faturalar;
    qint64 sonrakiId = 1001;
    qint64 sonrakiFaturaSirasi = 1;
    qint64 gonderimSonrasiDurum = 4;
    HataliGirisYaniti hataliGiris = HataliGirisYaniti::SoapHatasi;
    QList<StandinIstekKaydi> istekler;
    QHash<QString, StandinArizaTanimi> arizalar;
    std::function<void(const QString&)> gunluk;
    StandinSinirlari sinirlar;
    std::function<qint64()> saat; // milliseconds; a monotonic clock unless a test sets one
    int acikBaglanti = 0;         // connections accepted and not yet closed
};

} // namespace kf::standin
