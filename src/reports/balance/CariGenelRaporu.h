#pragma once
// Kind 7 of the report screen's first tab: the balance list of all firms,
// previewed or written as a spreadsheet file.
#include <QString>
#include <functional>

class QWidget;

namespace kf {
class TDM1;
class TQrpCariGenel;

struct CariGenelCalistirma {
    bool excel = false;
    bool taslakDahil = false;  // ChkTaslakDahil
    bool tumFirmalar = false;  // CheckBoxTumFirmalariDahilEt
    bool sifirDahil = false;   // CheckBox1
    std::function<QString(int tur)> dosyaAdiAl;      // the screen's DosyaAdiAl
    std::function<TQrpCariGenel&()> dokum;           // the screen's layout instance
    std::function<void(bool)> butonlar;              // ButonlarAcikKapali
    // The progress panel: started with the number of steps, moved after each
    // step (the window's events are processed there), finished at the end.
    std::function<void(int adimlar)> sureBaslat;
    std::function<void(int adim)> sureAdim;
    std::function<void()> sureBitir;
    // Called every 100 ms or so inside a long query (repaint, no user input).
    std::function<void()> nabiz;
    QWidget* ebeveyn = nullptr;
    std::function<void(TQrpCariGenel&, QWidget*)> onizle; // the modal preview; replaced by tests
};

// The list of the data module's report parameters for the logged-in user.
// The buttons are off while it runs and on again however it ends; the user's
// rows stay in FTCARIGENEL until the next list.
void CariGenelListesiAl(TDM1& dm, const CariGenelCalistirma& c);

} // namespace kf
