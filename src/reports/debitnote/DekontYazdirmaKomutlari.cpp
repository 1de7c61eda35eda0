/*
 * Runs the same two print actions from the debit-note screen. DokumIle reads the layout type, the
 * TekrarTopla box and the note's FTDEKONTID from the screen, builds and opens the layout and
 * passes it to the action. No line-capacity check is made on this path. The unique_ptr frees the
 * layout when DokumIle returns. DekontYazdirmaKomutlariniKaydet adds the margin editor as a screen
 * command.
 */
#include "reports/debitnote/DekontYazdirmaKomutlari.h"

#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "documents/debitnote/DekontKomutlari.h"
#include "platform/ui/Messages.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/margins/MarjinUygula.h"
#include "reports/margins/TfrmMarjin.h"

namespace kf {

const char* const kDekontYazSorusu =
    "Dekont dökümü doğrudan yazıcıya gönderilecektir! Döküm almak istiyor musunuz?";

namespace {

template <class Is>
void DokumIle(DekontEkrani& ekran, report::Form form, Is is)
{
    TDM1& dm = ekran.Dm();
    std::unique_ptr<DekontDokumu> dokum = DekontDokumuYap(dm, ekran.DekontTuru(), form);
    // No layout exists for this DekontTuru, so nothing is shown or printed.
    if (!dokum)
        return;
    dokum->TekrarTopla = ekran.TekrarTopla();
    MarjinUygula(dm, MarjinTuruKod::Dekont, dokum->page);
    // The note id is taken from the screen's current record, so the note must already be stored
    // and selected.
    dokum->DekontAc(ekran.Dekont().field(QStringLiteral("FTDEKONTID")).asInteger());
    is(*dokum);
}

} // namespace

void DekontOngoruntu(DekontEkrani& ekran)
{
    DokumIle(ekran, report::Form::Full, [&](DekontDokumu& d) {
        if (ekran.Dm().OtomatikDekontDok)
            report::printReport(d);
        else
            report::previewModal(d, ekran.Pencere(), true);
    });
}

void DekontYaz(DekontEkrani& ekran)
{
    DokumIle(ekran, report::Form::Stationery, [&](DekontDokumu& d) {
        if (ekran.OngoruntuYaz()) {
            report::previewModal(d, ekran.Pencere(), true);
            return;
        }
        if (!ekran.Dm().OtomatikDekontDok && !askOkCancel(QString::fromUtf8(kDekontYazSorusu)))
            return;
        report::printReport(d);
    });
}

void DekontYazdirmaKomutlariniKaydet()
{
    // The margin editor uses the same debit-note margin set that DokumIle applies to every layout.
    DekontKomutlari::add({DekontKomutu::MarjinAyar}, [](DekontEkrani& e) {
        MarjinAyarla(e.Dm(), MarjinTuruKod::Dekont, e.Pencere());
    });
}

} // namespace kf
