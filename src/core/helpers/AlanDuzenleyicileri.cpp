#include "core/helpers/AlanDuzenleyicileri.h"

#include <QPoint>

#include "core/calculator/TfrmCalculator.h"
#include "core/helpers/TarihGirisi.h"
#include "core/helpers/YerelAyarlar.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MoneyEdit.h"

namespace kf {

void AlanDuzenleyicileriniKur()
{
    DateEdit::setRules({TarihFormatiGenislet(kisaTarihFormati()), uzunSaatFormati(), TarihGirisiDuzenle,
                        TarihSaatGirisiDuzenle});
    MoneyEdit::setCalculator([](MoneyEdit* edit) -> std::optional<QString> {
        TfrmCalculator f(edit->window());
        f.move(edit->mapToGlobal(QPoint(edit->width(), 0)));
        f.exec();
        edit->setFocus();
        if (!f.Aktar)
            return std::nullopt;
        return f.Sonuc;
    });
}

} // namespace kf
