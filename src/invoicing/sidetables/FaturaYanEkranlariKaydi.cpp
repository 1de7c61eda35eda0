#include "invoicing/sidetables/FaturaYanEkranlariKaydi.h"

#include "core/DM1.h"
#include "invoicing/newinvoice/TfrmFaturaTipiBelirle.h"
#include "invoicing/newinvoice/TfrmFaturaTipiDegistir.h"
#include "invoicing/sidetables/TfrmFKB.h"
#include "invoicing/sidetables/TfrmIBANListeGir.h"
#include "invoicing/sidetables/TfrmKDVIstisna.h"
#include "invoicing/sidetables/TfrmKomisyonTipi.h"
#include "platform/Clock.h"
#include "platform/Dataset.h"
#include "platform/ui/ScreenRegistry.h"

#include <QDate>

namespace kf {

void FaturaYanEkranlariniKaydet()
{
    ScreenRegistry& r = ScreenRegistry::instance();
    r.add(QStringLiteral("TfrmFaturaTipiBelirle"), [](QWidget* ust, QVariantMap& alanlar) {
        TfrmFaturaTipiBelirle d(*DM1, ust);
        d.SecilenFirmaID = alanlar.value(QStringLiteral("SecilenFirmaID"), QStringLiteral("0")).toString();
        return d.exec();
    });
    r.add(QStringLiteral("TfrmFaturaTipiDegistir"), [](QWidget* ust, QVariantMap&) {
        Dataset* liste = DM1->AQFaturaListe;
        if (!liste || !liste->isOpen() || liste->isEmpty())
            return 0;
        TfrmFaturaTipiDegistir d(*DM1, *liste, ust);
        return d.exec();
    });
    r.add(QStringLiteral("TfrmFKB"), [](QWidget* ust, QVariantMap& alanlar) {
        TfrmFKB f(*DM1, ust);
        f.SorguYil = alanlar.value(QStringLiteral("SorguYil"), Clock().today().year()).toInt();
        const int sonuc = f.exec();
        alanlar.insert(QStringLiteral("Sonuc"), f.Sonuc);
        alanlar.insert(QStringLiteral("SecilenFirmaID"), f.SecilenFirmaID);
        alanlar.insert(QStringLiteral("SecilenDosyaYil"), f.SecilenDosyaYil);
        alanlar.insert(QStringLiteral("SecilenDosyaNo"), f.SecilenDosyaNo);
        return sonuc;
    });
    r.add(QStringLiteral("TfrmKomisyonTipi"), [](QWidget* ust, QVariantMap&) {
        TfrmKomisyonTipi f(*DM1, ust);
        return f.exec();
    });
    r.add(QStringLiteral("TfrmKDVIstisna"), [](QWidget* ust, QVariantMap&) {
        TfrmKDVIstisna f(*DM1, ust);
        return f.exec();
    });
    r.add(QStringLiteral("TfrmIBANListeGir"), [](QWidget* ust, QVariantMap& alanlar) {
        TfrmIBANListeGir g(*DM1, ust);
        g.YeniHesap = alanlar.value(QStringLiteral("YeniHesap")).toBool();
        return g.exec();
    });
}

} // namespace kf
