#pragma once
// Printing a debit note: what the screen's "Dekont Ön&görüntü" and
// "&Dekont Yaz" do once the note is stored. Each creates the layout of the
// note's DekontTuru, sets its TekrarTopla, applies margin set 2, opens the
// layout's query on the note and previews or prints it; the layout is freed
// on every path (also when printing fails). A layout whose fixed column boxes
// cannot hold every line asks first whether to print anyway (not in batch
// printing, which asks nothing).
#include <QtGlobal>

class QWidget;

namespace kf {
class TDM1;

struct DekontYazdirmaIstegi {
    int dekontTuru = 0;
    qint64 dekontId = 0;
    bool tekrarTopla = false;  // "Ödendi işaretlileri de döküm toplamına dahil et"
    bool ongoruntuYaz = false; // "Dekont yazım öngörüntülü"
    QWidget* pencere = nullptr;
};

extern const char* const kDekontYazSorusu;
extern const char* const kDekontSigmiyorSorusu;

// The full form: printed directly in batch printing, otherwise previewed.
void DekontOngoruntu(TDM1& dm, const DekontYazdirmaIstegi& istek);
// The stationery form: previewed when asked; printed directly in batch
// printing; otherwise printed after an OK/Cancel question.
void DekontYaz(TDM1& dm, const DekontYazdirmaIstegi& istek);

} // namespace kf
