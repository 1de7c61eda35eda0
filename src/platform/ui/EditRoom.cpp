#include "platform/ui/EditRoom.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kf {

namespace {

// QLineEdit keeps this much free beside its text inside the frame.
constexpr int kInnerMargin = 2;
// The cursor after the last character.
constexpr int kCursor = 1;

int roomAtWidth(const QLineEdit* e, int width)
{
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = QRect(0, 0, width, e->height());
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    const QMargins t = e->textMargins();
    return e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width() - t.left() - t.right() -
           2 * kInnerMargin;
}

} // namespace

int textRoom(const QLineEdit* edit)
{
    return roomAtWidth(edit, edit->width());
}

int widthToShow(const QLineEdit* edit, const QString& text)
{
    constexpr int probe = 1000;
    return edit->fontMetrics().horizontalAdvance(text) + kCursor + probe - roomAtWidth(edit, probe);
}

} // namespace kf
