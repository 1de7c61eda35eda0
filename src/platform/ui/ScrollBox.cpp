#include "platform/ui/ScrollBox.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace kf {

namespace {

class TekerlekSuzgeci : public QObject {
public:
    explicit TekerlekSuzgeci(QScrollArea* alan) : QObject(alan), alan_(alan) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel || o != alan_->viewport())
            return QObject::eventFilter(o, e);
        QScrollBar* bar = alan_->verticalScrollBar();
        bar->setValue(bar->value() + TekerlekAdimi(static_cast<QWheelEvent*>(e)->angleDelta().y()));
        return true;
    }

private:
    QScrollArea* alan_;
};

} // namespace

int TekerlekAdimi(int delta)
{
    return -(delta / 14);
}

QScrollArea* KaydirmaAlaniKur(QWidget* sahip, const std::function<void(QWidget*, QVBoxLayout*)>& doldur,
                              const QString& ad)
{
    auto* alan = new QScrollArea(sahip);
    alan->setObjectName(ad);
    alan->setWidgetResizable(true);
    auto* icerik = new QWidget(alan);
    icerik->setObjectName(ad + QStringLiteral("Icerik"));
    auto* bloklar = new QVBoxLayout(icerik);
    bloklar->setContentsMargins(4, 4, 4, 4);
    doldur(icerik, bloklar);
    bloklar->addStretch(1);
    alan->setWidget(icerik);
    alan->viewport()->installEventFilter(new TekerlekSuzgeci(alan));
    return alan;
}

} // namespace kf
