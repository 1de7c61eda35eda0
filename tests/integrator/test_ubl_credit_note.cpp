// The UBL-TR credit note, built and read in the generic form.
#include "IntegratorXml.h"
#include "integrator/ubl/UblValues.h"

namespace test_ubl_credit_note {
using namespace kf::integrator;
using namespace kf::integrator::ubl;
using namespace kftest;
using kf::soap::Object;
using kf::soap::Value;

namespace {

Value obj(Object o)
{
    return Value::object(std::move(o));
}

QString cn(const Value& v, const QString& type = "CreditNote")
{
    return writtenGeneric(kUblCreditNoteNamespace, "CreditNote", type, v);
}

Object creditNote()
{
    Object note = nesne("CreditNote");
    Object extension = nesne("UBLExtensionType");
    extension.set("ExtensionContent", obj(nesne("ExtensionContent")));
    note.set("UBLExtensions", Value::array({obj(extension)}));
    note.set("UBLVersionID", temelBilesen("UBLVersionID", "2.1"));
    note.set("ID", temelBilesen("ID", "MKB2024000000001", {{"schemeID", "MAKBUZNO"}}));
    note.set("IssueDate", temelBilesen("IssueDate", "2024-05-07"));
    note.set("IssueTime", temelBilesen("IssueTime", "14:30:00"));
    note.set("Note", Value::array({temelBilesen("Note", "birinci"), temelBilesen("Note", "ikinci")}));
    note.set("DocumentCurrencyCode", temelBilesen("DocumentCurrencyCode", "TRY", {{"name", "Türk Lirası"}}));

    Object partyName = nesne("PartyNameType");
    partyName.set("Name_", temelBilesen("Name", "ACME Gümrük"));
    Object party = nesne("PartyType");
    party.set("PartyIdentification", Value::array({obj([] {
                  Object id = nesne("PartyIdentificationType");
                  id.set("ID", temelBilesen("ID", "1234567890", {{"schemeID", "VKN"}}));
                  return id;
              }())}));
    party.set("PartyName", obj(partyName));
    Object supplier = nesne("AccountingSupplierParty");
    supplier.set("Party", obj(party));
    note.set("AccountingSupplierParty", obj(supplier));

    Object item = nesne("ItemType");
    item.set("Name_", temelBilesen("Name", "Müşavirlik"));
    Object line = nesne("CreditNoteLine");
    line.set("ID", temelBilesen("ID", "1"));
    line.set("CreditedQuantity", temelBilesen("CreditedQuantity", "2", {{"unitCode", "C62"}}));
    line.set("LineExtensionAmount", temelBilesen("LineExtensionAmount", "100.50", {{"currencyID", "TRY"}}));
    line.set("Item", obj(item));
    note.set("CreditNoteLine", Value::array({obj(line)}));
    return note;
}

} // namespace

TEST(UblCreditNote, WritesEachElementInItsModulesNamespace)
{
    const QDomElement root = parsed(cn(obj(creditNote())));
    EXPECT_EQ(root.namespaceURI(), kUblCreditNoteNamespace);
    EXPECT_EQ(childNames(root), (QStringList{"UBLExtensions", "UBLVersionID", "ID", "IssueDate", "IssueTime", "Note",
                                             "Note", "DocumentCurrencyCode", "AccountingSupplierParty",
                                             "CreditNoteLine"}));
    const QString& cbc = kUblBasicNamespace;
    const QString& cac = kUblAggregateNamespace;
    const QDomElement ext = child(root, "UBLExtensions", kUblExtensionNamespace);
    EXPECT_FALSE(child(child(ext, "UBLExtension", kUblExtensionNamespace), "ExtensionContent", kUblExtensionNamespace)
                     .isNull());
    EXPECT_EQ(child(root, "ID", cbc).attribute("schemeID"), u"MAKBUZNO");
    EXPECT_EQ(child(root, "IssueDate", cbc).text(), u"2024-05-07");
    QStringList notes;
    for (QDomElement n = child(root, "Note", cbc); !n.isNull(); n = n.nextSiblingElement("Note"))
        notes << n.text();
    EXPECT_EQ(notes, (QStringList{"birinci", "ikinci"})) << "repeated, without a wrapper";
    EXPECT_EQ(child(root, "DocumentCurrencyCode", cbc).attribute("name"), QString::fromUtf8("Türk Lirası"));

    const QDomElement party = child(child(root, "AccountingSupplierParty", cac), "Party", cac);
    EXPECT_EQ(child(child(party, "PartyName", cac), "Name", cbc).text(), QString::fromUtf8("ACME Gümrük"));
    EXPECT_EQ(child(child(party, "PartyIdentification", cac), "ID", cbc).attribute("schemeID"), u"VKN");

    const QDomElement line = child(root, "CreditNoteLine", cac);
    EXPECT_EQ(childNames(line), (QStringList{"ID", "CreditedQuantity", "LineExtensionAmount", "Item"}));
    const QDomElement amount = child(line, "LineExtensionAmount", cbc);
    EXPECT_EQ(amount.text(), u"100.50");
    EXPECT_EQ(amount.attribute("currencyID"), u"TRY");
    EXPECT_TRUE(amount.attributeNS(cbc, "currencyID").isEmpty()) << "attributes carry no namespace";
    EXPECT_EQ(child(child(line, "Item", cac), "Name", cbc).text(), QString::fromUtf8("Müşavirlik"));
}

TEST(UblCreditNote, ReadsBackEqual)
{
    const Value note = obj(creditNote());
    const Value back = kf::soap::readDocument(cn(note), reg().require("CreditNote"));
    EXPECT_EQ(back, note);
    const Value* id = back.asObject().get("ID");
    ASSERT_TRUE(id);
    EXPECT_EQ(icerik(*id), u"MKB2024000000001");
}

TEST(UblCreditNote, AttributesAreWrittenOnlyWhenSet)
{
    const QString& cbc = kUblBasicNamespace;
    Object total = nesne("LegalMonetaryTotal");
    total.set("PayableAmount", temelBilesen("PayableAmount", "10"));
    total.set("TaxExclusiveAmount", temelBilesen("TaxExclusiveAmount", "10", {{"currencyID", ""}}));
    const QDomElement e = parsed(writtenGeneric(kUblAggregateNamespace, "LegalMonetaryTotal", "LegalMonetaryTotal",
                                                obj(total)));
    EXPECT_FALSE(child(e, "PayableAmount", cbc).hasAttribute("currencyID"));
    EXPECT_TRUE(child(e, "TaxExclusiveAmount", cbc).hasAttribute("currencyID"));
    EXPECT_TRUE(child(e, "TaxExclusiveAmount", cbc).attribute("currencyID").isEmpty());
}

TEST(UblCreditNote, BasicAndAggregatePropertiesOfOneClass)
{
    Object signature = nesne("SignatureType");
    signature.set("ID", temelBilesen("ID", "S1"));
    signature.set("SignatoryParty", obj(nesne("PartyType")));
    Object country = nesne("CountryType");
    country.set("Name_", temelBilesen("Name", "Türkiye"));
    const QDomElement sig = parsed(writtenGeneric(kUblAggregateNamespace, "Signature", "SignatureType", obj(signature)));
    EXPECT_FALSE(child(sig, "ID", kUblBasicNamespace).isNull());
    EXPECT_FALSE(child(sig, "SignatoryParty", kUblAggregateNamespace).isNull());
    const QDomElement c = parsed(writtenGeneric(kUblAggregateNamespace, "Country", "CountryType", obj(country)));
    EXPECT_EQ(child(c, "Name", kUblBasicNamespace).text(), QString::fromUtf8("Türkiye"));
}

TEST(UblCreditNote, ContentMustFitTheElementsDataType)
{
    EXPECT_THROW(temelBilesen("IssueDate", "07.05.2024"), kf::soap::SoapParseError);
    EXPECT_THROW(temelBilesen("PayableAmount", "1e3"), kf::soap::SoapParseError);
    EXPECT_THROW(temelBilesen("ID", "x", {{"currencyID", "TRY"}}), kf::soap::SoapError);
    const QString bad = QStringLiteral("<cn:CreditNote xmlns:cn='%1' xmlns:cbc='%2'><cbc:CopyIndicator>evet</cbc:CopyIndicator></cn:CreditNote>")
                            .arg(kUblCreditNoteNamespace, kUblBasicNamespace);
    try {
        kf::soap::readDocument(bad, reg().require("CreditNote"));
        FAIL();
    } catch (const kf::soap::SoapParseError& e) {
        EXPECT_EQ(e.element(), u"CopyIndicator");
    }
}

} // namespace test_ubl_credit_note
