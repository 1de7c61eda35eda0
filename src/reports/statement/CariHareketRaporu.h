#pragma once
// Kinds 5 and 6 of the report screen's first tab: the account statement of
// the chosen firm, previewed or written as a spreadsheet file.
#include <QString>
#include <functional>

class QWidget;

namespace kf {
class TDM1;
class CariHareketDokumu;

struct CariHareketCalistirma {
    int tur = 5;              // 5 short, 6 detailed
    bool excel = false;       // ChkExcel
    bool taslakDahil = false; // ChkTaslakDahil
    // DosyaAdiAl of the screen: the file for a report kind, empty when cancelled.
    std::function<QString(int tur)> dosyaAdiAl;
    // The screen's layout instance of the kind (created on first use).
    std::function<CariHareketDokumu&(int tur)> dokum;
    // The screen's progress panel: its steps (the carry-over, each source,
    // the reading of the rows), each step done, the end; `nabiz` keeps the
    // window painted inside a long statement. Each may be empty.
    std::function<void(int adimlar)> sureBaslat;
    std::function<void(int adim)> sureAdim;
    std::function<void()> sureBitir;
    std::function<void()> nabiz;
    QWidget* ebeveyn = nullptr;
    // The modal preview; replaced by tests.
    std::function<void(CariHareketDokumu&, QWidget*)> onizle;
};

// Builds the statement of the data module's report parameters (RaporFirmaKodu,
// RaporBasTarihi, RaporBitTarihi, RaporDovizCinsi) for the logged-in user:
// the carry-over into DevredenBorc/DevredenAlacak/DevredenBakiye, the rows,
// then the preview or the file. The user's rows are removed again at the end,
// also when the preview or the file fails. Throws UserError ("HATA: …") for a
// missing firm or a period that ends before it starts, before anything changes.
void CariHareketDokumuAl(TDM1& dm, const CariHareketCalistirma& c);

// "Excel'e Çıkart" of a statement: which fields the file holds, the title
// and the sub-title lines.
QString CariHareketExcelBasligi(int tur, const TDM1& dm);

} // namespace kf
