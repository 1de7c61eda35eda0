#include "export/packages/PaketDegerleri.h"

#include <QLocale>
#include <cmath>

#include "core/helpers/YerelAyarlar.h"
#include "platform/Dataset.h"
#include "platform/DisplayFormat.h"

namespace kf::paket {

QString kisaTarihMetni(const QDate& tarih)
{
    return tarih.isValid() ? QLocale().toString(tarih, kisaTarihFormati()) : QString();
}

QString tarihSaatMetni(const QDateTime& zaman)
{
    if (!zaman.isValid())
        return {};
    const QString gun = kisaTarihMetni(zaman.date());
    if (zaman.time() == QTime(0, 0))
        return gun;
    return gun + u' ' + QLocale().toString(zaman.time(), uzunSaatFormati());
}

QString tutarMetni(Money tutar) { return defaultMoneyText(tutar); }

QString kayanNoktaMetni(double deger)
{
    if (!std::isfinite(deger))
        return {};
    QString s = QString::number(deger, 'g', 15);
    if (s.contains(u'e')) {
        // Fixed notation with as many decimals as 15 significant digits leave.
        const int ustel = int(std::floor(std::log10(std::fabs(deger))));
        s = QString::number(deger, 'f', qMax(0, 14 - ustel));
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
    }
    return s.replace(u'.', ondalikAyiraci());
}

std::optional<QString> dovizKelimesi(const QVariant& liraTuru)
{
    if (!liraTuru.isValid() || liraTuru.isNull())
        return QStringLiteral("TL");
    switch (liraTuru.toLongLong()) {
    case 0:
    case 1: return QStringLiteral("TL");
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return std::nullopt;
    }
}

bool yalnizTarihTuru(const QString& tanimliTur)
{
    return tanimliTur.trimmed().compare(QLatin1String("date"), Qt::CaseInsensitive) == 0;
}

QString alanMetni(const Field& alan, bool yalnizTarih)
{
    if (alan.isNull())
        return {};
    switch (alan.type()) {
    case FieldType::Integer: return QString::number(alan.asInteger());
    case FieldType::Boolean: return alan.asBoolean() ? QStringLiteral("1") : QStringLiteral("0");
    case FieldType::Money: return tutarMetni(alan.asMoney());
    case FieldType::Decimal: return kayanNoktaMetni(double(alan.asDecimal()));
    case FieldType::DateTime:
        return yalnizTarih ? kisaTarihMetni(alan.asDateTime().date()) : tarihSaatMetni(alan.asDateTime());
    case FieldType::Blob: return {};
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo: return alan.asString();
    }
    return alan.asString();
}

} // namespace kf::paket
