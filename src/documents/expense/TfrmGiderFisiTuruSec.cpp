#include "documents/expense/TfrmGiderFisiTuruSec.h"

#include "core/DM1.h"
#include "core/helpers/GridAra.h"
#include "platform/Dataset.h"

namespace kf {

TfrmGiderFisiTuruSec::TfrmGiderFisiTuruSec(TDM1& dm, QWidget* parent)
    : KodSecimEkrani(*dm.AQGiderFisiTuru,
                     {QStringLiteral("Gider Türü Seçimi"),
                      {QStringLiteral("KODU"), QStringLiteral("ADI")},
                      {QStringLiteral("Kodu"), QStringLiteral("ADI")},
                      QStringLiteral("ADI"),
                      QStringLiteral("HATA: Gider türü seçimi yapılmamış!")},
                     parent)
{
    Secildi = [this](Dataset& ds) { FisTuruKodu = ds.field(QStringLiteral("KODU")).asString(); };
}

void TfrmGiderFisiTuruSec::showEvent(QShowEvent* e)
{
    KodSecimEkrani::showEvent(e);
    GridAra(dataset(), QStringLiteral("KODU"), FisTuruKodu, QChar(), QString(), QString(), QChar(), true, false);
    SecimiGoster();
}

void TfrmGiderFisiTuruSec::done(int r)
{
    if (r != Accepted)
        FisTuruKodu.clear();
    KodSecimEkrani::done(r);
}

} // namespace kf
