#include "reports/engine/NumberText.h"

#include "platform/FormatMask.h"

#include <QRegularExpression>
#include <stdexcept>

namespace kf::report {

namespace {

struct Bicim {
    int width;
    int decimals;
};

Bicim bicimOku(const QString& spec)
{
    static const QRegularExpression re(QStringLiteral("^%(\\d*)(?:\\.(\\d+))?n$"));
    const QRegularExpressionMatch m = re.match(spec);
    if (!m.hasMatch())
        throw std::invalid_argument("number format not understood: " + spec.toStdString());
    return {m.captured(1).isEmpty() ? 0 : m.captured(1).toInt(),
            m.captured(2).isEmpty() ? 2 : qBound(0, m.captured(2).toInt(), 18)};
}

} // namespace

QString formatN(const QString& spec, long double value, const QLocale& locale)
{
    const auto [width, decimals] = bicimOku(spec);
    QString mask = QStringLiteral("#,##0");
    if (decimals > 0)
        mask += u'.' + QString(decimals, u'0');
    return formatMask(mask, value, locale).rightJustified(width, u' ');
}

QString formatN(const QString& spec, Money value, const QLocale& locale)
{
    return formatN(spec, value.toLongDouble(), locale);
}

QString formatN(const QString& spec, WideAmount value, const QLocale& locale)
{
    const auto [width, decimals] = bicimOku(spec);
    const QString c = value.toString(qMin(decimals, 4));
    const bool eksi = c.startsWith(u'-');
    const qsizetype nokta = c.indexOf(u'.');
    const QString tam = c.mid(eksi ? 1 : 0, (nokta < 0 ? c.size() : nokta) - (eksi ? 1 : 0));
    QString out;
    for (qsizetype i = 0; i < tam.size(); ++i) {
        if (i > 0 && (tam.size() - i) % 3 == 0)
            out += locale.groupSeparator();
        out += tam[i];
    }
    if (decimals > 0)
        out += locale.decimalPoint() + (nokta < 0 ? QString() : c.mid(nokta + 1)) + QString(decimals - qMin(decimals, 4), u'0');
    if (eksi)
        out.prepend(locale.negativeSign());
    return out.rightJustified(width, u' ');
}

} // namespace kf::report
