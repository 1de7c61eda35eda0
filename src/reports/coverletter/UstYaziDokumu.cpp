/*
 * Maps a format number to its cover-letter layout and builds it: each table entry pairs a format's
 * page settings with its design function, and the constructor binds both datasets before calling
 * tasarla.
 */
#include "reports/coverletter/UstYaziDokumu.h"

#include "core/DM1.h"

namespace kf {

const BelgeKaynagi kUstYaziKaynagi{"USTYAZI", "FTDEKONTID", "AQUstYazi"};

namespace {

using report::PaperSize;

// Both print one letter row; the page header holds all of it.
const UstYaziDokumTanimi kUstYaziTasarimlari[] = {
    {{1, "TQrpUstYazi", "TQrpUstYazi", PaperSize::A4, 10, 10, 10, 10, 10.6, "Üst Yazı Dökümü", "Üst Yazı Dökümü"},
     UstYazi1Tasarimi},
    {{2, "TfrmUstYazi2Dokum", "TfrmUstYazi2Dokum", PaperSize::LetterSmall, 10, 10, 10, 10, 2.1, "", ""},
     UstYazi2Tasarimi},
};

} // namespace

UstYaziDokumu::UstYaziDokumu(TDM1& dm, const UstYaziDokumTanimi& t)
    : TasarliDokum(dm, kUstYaziKaynagi, t, report::Form::Full), AQUstYazi(Sorgu), AQDekont(*dm.AQDekont)
{
    tasarla();
}

std::unique_ptr<UstYaziDokumu> UstYaziDokumuYap(TDM1& dm, int format)
{
    // A format missing from the table yields nullptr, and no layout is built.
    const UstYaziDokumTanimi* t = DokumTanimiBul(kUstYaziTasarimlari, format);
    return t ? std::make_unique<UstYaziDokumu>(dm, *t) : nullptr;
}

} // namespace kf
