#include "invoicing/screen/AliciEtiketleri.h"

#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/ServisKaydi.h"
#include "integrator/service/SoapHatalari.h"
#include "platform/ui/Command.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThread>
#include <QWaitCondition>
#include <memory>

namespace kf {

namespace {

// Running background questions, so that the end of the program can wait for them.
struct Calisanlar {
    QMutex kilit;
    QWaitCondition bosaldi;
    int sayi = 0;
};
Calisanlar& calisanlar()
{
    static Calisanlar c;
    return c;
}

} // namespace

QStringList AliciEtiketleriniGetir(integrator::EFaturaEntegrasyon2Soap& servis, const QString& token,
                                   const QString& vergiNo)
{
    const QStringList etiketler = servis.EtiketGetir(token, vergiNo, false);
    if (etiketler.isEmpty() || etiketler.first().isEmpty())
        return {};
    return etiketler;
}

EtiketSonucu AliciEtiketleriniSorgula(const EtiketSorgusu& sorgu)
{
    EtiketSonucu s;
    auto servis = integrator::EFaturaEntegrasyon2ServisiGetir(false, integrator::EntegratorAdresiKirp(sorgu.adres));
    QString token;
    try {
        token = servis->OturumAc(sorgu.kullanici, sorgu.sifre);
    } catch (const integrator::ESoapHatasi& e) {
        s.hata = e.KullaniciMesaji();
        return s;
    }
    if (token.isEmpty())
        return s;
    s.listeYenilenir = true;
    try {
        s.etiketler = AliciEtiketleriniGetir(*servis, token, sorgu.vergiNo);
    } catch (const integrator::ESoapHatasi& e) {
        s.hata = e.KullaniciMesaji();
    }
    return s;
}

void AliciEtiketleriniArkaPlandaSorgula(const EtiketSorgusu& sorgu, QObject* baglam,
                                        std::function<void(const EtiketSonucu&)> bitti)
{
    // The bindings' tables are filled here, once, before any worker reads them.
    integrator::EFaturaEntegrasyon2ServisiniKaydet();
    auto sonuc = std::make_shared<EtiketSonucu>();
    {
        QMutexLocker l(&calisanlar().kilit);
        ++calisanlar().sayi;
    }
    QThread* is = QThread::create([sorgu, sonuc] {
        try {
            *sonuc = AliciEtiketleriniSorgula(sorgu);
        } catch (const std::exception& e) {
            sonuc->hata = errorText(e);
        }
        QMutexLocker l(&calisanlar().kilit);
        if (--calisanlar().sayi == 0)
            calisanlar().bosaldi.wakeAll();
    });
    // Delivered on the context's thread; dropped with the context (a screen
    // closed before the answer came).
    QObject::connect(is, &QThread::finished, baglam, [sonuc, bitti = std::move(bitti)] { bitti(*sonuc); });
    QObject::connect(is, &QThread::finished, is, &QObject::deleteLater);
    is->start();
}

void AliciEtiketSorgulariniBekle()
{
    QMutexLocker l(&calisanlar().kilit);
    while (calisanlar().sayi > 0)
        calisanlar().bosaldi.wait(&calisanlar().kilit);
}

} // namespace kf
