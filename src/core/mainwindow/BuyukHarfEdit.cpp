#include "core/mainwindow/BuyukHarfEdit.h"

#include "core/helpers/MetinYardimcilari.h"

namespace kf {

BuyukHarfEdit::BuyukHarfEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this](const QString& metin) {
        const QString buyuk = TurkceBuyukHarfeCevir(metin);
        if (buyuk == metin)
            return;
        const int imlec = cursorPosition();
        setText(buyuk);
        setCursorPosition(imlec);
    });
}

} // namespace kf
