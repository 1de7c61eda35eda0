#include "platform/ui/ScrollBox.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace kf {

namespace {

class WheelFilter : public QObject {
public:
    explicit WheelFilter(QScrollArea* area) : QObject(area), area_(area) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel || o != area_->viewport())
            return QObject::eventFilter(o, e);
        QScrollBar* bar = area_->verticalScrollBar();
        bar->setValue(bar->value() + wheelStep(static_cast<QWheelEvent*>(e)->angleDelta().y()));
        return true;
    }

private:
    QScrollArea* area_;
};

} // namespace

int wheelStep(int delta)
{
    return -(delta / 14);
}

QScrollArea* addScrollBox(QWidget* owner, const std::function<void(QWidget*, QVBoxLayout*)>& fill, const QString& name)
{
    auto* area = new QScrollArea(owner);
    area->setObjectName(name);
    area->setWidgetResizable(true);
    auto* content = new QWidget(area);
    content->setObjectName(name + QStringLiteral("Icerik"));
    auto* blocks = new QVBoxLayout(content);
    blocks->setContentsMargins(4, 4, 4, 4);
    fill(content, blocks);
    blocks->addStretch(1);
    area->setWidget(content);
    area->viewport()->installEventFilter(new WheelFilter(area));
    return area;
}

} // namespace kf
