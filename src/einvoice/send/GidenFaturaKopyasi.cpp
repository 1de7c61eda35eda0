/*
 * Serialises an Invoice as XML into a byte buffer through QXmlStreamWriter. The copy is then
 * stored as text in the row's FTEFGIDENXML after the integrator's number is set on the object.
 */
#include "einvoice/send/GidenFaturaKopyasi.h"

#include "integrator/VeriTipleri.h"
#include "platform/Dataset.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace kf::einvoice {

QString GidenFaturaXml(const integrator::Invoice& fatura)
{
    QByteArray metin;
    QBuffer tampon(&metin);
    tampon.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&tampon);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"));
    soap::writeTyped(xml, integrator::EntegratorTipleri(), QString(), QStringLiteral("eFatura"), fatura);
    xml.writeEndDocument();
    // The writer emits UTF-8, hence fromUtf8.
    return QString::fromUtf8(metin);
}

void GidenFaturaKopyasiniYaz(Dataset& satir, integrator::Invoice& fatura, qint64 id)
{
    // InvoiceId is set on the caller's object, so the number stays on it after the call.
    fatura.InvoiceId = id;
    satir.field(QStringLiteral("FTEFGIDENXML")).setString(GidenFaturaXml(fatura));
}

} // namespace kf::einvoice
