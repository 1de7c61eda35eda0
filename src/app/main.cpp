// The program: the data module's start-up sequence, then the main window,
// whose creation logs the user in.
#include <QApplication>

#include "core/DM1.h"
#include "core/address/TfrmAdres.h"
#include "core/helpers/AlanDuzenleyicileri.h"
#include "core/helpers/YerelAyarlar.h"
#include "core/login/TfrmLogon.h"
#include "core/mainwindow/TfrmMain.h"
#include "core/settings/TfrmSabitler.h"
#include "core/startup/DataModuleCreate.h"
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
#include "platform/ui/Command.h"
#include "reports/coverletter/UstYaziKomutlari.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/debitnote/DekontYazdirmaKomutlari.h"
#include "reports/invoice/FaturaYazdirmaKomutlari.h"
#include "reports/receipt/MakbuzYazdirmaKomutlari.h"
#include "reports/docsearch/TfrmDekontBelgeArastir.h"
#include "reports/screen/TfrmRaporlar.h"

int main(int argc, char** argv)
{
    kf::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KelvoFatura"));
    kf::ProgramYerelAyariniUygula();
    kf::AlanDuzenleyicileriniKur();

    kf::integrator::EFaturaEntegrasyon2ServisiniKaydet();
    kf::integrator::IntegrationServiceKaydet();
    kf::AdresDefteriniKaydet();
    kf::SabitlerEkraniniKaydet();
    kf::MakbuzEkranlariniKaydet();
    kf::OdemeEkranlariniKaydet();
    kf::MakbuzYazdirmaKomutlariniKaydet();
    kf::FaturaEkraniniKaydet();
    kf::FaturaYanEkranlariniKaydet();
    kf::AzamiUcretKomutunuKaydet();
    kf::FaturaKalemleriniKaydet();
    kf::FaturaYazdirmaKomutlariniKaydet();
    kf::GiderEkranlariniKaydet();
    kf::DekontBelgeEkranlariniKaydet();
    kf::RaporlarEkraniniKaydet();
    kf::DekontBelgeArastirKaydet();
    kf::einvoice::EFaturaGonderimKomutlariniKaydet();
    kf::einvoice::AnaPencereEFaturaKomutlariniKaydet();
    kf::einvoice::EBelgeKomutlariniKaydet();
    kf::DekontEkraniniKaydet();
    kf::DekontSatirEkranlariniKaydet();
    kf::GiderPusulasiEkraniniKaydet();
    kf::DekontYazdirmaKomutlariniKaydet();
    kf::DekontDokumleriniKaydet();
    kf::UstYaziKomutlariniKaydet();
    kf::VeriCikarEkranlariniKaydet();

    kf::TDM1 dm;
    DM1 = &dm;
    if (kf::DataModuleCreate(dm) == kf::BaslangicSonucu::ProgramBitsin) return 1;

    kf::TfrmMain anaPencere(dm);
    if (!anaPencere.GirisEkrani)
        anaPencere.GirisEkrani = [](kf::TDM1&, QWidget* ust) {
            kf::TfrmLogon giris(ust);
            giris.exec();
        };
    if (!anaPencere.FormCreate()) return 0;
    anaPencere.show();
    const int sonuc = app.exec();
    DM1 = nullptr;
    return sonuc;
}
