#include "documents/expense/GiderEkranlariKaydi.h"

#include "core/DM1.h"
#include "core/mainwindow/MainKomutlari.h"
#include "documents/expense/KodTablolari.h"
#include "documents/expense/TfrmGiderFaturasi.h"
#include "documents/expense/TfrmGiderFisi.h"
#include "documents/expense/TfrmGiderFisiTuruSec.h"
#include "platform/ui/ScreenRegistry.h"

namespace kf {

namespace {

template <class Ekran>
void belgeKaydet(ScreenRegistry& r, const char* ad)
{
    r.add(QString::fromLatin1(ad), [](QWidget* ust, QVariantMap& alanlar) {
        Ekran f(*DM1, ust);
        const int sonuc = f.exec();
        alanlar.insert(QStringLiteral("Kaydedildi"), f.Kaydedildi);
        return sonuc;
    });
}

template <class Liste>
void listeKaydet(ScreenRegistry& r, const char* ad)
{
    r.add(QString::fromLatin1(ad), [](QWidget* ust, QVariantMap&) {
        Liste f(*DM1, ust);
        return f.exec();
    });
}

} // namespace

void GiderEkranlariniKaydet()
{
    ScreenRegistry& r = ScreenRegistry::instance();
    belgeKaydet<TfrmGiderFaturasi>(r, "TfrmGiderFaturasi");
    belgeKaydet<TfrmGiderFisi>(r, "TfrmGiderFisi");
    listeKaydet<TfrmBanka>(r, komut::TfrmBanka);
    listeKaydet<TfrmGiderFisiTuru>(r, komut::TfrmGiderFisiTuru);
    listeKaydet<TfrmMasrafSatici>(r, komut::TfrmMasrafSatici);
    listeKaydet<TfrmMasrafTipleri>(r, komut::TfrmMasrafTipleri);
    r.add(QStringLiteral("TfrmGiderFisiTuruSec"), [](QWidget* ust, QVariantMap& alanlar) {
        TfrmGiderFisiTuruSec s(*DM1, ust);
        s.FisTuruKodu = alanlar.value(QStringLiteral("FisTuruKodu")).toString();
        const int sonuc = s.exec();
        alanlar.insert(QStringLiteral("FisTuruKodu"), s.FisTuruKodu);
        return sonuc;
    });
}

} // namespace kf
