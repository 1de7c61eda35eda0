/*
 * Small builders shared by the export dialogs: an edit that carries an object name, and the F4
 * handler that clicks the first button paired with the focused widget.
 */
#include "export/dialog/EkranParcalari.h"

#include <QLineEdit>
#include <QPushButton>

namespace kf::veri_cikar {

QLineEdit* kutu(const char* ad, QWidget* ust)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(QLatin1String(ad));
    return e;
}


void F4(const QWidget* odak, std::initializer_list<std::pair<const QWidget*, QPushButton*>> ciftler)
{
    for (const auto& [alan, dugme] : ciftler)
        if (odak == alan && dugme->isEnabled() && dugme->isVisible()) {
            dugme->click();
            return;
        }
}

} // namespace kf::veri_cikar
