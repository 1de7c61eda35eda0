// The registration holds what the integrator's type list enumerates: the
// counts per module, the renamed types, properties and members, the
// reference properties and the item names.
#include "IntegratorXml.h"
#include "integrator/ubl/UblRegistration.h"
#include <QMap>
#include <QSet>

namespace test_integrator_registry {
using namespace kf::integrator;
using namespace kftest;
using kf::soap::ClassDesc;
using kf::soap::PropertyDesc;

namespace {

// Counts registered classes by their namespace; value() gives 0 for a namespace with none.
QMap<QString, int> classesPerNamespace()
{
    QMap<QString, int> n;
    for (const ClassDesc& c : reg().classes())
        ++n[c.ns];
    return n;
}

// An element class derives from a type class of its own module; a type class
// derives from an unqualified data type.
bool isElementClass(const ClassDesc& c)
{
    // A class without a base is neither kind and returns false here.
    return c.base && c.base->ns == c.ns;
}

} // namespace

// The counts pin the size of the registration: adding or dropping one class changes a number here.
TEST(IntegratorRegistry, ClassesAndArraysPerModule)
{
    const auto classes = classesPerNamespace();
    EXPECT_EQ(classes.value(kServisNamespace), 45);
    EXPECT_EQ(classes.value(kMakbuzServisNamespace), 1);
    EXPECT_EQ(classes.value(kUblCreditNoteNamespace), 2);
    EXPECT_EQ(classes.value(kUblAggregateNamespace), 101);
    EXPECT_EQ(classes.value(kUblExtensionNamespace), 9);
    EXPECT_EQ(classes.value(kUblUnqualifiedDataTypesNamespace), 19);
    EXPECT_EQ(classes.value(kCoreComponentTypesNamespace), 8);

    int aggregateTypes = 0, aggregateElements = 0, basicElements = 0;
    for (const ClassDesc& c : reg().classes()) {
        // In the aggregate namespace any class with a base counts as an element, a looser rule
        // than isElementClass.
        if (c.ns == kUblAggregateNamespace)
            ++(c.base ? aggregateElements : aggregateTypes);
        if (c.ns == kUblBasicNamespace && isElementClass(c))
            ++basicElements;
    }
    EXPECT_EQ(aggregateTypes, 72);
    EXPECT_EQ(aggregateElements, 29);
    EXPECT_EQ(basicElements, 211);
    // Of the basic components only the classes the registered aggregates and
    // the credit note use are registered, not every UBL basic type: the
    // README lists this among the deviations.
    EXPECT_EQ(classes.value(kUblBasicNamespace) - basicElements, 213) << "type classes in use, of 873";
    // 45 + 1 + 2 + 101 + 9 + 19 + 8 = 185 outside the basic namespace, plus 424 inside it, gives
    // the 609 total.
    EXPECT_EQ(int(reg().classes().size()), 609) << "of 1269";

    // Arrays are counted by namespace the same way: 18 + 56 + 13 + 2 = 89, so no array lives
    // outside these four.
    QMap<QString, int> arrays;
    for (const auto& a : reg().arrays())
        ++arrays[a.ns];
    EXPECT_EQ(arrays.value(kServisNamespace), 18);
    EXPECT_EQ(arrays.value(kUblAggregateNamespace), 56);
    EXPECT_EQ(arrays.value(kUblBasicNamespace), 13);
    EXPECT_EQ(arrays.value(kUblExtensionNamespace), 2);
    EXPECT_EQ(reg().arrays().size(), 89u);
}

TEST(IntegratorRegistry, EnumerationsWithTheirMembers)
{
    // Maps each enum's C++ name to its XML name and member count; four enums carry a numeric
    // suffix that their XML name drops.
    const QMap<QString, std::pair<QString, int>> expected = {
        {"AdditionalInvoiceType", {"AdditionalInvoiceType", 8}}, {"ReceiptType", {"ReceiptType", 11}},
        {"ServiceResult", {"ServiceResult", 3}},                 {"TransportMode", {"TransportMode", 10}},
        {"TaxType", {"TaxType", 52}},                            {"InvoiceQueryType", {"InvoiceQueryType", 3}},
        {"CurrencyType", {"CurrencyType", 179}},                 {"InvoiceType", {"InvoiceType", 14}},
        {"Profile", {"Profile", 9}},                             {"ExtraIdentityType", {"ExtraIdentityType", 21}},
        {"DeliveryTerms2", {"DeliveryTerms", 15}},               {"PartyType2", {"PartyType", 3}},
        {"DurationMeasure2", {"DurationMeasure", 6}},            {"QuantityType4", {"QuantityType", 37}},
    };
    // Equal sizes together with the contains check below mean no enum is missing or extra.
    ASSERT_EQ(reg().enums().size(), size_t(expected.size()));
    int renamedMembers = 0;
    for (const auto& e : reg().enums()) {
        ASSERT_TRUE(expected.contains(e.name)) << e.name.toStdString();
        EXPECT_EQ(e.xmlName, expected[e.name].first);
        EXPECT_EQ(e.members.size(), expected[e.name].second) << e.name.toStdString();
        EXPECT_EQ(e.ns, kServisNamespace);
        for (qsizetype i = 0; i < e.members.size(); ++i)
            renamedMembers += e.members[i] != e.wireNames[i];
    }
    EXPECT_EQ(renamedMembers, 3);
    // The positions the e-invoice sender relies on.
    EXPECT_EQ(int(CurrencyType::TurkishLira), 154);
    EXPECT_EQ(int(CurrencyType::USDollar), 5);
    EXPECT_EQ(int(QuantityType4::Adet), 21);
    EXPECT_EQ(int(Profile::KAMU), 7);
    EXPECT_EQ(kf::soap::wireName(QuantityType4::M), u"M");
    // mid(175) takes the last four of the 179 currency members.
    EXPECT_EQ(reg().findEnum("CurrencyType")->members.mid(175), (QStringList{"Gold", "Palladium", "Platinum", "Silver"}));
}

TEST(IntegratorRegistry, RenamedTypesAndProperties)
{
    QStringList renamedTypes;
    // Records each renamed class as name=xmlName@base, with nothing after @ for a class without a
    // base.
    for (const ClassDesc& c : reg().classes())
        if (c.name != c.xmlName)
            renamedTypes << c.name + "=" + c.xmlName + "@" + (c.base ? c.base->name : QString());
    renamedTypes.sort();
    QStringList expected{
        "AmountType2=AmountType@AmountType",         "MeasureType2=MeasureType@MeasureType",
        "QuantityType2=QuantityType@QuantityType",   "BinaryObjectType2=BinaryObjectType@BinaryObjectType",
        "NumericType2=NumericType@NumericType",      "IdentifierType2=IdentifierType@IdentifierType",
        "TextType2=TextType@TextType",               "CodeType2=CodeType@CodeType",
        "DateType2=DateType@DateType",               "AmountType3=AmountType@AmountType2",
        "MeasureType3=MeasureType@MeasureType2",     "QuantityType3=QuantityType@QuantityType2",
        "PercentType2=PercentType@PercentType",      "RateType2=RateType@RateType",
        "TextType3=TextType@TextType2",              "ValueType2=ValueType@TextType2",
        "LocationType2=LocationType@TextType2",      "NameType2=NameType@NameType",
        "Name_=Name@NameType2",                      "AllowanceCharge2=AllowanceCharge@",
        "PaymentMeans2=PaymentMeans@",
    };
    expected.sort();
    EXPECT_EQ(renamedTypes, expected);

    QStringList renamedProperties;
    int references = 0, aggregateReferences = 0, itemNames = 0;
    for (const ClassDesc& c : reg().classes()) {
        for (const PropertyDesc& p : c.ownProperties) {
            if (p.name != p.xmlName)
                renamedProperties << c.name + "." + p.name + "=" + p.xmlName + "@" + p.elementNamespace();
            if (p.is(kf::soap::Reference)) {
                ++references;
                aggregateReferences += c.ns == kUblAggregateNamespace;
            }
            // Array properties of the service classes come to 16, the number of cases the writing
            // tests check for item elements.
            if (c.ns == kServisNamespace && p.type.arr)
                ++itemNames;
        }
    }
    EXPECT_EQ(references, 332);
    EXPECT_EQ(aggregateReferences, 281);
    EXPECT_EQ(itemNames, 16);
    // The 11 UBL holders plus the 6 entries listed after them make 17, so the two loops below
    // cover every renamed property.
    EXPECT_EQ(renamedProperties.size(), 17);
    for (const char* holder : {"FinancialInstitutionType", "CountryType", "BranchType", "TaxSchemeType",
                               "ItemPropertyGroupType", "TaxCategoryType", "PartyNameType", "ItemType",
                               "ItemPropertyType", "CorporateRegistrationSchemeType", "ContactType"})
        EXPECT_TRUE(renamedProperties.contains(QLatin1String(holder) + ".Name_=Name@" + kUblBasicNamespace)) << holder;
    for (const QString& p : {"Party.Name_=Name@" + kServisNamespace, "Document.Name_=Name@" + kServisNamespace,
                             "RegisteredParty.Type_=Type@" + kServisNamespace,
                             "ExtraIdentity.Type_=Type@" + kServisNamespace,
                             "ItemLocationQuantityType.Package_=Package@" + kUblAggregateNamespace,
                             QStringLiteral("CodeType.name_=name@")})
        EXPECT_TRUE(renamedProperties.contains(p)) << p.toStdString();
}

TEST(IntegratorRegistry, BasicElementsDeriveFromTheirDataType)
{
    const struct
    {
        const char* element;
        const char* dataType;
    } cases[] = {
        {"IssueDate", "DateType"},       {"ActualDespatchTime", "TimeType"}, {"ChargeIndicator", "IndicatorType"},
        {"PayableAmount", "AmountType2"}, {"DurationMeasure", "MeasureType2"}, {"BatchQuantity", "QuantityType2"},
        {"TaxTypeCode", "CodeType2"},    {"LineCountNumeric", "NumericType2"}, {"PenaltySurchargePercent", "PercentType"},
        {"CalculationRate", "RateType"}, {"StreetName", "NameType"},        {"UUID", "IdentifierType2"},
        {"WebsiteURI", "IdentifierType2"}, {"EmbeddedDocumentBinaryObject", "BinaryObjectType2"},
        {"Note", "TextType2"},           {"Telefax", "TextType2"},
    };
    // Each element class must derive from a class named after it with "Type" appended, which in
    // turn derives from the data type ublVeriTipi reports.
    for (const auto& c : cases) {
        EXPECT_EQ(ubl::ublVeriTipi(QLatin1String(c.element)), QLatin1String(c.dataType)) << c.element;
        const ClassDesc* element = reg().findClass(QLatin1String(c.element));
        ASSERT_TRUE(element) << c.element;
        EXPECT_EQ(element->base->name, QLatin1String(c.element) + "Type");
        EXPECT_EQ(element->base->base->name, QLatin1String(c.dataType)) << c.element;
    }
    // These three do not follow the element + "Type" naming, so they are checked on their own.
    EXPECT_EQ(reg().findClass("Amount")->base->name, u"AmountType3");
    EXPECT_EQ(reg().findClass("Value")->base->name, u"ValueType2");
    EXPECT_EQ(reg().findClass("Name_")->base->name, u"NameType2");
    // Content types travel down the hierarchy.
    EXPECT_EQ(reg().findClass("PayableAmount")->property("Text")->type.prim, kf::soap::Prim::Decimal);
    EXPECT_EQ(reg().findClass("IssueDate")->property("Text")->type.prim, kf::soap::Prim::Date);
    EXPECT_EQ(reg().findClass("EmbeddedDocumentBinaryObject")->property("Text")->type.prim, kf::soap::Prim::Bytes);
}

} // namespace test_integrator_registry
