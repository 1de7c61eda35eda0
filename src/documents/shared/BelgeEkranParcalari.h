#pragma once
// Small pieces the receipt, voucher and transfer screens share: a field with
// its pick button, the address pick list as the screens call it, the line
// commands of a document (buttons, F6/F2/F9, the grid's pop-up menu and
// double click).
#include <QString>
#include <functional>

#include "core/picklist/SecimYap.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/Shortcuts.h"

class QAbstractButton;
class QAction;
class QTableView;
class QWidget;

namespace kf {

// `f` with a pick button ">" named `dugme` beside it.
form::Field secimli(form::Field f, const char* dugme);

// The line commands of a document screen: the three buttons, the actions
// "&Yeni" (F6), "Değiştir" (F2) and "Kayıt &Sil" (F9), the grid's pop-up menu
// of them and its double click (change, while "Değiştir" is enabled). Each
// runs through the command boundary. The keys run only while the new-line
// button is enabled, unless the screen enables each action itself.
struct SatirKomutlari {
    QTableView* grid = nullptr;
    QAbstractButton* yeni = nullptr;
    QAbstractButton* degistir = nullptr;
    QAbstractButton* sil = nullptr;
    std::function<void()> yeniIs;
    std::function<void()> degistirIs;
    std::function<void()> silIs;
    bool tuslarYeniDugmesiyle = true;
};
struct SatirEylemleri {
    QAction* yeni;
    QAction* degistir;
    QAction* sil;
};
SatirEylemleri SatirKomutlariniBagla(QWidget* ekran, const SatirKomutlari& k);

} // namespace kf
