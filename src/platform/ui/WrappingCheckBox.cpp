/*
 * Paints a check box whose caption wraps: the indicator sits at the left, centred vertically, and
 * the caption fills the rest of the width. Its height comes from heightForWidth, which lays the
 * caption out at the width offered.
 */
#include "platform/ui/WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kf {

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // Height-for-width in the policy makes layouts ask heightForWidth for each width they offer.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::textLeft() const
{
    QStyleOptionButton o;
    initStyleOption(&o);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &o, this)
           + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &o, this);
}

QRect WrappingCheckBox::textRect(int width) const
{
    // A height of 65 536 leaves the wrapped text unbounded below; qMax keeps the width at least 1
    // when the box is narrower than its indicator.
    return fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - textLeft()), 1 << 16), kTextFlags, text());
}

QSize WrappingCheckBox::sizeHint() const
{
    // One line, as a plain check box asks for; the layout narrows it through heightForWidth.
    return QCheckBox::sizeHint();
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    QStyleOptionButton o;
    initStyleOption(&o);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &o, this);
    // Eight average characters beside the indicator is the narrowest the box reports.
    return {textLeft() + fontMetrics().averageCharWidth() * 8, qMax(indicator, fontMetrics().height())};
}

int WrappingCheckBox::heightForWidth(int width) const
{
    return qMax(minimumSizeHint().height(), textRect(width).height() + 2);
}

void WrappingCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    QStyleOptionButton box = o;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, this);
    box.rect.moveTop((height() - box.rect.height()) / 2);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
    const QRect caption = rect().adjusted(textLeft(), 0, 0, 0);
    style()->drawItemText(&p, caption, kTextFlags, o.palette, isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the wrapped text, one pixel wider on each side, rather than the
        // whole caption area.
        focus.rect = fontMetrics().boundingRect(caption, kTextFlags, text()).adjusted(-1, 0, 1, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace kf
