// The XML the integrator's data classes produce, as the registration fixes it.
#include "IntegratorXml.h"
#include "integrator/ubl/UblValues.h"

namespace test_integrator_writing {
using namespace kf::integrator;
using namespace kftest;
using kf::soap::SoapDecimal;
using kf::soap::Value;

TEST(IntegratorWriting, NewInvoiceWritesEveryRequiredElementAndNoOptionalOne)
{
    // A default Invoice must write exactly the required elements, in registration order.
    const QDomElement e = written(Invoice{});
    // name and expected text; nullptr: nil
    const std::pair<const char*, const char*> expected[] = {
        {"InvoiceId", "0"},
        {"CopyIndicator", "false"},
        {"IssueDate", nullptr},
        {"IssueTime", nullptr},
        {"InvoiceType", "None"},
        {"Profile", "None"},
        {"DocumentCurrency", "None"},
        {"PricingExchangeRate", nullptr},
        {"TotalTaxAmount", nullptr},
        {"WitholdingTotalTaxAmount", nullptr},
        {"PeriodStartDate", nullptr},
        {"PeriodEndDate", nullptr},
        {"PeriodDurationMeasure", "None"},
        {"PeriodDuration", "0"},
        {"OrderDate", nullptr},
        {"ReceiptDate", nullptr},
        {"PenaltySurchargePercent", nullptr},
        {"PenaltyAmount", nullptr},
        {"AllowanceChargeIndicator", "false"},
        {"AllowanceChargeMultiplierFactor", nullptr},
        {"TotalAllowanceChargeAmount", nullptr},
        {"AllowanceChargeBaseAmount", nullptr},
        {"TotalLineExtensionAmount", nullptr},
        {"TotalTaxExlusiveAmount", nullptr},
        {"TotalTaxInclusiveAmount", nullptr},
        {"AllowanceTotalAmount", nullptr},
        {"ChargeTotalAmount", nullptr},
        {"TotalPayableRoundingAmount", nullptr},
        {"TotalPayableAmount", nullptr},
        {"Archived", "false"},
        {"Status", "0"},
        {"EnvelopeDate", nullptr},
    };
    QStringList names;
    for (const auto& [name, text] : expected)
        names << QLatin1String(name);
    // ASSERT so that a wrong name list stops the test before the per-element checks.
    ASSERT_EQ(childNames(e), names);
    for (const auto& [name, text] : expected) {
        const QDomElement c = child(e, QLatin1String(name));
        ASSERT_FALSE(c.isNull()) << name << " is not in the service namespace";
        // Integers, booleans and enumerations go out as 0, false or their first member; decimals
        // and date-times have no such value and go out as nil.
        if (text)
            EXPECT_EQ(c.text(), QLatin1String(text)) << name;
        else
            EXPECT_TRUE(isNil(c)) << name;
    }
}

TEST(IntegratorWriting, RequiredEnumerationsNeverSetGoOutWithTheirFirstMember)
{
    // An unset required enumeration writes its first member, whatever that member is called.
    const QDomElement line = written(ExportLine{});
    EXPECT_EQ(child(line, "TransportMode").text(), u"TransportModeNotSpecified");
    EXPECT_EQ(child(line, "DeliveryTerms").text(), u"CFR");
    EXPECT_EQ(child(written(TaxSubtotal{}), "TaxType").text(), u"None");
    EXPECT_EQ(child(written(ReturnType{}), "ServiceResult").text(), u"NONE");
    EXPECT_EQ(child(written(SgkInvoice{}), "AdditionalInvoiceType").text(), u"NONE");
}

TEST(IntegratorWriting, SpecifiedEmptyValuesAreWritten)
{
    Invoice inv;
    // After edit() has created the party, -> reaches the same object.
    inv.CustomerParty.edit().BuildingName = QString();
    inv.CustomerParty->BuildingNo = QString();
    InvoiceLine line;
    line.Note = QString();
    line.AllowanceChargeReason = QString();
    inv.Lines = std::vector<InvoiceLine>{line};
    inv.TaxSubtotals = std::vector<TaxSubtotal>{};
    inv.NoteList = QStringList{};
    // Assigning nullptr marks the reference specified with no object, which writes a nil element.
    inv.BuyerParty = nullptr; // specified, holding no object

    const QDomElement e = written(inv);
    const QDomElement party = child(e, "CustomerParty");
    // IsPerson and PartyType are required; the two buildings appear only because they were
    // assigned, and every other optional field stays out.
    EXPECT_EQ(childNames(party), (QStringList{"IsPerson", "PartyType", "BuildingName", "BuildingNo"}));
    EXPECT_TRUE(child(party, "BuildingName").text().isEmpty());
    EXPECT_FALSE(isNil(child(party, "BuildingName")));
    const QDomElement lineElement = child(child(e, "Lines"), "InvoiceLine");
    EXPECT_FALSE(child(lineElement, "Note").isNull());
    EXPECT_FALSE(child(lineElement, "AllowanceChargeReason").isNull());
    // An empty array writes its wrapper with no children.
    EXPECT_TRUE(childNames(child(e, "TaxSubtotals")).isEmpty()) << "an empty array writes its wrapper only";
    EXPECT_TRUE(childNames(child(e, "NoteList")).isEmpty());
    EXPECT_TRUE(isNil(child(e, "BuyerParty")));
    // UUID was never assigned, so no element is written at all.
    EXPECT_TRUE(child(e, "UUID").isNull());
}

// Every wrapped array property of the service classes with its item element.
TEST(IntegratorWriting, ArrayPropertiesWriteTheirItemElements)
{
    const struct
    {
        const char* holder;
        const char* property;
        const char* item;
    } cases[] = {
        {"Invoice", "NoteList", "string"},
        {"Invoice", "Lines", "InvoiceLine"},
        {"Invoice", "TaxSubtotals", "TaxSubtotal"},
        {"Invoice", "DespatchNotes", "DespatchNote"},
        {"Invoice", "Attachments", "Document"},
        {"Invoice", "AdditionalInfo", "AdditionalInfo"},
        {"Invoice", "AllowanceCharge", "AllowanceCharge"},
        {"InvoiceLine", "TaxSubtotals", "TaxSubtotal"},
        {"Party", "ExtraIdentities", "ExtraIdentity"},
        {"CreditReturnType", "KontorList", "KontorList"},
        {"DespatchInvoice", "Lines", "DespatchLine"},
        {"DespatchInvoice", "DespatchDrivers", "DespatchDriver"},
        {"DespatchInvoice", "NoteList", "string"},
        {"DespatchInvoice", "TrailerPlates", "string"},
        {"DespatchInvoiceListReturnType", "DespatchInvoice", "DespatchInvoice"},
        {"InvoiceListReturnType", "Invoice", "Invoice"},
    };
    // For each case one registered holder gets the array property set with two identical entries,
    // so the wrapper must hold two item elements.
    for (const auto& c : cases) {
        const kf::soap::ClassDesc* holder = reg().findClass(QLatin1String(c.holder));
        ASSERT_TRUE(holder) << c.holder;
        const kf::soap::PropertyDesc* p = holder->property(QLatin1String(c.property));
        ASSERT_TRUE(p) << c.holder << "." << c.property;
        const kf::soap::TypeRef item = p->type.arr->item;
        // An item of class type is filled with an empty object; any other item type gets the
        // string "x".
        const Value entry = item.cls ? Value::object(kf::soap::Object(*item.cls)) : Value::string("x");
        kf::soap::Object obj(*holder);
        obj.set(QLatin1String(c.property), Value::array({entry, entry}));
        const QDomElement e = parsed(writtenGeneric(kServisNamespace, "value", c.holder, Value::object(obj)));
        const QDomElement wrapper = child(e, QLatin1String(c.property));
        EXPECT_EQ(childNames(wrapper), QStringList(2, QLatin1String(c.item))) << c.holder << "." << c.property;
        EXPECT_FALSE(child(wrapper, QLatin1String(c.item)).isNull()) << "items stay in the service namespace";
    }
}

TEST(IntegratorWriting, RenamedPropertiesAndMembersUseTheirWireNames)
{
    Invoice inv;
    Party& party = inv.CustomerParty.edit();
    party.Name_ = "ACME";
    party.ExtraIdentities = std::vector<ExtraIdentity>{{"42", ExtraIdentityType::MUSTERINO}};
    Document doc;
    doc.Name_ = "ek";
    doc.Extention = "pdf";
    inv.Attachments = std::vector<Document>{doc};
    InvoiceLine set, SET, byte;
    set.QuantityType = QuantityType4::Set_;
    SET.QuantityType = QuantityType4::SET_2;
    byte.QuantityType = QuantityType4::Byte_;
    inv.Lines = std::vector<InvoiceLine>{set, SET, byte};

    const QDomElement e = written(inv);
    const QDomElement p = child(e, "CustomerParty");
    EXPECT_EQ(child(p, "Name").text(), u"ACME");
    EXPECT_EQ(child(child(child(p, "ExtraIdentities"), "ExtraIdentity"), "Type").text(), u"MUSTERINO");
    EXPECT_EQ(child(child(child(e, "Attachments"), "Document"), "Name").text(), u"ek");
    QStringList units;
    for (QDomElement l = child(e, "Lines").firstChildElement(); !l.isNull(); l = l.nextSiblingElement())
        units << child(l, "QuantityType").text();
    // Renamed enumerators go out under their wire names.
    EXPECT_EQ(units, (QStringList{"Set", "SET", "Byte"}));
    // Reading back must match members by case, or Set and SET would merge.
    EXPECT_EQ(readBack<Invoice>(writtenText(inv)), inv) << "Set and SET stay distinct when read";

    RegisteredParty registered;
    registered.Type_ = "PK";
    EXPECT_EQ(child(written(registered), "Type").text(), u"PK");
}

TEST(IntegratorWriting, SameXmlTypeNameIsToldApartByNamespace)
{
    // One XML type name maps to different classes by namespace: the service namespace gives the
    // suffixed C++ class.
    EXPECT_EQ(reg().findClassByXml(kServisNamespace, "PaymentMeans")->name, u"PaymentMeans2");
    EXPECT_EQ(reg().findClassByXml(kUblAggregateNamespace, "PaymentMeans")->name, u"PaymentMeans");
    EXPECT_EQ(reg().findClassByXml(kServisNamespace, "AllowanceCharge")->name, u"AllowanceCharge2");
    EXPECT_EQ(reg().findClassByXml(kUblAggregateNamespace, "AllowanceCharge")->name, u"AllowanceCharge");
    EXPECT_EQ(reg().findEnum("QuantityType4")->xmlName, u"QuantityType");
    EXPECT_EQ(reg().findClassByXml(kUblUnqualifiedDataTypesNamespace, "QuantityType")->name, u"QuantityType2");

    Invoice inv;
    inv.PaymentMeans.edit().FinancialAccountCurrency = CurrencyType::TurkishLira;
    inv.PaymentMeans->PaymentMeansCode = "1";
    // The second assignment replaces the first, so only "42" is written.
    inv.PaymentMeans->PaymentMeansCode = "42";
    const QDomElement pm = child(written(inv), "PaymentMeans");
    // Children follow registration order, not the order of assignment, and the required
    // PaymentDueDate appears although never set.
    EXPECT_EQ(childNames(pm), (QStringList{"PaymentMeansCode", "PaymentDueDate", "FinancialAccountCurrency"}));
    EXPECT_EQ(child(pm, "PaymentMeansCode").text(), u"42");
    EXPECT_EQ(child(pm, "FinancialAccountCurrency").text(), u"TurkishLira");
}

TEST(IntegratorWriting, InheritedPropertiesComeFirst)
{
    SendDespatchMainOrgReturnType r;
    r.StatusCode = 7;
    r.StatusMessage = "ok";
    r.InvoiceId = 3;
    r.DespatchInvoiceReference = "IRS2024";
    r.DespatchUuid = "u-1";
    const QDomElement e = written(r);
    // Base-class properties come first; the unset ServiceResult still goes out between them as its
    // first member.
    EXPECT_EQ(childNames(e), (QStringList{"StatusCode", "StatusMessage", "ServiceResult", "InvoiceId",
                                          "DespatchInvoiceReference", "DespatchUuid"}));
    EXPECT_EQ(child(e, "ServiceResult").text(), u"NONE");
    EXPECT_EQ(readBack<SendDespatchMainOrgReturnType>(writtenText(r)), r);
}

TEST(IntegratorWriting, EntResponseElementsAreUnqualified)
{
    EntResponse entry;
    entry.documentUUID = "d-1";
    entry.documentID = "MKB2024";
    entry.code = "0";
    entry.explanation = "tamam";
    entry.cause = QString();
    const std::vector<EntResponse> list{entry};
    // A list of entries written as a top-level value.
    const QString text = writtenText(list);
    const QDomElement item = parsed(text).firstChildElement();
    EXPECT_EQ(item.localName(), u"EntResponse");
    EXPECT_EQ(item.namespaceURI(), kServisNamespace);
    EXPECT_EQ(childNames(item), (QStringList{"documentUUID", "documentID", "code", "explanation", "cause"}));
    // The item element is in the service namespace, but each of its children must carry no
    // namespace.
    for (QDomElement c = item.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        EXPECT_TRUE(c.namespaceURI().isEmpty()) << c.localName().toStdString();
    EXPECT_EQ(readBack<std::vector<EntResponse>>(text), list);
}

TEST(IntegratorWriting, StoredCopyRootHasNoNamespace)
{
    Invoice inv;
    inv.InvoiceId = 77;
    QString out;
    QXmlStreamWriter xml(&out);
    // An empty namespace gives a root without a namespace.
    kf::soap::writeTyped(xml, reg(), QString(), "eFatura", inv);
    EXPECT_TRUE(out.startsWith(u"<eFatura ")) << out.toStdString();
    const QDomElement e = parsed(out);
    EXPECT_TRUE(e.namespaceURI().isEmpty());
    EXPECT_EQ(child(e, "InvoiceId").text(), u"77");
}

TEST(IntegratorWriting, UnregisteredTypeIsRefused)
{
    try {
        // The lookup by name throws at once when the type is not registered.
        reg().require("NoSuchType");
        FAIL();
    } catch (const kf::soap::SoapError& e) {
        EXPECT_EQ(e.message(), u"Remotable Type NoSuchType not registered");
    }
    // Writing or reading through a type looked up in vain names the type, not
    // the element that was to carry it.
    const kf::soap::TypeRef lost = reg().find("NoSuchType");
    try {
        kf::soap::elementToString(kServisNamespace, "carrier", lost, Value::string("x"));
        FAIL();
    } catch (const kf::soap::SoapError& e) {
        EXPECT_EQ(e.message(), u"Remotable Type NoSuchType not registered");
    }
    try {
        kf::soap::readDocument("<carrier>x</carrier>", lost);
        FAIL();
    } catch (const kf::soap::SoapError& e) {
        EXPECT_EQ(e.message(), u"Remotable Type NoSuchType not registered");
    }
    kf::soap::TypeRegistry broken;
    kf::soap::ClassDesc& c = broken.addClass("Holder", {}, "urn:x");
    broken.addProperty(c, "Lost", "Missing", kf::soap::Optional);
    // link() must refuse this registry, whose one class holds a property naming Missing.
    EXPECT_THROW(broken.link(), kf::soap::SoapError);
}

TEST(IntegratorWriting, CharactersXmlCannotCarryAreLeftOut)
{
    Invoice inv;
    // \x01 and \x1F are dropped while tab, line feed and carriage return are kept.
    inv.NoteList = QStringList{QStringLiteral("Kap\x01 sayısı:\t3\nAçıklama\x1F"), QStringLiteral("Satır 1\r\nSatır 2\rSon")};
    // The last one: half of a character outside the basic plane, as a cut to a
    // field's length can leave it.
    inv.CustomerParty.edit().CompanyName = QStringLiteral("\x02ÖRNEK\x1F GÜMRÜK") + QChar(char16_t(0xD83D));
    const QString text = writtenText(inv);
    const Invoice back = readBack<Invoice>(text); // throws if the document is not well formed
    // A carriage return is written as a reference: a parser turns a literal
    // one into a line feed.
    EXPECT_TRUE(text.contains(QStringLiteral("Satır 1&#13;\nSatır 2&#13;Son"))) << text.toStdString();
    // Reading restores the carriage returns exactly because they were written as references.
    EXPECT_EQ(back.NoteList, (QStringList{QStringLiteral("Kap sayısı:\t3\nAçıklama"), QStringLiteral("Satır 1\r\nSatır 2\rSon")}));
    EXPECT_EQ(back.CustomerParty->CompanyName, u"ÖRNEK GÜMRÜK");

    // Element content and attribute values of the UBL classes.
    kf::soap::Object total = ubl::nesne("LegalMonetaryTotal");
    // The \x01 inside the attribute value is dropped, leaving TRY.
    total.set("PayableAmount", ubl::temelBilesen("PayableAmount", "10", {{"currencyID", "T\x01RY"}}));
    kf::soap::Object country = ubl::nesne("CountryType");
    // The \x1F in element content is dropped as well.
    country.set("Name_", ubl::temelBilesen("Name", "Tür\x1Fkiye"));
    const QDomElement t = parsed(writtenGeneric(kUblAggregateNamespace, "LegalMonetaryTotal", "LegalMonetaryTotal",
                                                Value::object(total)));
    EXPECT_EQ(child(t, "PayableAmount", kUblBasicNamespace).attribute("currencyID"), u"TRY");
    const QDomElement c = parsed(writtenGeneric(kUblAggregateNamespace, "Country", "CountryType", Value::object(country)));
    EXPECT_EQ(child(c, "Name", kUblBasicNamespace).text(), u"Türkiye");
}

} // namespace test_integrator_writing
