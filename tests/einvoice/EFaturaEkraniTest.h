#pragma once
// The invoice screen on a throw-away database with the stand-in integrator
// in process, the e-invoice commands registered for the test, and helpers for
// what the integrator was asked and what the invoice row holds.

#include "../invoicing/FaturaEkraniTestDb.h"

#include "einvoice/send/EFaturaKomutlari.h"
#include "einvoice/send/EFaturaOrtami.h"
#include "einvoice/send/GonderimIsareti.h"
#include "einvoice/status/TfrmProgressWait.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dialect.h"
#include "standin/IntegratorStandin.h"

#include <QAbstractButton>

namespace kf::test {

class EFaturaEkraniTest : public FaturaEkraniTest {
protected:
    standin::IntegratorStandin entegrator;

    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        ASSERT_TRUE(entegrator.baslat());
        entegrator.hesapEkle("kelvo", "gizli");
        dm().Sabit.EFaturaTURKKEPServiceUrl = entegrator.adres().toString();
        dm().Sabit.EFaturaUserNameTKEP = QStringLiteral("kelvo");
        dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("gizli");
        einvoice::TfrmProgressWait::VarsayilanAraligiAyarla(5);
    }

    void TearDown() override
    {
        for (FaturaKomutu k : {FaturaKomutu::FaturaGonder, FaturaKomutu::MukellefSorgula, FaturaKomutu::FaturaDurumuSor,
                               FaturaKomutu::EArsivIptalEt, FaturaKomutu::TekrarGonder, FaturaKomutu::TaslakSil})
            FaturaKomutlari::remove(k);
        einvoice::TfrmProgressWait::VarsayilanAraligiAyarla(2000);
        FaturaEkraniTest::TearDown();
    }

    // The operations the integrator was asked, in order.
    QStringList islemler()
    {
        QStringList v;
        for (const auto& i : entegrator.istekler())
            v << i.islem;
        return v;
    }

    // The database's clock now, as a claim reads it.
    QDateTime sunucuSaati() { return db().dialect().readDateTime(deger("SELECT " + db().dialect().currentTime())); }
    QDateTime sunucuUtcSaati() { return db().dialect().readDateTime(deger("SELECT " + db().dialect().currentUtcTime())); }

    // Sets back the time of the row's send mark past the send's time, as if
    // its answer had been awaited that long.
    void isaretiEskit(qint64 id)
    {
        const qint64 geri = -(einvoice::TalepSuresi(db().dialect()) + std::chrono::minutes(1)).count();
        db().exec(QStringLiteral("UPDATE FTFATURA SET EFATURAGONDERIMZAMANI = :Z, EFATURAGONDERIMUTC = :U "
                                 "WHERE FTFATURAID = :I"),
                  {{"Z", sunucuSaati().addMSecs(geri)}, {"U", sunucuUtcSaati().addMSecs(geri)}, {"I", id}});
    }

    QVariant sutun(qint64 id, const char* ad)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM FTFATURA WHERE FTFATURAID = :I").arg(QLatin1String(ad)),
                           {{"I", id}});
    }

    static QAbstractButton* dugme(TfrmFatura& f, const char* ad)
    {
        return f.findChild<QAbstractButton*>(QString::fromLatin1(ad));
    }

    // The stored invoice on screen, its alias question answered, with no
    // request or message recorded yet.
    std::unique_ptr<TfrmFatura> hazirAc(qint64 id)
    {
        auto f = kayitliAc(id);
        goster(*f);
        AliciEtiketSorgulariniBekle();
        QCoreApplication::processEvents();
        entegrator.istekleriTemizle();
        mesajlar.clear();
        return f;
    }
};

} // namespace kf::test
