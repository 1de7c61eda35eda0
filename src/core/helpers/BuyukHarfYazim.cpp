#include "core/helpers/BuyukHarfYazim.h"

#include "core/helpers/MetinYardimcilari.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace kf {

namespace {

// The edit lets a validator rewrite its text before it takes it; this one
// changes the case and leaves the rest to the edit's own validator, if any.
// The change of case keeps the length, so the cursor stays where it was.
class BuyukHarfDogrulayici : public QValidator {
public:
    BuyukHarfDogrulayici(const QValidator* ic, QObject* parent) : QValidator(parent), ic_(ic) {}

    State validate(QString& metin, int& imlec) const override
    {
        metin = TurkceBuyukHarfeCevir(metin);
        return ic_ ? ic_->validate(metin, imlec) : Acceptable;
    }
    void fixup(QString& metin) const override
    {
        metin = TurkceBuyukHarfeCevir(metin);
        if (ic_)
            ic_->fixup(metin);
    }

private:
    QPointer<const QValidator> ic_;
};

} // namespace

void BuyukHarfYaz(QLineEdit* edit)
{
    if (!edit || dynamic_cast<const BuyukHarfDogrulayici*>(edit->validator()))
        return;
    edit->setValidator(new BuyukHarfDogrulayici(edit->validator(), edit));
}

} // namespace kf
