#pragma once
#include "integrator/standin/IntegratorStandin.h"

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

// Everything the stand-in remembers, guarded by one mutex.
struct StandinDurumu {
    mutable QMutex kilit;
    QHash<QString, StandinHesap> hesaplar;
    QHash<QString, QString> tokenlar; // token -> account
    QHash<QString, QStringList> etiketler; // tax number -> aliases
    QMap<qint64, StandinFatura> faturalar;
    qint64 sonrakiId = 1001;
    qint64 sonrakiFaturaSirasi = 1;
    qint64 gonderimSonrasiDurum = 4;
    HataliGirisYaniti hataliGiris = HataliGirisYaniti::SoapHatasi;
    QList<StandinIstekKaydi> istekler;
    QHash<QString, StandinArizaTanimi> arizalar;
    std::function<void(const QString&)> gunluk;
};

} // namespace kf::standin
