#include "app/kayit/ProgramEkranlari.h"

#include "core/address/TfrmAdres.h"
#include "core/settings/TfrmSabitler.h"
#include "documents/debitnotetypes/DekontBelgeEkranlariKaydi.h"
#include "documents/expense/GiderEkranlariKaydi.h"
#include "documents/debitnote/TfrmDekont.h"
#include "documents/debitnote/expensenotes/TfrmGiderPusulasi.h"
#include "documents/debitnote/lines/TfrmDekontDetay.h"
#include "documents/receipt/MakbuzEkranlariKaydi.h"
#include "documents/voucher/OdemeEkranlariKaydi.h"
#include "einvoice/documents/EBelgeKomutlari.h"
#include "einvoice/mainwindow/AnaPencereEFatura.h"
#include "einvoice/send/EFaturaKomutlari.h"
#include "export/dialog/TfrmVeriCikar.h"
#include "integrator/service/ServisKaydi.h"
#include "invoicing/catalogue/TfrmFaturaKalemleri.h"
#include "invoicing/screen/AzamiUcretKomutu.h"
#include "invoicing/screen/FaturaEkraniAc.h"
#include "invoicing/sidetables/FaturaYanEkranlariKaydi.h"
#include "reports/coverletter/UstYaziKomutlari.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/debitnote/DekontYazdirmaKomutlari.h"
#include "reports/invoice/FaturaYazdirmaKomutlari.h"
#include "reports/receipt/MakbuzYazdirmaKomutlari.h"
#include "reports/docsearch/TfrmDekontBelgeArastir.h"
#include "reports/screen/TfrmRaporlar.h"

namespace kf {

void ProgramEkranlariniKaydet()
{
    integrator::EFaturaEntegrasyon2ServisiniKaydet();
    integrator::IntegrationServiceKaydet();
    AdresDefteriniKaydet();
    SabitlerEkraniniKaydet();
    MakbuzEkranlariniKaydet();
    OdemeEkranlariniKaydet();
    MakbuzYazdirmaKomutlariniKaydet();
    FaturaEkraniniKaydet();
    FaturaYanEkranlariniKaydet();
    AzamiUcretKomutunuKaydet();
    FaturaKalemleriniKaydet();
    FaturaYazdirmaKomutlariniKaydet();
    GiderEkranlariniKaydet();
    DekontBelgeEkranlariniKaydet();
    RaporlarEkraniniKaydet();
    DekontBelgeArastirKaydet();
    einvoice::EFaturaGonderimKomutlariniKaydet();
    einvoice::AnaPencereEFaturaKomutlariniKaydet();
    einvoice::EBelgeKomutlariniKaydet();
    DekontEkraniniKaydet();
    DekontSatirEkranlariniKaydet();
    GiderPusulasiEkraniniKaydet();
    DekontYazdirmaKomutlariniKaydet();
    DekontDokumleriniKaydet();
    UstYaziKomutlariniKaydet();
    VeriCikarEkranlariniKaydet();
}

} // namespace kf
