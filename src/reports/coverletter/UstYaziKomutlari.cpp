#include "reports/coverletter/UstYaziKomutlari.h"

#include "documents/debitnote/DekontKomutlari.h"
#include "platform/Dataset.h"
#include "reports/coverletter/TfrmUstYazi.h"
#include "reports/coverletter/TfrmUstYazi2.h"

namespace kf {

namespace {

template <class Ekran>
void UstYaziEkraniAc(DekontEkrani& e)
{
    Dataset& dekont = e.Dekont();
    Ekran f(e.Dm(), e.Pencere());
    f.Ac(dekont.field(QStringLiteral("FTDEKONTID")).asInteger(),
         dekont.field(QStringLiteral("FTDTOPLAMTUTAR")).asMoney(), e.Saat().today());
    f.exec();
}

} // namespace

void UstYaziKomutlariniKaydet()
{
    DekontKomutlari::add({DekontKomutu::UstYazi}, UstYaziEkraniAc<TfrmUstYazi>);
    DekontKomutlari::add({DekontKomutu::UstYazi2}, UstYaziEkraniAc<TfrmUstYazi2>);
}

} // namespace kf
