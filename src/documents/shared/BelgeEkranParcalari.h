#pragma once
// Small pieces the receipt, voucher and transfer screens share: a field with
// its pick button, the address pick list as the screens call it, the line
// commands of a document (buttons, F6/F2/F9, the grid's pop-up menu and
// double click).
#include <QString>
#include <functional>

#include "platform/ui/FormDescription.h"

class QAbstractButton;
class QAction;
class QTableView;
class QWidget;

namespace kf {

// `f` with a pick button ">" named `dugme` beside it.
form::Field secimli(form::Field f, const char* dugme);

// The address pick list ("Adres Seçimi" over ADRES, answering ADRESID) on an
// address kind; answers the chosen id as text, the current value when none.
std::function<QString(const QString& mevcut)> AdresSecimi(int adresTuru);

// A window-wide shortcut of `sahip`.
QAction* kisayol(QWidget* sahip, const QString& ad, int tus, const QString& metin = {});

// The line commands of a document screen: the three buttons, F6/F2/F9 (only
// while the new-line button is enabled), the grid's pop-up menu "&Yeni",
// "Değiştir", "Kayıt &Sil" and its double click (change). Each runs through
// the command boundary.
struct SatirKomutlari {
    QTableView* grid = nullptr;
    QAbstractButton* yeni = nullptr;
    QAbstractButton* degistir = nullptr;
    QAbstractButton* sil = nullptr;
    std::function<void()> yeniIs;
    std::function<void()> degistirIs;
    std::function<void()> silIs;
};
void SatirKomutlariniBagla(QWidget* ekran, const SatirKomutlari& k);

} // namespace kf
