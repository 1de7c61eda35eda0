#include "reports/engine/NumberText.h"

#include "platform/FormatMask.h"

#include <QRegularExpression>
#include <stdexcept>

namespace kf::report {

QString formatN(const QString& spec, long double value, const QLocale& locale)
{
    static const QRegularExpression re(QStringLiteral("^%(\\d*)(?:\\.(\\d+))?n$"));
    const QRegularExpressionMatch m = re.match(spec);
    if (!m.hasMatch())
        throw std::invalid_argument("number format not understood: " + spec.toStdString());
    const int width = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
    const int decimals = m.captured(2).isEmpty() ? 2 : qBound(0, m.captured(2).toInt(), 18);
    QString mask = QStringLiteral("#,##0");
    if (decimals > 0)
        mask += u'.' + QString(decimals, u'0');
    return formatMask(mask, value, locale).rightJustified(width, u' ');
}

QString formatN(const QString& spec, Money value, const QLocale& locale)
{
    return formatN(spec, value.toLongDouble(), locale);
}

} // namespace kf::report
