#include "reports/debitnote/DekontDokumu.h"

#include "core/DM1.h"
#include "reports/debitnote/DekontTasarimlari.h"

namespace kf {

const BelgeKaynagi kDekontKaynagi{"FTDEKONT", "FTDEKONTID", "AQDekont"};

DekontDokumu::DekontDokumu(TDM1& dm, const DekontDokumTanimi& t, report::Form form)
    : TasarliDokum(dm, kDekontKaynagi, t, form), AQDekont(Sorgu), Satirlar(dm.AQDekontDetay)
{
    tasarla();
}

namespace {

using report::PaperSize;

// Layouts 0 and 1 run over their one header row; 2 and 4 print their band
// once. Only the full form of 0 and both forms of 4 read with NOLOCK.
const DekontDokumTanimi kDekontDokumleri[] = {
    {{0, "TQrpDekontOngoruntu", "TQrpDekont", PaperSize::Letter, 10, 10, 10, 10, 160.1, "Dekont öngörüntü...",
      "Dekont dökümü", true, false, true},
     DekontTasarimi0},
    {{1, "TQrpDekont2Ongoruntu", "TQrpDekont2Dokum", PaperSize::Letter, 10, 10, 10, 10, 114.0, "Dekont Öngörüntü",
      "Dekont Öngörüntü", false, false, true},
     DekontTasarimi1},
    {{2, "TQrpDekont3Ongoruntu", "TQrpDekont3Dokum", PaperSize::Letter, 10, 10, 5, 5, 114.8, "", "", false, false,
      false},
     DekontTasarimi2},
    {{4, "TQrpDekont5Ongoruntu", "TQrpDekont5Dokum", PaperSize::Letter, 10, 10, 5, 5, 82.8, "", "", true, true,
      false},
     DekontTasarimi4},
};

DekontDokumuYapici& yapici()
{
    static DekontDokumuYapici y;
    return y;
}

} // namespace

const DekontDokumTanimi* DekontDokumTanimiBul(int dekontTuru)
{
    return DokumTanimiBul(kDekontDokumleri, dekontTuru);
}

std::unique_ptr<DekontDokumu> DekontDokumuYap(TDM1& dm, int dekontTuru, report::Form form)
{
    if (yapici())
        return yapici()(dm, dekontTuru, form);
    const DekontDokumTanimi* t = DekontDokumTanimiBul(dekontTuru);
    return t ? std::make_unique<DekontDokumu>(dm, *t, form) : nullptr;
}

void DekontDokumuYapiciAta(DekontDokumuYapici y)
{
    yapici() = std::move(y);
}

} // namespace kf
