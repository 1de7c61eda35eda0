#include "reports/invoice/FaturaDokumTablosu.h"

namespace kf {

namespace {

using report::PaperSize;

constexpr const char* kOngoruntu = "Fatura Öngörüntü";

// The elements of each layout come with the layouts themselves; until then
// a layout prints its page and band without them.
const FaturaDokumTanimi kFaturaDokumleri[] = {
    {0, "TQrpFaturaOngoruntu", "TQrpFaturaDokum", PaperSize::Letter, 10, 10, 10, 10, 248.4, kOngoruntu, "", nullptr},
    {1, "TQrpFatura2Ongoruntu", "TQrpFatura2Dokum", PaperSize::Letter, 10, 10, 10, 10, 259.3, kOngoruntu, kOngoruntu,
     nullptr},
    {2, "TQrpFatura3Ongoruntu", "TQrpFatura3Dokum", PaperSize::A4, 10, 10, 10, 10, 271.7, "Fatura Dökümü", kOngoruntu,
     nullptr},
    {3, "TQrepFatura4Ongoruntu", "TQrepFatura4Dokum", PaperSize::Letter, 10, 10, 5, 5, 278.1, "", "", nullptr},
    {4, "TQrepFatura5Ongoruntu", "TQrepFatura5Dokum", PaperSize::Letter, 10, 10, 5, 5, 259.0, "", "", nullptr},
    {5, "TQrpFatura6Ongoruntu", "TQrpFatura6Dokum", PaperSize::A5, 5, 5, 5, 5, 198.4, "", "", nullptr},
    {6, "TQrpFatura7Ongoruntu", "TQrpFatura7Dokum", PaperSize::Letter, 10, 10, 10, 10, 248.4, kOngoruntu, kOngoruntu,
     nullptr},
};

} // namespace

const FaturaDokumTanimi* FaturaDokumTanimiBul(int faturaTuru)
{
    for (const FaturaDokumTanimi& t : kFaturaDokumleri)
        if (t.faturaTuru == faturaTuru)
            return &t;
    return nullptr;
}

} // namespace kf
