#include "reports/receipt/MakbuzYazdirmaKomutlari.h"

#include "core/DM1.h"
#include "documents/receipt/MakbuzEkrani.h"
#include "documents/receipt/MakbuzKomutlari.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "reports/margins/TfrmMarjin.h"

namespace kf {

void MakbuzYazdirmaKomutlariniKaydet()
{
    MakbuzKomutlari::add(MakbuzKomutu::MarjinAyar, [](MakbuzEkrani& e) {
        MarjinAyarla(e.Dm(), e.Tanim().marjinId, &e);
    });
}

} // namespace kf
