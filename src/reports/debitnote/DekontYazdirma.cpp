/*
 * Runs the two print actions for a stored debit note, driven by a DekontYazdirmaIstegi instead of
 * a screen. Both actions go through DokumIle. It builds the layout for the request's type and
 * form, copies tekrarTopla, applies the debit-note margins and opens the note. It then checks that
 * the lines fit the layout's boxes before handing the layout to the action. The unique_ptr frees
 * the layout when DokumIle returns, whichever path it takes.
 */
#include "reports/debitnote/DekontYazdirma.h"

#include "core/DM1.h"
#include "core/dm/DegerKumeleri.h"
#include "platform/ui/Messages.h"
#include "reports/debitnote/DekontDokumOrtak.h"
#include "reports/debitnote/DekontDokumu.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/margins/MarjinUygula.h"

namespace kf {

const char* const kDekontYazSorusu =
    "Dekont dökümü doğrudan yazıcıya gönderilecektir! Döküm almak istiyor musunuz?";
const char* const kDekontSigmiyorSorusu =
    "UYARI: Bazı dekont kalemleri döküme sığmıyor, toplam hepsini içerir. Döküm alınsın mı?";

namespace {

template <class Is>
void DokumIle(TDM1& dm, const DekontYazdirmaIstegi& istek, report::Form form, Is is)
{
    std::unique_ptr<DekontDokumu> d = DekontDokumuYap(dm, istek.dekontTuru, form);
    if (!d)
        return;
    d->TekrarTopla = istek.tekrarTopla;
    MarjinUygula(dm, MarjinTuruKod::Dekont, d->page);
    d->BelgeAc(istek.dekontId);
    // A capacity of zero or less skips the check below; a closed or missing line query counts as
    // zero lines.
    const int sigan = DekontKutuKapasitesi(*d);
    const int satir = d->Satirlar && d->Satirlar->isOpen() ? d->Satirlar->recordCount() : 0;
    // For example, with 10 boxes and 12 lines the user is asked, and Cancel ends here. Batch
    // printing (OtomatikDekontDok) skips the question and prints.
    if (sigan > 0 && satir > sigan && !dm.OtomatikDekontDok
        && !askOkCancel(QString::fromUtf8(kDekontSigmiyorSorusu)))
        return;
    is(*d);
}

} // namespace

void DekontOngoruntu(TDM1& dm, const DekontYazdirmaIstegi& istek)
{
    DokumIle(dm, istek, report::Form::Full, [&](DekontDokumu& d) {
        if (dm.OtomatikDekontDok)
            report::printReport(d);
        else
            report::previewModal(d, istek.pencere, true);
    });
}

void DekontYaz(TDM1& dm, const DekontYazdirmaIstegi& istek)
{
    // The stationery form: an asked-for preview shows it without any question; otherwise batch
    // printing goes straight to the printer.
    DokumIle(dm, istek, report::Form::Stationery, [&](DekontDokumu& d) {
        if (istek.ongoruntuYaz) {
            report::previewModal(d, istek.pencere, true);
            return;
        }
        if (!dm.OtomatikDekontDok && !askOkCancel(QString::fromUtf8(kDekontYazSorusu)))
            return;
        report::printReport(d);
    });
}

} // namespace kf
