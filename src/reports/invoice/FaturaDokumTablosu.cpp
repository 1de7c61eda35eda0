#include "reports/invoice/FaturaDokumTablosu.h"

#include "reports/invoice/FaturaTasarimlari.h"

namespace kf {

namespace {

using report::PaperSize;

constexpr const char* kOngoruntu = "Fatura Öngörüntü";

const FaturaDokumTanimi kFaturaDokumleri[] = {
    {{0, "TQrpFaturaOngoruntu", "TQrpFaturaDokum", PaperSize::Letter, 10, 10, 10, 10, 248.4, kOngoruntu, ""},
     FaturaTasarimi0},
    {{1, "TQrpFatura2Ongoruntu", "TQrpFatura2Dokum", PaperSize::Letter, 10, 10, 10, 10, 259.3, kOngoruntu,
      kOngoruntu},
     FaturaTasarimi1},
    {{2, "TQrpFatura3Ongoruntu", "TQrpFatura3Dokum", PaperSize::A4, 10, 10, 10, 10, 271.7, "Fatura Dökümü",
      kOngoruntu},
     FaturaTasarimi2},
    {{3, "TQrepFatura4Ongoruntu", "TQrepFatura4Dokum", PaperSize::Letter, 10, 10, 5, 5, 278.1, "", ""},
     FaturaTasarimi3},
    {{4, "TQrepFatura5Ongoruntu", "TQrepFatura5Dokum", PaperSize::Letter, 10, 10, 5, 5, 259.0, "", ""},
     FaturaTasarimi4},
    {{5, "TQrpFatura6Ongoruntu", "TQrpFatura6Dokum", PaperSize::A5, 5, 5, 5, 5, 198.4, "", ""}, FaturaTasarimi5},
    {{6, "TQrpFatura7Ongoruntu", "TQrpFatura7Dokum", PaperSize::Letter, 10, 10, 10, 10, 248.4, kOngoruntu,
      kOngoruntu},
     FaturaTasarimi6},
};

} // namespace

const FaturaDokumTanimi* FaturaDokumTanimiBul(int faturaTuru)
{
    return DokumTanimiBul(kFaturaDokumleri, faturaTuru);
}

} // namespace kf
