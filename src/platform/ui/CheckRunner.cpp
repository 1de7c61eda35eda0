#include "platform/ui/CheckRunner.h"

#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QGroupBox>

namespace kf {

namespace {

// A radio group takes the focus on its chosen (or first) button.
void focusField(QWidget* w)
{
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        QAbstractButton* first = nullptr;
        for (QAbstractButton* b : g->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(g))
                continue;
            if (!first || b->isChecked())
                first = b;
            if (b->isChecked())
                break;
        }
        if (first)
            w = first;
    }
    w->setFocus(Qt::OtherFocusReason);
}

} // namespace

bool runChecks(QWidget* screen, const std::vector<FailedCheck>& failed,
               const std::function<QWidget*(const QString& focus)>& widgetOf)
{
    for (const FailedCheck& c : failed) {
        if (c.kind == FailedCheck::Question) {
            if (askOkCancel(c.message))
                continue;
        } else {
            showMessage(c.kind == FailedCheck::Error ? MessageKind::Error : MessageKind::Information, c.message);
        }
        if (QWidget* w = c.focus.isEmpty() ? nullptr : widgetOf(c.focus);
            w && w->isVisibleTo(screen) && w->isEnabled())
            focusField(w);
        return false;
    }
    return true;
}

} // namespace kf
