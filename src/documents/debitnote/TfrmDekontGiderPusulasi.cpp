// "Gider Pusulası...": the customs file's first expense note shown, and its
// chosen line or all of its lines taken over as lines of the note (those
// already on the note, by description and amount, are not taken twice).
#include "documents/debitnote/TfrmDekont.h"

#include "core/DM1.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "documents/debitnote/rules/DekontToplami.h"
#include "documents/shared/BelgeYazimi.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "core/helpers/GiderPusulasiYetkisi.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QScopeGuard>
#include <functional>

namespace kf {

void TfrmDekont::GiderPusulasiAktar()
{
    if (!GiderPusulasiYetkisi(dm_.Kullanici.SuperKullanici, dm_.Kullanici.GiderPusulasiAcik) || !kaydedildi_)
        return;
    const QString tescilNo = Dekont().field(QStringLiteral("FTDTESCILNO")).asString();
    if (tescilNo.isEmpty())
        return;
    const qint64 dosya = TescilNodanDosyaIdGetir(tescilNo);
    if (dosya <= 0)
        return;
    QVariantMap alanlar{{QStringLiteral("FaturaDekont"), QStringLiteral("Dekont")}};
    {
        Dataset& notlar = *dm_.AQGiderPusulasi;
        const auto kapat = qScopeGuard([&notlar] { notlar.close(); });
        notlar.reopen(QStringLiteral("DOSYAID"), dosya);
        const auto calisiyor = commandRunning();
        ScreenRegistry::instance().open(QString::fromLatin1(kGiderPusulasiEkrani), this, alanlar);
    }
    const int secim = alanlar.value(QStringLiteral("Secim_Tipi")).toInt();
    // The lines taken over and the total are one action: all of them or none.
    auto aktar = [this](const std::function<void()>& satirlar) {
        return runCommand([&] { BelgeYazimi(dm_, kDekontBelgesi, Dekont(), LastUpdate::Never, Pencereler.Saat).run(satirlar); });
    };
    if (secim == 1) {
        const QString aciklama = alanlar.value(QStringLiteral("Secilen_Aciklama")).toString();
        const Money tutar = alanlar.value(QStringLiteral("Secilen_Tutar")).value<Money>();
        if (DekontDetayVar(aciklama, tutar)) {
            showErrorMessage(QStringLiteral("HATA: Bu kalem daha önceden aktarılmış. Yeniden aktarılamaz."));
            return;
        }
        const bool aktarildi = aktar([&] {
            GiderPusulasiSatiriEkle(aciklama, tutar, alanlar.value(QStringLiteral("Secilen_Tarih")).toDateTime(),
                                    alanlar.value(QStringLiteral("Secilen_MakbuzNo")).toString());
        });
        IslemYapanGoster();
        if (aktarildi)
            showInfoMessage(QStringLiteral("Aktarım yapıldı."));
        return;
    }
    const qint64 pusula = alanlar.value(QStringLiteral("SecilenGiderPusulasiID")).toLongLong();
    if (secim != 2 || pusula <= 0)
        return;
    int adet = 0;
    const bool aktarildi = aktar([&] {
        adet = 0;
        Dataset& kalemler = *dm_.AQGiderPusulasiKalem;
        const auto kapat = qScopeGuard([&kalemler] { kalemler.close(); });
        kalemler.reopen(QStringLiteral("GIDERPUSULASIID"), pusula);
        for (kalemler.first(); !kalemler.eof(); kalemler.next()) {
            const QString aciklama = kalemler.field(QStringLiteral("ACIKLAMA")).asString();
            const Money tutar = kalemler.field(QStringLiteral("TUTAR")).asMoney();
            if (DekontDetayVar(aciklama, tutar))
                continue;
            GiderPusulasiSatiriEkle(aciklama, tutar, kalemler.field(QStringLiteral("TARIH")).asDateTime(),
                                    kalemler.field(QStringLiteral("MAKBUZNO")).asString());
            ++adet;
        }
    });
    IslemYapanGoster();
    if (aktarildi)
        showInfoMessage(QStringLiteral("İşlem tamamlandı. Aktarılan Adet: ") + QString::number(adet));
}

void TfrmDekont::GiderPusulasiSatiriEkle(const QString& aciklama, Money tutar, const QDateTime& tarih,
                                         const QString& makbuzNo)
{
    Dataset& d = Detay();
    d.append();
    d.field(QStringLiteral("FTDEKONTID")).setValue(Dekont().field(QStringLiteral("FTDEKONTID")).value());
    d.field(QStringLiteral("TABLODANCEKILDI")).setBoolean(false);
    d.field(QStringLiteral("ODENMIS")).setBoolean(false);
    d.field(QStringLiteral("FTBELGEADI")).setString(aciklama);
    d.field(QStringLiteral("FTTUTAR")).setMoney(tutar);
    if (tarih.isValid())
        d.field(QStringLiteral("FTBELGETARIHI")).setDateTime(tarih);
    d.field(QStringLiteral("FTBELGEKODU")).setString(makbuzNo);
    DekontSatiriniYuvarla(d);
    d.post();
}

} // namespace kf
