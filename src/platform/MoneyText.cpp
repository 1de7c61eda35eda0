#include "platform/MoneyText.h"

#include <limits>

namespace kf {

QString moneyToLocaleText(Money amount, int decimals, const QLocale& locale)
{
    decimals = std::clamp(decimals, 0, 4);
    QString plain = amount.toString(decimals); // "-1234.50"
    const bool negative = plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = point < 0 ? plain : plain.left(point);
    QString out;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += locale.groupSeparator();
        out += whole[i];
    }
    if (point >= 0)
        out += locale.decimalPoint() + plain.mid(point + 1);
    if (negative && amount.raw() != 0)
        out.prepend(locale.negativeSign());
    return out;
}

QString moneyText(Money amount, const QLocale& locale)
{
    return moneyToLocaleText(amount, 2, locale);
}

int maskDecimals(const QString& mask)
{
    if (mask.isEmpty())
        return -1;
    const QString first = mask.section(u';', 0, 0);
    const qsizetype point = first.indexOf(u'.');
    if (point < 0)
        return 0;
    int n = 0;
    for (qsizetype i = point + 1; i < first.size() && (first[i] == u'0' || first[i] == u'#'); ++i)
        ++n;
    return n;
}

bool isMoneyMask(const QString& mask)
{
    return mask.isEmpty() || (mask.section(u';', 0, 0).contains(u',') && maskDecimals(mask) <= 2);
}

std::optional<Money> moneyFromLocaleText(QStringView text, const QLocale& locale)
{
    text = text.trimmed();
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    QString plain;
    plain.reserve(text.size());
    qsizetype i = 0;
    if (!text.isEmpty() && (text.startsWith(locale.negativeSign()) || text[0] == u'-' || text[0] == u'+')) {
        if (text[0] != u'+')
            plain += u'-';
        i = text.startsWith(locale.negativeSign()) ? locale.negativeSign().size() : 1;
    }
    bool decimals = false;
    bool digits = false;
    while (i < text.size()) {
        const QStringView rest = text.mid(i);
        if (text[i].isDigit() && text[i].unicode() < 128) {
            plain += text[i];
            digits = true;
            ++i;
        } else if (!decimals && rest.startsWith(point)) {
            plain += u'.';
            decimals = true;
            i += point.size();
        } else if (!decimals && !group.isEmpty() && rest.startsWith(group)) {
            i += group.size();
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    return Money::parse(plain);
}

Money largestMoney(int precision, int scale)
{
    scale = std::clamp(scale, 0, 4);
    qint64 step = 1; // one unit of the last decimal, in Money's raw units
    for (int i = scale; i < 4; ++i)
        step *= 10;
    const int whole = precision - scale;
    if (precision <= 0 || whole >= 15)
        return Money::fromRaw(std::numeric_limits<qint64>::max() / step * step);
    qint64 units = 1; // 10^(whole + scale) steps
    for (int i = 0; i < whole + scale; ++i)
        units *= 10;
    return Money::fromRaw((units - 1) * step);
}

} // namespace kf
