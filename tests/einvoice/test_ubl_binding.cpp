// The UBL-TR invoice binding: loading from bytes, namespace-aware lookups by
// prefix, the create-on-reach entries, the lists and the signature types.
#include "XmlBindTest.h"
#include "einvoice/ubl/LoadUblInvoiceFile.h"

namespace test_ubl_binding {
using namespace kf::einvoice::ubl;
using namespace kftest;
using kf::xmlbind::BindingError;
using kf::xmlbind::Node;

namespace {

using Kind = BindingError::Kind;

// An invoice as the integrator writes one: the root in the invoice namespace,
// the prefixes declared on it.
QByteArray fatura(const char* govde, const char* ekBildirim = "")
{
    // ekBildirim is spliced into the root's start tag just before '>', so it must begin with a
    // space, as the ext declaration in the signature test does. govde goes in verbatim and may use
    // only the declared prefixes or declare its own.
    return QByteArray("<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\""
                      " xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\""
                      " xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\""
                      " xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"")
           + ekBildirim + ">" + govde + "</Invoice>";
}

// Three references, each a different shape: the first has transforms and a digest value, the
// second only a digest method, the third is empty. The signature test reads them by index 0 to 2.
const char* const kImza =
    "<ds:SignedInfo>"
    "<ds:CanonicalizationMethod Algorithm='c14n'/>"
    "<ds:Reference URI=''><ds:Transforms><ds:Transform Algorithm='enveloped'/></ds:Transforms>"
    "<ds:DigestMethod Algorithm='sha256'/><ds:DigestValue>QUJD</ds:DigestValue></ds:Reference>"
    "<ds:Reference URI='#SignedProperties'><ds:DigestMethod Algorithm='sha256'/></ds:Reference>"
    "<ds:Reference URI='#KeyInfo'/>"
    "</ds:SignedInfo>";

// Each call asks the invoice for its root again. Tests compare nodes from separate calls, so
// equality does not rest on reusing one Node.
Node kok(IXMLInvoiceType& f)
{
    return f.node();
}

} // namespace

// The root is recognised by namespace, not prefix. Here the document uses inv: and b:, yet the
// lookup "cbc:ID" finds b:ID, because the binding's prefix is matched through its namespace URI.
TEST(UblYukleme, TakesAnInvoiceRootUnderAnyPrefixAndRefusesTheRest)
{
    const QByteArray onekli = "<inv:Invoice xmlns:inv='urn:oasis:names:specification:ubl:schema:xsd:Invoice-2' "
                              "xmlns:b='urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2'>"
                              "<b:ID>KLV2024000000001</b:ID></inv:Invoice>";
    IXMLInvoiceType f = LoadUblInvoiceFile(onekli);
    EXPECT_EQ(f.node().type().className(), u"TXMLInvoiceType"_qs);
    EXPECT_EQ(f.node().node(u"cbc:ID").ownText(), u"KLV2024000000001"_qs);

    // Only a root element of the wrong name or namespace gives WrongRoot. Anything the parser
    // refuses gives NotXml: empty or truncated input, an undeclared prefix, and any DOCTYPE,
    // whether its entity is external or internal.
    const struct { const char* ad; QByteArray bayt; Kind tur; } redler[] = {
        {"alacak dekontu", "<CreditNote xmlns='urn:oasis:names:specification:ubl:schema:xsd:CreditNote-2'/>",
         Kind::WrongRoot},
        {"önekli başka kök", "<inv:Invoices xmlns:inv='urn:x'/>", Kind::WrongRoot},
        {"XML değil", "%PDF-1.4 fatura", Kind::NotXml},
        {"boş", "", Kind::NotXml},
        {"yarım", "<Invoice><cbc:ID>", Kind::NotXml},
        {"bildirilmemiş önek", "<Invoice><cbc:ID/></Invoice>", Kind::NotXml},
        {"belge tür tanımı", "<!DOCTYPE Invoice [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><Invoice>&e;</Invoice>",
         Kind::NotXml},
        {"varlık çoğaltma", "<!DOCTYPE Invoice [<!ENTITY a 'aaaaaaaaaaaaaaaa'>]><Invoice>&a;&a;&a;&a;</Invoice>",
         Kind::NotXml},
    };
    // bindingErrorOf runs the lambda and yields the kind of the BindingError it throws. The
    // streamed name labels a failing case.
    for (const auto& r : redler)
        EXPECT_EQ(bindingErrorOf([&] { LoadUblInvoiceFile(r.bayt); }), r.tur) << r.ad;
}

TEST(UblYukleme, AddsNothingAndKeepsTheDeclarationsWhereTheDocumentPutThem)
{
    IXMLInvoiceType f = LoadUblInvoiceFile(fatura("<cbc:ID>1</cbc:ID><cac:InvoiceLine/>"));
    const QString ilk = f.xml();
    // Writing adds no repeated declaration on the children; the cbc prefix stays declared once, on
    // the root.
    EXPECT_EQ(ilk.count(u"xmlns:cbc="), 1);
    EXPECT_TRUE(ilk.startsWith(u"<Invoice xmlns")) << ilk.toStdString();
    // childTags gives the root's child element tags in document order; loading appended nothing.
    EXPECT_EQ(childTags(f.node().element()), QStringList({"cbc:ID", "cac:InvoiceLine"}));
    // The written text reads back to the same tree.
    EXPECT_EQ(LoadUblInvoiceFile(ilk.toUtf8()).xml(), ilk);

    // The document lives as long as a copy of its root.
    IXMLInvoiceType kopya = [] { return LoadUblInvoiceFile(fatura("<cbc:UUID>u-1</cbc:UUID>")); }();
    // The loaded document is created and returned inside the lambda, yet the copy outside still
    // reads it.
    EXPECT_EQ(kopya.node().text(u"cbc:UUID"), u"u-1"_qs);
}

TEST(UblGirdileri, AnAbsentTextIsAppendedEmptyAndSingleEntriesGiveTheFirst)
{
    IXMLInvoiceType f = LoadUblInvoiceFile(fatura(
        "<cbc:ID>1</cbc:ID><cac:InvoiceLine><cbc:ID>1</cbc:ID></cac:InvoiceLine>"
        "<cac:InvoiceLine><cbc:ID>2</cbc:ID></cac:InvoiceLine><cac:InvoiceLine><cbc:ID>3</cbc:ID></cac:InvoiceLine>"));
    // Reading an absent text entry returns an empty string and also appends an empty cbc:UUID as
    // the root's last child. The next line checks this in the written text, two-space indent
    // included.
    EXPECT_EQ(kok(f).text(u"cbc:UUID"), QString());
    EXPECT_TRUE(f.xml().endsWith(u"  <cbc:UUID/>\n</Invoice>\n")) << f.xml().toStdString();

    Node satir = kok(f).node(u"cac:InvoiceLine");
    EXPECT_EQ(satir.node(u"cbc:ID").ownText(), u"1"_qs);
    // With three lines present, node() gives the first, and a second call gives an equal node
    // rather than appending another.
    EXPECT_EQ(kok(f).node(u"cac:InvoiceLine"), satir);
    EXPECT_EQ(satir.type().className(), u"TXMLInvoiceLineType"_qs);

    // Lookups go by namespace: a UUID of another namespace is not the entry.
    IXMLInvoiceType baska = LoadUblInvoiceFile(fatura("<x:UUID xmlns:x='urn:baska'>y</x:UUID>"));
    EXPECT_EQ(kok(baska).text(u"cbc:UUID"), QString());
    // The foreign x:UUID is left alone. Reading cbc:UUID appended a new element after it.
    EXPECT_EQ(childTags(kok(baska).element()), QStringList({"x:UUID", "cbc:UUID"}));

    // A text entry that holds elements is no text.
    IXMLInvoiceType ic = LoadUblInvoiceFile(fatura("<cbc:UUID><cbc:ID/></cbc:UUID>"));
    // An entry that holds child elements throws NotText. A name the type does not declare throws
    // NotAnEntry instead of being created.
    EXPECT_EQ(bindingErrorOf([&] { kok(ic).text(u"cbc:UUID"); }), Kind::NotText);
    EXPECT_EQ(bindingErrorOf([&] { kok(ic).text(u"cbc:Unknown"); }), Kind::NotAnEntry);
}

TEST(UblGirdileri, NewElementsDeclareThePrefixWhereTheDocumentDoesNot)
{
    IXMLInvoiceType f = LoadUblInvoiceFile("<Invoice xmlns='urn:oasis:names:specification:ubl:schema:xsd:Invoice-2'/>");
    // The root declares only the default namespace. Each node() call down this chain creates the
    // missing element before setText writes the name.
    kok(f).node(u"cac:AccountingCustomerParty").node(u"cac:Party").node(u"cac:PartyName").setText(u"cbc:Name", "Ödemeli");
    const QString metin = f.xml();
    // The declaration lands on the outermost created cac element, the first point where the prefix
    // has no binding.
    EXPECT_TRUE(metin.contains(u"<cac:AccountingCustomerParty xmlns:cac=\"urn:oasis:names:specification:ubl:schema:"
                               u"xsd:CommonAggregateComponents-2\">"))
        << metin.toStdString();
    // Only where needed: the inner aggregate elements inherit the declaration.
    EXPECT_EQ(metin.count(u"xmlns:cac="), 1);
    // Parsing the written text again finds the same name along the same path.
    IXMLInvoiceType tekrar = LoadUblInvoiceFile(metin.toUtf8());
    EXPECT_EQ(kok(tekrar).node(u"cac:AccountingCustomerParty").node(u"cac:Party").node(u"cac:PartyName").text(u"cbc:Name"),
              u"Ödemeli"_qs);
}

TEST(UblGirdileri, AttributesReadAsWrittenAndAreMadeWhenAbsent)
{
    IXMLInvoiceType f = LoadUblInvoiceFile(fatura(
        "<cac:LegalMonetaryTotal><cbc:PayableAmount currencyID='TRY'>1000.000</cbc:PayableAmount>"
        "</cac:LegalMonetaryTotal><cac:AdditionalDocumentReference><cac:Attachment>"
        "<cbc:EmbeddedDocumentBinaryObject mimeCode='application/pdf' encodingCode='Base64' characterSetCode='UTF-8' "
        "filename='f.pdf'>JVBERi0x\nLjQ=</cbc:EmbeddedDocumentBinaryObject></cac:Attachment>"
        "</cac:AdditionalDocumentReference>"));
    Node tutar = kok(f).node(u"cac:LegalMonetaryTotal").node(u"cbc:PayableAmount");
    // Text is kept as written: "1000.000" is not turned into a number.
    EXPECT_EQ(tutar.ownText(), u"1000.000"_qs);
    EXPECT_EQ(tutar.attribute(u"currencyID"), u"TRY"_qs);

    Node ek = kok(f).node(u"cac:AdditionalDocumentReference").node(u"cac:Attachment").node(u"cbc:EmbeddedDocumentBinaryObject");
    EXPECT_EQ(QStringList({ek.attribute(u"mimeCode"), ek.attribute(u"encodingCode"), ek.attribute(u"characterSetCode"),
                           ek.attribute(u"filename")}),
              QStringList({"application/pdf", "Base64", "UTF-8", "f.pdf"}));
    // The line break inside the base64 text survives reading.
    EXPECT_EQ(ek.ownText(), u"JVBERi0x\nLjQ="_qs);

    Node kimlik = kok(f).node(u"cbc:ID");
    EXPECT_EQ(kimlik.attribute(u"schemeID"), QString());
    // Reading an absent ordinary attribute returns empty but creates it on the element.
    EXPECT_TRUE(kimlik.element().hasAttribute("schemeID"));
    kimlik.setAttribute(u"schemeID", "FATURANO");
    EXPECT_EQ(kimlik.attribute(u"schemeID"), u"FATURANO"_qs);

    // Namespace declarations read as the document declares them; reading an
    // absent one leaves the prefix unbound rather than bound to nothing.
    EXPECT_EQ(kok(f).attribute(u"xmlns:cbc"), u"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"_qs);
    // Unlike the schemeID read above, reading an absent namespace declaration does not create it.
    // Creating it would bind xades to an empty namespace.
    EXPECT_EQ(kok(f).attribute(u"xmlns:xades"), QString());
    EXPECT_FALSE(kok(f).element().hasAttribute("xmlns:xades"));
}

TEST(UblListeleri, FollowTheChildrenOfTheItemName)
{
    IXMLInvoiceType f = LoadUblInvoiceFile(fatura(
        "<cbc:Note>birinci</cbc:Note><cbc:Note><![CDATA[\"kapıda\" & ödeme]]></cbc:Note>"
        "<cac:AccountingSupplierParty><cac:Party/></cac:AccountingSupplierParty>"
        "<cac:AccountingCustomerParty><cac:Party>"
        "<cac:PartyIdentification><cbc:ID schemeID='VKN'>1</cbc:ID></cac:PartyIdentification>"
        "<cac:PartyName><cbc:Name>Ad</cbc:Name></cac:PartyName>"
        "<cac:PartyIdentification><cbc:ID schemeID='MERSISNO'>2</cbc:ID></cac:PartyIdentification>"
        "<cac:PartyIdentification><cbc:ID schemeID='TICARETSICILNO'>3</cbc:ID></cac:PartyIdentification>"
        "</cac:Party></cac:AccountingCustomerParty>"));
    // PartyName sits between the identifications, yet the list holds just the three
    // PartyIdentification children, in document order.
    auto kimlikler = kok(f).node(u"cac:AccountingCustomerParty").node(u"cac:Party").list(u"cac:PartyIdentification");
    ASSERT_EQ(kimlikler.count(), 3);
    QStringList turler;
    for (int i = 0; i < kimlikler.count(); ++i)
        turler << kimlikler.item(i).node(u"cbc:ID").attribute(u"schemeID");
    EXPECT_EQ(turler, QStringList({"VKN", "MERSISNO", "TICARETSICILNO"}));
    // Index 3 is one past the end and throws Index.
    EXPECT_EQ(bindingErrorOf([&] { kimlikler.item(3); }), Kind::Index);

    auto bos = kok(f).node(u"cac:AccountingSupplierParty").node(u"cac:Party").list(u"cac:PartyIdentification");
    EXPECT_EQ(bos.count(), 0);
    // add() appends an item to the empty list, and node() then creates cbc:ID inside it.
    bos.add().node(u"cbc:ID").setOwnText("9876543210");
    EXPECT_EQ(bos.count(), 1);

    auto notlar = kok(f).textList(u"cbc:Note");
    EXPECT_EQ(notlar.count(), 2);
    // CDATA content reads back as plain text, quotes and ampersand included.
    EXPECT_EQ(notlar.item(1), u"\"kapıda\" & ödeme"_qs);
    // Inserting at 0 places the new note ahead of the existing ones, so item(0) returns it.
    notlar.insert(0, "sıfırıncı");
    EXPECT_EQ(notlar.item(0), u"sıfırıncı"_qs);
    EXPECT_EQ(childTags(kok(f).element()).first(), u"cbc:Note"_qs);
}

TEST(UblImza, TheSignatureTypesAnswerWhereverTheirElementsStand)
{
    // The ext prefix is declared on the root through ekBildirim, while xades is declared only on
    // QualifyingProperties. Lookups below that element still resolve through it.
    IXMLInvoiceType f = LoadUblInvoiceFile(fatura(
        (QByteArray("<ext:UBLExtensions><ext:UBLExtension><ext:ExtensionContent><ds:Signature Id='S'>") + kImza +
         "<ds:Object><xades:QualifyingProperties xmlns:xades='http://uri.etsi.org/01903/v1.3.2#'>"
         "<xades:SignedProperties><xades:SignedSignatureProperties>"
         "<xades:SigningTime>2024-03-05T14:05:09.123+03:00</xades:SigningTime>"
         "<xades:SigningCertificate><xades:Cert><xades:CertDigest><ds:DigestMethod Algorithm='sha1'/>"
         "<ds:DigestValue>REVG</ds:DigestValue></xades:CertDigest></xades:Cert></xades:SigningCertificate>"
         "</xades:SignedSignatureProperties></xades:SignedProperties></xades:QualifyingProperties></ds:Object>"
         "</ds:Signature></ext:ExtensionContent></ext:UBLExtension></ext:UBLExtensions>"
         "<cac:Signature><cbc:ID>9876543210</cbc:ID></cac:Signature>")
            .constData(),
        " xmlns:ext='urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2'"));
    Node imza = kok(f).node(u"ext:UBLExtensions").node(u"ext:UBLExtension").node(u"ext:ExtensionContent").node(u"ds:Signature");
    EXPECT_EQ(imza.attribute(u"Id"), u"S"_qs);
    Node imzaBilgisi = imza.node(u"ds:SignedInfo");
    auto referanslar = imzaBilgisi.list(u"ds:Reference");
    ASSERT_EQ(referanslar.count(), 3);
    EXPECT_EQ(referanslar.item(2).attribute(u"URI"), u"#KeyInfo"_qs);
    EXPECT_EQ(referanslar.item(0).text(u"ds:DigestValue"), u"QUJD"_qs);
    // A second list over the same parent compares equal to the first.
    EXPECT_EQ(imzaBilgisi.list(u"ds:Reference"), referanslar);

    // A reference without transforms: reading appends an empty chain.
    Node donusum = referanslar.item(1).node(u"ds:Transforms").node(u"ds:Transform");
    // The second reference has no transforms, so this path creates Transforms and Transform, and
    // the attribute reads empty.
    EXPECT_EQ(donusum.attribute(u"Algorithm"), QString());
    // The created Transforms goes after the existing DigestMethod: create-on-reach appends at the
    // end.
    EXPECT_EQ(childTags(referanslar.item(1).element()), QStringList({"ds:DigestMethod", "ds:Transforms"}));

    Node sertifika = imza.node(u"ds:Object").node(u"xades:QualifyingProperties").node(u"xades:SignedProperties")
                         .node(u"xades:SignedSignatureProperties");
    EXPECT_EQ(sertifika.text(u"xades:SigningTime"), u"2024-03-05T14:05:09.123+03:00"_qs);
    Node ozet = sertifika.node(u"xades:SigningCertificate").node(u"xades:Cert").node(u"xades:CertDigest");
    // DigestMethod under the xades certificate digest and under a ds reference share one type
    // object, so the type follows the element name wherever it stands.
    EXPECT_EQ(&ozet.node(u"ds:DigestMethod").type(), &referanslar.item(0).node(u"ds:DigestMethod").type());
    EXPECT_EQ(ozet.node(u"ds:DigestMethod").attribute(u"Algorithm"), u"sha1"_qs);

    // The UBL signature block is bound to the same type: its entries look inside it.
    Node ublImza = kok(f).node(u"cac:Signature");
    // cac:Signature is bound to the same type as ds:Signature. Reaching ds:SignedInfo through it
    // therefore appends that element after its cbc:ID.
    EXPECT_EQ(&ublImza.type(), &imza.type());
    ublImza.node(u"ds:SignedInfo");
    EXPECT_EQ(childTags(ublImza.element()), QStringList({"cbc:ID", "ds:SignedInfo"}));

    // add() appends the new reference as SignedInfo's last child element. The list made earlier
    // then counts 4, so it reflects the current children rather than a snapshot.
    Node yeni = referanslar.add();
    EXPECT_EQ(imzaBilgisi.element().lastChildElement(), yeni.element());
    EXPECT_EQ(referanslar.count(), 4);
}

TEST(UblGirdileri, ATaxTotalGivesItsFirstSubtotal)
{
    IXMLInvoiceType f = LoadUblInvoiceFile(fatura(
        "<cac:TaxTotal><cac:TaxSubtotal><cbc:Percent>20</cbc:Percent></cac:TaxSubtotal>"
        "<cac:TaxSubtotal><cbc:Percent>10</cbc:Percent></cac:TaxSubtotal></cac:TaxTotal>"));
    Node vergi = kok(f).node(u"cac:TaxTotal");
    // node() gives the first subtotal, 20. The count after it shows both subtotals remain, and the
    // read appended none.
    EXPECT_EQ(vergi.node(u"cac:TaxSubtotal").text(u"cbc:Percent"), u"20"_qs);
    EXPECT_EQ(vergi.element().elementsByTagName("cac:TaxSubtotal").count(), 2);
}

} // namespace test_ubl_binding
