#include "platform/DisplayFormat.h"
#include <QLocale>
#include <cmath>

namespace kf {

QString formatDateMask(const QDateTime& value, const QString& mask)
{
    if (!value.isValid())
        return {};
    QString qt;
    bool afterHour = false;
    qsizetype i = 0;
    const auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < mask.size() && mask[i + n].toLower() == c)
            ++n;
        return n;
    };
    while (i < mask.size()) {
        const QChar c = mask[i].toLower();
        qsizetype n = 0;
        if (c == u'd') {
            n = run(u'd');
            qt += QString(qMin<qsizetype>(n, 4), u'd');
            afterHour = false;
        } else if (c == u'm') {
            n = run(u'm');
            if (afterHour && n <= 2)
                qt += QString(n, u'm');
            else
                qt += QString(qMin<qsizetype>(n, 4), u'M');
            afterHour = false;
        } else if (c == u'y') {
            n = run(u'y');
            qt += n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        } else if (c == u'h') {
            n = run(u'h');
            qt += QString(qMin<qsizetype>(n, 2), u'H');
            afterHour = true;
        } else if (c == u'n') {
            n = run(u'n');
            qt += QString(qMin<qsizetype>(n, 2), u'm');
        } else if (c == u's') {
            n = run(u's');
            qt += QString(qMin<qsizetype>(n, 2), u's');
        } else if (c == u'z') {
            n = run(u'z');
            qt += n >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
        } else {
            // Anything else is literal text.
            n = 1;
            if (mask[i] == u'\'')
                qt += QStringLiteral("''");
            else if (mask[i].isLetter())
                qt += u'\'' + QString(mask[i]) + u'\'';
            else
                qt += mask[i];
        }
        i += n;
    }
    return QLocale().toString(value, qt);
}

QString defaultMoneyText(Money value)
{
    QString s = value.toString(4);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s.replace(u'.', QLocale().decimalPoint());
}

QString defaultDecimalText(long double value)
{
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(double(value), 'g', 15);
}

QString defaultDateTimeText(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    if (value.time() == QTime(0, 0))
        return value.toString(QStringLiteral("dd.MM.yyyy"));
    return value.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

} // namespace kf
