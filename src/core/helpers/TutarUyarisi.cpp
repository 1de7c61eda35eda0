#include "core/helpers/TutarUyarisi.h"

#include "platform/ui/Messages.h"
#include "platform/ui/MoneyEdit.h"

namespace kf {

void TutarUyarisiKur(QWidget* ekran)
{
    for (MoneyEdit* e : ekran->findChildren<MoneyEdit*>())
        QObject::connect(e, &QLineEdit::inputRejected, e, [e] {
            if (!e->isReadOnly())
                showErrorMessage(QString::fromUtf8(kTutarHatasi));
        });
}

} // namespace kf
