#include "einvoice/send/GeriOkunanFatura.h"

#include "platform/Dataset.h"

#include <QRegularExpression>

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
    static const QRegularExpression satirSonu(QStringLiteral("\r\n|\r|\n"));
    QStringList satirlar = xml.split(satirSonu);
    // A text that ends with a line break has no line after it.
    if (satirlar.size() > 1 && satirlar.last().isEmpty())
        satirlar.removeLast();
    QByteArray out("\xEF\xBB\xBF");
    for (const QString& s : satirlar)
        out += s.toUtf8() + "\r\n";
    return out;
}

void GeriOkunanFaturayiYaz(Dataset& satir, const integrator::Invoice& fatura, const QTimeZone& bolge)
{
    if (const QString uuid = fatura.UUID.value_or(QString()); !uuid.isEmpty())
        satir.field(QStringLiteral("EFATURAUUID")).setString(uuid);
    satir.field(QStringLiteral("EFATURASTATUS")).setInteger(fatura.Status);
    if (const QDateTime zaman = EntegratorFaturaZamani(fatura, bolge); zaman.isValid())
        satir.field(QStringLiteral("FTFATURATARIHI")).setDateTime(zaman);
    if (const QString xml = fatura.XMLContent.value_or(QString()); !xml.isEmpty())
        satir.field(QStringLiteral("EFATURAUBLXML")).setBytes(UblBaytlari(xml));
    satir.field(QStringLiteral("EFATURAFILE")).setBytes(QByteArray(""));
    satir.field(QStringLiteral("EFATURAFILETYPE")).setInteger(0);
}

} // namespace kf::einvoice
