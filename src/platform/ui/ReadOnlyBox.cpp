#include "platform/ui/ReadOnlyBox.h"

#include <QLineEdit>

namespace kf {

void showBeginningWhenReadOnly(QLineEdit* box)
{
    // Once per box: a second connection would only repeat the same move.
    if (box->property("kfBasiGorunur").toBool())
        return;
    box->setProperty("kfBasiGorunur", true);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (box->isReadOnly() && !box->hasFocus())
            box->setCursorPosition(0);
    });
}

void readOnlyBox(QLineEdit* box)
{
    box->setReadOnly(true);
    showBeginningWhenReadOnly(box);
    box->setCursorPosition(0);
}

} // namespace kf
