/*
 * Wires the invoice screen's print commands to the invoice layouts. DokumIle builds the layout of
 * the screen's FaturaTuru, opens it on the screen's invoice id, applies the invoice margins and
 * hands it to a command's action. Preview uses the full form; printing uses the stationery form
 * and either previews or sends it straight to the printer. FaturaYazdirmaKomutlariniKaydet
 * registers the commands against the global DM1.
 */
#include "reports/invoice/FaturaYazdirmaKomutlari.h"

#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/ui/Messages.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/invoice/FaturaDokumu.h"
#include "reports/margins/MarjinUygula.h"
#include "reports/margins/TfrmMarjin.h"

namespace kf {

// Asked before a direct print unless dm.OtomatikFaturaDok is set.
const char* const kFaturaYazSorusu =
    "Fatura dökümü doğrudan yazıcıya gönderilecektir! Döküm almak istiyor musunuz?";

namespace {

// Creates the layout, opens its query on the screen's invoice and applies
// margin set 1, then runs `is`; the layout goes away on every path.
template <class Is>
void DokumIle(TDM1& dm, FaturaEkrani& ekran, report::Form form, Is is)
{
    std::unique_ptr<FaturaDokumu> dokum = FaturaDokumuYap(dm, ekran.FaturaTuru(), form);
    // A null layout ends the command before anything opens or prints.
    if (!dokum)
        return;
    // The layout is opened by the invoice id in the screen's FTFATURAID field.
    dokum->FaturaAc(ekran.Fatura().field(QStringLiteral("FTFATURAID")).asInteger());
    // The margins go onto the layout's page before is runs, so preview and print both use them.
    MarjinUygula(dm, MarjinTuruKod::Fatura, dokum->page);
    // dokum is freed by unique_ptr when is returns or throws.
    is(*dokum);
}

} // namespace

void KagitFaturaOngoruntu(TDM1& dm, FaturaEkrani& ekran)
{
    DokumIle(dm, ekran, report::Form::Full,
             [&](FaturaDokumu& d) { report::previewModal(d, ekran.Pencere(), true); });
}

void FaturaYaz(TDM1& dm, FaturaEkrani& ekran)
{
    DokumIle(dm, ekran, report::Form::Stationery, [&](FaturaDokumu& d) {
        // With the preview box ticked, the stationery form is previewed and nothing is asked or
        // printed.
        if (ekran.OngoruntuYaz()) {
            report::previewModal(d, ekran.Pencere(), true);
            return;
        }
        // Cancel ends the command without printing.
        if (!dm.OtomatikFaturaDok && !askOkCancel(QString::fromUtf8(kFaturaYazSorusu)))
            return;
        report::printReport(d);
    });
}

void FaturaMarjinAyar(TDM1& dm, FaturaEkrani& ekran)
{
    MarjinAyarla(dm, MarjinTuruKod::Fatura, ekran.Pencere());
}

void FaturaYazdirmaKomutlariniKaydet()
{
    // Each lambda dereferences DM1 when the command runs, not at registration.
    FaturaKomutlari::add(FaturaKomutu::KagitFaturaOngoruntu, [](FaturaEkrani& e) { KagitFaturaOngoruntu(*DM1, e); });
    FaturaKomutlari::add(FaturaKomutu::FaturaYaz, [](FaturaEkrani& e) { FaturaYaz(*DM1, e); });
    FaturaKomutlari::add(FaturaKomutu::MarjinAyar, [](FaturaEkrani& e) { FaturaMarjinAyar(*DM1, e); });
}

} // namespace kf
