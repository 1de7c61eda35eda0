#include "integrator/standin/StandinBelgeleri.h"

#include "integrator/IntegratorNamespaces.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace kf::standin {

using namespace kf::integrator;

namespace {

QString paraKodu(const QString& tur)
{
    if (tur == u"USDollar")
        return QStringLiteral("USD");
    if (tur == u"Euro")
        return QStringLiteral("EUR");
    return QStringLiteral("TRY");
}

QString cocukMetni(const QDomElement& e, const QString& ad)
{
    return e.firstChildElement(ad).text();
}

// A decimal as sent, or "0" for a nil or missing one.
QString tutar(const QDomElement& e, const QString& ad)
{
    const QString t = cocukMetni(e, ad).trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

} // namespace

QString standinUbl(const StandinFatura& f)
{
    QDomDocument gelen;
    gelen.setContent(f.gonderilenXml, true);
    const QDomElement fat = gelen.documentElement();
    const QDomElement alici = fat.firstChildElement(QStringLiteral("CustomerParty"));
    const QString para = paraKodu(cocukMetni(fat, QStringLiteral("DocumentCurrency")));
    QString aliciAdi = cocukMetni(alici, QStringLiteral("CompanyName"));
    if (aliciAdi.isEmpty())
        aliciAdi = (cocukMetni(alici, QStringLiteral("PersonName")) + u' ' + cocukMetni(alici, QStringLiteral("PersonSurname"))).trimmed();
    QString profil = cocukMetni(fat, QStringLiteral("Profile"));
    if (profil.isEmpty() || profil == u"None")
        profil = f.earsiv ? QStringLiteral("EARSIVFATURA") : QStringLiteral("TEMELFATURA");
    QString tip = cocukMetni(fat, QStringLiteral("InvoiceType"));
    if (tip.isEmpty() || tip == u"None")
        tip = QStringLiteral("SATIS");

    QString s;
    QXmlStreamWriter w(&s);
    w.setAutoFormatting(true);
    const QString& cbc = kUblBasicNamespace;
    const QString& cac = kUblAggregateNamespace;
    auto tutarYaz = [&](const QString& ad, const QString& deger) {
        w.writeStartElement(cbc, ad);
        w.writeAttribute(QStringLiteral("currencyID"), para);
        w.writeCharacters(deger);
        w.writeEndElement();
    };
    auto tarafYaz = [&](const QString& rol, const QString& kimlik, const QString& ad) {
        w.writeStartElement(cac, rol);
        w.writeStartElement(cac, QStringLiteral("Party"));
        w.writeStartElement(cac, QStringLiteral("PartyIdentification"));
        w.writeStartElement(cbc, QStringLiteral("ID"));
        w.writeAttribute(QStringLiteral("schemeID"), kimlik.size() == 11 ? QStringLiteral("TCKN") : QStringLiteral("VKN"));
        w.writeCharacters(kimlik);
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement(cac, QStringLiteral("PartyName"));
        w.writeTextElement(cbc, QStringLiteral("Name"), ad);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    };

    w.writeNamespace(cbc, QStringLiteral("cbc"));
    w.writeNamespace(cac, QStringLiteral("cac"));
    w.writeStartElement(QStringLiteral("Invoice"));
    w.writeDefaultNamespace(QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"));
    w.writeTextElement(cbc, QStringLiteral("UBLVersionID"), QStringLiteral("2.1"));
    w.writeTextElement(cbc, QStringLiteral("CustomizationID"), QStringLiteral("TR1.2"));
    w.writeTextElement(cbc, QStringLiteral("ProfileID"), profil);
    w.writeTextElement(cbc, QStringLiteral("ID"), f.faturaNo);
    w.writeTextElement(cbc, QStringLiteral("CopyIndicator"), QStringLiteral("false"));
    w.writeTextElement(cbc, QStringLiteral("UUID"), f.uuid);
    w.writeTextElement(cbc, QStringLiteral("IssueDate"), f.duzenlemeTarihi.toString(QStringLiteral("yyyy-MM-dd")));
    w.writeTextElement(cbc, QStringLiteral("IssueTime"), f.duzenlemeTarihi.toString(QStringLiteral("HH:mm:ss")));
    w.writeTextElement(cbc, QStringLiteral("InvoiceTypeCode"), tip);
    const QDomElement notlar = fat.firstChildElement(QStringLiteral("NoteList"));
    for (QDomElement n = notlar.firstChildElement(); !n.isNull(); n = n.nextSiblingElement())
        w.writeTextElement(cbc, QStringLiteral("Note"), n.text());
    w.writeTextElement(cbc, QStringLiteral("DocumentCurrencyCode"), para);
    const QDomElement satirlar = fat.firstChildElement(QStringLiteral("Lines"));
    w.writeTextElement(cbc, QStringLiteral("LineCountNumeric"), QString::number(satirlar.childNodes().count()));
    tarafYaz(QStringLiteral("AccountingSupplierParty"), QStringLiteral("1111111111"), f.kullanici);
    tarafYaz(QStringLiteral("AccountingCustomerParty"), f.aliciVkn, aliciAdi);
    w.writeStartElement(cac, QStringLiteral("TaxTotal"));
    tutarYaz(QStringLiteral("TaxAmount"), tutar(fat, QStringLiteral("TotalTaxAmount")));
    w.writeEndElement();
    w.writeStartElement(cac, QStringLiteral("LegalMonetaryTotal"));
    tutarYaz(QStringLiteral("LineExtensionAmount"), tutar(fat, QStringLiteral("TotalLineExtensionAmount")));
    tutarYaz(QStringLiteral("TaxExclusiveAmount"), tutar(fat, QStringLiteral("TotalTaxExlusiveAmount")));
    tutarYaz(QStringLiteral("TaxInclusiveAmount"), tutar(fat, QStringLiteral("TotalTaxInclusiveAmount")));
    tutarYaz(QStringLiteral("AllowanceTotalAmount"), tutar(fat, QStringLiteral("AllowanceTotalAmount")));
    tutarYaz(QStringLiteral("PayableAmount"), tutar(fat, QStringLiteral("TotalPayableAmount")));
    w.writeEndElement();
    int sira = 0;
    for (QDomElement l = satirlar.firstChildElement(); !l.isNull(); l = l.nextSiblingElement()) {
        w.writeStartElement(cac, QStringLiteral("InvoiceLine"));
        w.writeTextElement(cbc, QStringLiteral("ID"), QString::number(++sira));
        if (!cocukMetni(l, QStringLiteral("Note")).isEmpty())
            w.writeTextElement(cbc, QStringLiteral("Note"), cocukMetni(l, QStringLiteral("Note")));
        w.writeStartElement(cbc, QStringLiteral("InvoicedQuantity"));
        w.writeAttribute(QStringLiteral("unitCode"), QStringLiteral("C62"));
        w.writeCharacters(tutar(l, QStringLiteral("InvoicedQuantity")));
        w.writeEndElement();
        w.writeStartElement(cac, QStringLiteral("Item"));
        w.writeTextElement(cbc, QStringLiteral("Name"), cocukMetni(l, QStringLiteral("ItemName")));
        w.writeEndElement();
        w.writeStartElement(cac, QStringLiteral("Price"));
        tutarYaz(QStringLiteral("PriceAmount"), tutar(l, QStringLiteral("ItemPrice")));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    // The writer gives a declaration without encoding for a string target.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + s.trimmed() + u'\n';
}

namespace {
QByteArray pdfMetni(const QString& s)
{
    // Latin-1 only, with the PDF string escapes.
    QByteArray b;
    for (const QChar c : s) {
        const char ch = c.unicode() < 128 ? char(c.unicode()) : '?';
        if (ch == '(' || ch == ')' || ch == '\\')
            b += '\\';
        b += ch;
    }
    return b;
}
} // namespace

QByteArray standinPdf(const StandinFatura& f, bool imzali)
{
    const QByteArray satir = pdfMetni(QStringLiteral("Fatura %1 ETTN %2%3")
                                          .arg(f.faturaNo, f.uuid, imzali ? QStringLiteral(" (imzali e-Arsiv)") : QString()));
    const QByteArray icerik = "BT /F1 12 Tf 40 800 Td (" + satir + ") Tj ET";
    const QList<QByteArray> nesneler = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(icerik.size()) + " >>\nstream\n" + icerik + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> konumlar;
    for (int i = 0; i < nesneler.size(); ++i) {
        konumlar.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + nesneler[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(nesneler.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype k : konumlar)
        pdf += QByteArray::number(k).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(nesneler.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray standinWsdl(const QString& adres)
{
    QByteArray b;
    QXmlStreamWriter w(&b);
    w.setAutoFormatting(true);
    const QString wsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
    const QString soap = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
    w.writeStartDocument();
    w.writeNamespace(wsdl, QStringLiteral("wsdl"));
    w.writeNamespace(soap, QStringLiteral("soap"));
    w.writeNamespace(kServisNamespace, QStringLiteral("tns"));
    w.writeStartElement(wsdl, QStringLiteral("definitions"));
    w.writeAttribute(QStringLiteral("targetNamespace"), kServisNamespace);
    w.writeStartElement(wsdl, QStringLiteral("service"));
    w.writeAttribute(QStringLiteral("name"), QLatin1String(kEFaturaServisAdi));
    w.writeStartElement(wsdl, QStringLiteral("port"));
    w.writeAttribute(QStringLiteral("name"), QLatin1String(kEFaturaPortAdi));
    w.writeAttribute(QStringLiteral("binding"), QStringLiteral("tns:") + QLatin1String(kEFaturaPortAdi));
    w.writeEmptyElement(soap, QStringLiteral("address"));
    w.writeAttribute(QStringLiteral("location"), adres);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return b;
}

} // namespace kf::standin
