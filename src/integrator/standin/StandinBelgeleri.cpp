#include "integrator/standin/StandinBelgeleri.h"

#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"

#include <QXmlStreamWriter>

namespace kf::standin {

using namespace kf::integrator;

QString standinUbl(const StandinFatura& f, const QString& profil, const QString& aliciAdi)
{
    QString s;
    QXmlStreamWriter w(&s);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    const QString cbc = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");
    const QString cac = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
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
    w.writeTextElement(cbc, QStringLiteral("InvoiceTypeCode"), QStringLiteral("SATIS"));
    w.writeStartElement(cac, QStringLiteral("AccountingCustomerParty"));
    w.writeStartElement(cac, QStringLiteral("Party"));
    w.writeStartElement(cac, QStringLiteral("PartyIdentification"));
    w.writeStartElement(cbc, QStringLiteral("ID"));
    w.writeAttribute(QStringLiteral("schemeID"), f.aliciVkn.size() == 11 ? QStringLiteral("TCKN") : QStringLiteral("VKN"));
    w.writeCharacters(f.aliciVkn);
    w.writeEndElement();
    w.writeEndElement();
    w.writeStartElement(cac, QStringLiteral("PartyName"));
    w.writeTextElement(cbc, QStringLiteral("Name"), aliciAdi);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return s;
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
    w.writeNamespace(EFaturaEntegrasyon2HedefAdAlani(), QStringLiteral("tns"));
    w.writeStartElement(wsdl, QStringLiteral("definitions"));
    w.writeAttribute(QStringLiteral("targetNamespace"), EFaturaEntegrasyon2HedefAdAlani());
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
