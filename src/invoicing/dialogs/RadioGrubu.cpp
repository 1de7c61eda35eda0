#include "invoicing/dialogs/RadioGrubu.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kf {

RadioGrubu::RadioGrubu(const QString& baslik, const QStringList& ogeler, QWidget* parent, int sutunlar)
    : QGroupBox(baslik, parent)
    , grup_(new QButtonGroup(this))
{
    auto* yerlesim = new QGridLayout(this);
    const int satirlar = (int(ogeler.size()) + sutunlar - 1) / std::max(1, sutunlar);
    for (int i = 0; i < ogeler.size(); ++i) {
        auto* d = new QRadioButton(ogeler[i], this);
        grup_->addButton(d, i);
        yerlesim->addWidget(d, i % satirlar, i / satirlar);
    }
    connect(grup_, &QButtonGroup::idClicked, this, &RadioGrubu::tiklandi);
}

int RadioGrubu::itemIndex() const
{
    return grup_->checkedId();
}

void RadioGrubu::setItemIndex(int i)
{
    if (QAbstractButton* d = grup_->button(i)) {
        d->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked unless told otherwise.
    grup_->setExclusive(false);
    for (QAbstractButton* d : grup_->buttons())
        d->setChecked(false);
    grup_->setExclusive(true);
}

QRadioButton* RadioGrubu::oge(int i) const
{
    return qobject_cast<QRadioButton*>(grup_->button(i));
}

int RadioGrubu::count() const
{
    return int(grup_->buttons().size());
}

} // namespace kf
