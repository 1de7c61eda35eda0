#include "invoicing/dialogs/BuyukHarfFiltresi.h"

#include "core/helpers/MetinYardimcilari.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kf {

namespace {

class BuyukHarfFiltresi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || gonderiyor_)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString buyuk = TurkceBuyukHarfeCevir(k->text());
        if (k->text().isEmpty() || buyuk == k->text())
            return false;
        QKeyEvent yeni(QEvent::KeyPress, k->key(), k->modifiers(), buyuk, k->isAutoRepeat(), ushort(k->count()));
        gonderiyor_ = true;
        QCoreApplication::sendEvent(o, &yeni);
        gonderiyor_ = false;
        return true;
    }

private:
    bool gonderiyor_ = false;
};

} // namespace

void BuyukHarfYazdir(QWidget* edit)
{
    if (edit)
        edit->installEventFilter(new BuyukHarfFiltresi(edit));
}

} // namespace kf
