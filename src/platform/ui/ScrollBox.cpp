/*
 * Builds a document screen's scroll box and scrolls it. A filter on the viewport replaces the
 * wheel's own scrolling with wheelStep pixels, and scrollKeepingFocus refuses a move that would
 * take the focused field out of view.
 */
#include "platform/ui/ScrollBox.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace kf {

namespace {

class WheelFilter : public QObject {
public:
    explicit WheelFilter(QScrollArea* area) : QObject(area), area_(area) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only wheel events on this area's viewport are taken; all other events pass on as usual.
        if (e->type() != QEvent::Wheel || o != area_->viewport())
            return QObject::eventFilter(o, e);
        QScrollBar* bar = area_->verticalScrollBar();
        bar->setValue(bar->value() + wheelStep(static_cast<QWheelEvent*>(e)->angleDelta().y()));
        // Returning true keeps the default wheel scrolling from adding its own move.
        return true;
    }

private:
    QScrollArea* area_;
};

} // namespace

int wheelStep(int delta)
{
    // Integer division truncates toward zero: a notch of 120 gives -8, one of -120 gives 8, and
    // any delta under 14 in size gives 0.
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
    // The stretch after the blocks keeps them at the top when the area is taller than its content.
    blocks->addStretch(1);
    area->setWidget(content);
    area->viewport()->installEventFilter(new WheelFilter(area));
    return area;
}

bool scrollKeepingFocus(QScrollArea* box, int position)
{
    QScrollBar* bar = box->verticalScrollBar();
    const int target = std::clamp(position, bar->minimum(), bar->maximum());
    QWidget* content = box->widget();
    QWidget* focus = QApplication::focusWidget();
    if (content && focus && content->isAncestorOf(focus)) {
        const int top = focus->mapTo(content, QPoint(0, 0)).y();
        const int bottom = top + focus->height();
        const int height = box->viewport()->height();
        // A field from 450 to 480 with a target of 500 would lie above the new view, so that move
        // is refused.
        if (top < target || bottom > target + height) {
            // Not there: the field stays where it is, or, focused out of
            // sight, comes wholly into it by the shortest way.
            if (top < bar->value())
                bar->setValue(top);
            else if (bottom > bar->value() + height)
                bar->setValue(std::min(top, bottom - height));
            return false;
        }
    }
    bar->setValue(target);
    return true;
}

} // namespace kf
