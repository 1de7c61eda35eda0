#include "invoicing/pricing/FiyatMetinleri.h"
#include <QLocale>
#include "platform/DisplayFormat.h"
#include "platform/FormatMask.h"

namespace kf {

namespace {
// Masks format through long double; a value of at most four decimals and
// fourteen whole digits keeps every digit the mask shows.
long double gosterim(Money m) { return m.toLongDouble(); }
} // namespace

QString P2(Money tutar)
{
    return formatMask(QStringLiteral("###,###,###,###,##0.##"), gosterim(tutar));
}

QString P4(Decimal oran)
{
    return formatMask(QStringLiteral("#,###,###,###,##0.####"), gosterim(oran.toMoney(FourDecimals)));
}

QString sadeSayi(Decimal deger)
{
    return deger.toString().replace(u'.', QLocale().decimalPoint());
}

QString sadeSayi(Money deger)
{
    return defaultMoneyText(deger);
}

QString sadeTarih(const QDateTime& zaman)
{
    return defaultDateTimeText(zaman);
}

} // namespace kf
