#include "core/helpers/BuyukHarfYazim.h"

#include "core/helpers/MetinYardimcilari.h"

#include <QLineEdit>
#include <QValidator>

namespace kf {

namespace {

// A validator may rewrite the text before the edit accepts it; this one
// accepts everything and only changes the case.
class BuyukHarfDogrulayici : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& metin, int&) const override
    {
        metin = TurkceBuyukHarfeCevir(metin);
        return Acceptable;
    }
};

} // namespace

void BuyukHarfYaz(QLineEdit* edit)
{
    edit->setValidator(new BuyukHarfDogrulayici(edit));
}

} // namespace kf
