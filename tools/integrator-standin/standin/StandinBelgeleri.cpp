#include "standin/StandinBelgeleri.h"

#include "integrator/IntegratorNamespaces.h"
#include "platform/soap/SoapWriter.h"

#include <QXmlStreamWriter>

namespace kf::standin {

using namespace kf::integrator;

namespace {

QString paraKodu(CurrencyType tur)
{
    if (tur == CurrencyType::USDollar)
        return QStringLiteral("USD");
    if (tur == CurrencyType::Euro)
        return QStringLiteral("EUR");
    return QStringLiteral("TRY");
}

// A decimal as sent, or "0" for one that holds nothing.
QString tutar(const kf::soap::Dec& d)
{
    return d ? d->text() : QStringLiteral("0");
}

} // namespace

QString standinUbl(const StandinFatura& f)
{
    const Invoice& fat = f.gonderilen;
    const QString para = paraKodu(fat.DocumentCurrency);
    QString aliciAdi;
    if (fat.CustomerParty) {
        const Party& alici = *fat.CustomerParty;
        aliciAdi = alici.CompanyName.value_or(QString());
        if (aliciAdi.isEmpty())
            aliciAdi = (alici.PersonName.value_or(QString()) + u' ' + alici.PersonSurname.value_or(QString())).trimmed();
    }
    const QString profil = fat.Profile != Profile::None ? kf::soap::wireName(fat.Profile)
        : f.earsiv                                      ? QStringLiteral("EARSIVFATURA")
                                                        : QStringLiteral("TEMELFATURA");
    const QString tip = fat.InvoiceType != InvoiceType::None ? kf::soap::wireName(fat.InvoiceType) : QStringLiteral("SATIS");
    const std::vector<InvoiceLine> satirlar = fat.Lines.value_or(std::vector<InvoiceLine>{});

    // Built in one buffer of about its size: notes may run to megabytes, and
    // a string grown by doubling, then copied to trim it, held them thrice.
    // The writer gives a declaration without encoding for a string target.
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    qsizetype metinler = 0;
    for (const QString& not_ : fat.NoteList.value_or(QStringList{}))
        metinler += not_.size();
    for (const InvoiceLine& l : satirlar)
        metinler += l.Note.value_or(QString()).size() + l.ItemName.value_or(QString()).size();
    s.reserve(s.size() + metinler + metinler / 4 + 16 * 1024);
    const qsizetype bildirim = s.size();
    QXmlStreamWriter w(&s);
    w.setAutoFormatting(true);
    const QString& cbc = kUblBasicNamespace;
    const QString& cac = kUblAggregateNamespace;
    auto tutarYaz = [&](const QString& ad, const QString& deger) {
        w.writeStartElement(cbc, ad);
        w.writeAttribute(QStringLiteral("currencyID"), para);
        kf::soap::writeText(w, deger);
        w.writeEndElement();
    };
    auto metinYaz = [&](const QString& ns, const QString& ad, const QString& deger) {
        w.writeStartElement(ns, ad);
        kf::soap::writeText(w, deger);
        w.writeEndElement();
    };
    auto tarafYaz = [&](const QString& rol, const QString& kimlik, const QString& ad) {
        w.writeStartElement(cac, rol);
        w.writeStartElement(cac, QStringLiteral("Party"));
        w.writeStartElement(cac, QStringLiteral("PartyIdentification"));
        w.writeStartElement(cbc, QStringLiteral("ID"));
        w.writeAttribute(QStringLiteral("schemeID"), kimlik.size() == 11 ? QStringLiteral("TCKN") : QStringLiteral("VKN"));
        kf::soap::writeText(w, kimlik);
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement(cac, QStringLiteral("PartyName"));
        metinYaz(cbc, QStringLiteral("Name"), ad);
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
    metinYaz(cbc, QStringLiteral("ID"), f.faturaNo);
    w.writeTextElement(cbc, QStringLiteral("CopyIndicator"), QStringLiteral("false"));
    w.writeTextElement(cbc, QStringLiteral("UUID"), f.uuid);
    w.writeTextElement(cbc, QStringLiteral("IssueDate"), f.duzenlemeTarihi.toString(QStringLiteral("yyyy-MM-dd")));
    w.writeTextElement(cbc, QStringLiteral("IssueTime"), f.duzenlemeTarihi.toString(QStringLiteral("HH:mm:ss")));
    w.writeTextElement(cbc, QStringLiteral("InvoiceTypeCode"), tip);
    for (const QString& not_ : fat.NoteList.value_or(QStringList{}))
        metinYaz(cbc, QStringLiteral("Note"), not_);
    w.writeTextElement(cbc, QStringLiteral("DocumentCurrencyCode"), para);
    w.writeTextElement(cbc, QStringLiteral("LineCountNumeric"), QString::number(satirlar.size()));
    tarafYaz(QStringLiteral("AccountingSupplierParty"), QStringLiteral("1111111111"), f.kullanici);
    tarafYaz(QStringLiteral("AccountingCustomerParty"), f.aliciVkn, aliciAdi);
    w.writeStartElement(cac, QStringLiteral("TaxTotal"));
    tutarYaz(QStringLiteral("TaxAmount"), tutar(fat.TotalTaxAmount));
    w.writeEndElement();
    w.writeStartElement(cac, QStringLiteral("LegalMonetaryTotal"));
    tutarYaz(QStringLiteral("LineExtensionAmount"), tutar(fat.TotalLineExtensionAmount));
    tutarYaz(QStringLiteral("TaxExclusiveAmount"), tutar(fat.TotalTaxExlusiveAmount));
    tutarYaz(QStringLiteral("TaxInclusiveAmount"), tutar(fat.TotalTaxInclusiveAmount));
    tutarYaz(QStringLiteral("AllowanceTotalAmount"), tutar(fat.AllowanceTotalAmount));
    tutarYaz(QStringLiteral("PayableAmount"), tutar(fat.TotalPayableAmount));
    w.writeEndElement();
    int sira = 0;
    for (const InvoiceLine& l : satirlar) {
        w.writeStartElement(cac, QStringLiteral("InvoiceLine"));
        w.writeTextElement(cbc, QStringLiteral("ID"), QString::number(++sira));
        if (!l.Note.value_or(QString()).isEmpty())
            metinYaz(cbc, QStringLiteral("Note"), *l.Note);
        w.writeStartElement(cbc, QStringLiteral("InvoicedQuantity"));
        w.writeAttribute(QStringLiteral("unitCode"), QStringLiteral("C62"));
        w.writeCharacters(tutar(l.InvoicedQuantity));
        w.writeEndElement();
        w.writeStartElement(cac, QStringLiteral("Item"));
        metinYaz(cbc, QStringLiteral("Name"), l.ItemName.value_or(QString()));
        w.writeEndElement();
        w.writeStartElement(cac, QStringLiteral("Price"));
        tutarYaz(QStringLiteral("PriceAmount"), tutar(l.ItemPrice));
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    qsizetype bas = bildirim;
    while (bas < s.size() && s.at(bas).isSpace())
        ++bas;
    s.remove(bildirim, bas - bildirim);
    while (s.size() > bildirim && s.back().isSpace())
        s.chop(1);
    s += u'\n';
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

} // namespace kf::standin
