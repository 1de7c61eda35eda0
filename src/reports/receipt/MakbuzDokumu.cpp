/*
 * Builds receipt layouts from a table with one row per receipt kind. Each row holds the frame's
 * settings and the design function, plus that kind's MakbuzDuzeni. MakbuzDokumuYap picks the row
 * whose MakbuzTanimi has the same address as the one asked for. The constructor binds the row's
 * layout, receipt columns and line dataset before it lays out the bands.
 */
#include "reports/receipt/MakbuzDokumu.h"

#include "core/DM1.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "reports/document/BelgeCizimi.h"
#include "reports/receipt/MakbuzTasarimi.h"

namespace kf {

namespace {

using report::PaperSize;

// The detail band prints once in both forms, with or without the receipt's row.
// "T-12": the receipt's series and number as stored.
QString makbuzNo(const MakbuzTanimi& m, Dataset& d)
{
    const QString seri = d.field(QString::fromLatin1(m.seri)).asString().trimmed();
    const QString no = d.field(QString::fromLatin1(m.no)).asString().trimmed();
    // With both parts present, "T" and "12" give "T-12". If either is blank after trimming, the
    // two are joined without a hyphen, so "T" and "" give "T".
    return seri.isEmpty() || no.isEmpty() ? seri + no : seri + u'-' + no;
}

// Rows are matched by the address of their MakbuzTanimi, so each receipt kind needs exactly one
// row. The payment row has no kind column, a fixed "LİRA" caption and no closing sentence.
const MakbuzDokumTanimi kMakbuzDokumleri[] = {
    {{{0, "TQrpTahsilOngoruntu", "TQrpTahsil", PaperSize::Letter, 10, 10, 10, 10, 55.0, "Tahsil Makbuzu Öngörüntü",
       "Tahsil Makbuzu", true, true, false},
      MakbuzTasarimi},
     {&kTahsilMakbuzu,
      {"FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID", "AQTahsil", "Tahsil Makbuzu",
       [](Dataset& d) { return makbuzNo(kTahsilMakbuzu, d); }}, "TAHSİL MAKBUZU", 16.9, 129.1,
      "FTADRESMAKBUZABAS", "FTTAHSILTURU", true, true}},
    {{{1, "TQrpTediyeOngoruntu", "TQrpTediye", PaperSize::Letter, 10, 10, 10, 10, 59.3, "", "", true, true, false},
      MakbuzTasarimi},
     {&kTediyeMakbuzu,
      {"FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID", "AQTediye", "Tediye Makbuzu",
       [](Dataset& d) { return makbuzNo(kTediyeMakbuzu, d); }}, "TEDİYE MAKBUZU", 12.7, 127.0,
      "FTADRESTEDIYEYEBAS", nullptr, false, false}},
};

} // namespace

// Satirlar is taken from the data module through the member pointer stored in the kind's
// MakbuzTanimi.
MakbuzDokumu::MakbuzDokumu(TDM1& dm, const MakbuzDokumTanimi& t, report::Form form)
    : TasarliDokum(dm, t.duzen.kaynak, t, form), duzen(t.duzen), makbuz(*t.duzen.makbuz),
      Satirlar(dm.*(t.duzen.makbuz->satirlar))
{
    // Runs last, once duzen, makbuz and Satirlar are set, because the design reads all three.
    tasarla();
}

std::unique_ptr<MakbuzDokumu> MakbuzDokumuYap(TDM1& dm, const MakbuzTanimi& makbuz, report::Form form)
{
    for (const MakbuzDokumTanimi& t : kMakbuzDokumleri)
        if (t.duzen.makbuz == &makbuz)
            return std::make_unique<MakbuzDokumu>(dm, t, form);
    // A MakbuzTanimi that is in no row gets nullptr.
    return nullptr;
}

int MakbuzKutuKapasitesi(const MakbuzDokumu& d)
{
    const auto& l = d.label(QStringLiteral("MemoAciklama"));
    // Gives the number of whole lines that fit in the description box's height. With a 4.26 mm
    // line, 42.6 / 4.26 = 10. The 1e-6 keeps a quotient such as 9.9999999 from truncating to 9.
    return int(l.box.h / BelgeCizimi::satir(l.font) + 1e-6);
}

} // namespace kf
