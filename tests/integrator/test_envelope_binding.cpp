// The Digital Planet invoice envelope: its type table, the create-on-reach node
// over the DOM, the typed handles the envelope build writes through, and the
// conformance walk that later checks what the build produces.
#include "XmlBindTest.h"
#include "integrator/envelope/DtpInvoice_V014_ZARF_2.h"

#include <QSet>

namespace test_envelope_binding {
using namespace kf::integrator::zarf;
using namespace kftest;
using kf::xmlbind::BindingError;
using kf::xmlbind::Node;

namespace {

using Kind = BindingError::Kind;

// Writes the amount the way every amount of the envelope is written: the
// currency first, then the value.
void tutar(IXMLAmountType a, const QString& para, const QString& deger)
{
    // Node children are created in the order they are first reached, so the currency is set first
    // to put it ahead of the amount.
    a.setCurrency(para);
    a.setAmount(deger);
}

// Adds one tax total with a single subtotal. The withholding flag picks the scheme name and code,
// and every amount is in USD.
void vergi(IXMLTaxTotalTypeList vergiler, bool stopaj, const QString& matrah, const QString& tutarMetni,
           const QString& oran)
{
    // add appends a new item on each call, so two calls give two Taxes entries.
    IXMLTaxTotalType v = vergiler.add();
    v.setWithholding(stopaj);
    // The total's TaxAmount is reached before TaxSubTotals, which places it first in the output.
    tutar(v.TaxAmount(), "USD", tutarMetni);
    IXMLTaxTotalType_TaxSubTotals alt = v.TaxSubTotals().add();
    tutar(alt.TaxableAmount(), "USD", matrah);
    tutar(alt.TaxAmount(), "USD", tutarMetni);
    alt.setPercent(oran);
    IXMLTaxTotalType_TaxSubTotals_TaxCategory_TaxScheme sema = alt.TaxCategory().TaxScheme();
    sema.setName(stopaj ? "STPJ" : "KDV");
    sema.setTaxTypeCode(stopaj ? "0003" : "0015");
}

// A withholding invoice with two lines written through the typed handles in
// the order the envelope build writes it.
QDomDocument tevkifatliZarf()
{
    QDomDocument doc;
    // The document starts empty; GetInvoices creates the root element.
    IXMLInvoices kok = GetInvoices(doc);
    kok.setVersion("2.1");
    IXMLInvoices_Invoice fatura = kok.Invoice();

    IXMLPartyType alici = fatura.ReceipentInfo();
    IXMLIdentificationType kimlik = alici.Identifications().add();
    kimlik.setAttribute("VKN");
    kimlik.setValue("1234567890");
    alici.setPartyName("Özgür Dış Ticaret A.Ş.");
    IXMLAddressType adres = alici.Address();
    // Country carries its name as its own text beside the IdentificationCode attribute.
    adres.Country().dugum().setOwnText("Türkiye");
    adres.Country().setIdentificationCode("TR");
    adres.setCityName("İstanbul");
    adres.setCitySubdivisionName("Şişli");
    adres.setStreetName("Büyükdere Cad. No:1");
    adres.setPostalZone("34394");
    alici.CommunicationChannels().setTelephone("0212 555 00 00");
    // PartyTaxScheme holds its own text directly rather than child elements.
    alici.PartyTaxScheme().dugum().setOwnText("Zincirlikuyu");

    IXMLPartyType satici = fatura.SenderInfo();
    IXMLIdentificationType saticiKimlik = satici.Identifications().add();
    saticiKimlik.setAttribute("VKN");
    saticiKimlik.setValue("9876543210");
    satici.setPartyName("Kelvo Gümrük Müşavirliği");
    satici.setWebURL("https://kelvo.example");
    satici.Address().Country().dugum().setOwnText("Türkiye");
    satici.Address().setCityName("Mersin");
    satici.CommunicationChannels().setElectronicMail("muhasebe@kelvo.example");
    satici.PartyTaxScheme().dugum().setOwnText("Uray");

    IXMLInvoices_Invoice_InvoiceInfo bilgi = fatura.InvoiceInfo();
    bilgi.setInvoiceID("KLV2024000000017");
    bilgi.setLineCount(2);
    bilgi.setScenario("TICARIFATURA");
    bilgi.setIssueDate("2024-03-05");
    bilgi.setIssueTime("14:05:09.000+03:00");
    bilgi.setInvoiceTypeCode("SATIS");
    bilgi.setCopyIndicator(false);
    // An empty UUID still reaches the element, so it stands in its place with no content.
    bilgi.setUUID("");
    IXMLInvoices_Invoice_InvoiceInfo_Currency para = bilgi.Currency().add();
    para.setAttribute("DocumentCurrencyCode");
    para.setValue("USD");
    // The currency code is read back from the first Currency item, so the lines and totals use the
    // value just written.
    const QString kod = bilgi.Currency().item(0).Value();

    // The net amounts are 900 + 180 = 1080. VAT at 20% is 216, and withholding is 20% of that,
    // 43.2. The inclusive total is 1080 + 216 − 43.2 = 1252.8.
    const struct { quint32 no; const char* aciklama; const char* kod; const char* net; const char* brut; } satirlar[] = {
        {1, "GÜMRÜK MÜŞAVİRLİK HİZMETİ", "HZM01", "900", "1000"},
        {2, "ARDİYE GİDERİ", "ARD", "180", "180"},
    };
    // InvoiceLines is a wrapper; each add creates one line inside it.
    IXMLInvoices_Invoice_InvoiceLines hatlar = fatura.InvoiceLines();
    for (const auto& s : satirlar) {
        IXMLInvoiceLineType satir = hatlar.add();
        satir.setID(s.no);
        satir.InvoicedQuantity().setUnitCode("C62");
        satir.InvoicedQuantity().setQuantity("1");
        tutar(satir.LineExtensionAmount(), kod, s.net);
        satir.Item().setDescription(s.aciklama);
        satir.Item().setSellersItemIdentification(s.kod);
        tutar(satir.Price(), kod, s.brut);
    }

    vergi(fatura.Taxes(), false, "1080", "216", "20");
    vergi(fatura.Taxes(), true, "1080", "43.2", "20");

    IXMLInvoices_Invoice_InvoiceTotals toplam = fatura.InvoiceTotals();
    tutar(toplam.LineExtensionAmount(), kod, "1080");
    // The tax-exclusive amount is read back from the line extension total just written, so both
    // hold 1080.
    tutar(toplam.TaxExclusiveAmount(), kod, toplam.LineExtensionAmount().Amount());
    tutar(toplam.TaxInclusiveAmount(), kod, "1252.8");
    tutar(toplam.AllowanceTotalAmount(), kod, "0");
    tutar(toplam.ChargeTotalAmount(), kod, "0");
    tutar(toplam.PayableRoundingAmount(), kod, "0");
    // The payable amount repeats the inclusive total, 1252.8.
    tutar(toplam.PayableAmount(), kod, toplam.TaxInclusiveAmount().Amount());
    return doc;
}

// Reaches the Invoice node through the root, creating it only if it is absent.
Node fatura(QDomDocument& doc)
{
    return GetInvoices(doc).Invoice().dugum();
}

} // namespace

TEST(ZarfTablosu, HoldsEveryTypeOnceAndReachesThemAllFromTheRoot)
{
    // The table holds 72 element types and 3 collection types, and it names 33 list types.
    const auto& sema = zarfSemasi();
    int eleman = 0;
    int koleksiyon = 0;
    for (const auto* t : sema.types())
        ++(t->collection ? koleksiyon : eleman);
    EXPECT_EQ(eleman, 72);
    EXPECT_EQ(koleksiyon, 3);
    EXPECT_EQ(sema.listTypes().size(), 33);
    for (const char* liste : {"String_List", "DocumentReferenceTypeList", "LegalEntityTypeList",
                              "InvoiceLineType_AllowanceChargeList", "Invoices_Invoice_OptionsList"})
        EXPECT_TRUE(sema.listTypes().contains(QString::fromLatin1(liste))) << liste;

    // A type that nothing holds would be a slip of the table.
    QSet<const kf::xmlbind::NodeType*> ulasilan{&sema.rootType()};
    QList<const kf::xmlbind::NodeType*> sira{&sema.rootType()};
    // A breadth-first walk over the entries from the root; entries without a type are skipped.
    // Each type is queued once, so cycles such as parties nesting in parties still end.
    while (!sira.isEmpty())
        for (const auto& g : sira.takeFirst()->entries)
            if (g.type && !ulasilan.contains(g.type)) {
                ulasilan.insert(g.type);
                sira.append(g.type);
            }
    EXPECT_EQ(ulasilan.size(), sema.types().size());
    // The line's AllowanceCharge type has as many entries as the shared AllowanceChargeType.
    EXPECT_EQ(sema.type(u"InvoiceLineType_AllowanceCharge")->entries.size(),
              sema.type(u"AllowanceChargeType")->entries.size());
}

TEST(ZarfBelgesi, GetInvoicesMakesOnePlainRootAndReachesSinglesOnce)
{
    QDomDocument doc;
    IXMLInvoices ilk = GetInvoices(doc);
    IXMLInvoices ikinci = GetInvoices(doc);
    // A second GetInvoices returns the same root, and reaching Invoice twice leaves a single
    // element.
    EXPECT_EQ(ilk.dugum(), ikinci.dugum());
    ilk.Invoice();
    ikinci.Invoice();
    // toString(-1) writes no indentation, so the string is the whole tree.
    EXPECT_EQ(doc.toString(-1), u"<Invoices><Invoice/></Invoices>"_qs);
    EXPECT_FALSE(doc.documentElement().hasAttributes());

    QDomDocument baska;
    baska.appendChild(baska.createElement("Invoice"));
    // A document whose root is already something else is refused, not rewritten.
    EXPECT_EQ(bindingErrorOf([&] { GetInvoices(baska); }), Kind::WrongRoot);
}

TEST(ZarfBelgesi, IdentificationsWrapTheirItemsWhileLegalEntitiesStandUnwrapped)
{
    QDomDocument doc;
    Node taraf = fatura(doc).node(u"ReceipentInfo");
    auto kimlikler = taraf.node(u"Identifications").items();
    for (const char* tur : {"VKN", "TCKN"}) {
        // Each Identification item is wrapped under Identifications. Attribute and Value are child
        // elements here, not XML attributes.
        Node k = kimlikler.add();
        k.setText(u"Attribute", tur);
        k.setText(u"Value", "1");
    }
    // PartyLegalEntity items stand directly under the party, repeated, with no wrapper.
    auto tuzel = taraf.list(u"PartyLegalEntity");
    tuzel.add().setBoolean(u"SoleProprietorshipIndicator", true);
    tuzel.add().setBoolean(u"FullyPaidSharesIndicator", false);

    EXPECT_EQ(childTags(taraf.element()), QStringList({"Identifications", "PartyLegalEntity", "PartyLegalEntity"}));
    const QDomElement sarmal = taraf.element().firstChildElement();
    EXPECT_EQ(childTags(sarmal), QStringList({"Identification", "Identification"}));
    EXPECT_EQ(childTags(sarmal.firstChildElement()), QStringList({"Attribute", "Value"}));
    EXPECT_FALSE(sarmal.firstChildElement().hasAttributes());
    EXPECT_EQ(kimlikler.count(), 2);
    EXPECT_EQ(kimlikler.item(1).text(u"Attribute"), u"TCKN"_qs);
    // setBoolean writes "true" or "false"; element().text() joins the text of all descendants.
    EXPECT_EQ(tuzel.item(0).element().text(), u"true"_qs);
    EXPECT_EQ(tuzel.item(1).element().text(), u"false"_qs);
    EXPECT_TRUE(tuzel.item(0).boolean(u"SoleProprietorshipIndicator"));

    // Parties nest in parties, to any depth.
    Node merkez = tuzel.item(0).node(u"HeadOfficeParty").node(u"AgentParty");
    EXPECT_EQ(merkez.type().className(), u"TXMLPartyType"_qs);

    // With two items, index 2 and index -1 are both out of range. Inserting at 3 into a two-item
    // list fails too, and none of the failed calls adds an item.
    for (int disarida : {2, -1})
        EXPECT_EQ(bindingErrorOf([&] { kimlikler.item(disarida); }), Kind::Index) << disarida;
    EXPECT_EQ(bindingErrorOf([&] { tuzel.insert(3); }), Kind::Index);
    EXPECT_EQ(kimlikler.count(), 2);
}

TEST(ZarfBelgesi, CountryCarriesItsNameAsTextBesideTheOneAttribute)
{
    QDomDocument doc;
    Node ulke = fatura(doc).node(u"SenderInfo").node(u"Address").node(u"Country");
    ulke.setOwnText("Türkiye");
    ulke.setAttribute(u"IdentificationCode", "TR");
    QString metin;
    QTextStream akis(&metin);
    ulke.element().save(akis, -1);
    EXPECT_EQ(metin, u"<Country IdentificationCode=\"TR\">Türkiye</Country>"_qs);
    EXPECT_EQ(ulke.attribute(u"IdentificationCode"), u"TR"_qs);
    // IdentificationCode is an attribute of Country only; on SenderInfo it is not an entry.
    EXPECT_EQ(bindingErrorOf([&] { fatura(doc).node(u"SenderInfo").setAttribute(u"IdentificationCode", "TR"); }),
              Kind::NotAnEntry);
}

TEST(ZarfBelgesi, ReadingAnAbsentTextLeavesAnEmptyElementInReachOrder)
{
    QDomDocument doc;
    Node bilgi = fatura(doc).node(u"InvoiceInfo");
    bilgi.setText(u"UUID", "u");
    // Reading an absent text creates an empty element in reach order, between the UUID and the
    // InvoiceID written around it.
    EXPECT_EQ(bilgi.text(u"AccountingCost"), QString());
    bilgi.setText(u"InvoiceID", "KLV2024000000001");
    EXPECT_EQ(childTags(bilgi.element()), QStringList({"UUID", "AccountingCost", "InvoiceID"}));
    EXPECT_FALSE(bilgi.element().firstChildElement("AccountingCost").hasChildNodes());
}

TEST(ZarfBelgesi, ValuesKeepTheirWireForms)
{
    QDomDocument doc;
    Node satir = fatura(doc).node(u"InvoiceLines").items().add();
    satir.setUnsigned(u"ID", 7);
    auto notlar = satir.textList(u"Note");
    notlar.add("ikinci");
    // insert(0) puts "birinci" ahead of the Note added first.
    notlar.insert(0, "birinci");
    Node ref = satir.list(u"OrderLineReference").add();
    ref.setValue(u"LineStatusCode", true);
    EXPECT_EQ(ref.element().firstChildElement("LineStatusCode").text(), u"true"_qs);
    // A bool is written as "true". An int read back comes as the string "42", so values keep their
    // written text form.
    ref.setValue(u"LineStatusCode", 42);
    EXPECT_EQ(ref.value(u"LineStatusCode"), QVariant(u"42"_qs));
    // LineID is not an entry of OrderLineReference, so reading it fails.
    EXPECT_EQ(bindingErrorOf([&] { ref.value(u"LineID"); }), Kind::NotAnEntry);

    EXPECT_EQ(satir.unsignedValue(u"ID"), 7u);
    EXPECT_EQ(notlar.count(), 2);
    EXPECT_EQ(notlar.item(0), u"birinci"_qs);
    EXPECT_EQ(childTags(satir.element()), QStringList({"ID", "Note", "Note", "OrderLineReference"}));

    // One name, a different content by owner.
    Node birim = satir.list(u"Delivery").add().node(u"Shipment").list(u"TransportHandlingUnit").add();
    EXPECT_EQ(birim.list(u"MeasurementDimension").add().node(u"Measure").type().name, u"MeasureType"_qs);
    EXPECT_EQ(birim.list(u"ActualPackage").add().list(u"MeasurementDimension").add().text(u"Measure"), QString());
    EXPECT_EQ(satir.list(u"AllowanceCharge").add().node(u"ChargeAmount").type().name, u"AmountType"_qs);

    // A handle taken before the add sees the Note added through another handle, since both read
    // the same DOM element.
    const auto notlarEleman = fatura(doc).node(u"Notes").textItems();
    EXPECT_EQ(fatura(doc).node(u"Notes").textItems().add("not").tagName(), u"Note"_qs);
    EXPECT_EQ(notlarEleman.item(0), u"not"_qs);
}

TEST(ZarfBelgesi, ConversionErrorsLeaveTheElementAlone)
{
    QDomDocument doc;
    Node vergi = fatura(doc).list(u"Taxes").add();
    vergi.setBoolean(u"Withholding", true);
    // The text is overwritten behind the node. The failed read raises Conversion and leaves "evet"
    // in place.
    vergi.element().firstChildElement().firstChild().setNodeValue("evet");
    EXPECT_EQ(bindingErrorOf([&] { vergi.boolean(u"Withholding"); }), Kind::Conversion);
    EXPECT_EQ(vergi.element().firstChildElement().text(), u"evet"_qs);

    Node bilgi = fatura(doc).node(u"InvoiceInfo");
    bilgi.setUnsigned(u"LineCount", 2);
    bilgi.element().firstChildElement().firstChild().setNodeValue("iki");
    EXPECT_EQ(bindingErrorOf([&] { bilgi.unsignedValue(u"LineCount"); }), Kind::Conversion);

    // A text entry that holds elements is not text, for reading or writing.
    bilgi.element().firstChildElement().appendChild(doc.createElement("X"));
    EXPECT_EQ(bindingErrorOf([&] { bilgi.unsignedValue(u"LineCount"); }), Kind::NotText);
    EXPECT_EQ(bindingErrorOf([&] { bilgi.setUnsigned(u"LineCount", 3); }), Kind::NotText);
}

TEST(ZarfBelgesi, TheBuildsWritesComeOutInReachOrder)
{
    QDomDocument doc = tevkifatliZarf();
    const QByteArray beklenen = fixtureBytes("envelope/tevkifatli-iki-satir.xml");
    // The document written with indent 2 must match the stored envelope exactly, and the
    // conformance walk must find nothing.
    EXPECT_EQ(doc.toString(2), QString::fromUtf8(beklenen));
    EXPECT_TRUE(zarfUygunlugu(doc).isEmpty()) << toStrings(zarfUygunlugu(doc)).join('\n').toStdString();

    Node bilgi = fatura(doc).node(u"InvoiceInfo");
    EXPECT_EQ(childTags(bilgi.element()), QStringList({"InvoiceID", "LineCount", "Scenario", "IssueDate", "IssueTime",
                                                       "InvoiceTypeCode", "CopyIndicator", "UUID", "Currency"}));
    EXPECT_FALSE(bilgi.element().firstChildElement("UUID").hasChildNodes());
    EXPECT_EQ(childTags(bilgi.element().firstChildElement("Currency")), QStringList({"Attribute", "Value"}));

    const auto vergiler = fatura(doc).list(u"Taxes");
    ASSERT_EQ(vergiler.count(), 2);
    // VAT is written first, then withholding, so the Withholding flags read false and then true.
    const QStringList beklenenVergiler[] = {{"false", "KDV", "0015"}, {"true", "STPJ", "0003"}};
    for (int i = 0; i < 2; ++i) {
        Node v = vergiler.item(i);
        Node sema = v.list(u"TaxSubTotals").item(0).node(u"TaxCategory").node(u"TaxScheme");
        EXPECT_EQ(QStringList({v.element().firstChildElement("Withholding").text(), sema.text(u"Name"),
                               sema.text(u"TaxTypeCode")}),
                  beklenenVergiler[i]);
    }
    EXPECT_EQ(bindingErrorOf([&] { vergiler.item(2); }), Kind::Index);
    // The typed handle is named ReceipentInfo; RecipientInfo is neither written nor an entry.
    EXPECT_FALSE(doc.toString().contains("RecipientInfo"));
    EXPECT_EQ(bindingErrorOf([&] { fatura(doc).node(u"RecipientInfo"); }), Kind::NotAnEntry);
}

TEST(ZarfUygunlugu, NamesWhatTheTablesDoNotHold)
{
    // An unknown attribute on a text entry (CityName) is reported without a class name. On Country
    // it names the class. A repeated single element carries its position, [2].
    const struct { const char* ad; const char* xml; QStringList bulgular; } durumlar[] = {
        {"uygun", "<Invoices><Version>2.1</Version><Invoice><Notes><Note>a</Note><Note>b</Note></Notes>"
                  "<Taxes/><Taxes/></Invoice></Invoices>", {}},
        {"kök", "<Invoice/>", {"wrong-root /Invoice: Invoices"}},
        {"ad alanındaki kök", "<Invoices xmlns='urn:x'/>", {"wrong-root /Invoices: Invoices"}},
        {"tanımsız öğe", "<Invoices><Invoice><RecipientInfo/></Invoice></Invoices>",
         {"unbound /Invoices/Invoice/RecipientInfo: TXMLInvoices_Invoice"}},
        {"tanımsız nitelik", "<Invoices><Invoice><SenderInfo><Address><CityName kod='34'/><Country Code='TR'/>"
                             "</Address></SenderInfo></Invoice></Invoices>",
         {"unbound /Invoices/Invoice/SenderInfo/Address/CityName/@kod",
          "unbound /Invoices/Invoice/SenderInfo/Address/Country/@Code: TXMLAddressType_Country"}},
        {"tekrarlı tekil öğe", "<Invoices><Invoice><InvoiceInfo/><InvoiceInfo/></Invoice></Invoices>",
         {"repeated /Invoices/Invoice/InvoiceInfo[2]"}},
        {"koleksiyonun yabancı kalemi", "<Invoices><Invoice><InvoiceLines><Line/><Satir/></InvoiceLines></Invoice></Invoices>",
         {"unbound /Invoices/Invoice/InvoiceLines/Satir: TXMLInvoices_Invoice_InvoiceLines"}},
        {"değerler", "<Invoices><Invoice><InvoiceInfo><CopyIndicator>False</CopyIndicator><LineCount>-1</LineCount>"
                     "<UUID><x/></UUID></InvoiceInfo></Invoice></Invoices>",
         {"bad-value /Invoices/Invoice/InvoiceInfo/CopyIndicator: False",
          "bad-value /Invoices/Invoice/InvoiceInfo/LineCount: -1", "not-text /Invoices/Invoice/InvoiceInfo/UUID"}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(toStrings(zarfUygunlugu(QByteArray(d.xml))), d.bulgular) << d.ad;
}

TEST(ZarfUygunlugu, RefusesADocumentTypeDeclaration)
{
    // A document carrying a type declaration with entities is refused as NotXml, as is an unclosed
    // root element.
    const QByteArray bomba = "<!DOCTYPE Invoices [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                             "<Invoices><Version>&b;</Version></Invoices>";
    EXPECT_EQ(bindingErrorOf([&] { zarfUygunlugu(bomba); }), Kind::NotXml);
    EXPECT_EQ(bindingErrorOf([&] { zarfUygunlugu(QByteArray("<Invoices>")); }), Kind::NotXml);
}

} // namespace test_envelope_binding
