#include "einvoice/send/GeriOkunanFatura.h"

#include "platform/Dataset.h"

#include <utility>


namespace kf::einvoice {

namespace {

QDateTime yerel(const QDateTime& v, const QTimeZone& bolge)
{
    return v.timeSpec() == Qt::LocalTime ? v : v.toTimeZone(bolge);
}

} // namespace

QDateTime EntegratorFaturaZamani(const integrator::Invoice& fatura, const QTimeZone& bolge)
{
    if (!fatura.IssueDate || !fatura.IssueTime || !fatura.IssueDate->isValid() || !fatura.IssueTime->isValid())
        return {};
    const QDate tarih = yerel(*fatura.IssueDate, bolge).date();
    const QDateTime& saat = *fatura.IssueTime;
    if (saat.timeSpec() == Qt::LocalTime)
        return QDateTime(tarih, saat.time());
    // A time of day often travels on a date long past, when the zone's
    // history gives another offset: the offset is the one of the issue day.
    const QTime utc = saat.toUTC().time();
    const int ofset = bolge.offsetFromUtc(QDateTime(tarih, utc, Qt::UTC));
    return QDateTime(tarih, utc.addSecs(ofset));
}

QByteArray UblBaytlari(const QString& xml)
{
    // One pass, line by line, into one buffer: a document of tens of
    // megabytes costs its UTF-8 bytes, not a list of its lines besides.
    const QStringView metin(xml);
    const qsizetype n = metin.size();
    QByteArray out;
    out.reserve(3 + n + n / 8 + 2);
    out.append("\xEF\xBB\xBF");
    qsizetype bas = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = metin[i];
        if (c != u'\r' && c != u'\n')
            continue;
        out.append(metin.sliced(bas, i - bas).toUtf8()).append("\r\n");
        if (c == u'\r' && i + 1 < n && metin[i + 1] == u'\n')
            ++i;
        bas = i + 1;
    }
    // A text that ends with a line break has no line after it; an empty text
    // is one empty line.
    if (bas < n || n == 0)
        out.append(metin.sliced(bas).toUtf8()).append("\r\n");
    return out;
}

QByteArray UblMetniniAl(integrator::Invoice& fatura)
{
    const QString xml = std::exchange(fatura.XMLContent, std::nullopt).value_or(QString());
    return xml.isEmpty() ? QByteArray() : UblBaytlari(xml);
}

void GeriOkunanFaturayiYaz(Dataset& satir, integrator::Invoice& fatura, const QTimeZone& bolge)
{
    if (const QString uuid = fatura.UUID.value_or(QString()); !uuid.isEmpty())
        satir.field(QStringLiteral("EFATURAUUID")).setString(uuid);
    satir.field(QStringLiteral("EFATURASTATUS")).setInteger(fatura.Status);
    if (const QDateTime zaman = EntegratorFaturaZamani(fatura, bolge); zaman.isValid())
        satir.field(QStringLiteral("FTFATURATARIHI")).setDateTime(zaman);
    if (const QByteArray ubl = UblMetniniAl(fatura); !ubl.isEmpty())
        satir.field(QStringLiteral("EFATURAUBLXML")).setBytes(ubl);
    satir.field(QStringLiteral("EFATURAFILE")).setBytes(QByteArray(""));
    satir.field(QStringLiteral("EFATURAFILETYPE")).setInteger(0);
}

} // namespace kf::einvoice
