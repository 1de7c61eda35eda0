// The save, the total, the states New and Saved, closing and the commands
// of the higher folders.
#include "documents/debitnote/TfrmDekont.h"

#include "core/DM1.h"
#include "documents/debitnote/DekontYerlesimleri.h"
#include "documents/debitnote/rules/DekontKaydet.h"
#include "documents/debitnote/rules/DekontToplami.h"
#include "documents/shared/BelgeYazimi.h"
#include "core/helpers/GiderPusulasiYetkisi.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include <QAction>
#include <QDateTime>
#include <QPushButton>
#include <QTableView>

namespace kf {

bool TfrmDekont::Kaydet()
{
    return KayitAdimlari(true);
}

bool TfrmDekont::saveOnClose()
{
    // Yes to the closing question stores the note as "Ka&ydet" would: a new
    // note takes its number for good, so the next one cannot take it too.
    return KayitAdimlari(false);
}

bool TfrmDekont::KayitAdimlari(bool mesajla)
{
    const bool yeni = !kaydedildi_;
    const qint64 gosterilen = Dekont().field(QStringLiteral("FTDSIRANO")).asInteger();
    qint64 no = 0;
    const bool kaydedildi = runOnFields([&] {
        no = DekontKaydet(*dm_.ADOConnection1, Dekont(),
                          {.yeni = yeni, .kullanici = dm_.Kullanici.KullaniciLOGON, .simdi = Pencereler.Saat.now()});
    });
    if (!kaydedildi) {
        if (!Dekont().isEditing())
            runCommand([this] { Dekont().edit(); });
        if (QWidget* tarih = AlanWidget(QStringLiteral("FTDTARIH")); tarih && yeni &&
            !Dekont().field(QStringLiteral("FTDTARIH")).asDateTime().isValid())
            tarih->setFocus();
        else if (QWidget* no = AlanWidget(QStringLiteral("FTDFATURANO")); no && DekontFaturaNoSigmaz(Dekont()))
            no->setFocus();
        return false;
    }
    if (yeni) {
        dm_.YeniDekont = false;
        kaydedildi_ = true;
        if (const QString m = NumaraDegistiMesaji({}, gosterilen, {{}, int(no), {}}); !m.isEmpty())
            showInfoMessage(m);
    }
    if (mesajla)
        showInfoMessage(QStringLiteral("Dekont bilgileri kaydedildi!"));
    if (isClosing() || !mesajla)
        return true;
    runCommand([this] {
        Dekont().edit();
        YanTablolariAc();
    });
    DurumuUygula();
    IslemYapanGoster();
    return true;
}

void TfrmDekont::ToplamGuncelle()
{
    runCommand([this] { BelgeYazimi(dm_, kDekontBelgesi, Dekont(), LastUpdate::Never, Pencereler.Saat).run(); });
}

bool TfrmDekont::DekontDetayVar(const QString& Aciklama, Money Tutar)
{
    return kf::DekontDetayVar(Detay(), Aciklama, Tutar);
}

void TfrmDekont::DurumuUygula()
{
    const bool detayEkrani = ScreenRegistry::instance().contains(QString::fromLatin1(kDekontDetayEkrani));
    const bool giderPusulasi = ScreenRegistry::instance().contains(QString::fromLatin1(kGiderPusulasiEkrani));
    for (const char* ad : KayitSonrasiAcilanlar()) {
        const QString n = QString::fromLatin1(ad);
        QObject* o = findChild<QObject*>(n);
        if (!o)
            continue;
        bool izin = kaydedildi_;
        // New and edit open the line window; delete needs none.
        if (n == QLatin1String("BitBtnYeni") || n == QLatin1String("BitBtnGuncelle") ||
            n == QLatin1String("ActionYeni") || n == QLatin1String("ActionDegistir"))
            izin = izin && detayEkrani;
        if (n == QLatin1String("BitBtnGiderPusulasi"))
            izin = izin && giderPusulasi;
        enableCommand(o, izin);
    }
}

void TfrmDekont::KomutCalistir(DekontKomutu komut)
{
    const bool dokum = komut == DekontKomutu::Ongoruntu || komut == DekontKomutu::Yaz;
    const DekontKomutAnahtari anahtar{komut, dokum ? dekontTuru_ : -1};
    const auto calisiyor = commandRunning();
    runCommand([&] { DekontKomutlari::run(anahtar, *this); });
}

} // namespace kf
