/*
 * Builds the UBL type model in a TypeRegistry. First come the core component types, each a Text
 * content property plus optional string attributes, and the unqualified data types derived from
 * them. Next come the extension components, then the aggregate classes and the CreditNote
 * document, all built from the text lines of UblTables. UblBuilder parses those lines and collects
 * every basic element they mention. It registers the basic elements only at the end, each with a
 * type class whose base comes from kRenamedTypeClasses or from ublVeriTipi's suffix table.
 * ublTipleriniKaydet therefore has to hand every table line to the builder before calling
 * registerBasicElements.
 */
#include "integrator/ubl/UblRegistration.h"
#include "integrator/IntegratorNamespaces.h"
#include "integrator/ubl/UblTables.h"
#include "platform/soap/SoapError.h"
#include <QRegularExpression>
#include <QSet>

namespace kf::integrator::ubl {

using soap::ClassDesc;
using soap::TypeRegistry;

namespace {

// One attribute of a core component type. A null xmlName means the XML name equals name.
struct Attr
{
    const char* name;
    const char* xmlName;
};

// A core component type: its content type and its attributes.
void coreComponentType(TypeRegistry& reg, const char* name, const char* textType,
                       std::initializer_list<Attr> attributes)
{
    ClassDesc& c = reg.addClass(QLatin1String(name), {}, kCoreComponentTypesNamespace);
    reg.addProperty(c, QStringLiteral("Text"), QLatin1String(textType), soap::Text);
    // Each attribute becomes an optional string attribute property.
    for (const Attr& a : attributes)
        reg.addProperty(c, QLatin1String(a.name), QStringLiteral("string"), soap::Attribute | soap::Optional,
                        QLatin1String(a.xmlName ? a.xmlName : a.name));
}

void registerCoreComponentTypes(TypeRegistry& reg)
{
    coreComponentType(reg, "AmountType", "decimal", {{"currencyID", nullptr}, {"currencyCodeListVersionID", nullptr}});
    coreComponentType(reg, "MeasureType", "decimal", {{"unitCode", nullptr}, {"unitCodeListVersionID", nullptr}});
    coreComponentType(reg, "QuantityType", "decimal",
                      {{"unitCode", nullptr}, {"unitCodeListID", nullptr}, {"unitCodeListAgencyID", nullptr},
                       {"unitCodeListAgencyName", nullptr}});
    coreComponentType(reg, "BinaryObjectType", "base64Binary",
                      {{"format", nullptr}, {"mimeCode", nullptr}, {"encodingCode", nullptr},
                       {"characterSetCode", nullptr}, {"uri", nullptr}, {"filename", nullptr}});
    // CodeType's attribute is held as property name_ and is written on the wire as "name".
    coreComponentType(reg, "CodeType", "string",
                      {{"listID", nullptr}, {"listAgencyID", nullptr}, {"listAgencyName", nullptr},
                       {"listName", nullptr}, {"listVersionID", nullptr}, {"name_", "name"},
                       {"languageID", nullptr}, {"listURI", nullptr}, {"listSchemeURI", nullptr}});
    coreComponentType(reg, "TextType", "string", {{"languageID", nullptr}, {"languageLocaleID", nullptr}});
    coreComponentType(reg, "NumericType", "decimal", {{"format", nullptr}});
    coreComponentType(reg, "IdentifierType", "string",
                      {{"schemeID", nullptr}, {"schemeName", nullptr}, {"schemeAgencyID", nullptr},
                       {"schemeAgencyName", nullptr}, {"schemeVersionID", nullptr}, {"schemeDataURI", nullptr},
                       {"schemeURI", nullptr}});
}

void registerUnqualifiedDataTypes(TypeRegistry& reg)
{
    const QString& ns = kUblUnqualifiedDataTypesNamespace;
    // These three have only Text content and no base class.
    for (const auto& [name, textType] : {std::pair{"DateType", "date"}, {"TimeType", "time"}, {"IndicatorType", "boolean"}}) {
        ClassDesc& c = reg.addClass(QLatin1String(name), {}, ns);
        reg.addProperty(c, QStringLiteral("Text"), QLatin1String(textType), soap::Text);
    }
    struct Derived
    {
        const char* name;
        const char* xmlName;
        const char* base;
    };
    // Each entry lists a class name, an XML name (null means the class name) and a base. For
    // example, AmountType2 is written as "AmountType" and derives from the core AmountType, while
    // GraphicType keeps its own name and derives from BinaryObjectType.
    const Derived derived[] = {
        {"AmountType2", "AmountType", "AmountType"},
        {"BinaryObjectType2", "BinaryObjectType", "BinaryObjectType"},
        {"GraphicType", nullptr, "BinaryObjectType"},
        {"PictureType", nullptr, "BinaryObjectType"},
        {"SoundType", nullptr, "BinaryObjectType"},
        {"VideoType", nullptr, "BinaryObjectType"},
        {"CodeType2", "CodeType", "CodeType"},
        {"IdentifierType2", "IdentifierType", "IdentifierType"},
        {"MeasureType2", "MeasureType", "MeasureType"},
        {"NameType", nullptr, "TextType"},
        {"TextType2", "TextType", "TextType"},
        {"NumericType2", "NumericType", "NumericType"},
        {"PercentType", nullptr, "NumericType"},
        {"RateType", nullptr, "NumericType"},
        {"ValueType", nullptr, "NumericType"},
        {"QuantityType2", "QuantityType", "QuantityType"},
    };
    for (const Derived& d : derived)
        reg.addClass(QLatin1String(d.name), d.xmlName ? QLatin1String(d.xmlName) : QLatin1String(d.name), ns,
                     QLatin1String(d.base));
}

// Basic element type classes whose natural name ("DateType") is already taken
// by a class of another module, with the unqualified data type they derive from.
struct RenamedTypeClass
{
    const char* element;
    const char* typeClass;
    const char* base;
};
// Value and Location derive from TextType2, even though ublVeriTipi alone would give Value
// TextType2 as well and Location no special type.
constexpr RenamedTypeClass kRenamedTypeClasses[] = {
    {"Date", "DateType2", "DateType"},          {"Amount", "AmountType3", "AmountType2"},
    {"Measure", "MeasureType3", "MeasureType2"}, {"Quantity", "QuantityType3", "QuantityType2"},
    {"Percent", "PercentType2", "PercentType"},  {"Rate", "RateType2", "RateType"},
    {"Text", "TextType3", "TextType2"},          {"Value", "ValueType2", "TextType2"},
    {"Location", "LocationType2", "TextType2"},  {"Name", "NameType2", "NameType"},
};

QString elementClassName(const QString& element)
{
    // Only "Name" gets a different class name, "Name_". Every other element's class is named after
    // the element.
    return element == u"Name" ? QStringLiteral("Name_") : element;
}

// One basic element used by a property: its type class and element class.
void registerBasicElement(TypeRegistry& reg, const QString& element)
{
    const QString& ns = kUblBasicNamespace;
    // For "IssueDate" the type class is IssueDateType, based on DateType because the name ends in
    // "Date". For "Date" the table below changes this to DateType2 based on DateType, still
    // written as "DateType".
    QString typeClass = element + QStringLiteral("Type");
    QString base = ublVeriTipi(element);
    for (const RenamedTypeClass& r : kRenamedTypeClasses) {
        if (element == QLatin1String(r.element)) {
            typeClass = QLatin1String(r.typeClass);
            base = QLatin1String(r.base);
        }
    }
    // Skips a type class that is already registered, so it is never added twice.
    if (!reg.findClass(typeClass))
        reg.addClass(typeClass, element + QStringLiteral("Type"), ns, base);
    // The element class is written under the element name and derives from its type class. "Name"
    // becomes class Name_ written as "Name".
    reg.addClass(elementClassName(element), element, ns, typeClass);
}

struct PropertySpec
{
    QString name;
    QString xmlName;
    QString aggregate; // empty: a basic element
    bool repeated = false;
};

QList<PropertySpec> parseProperties(const QString& list)
{
    // Accepts a name, then an optional "[]", then an optional ("XmlName"), then an optional
    // (AggregateClass), in that order. For example, "Line[] (LineType)" gives name Line, repeated,
    // XML name Line and aggregate LineType.
    static const QRegularExpression re(
        QStringLiteral("^(\\w+)(\\[\\])?(?: \\(\"(\\w+)\"\\))?(?: \\((\\w+)\\))?$"));
    QList<PropertySpec> out;
    // Tokens are split on ", " exactly and then trimmed. A token that does not match throws
    // SoapError, which ends the whole registration.
    for (const QString& token : list.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const auto m = re.match(token.trimmed());
        if (!m.hasMatch())
            throw soap::SoapError(QStringLiteral("UBL table entry not understood: %1").arg(token));
        PropertySpec p;
        p.name = m.captured(1);
        p.repeated = m.capturedLength(2) > 0;
        // Without a quoted XML name, the property name is also the XML name.
        p.xmlName = m.capturedLength(3) > 0 ? m.captured(3) : p.name;
        p.aggregate = m.captured(4);
        out.append(p);
    }
    return out;
}

// Builds aggregate and document classes from table lines. Across all of them, it records the basic
// elements they use, once each and in first-use order, for registerBasicElements.
class UblBuilder
{
public:
    explicit UblBuilder(TypeRegistry& reg) : m_reg(reg) {}

    // A class from a table line. In the credit-note document every
    // aggregate property refers to the global element of the aggregate
    // module; inside the aggregate module it needs no namespace of its own.
    void addClass(const QString& line, const QString& ns, const QString& baseName, bool document,
                  ClassDesc** created = nullptr)
    {
        // A line reads "ClassName: prop, prop". The class name is the text before the first colon,
        // and the property list is the text after it.
        const qsizetype colon = line.indexOf(u':');
        const QString name = line.left(colon).trimmed();
        ClassDesc& c = m_reg.addClass(name, {}, ns, baseName);
        // Only the document class gets UBLExtensions, added ahead of its table properties as a
        // reference into the extension namespace.
        if (document)
            m_reg.addProperty(c, QStringLiteral("UBLExtensions"), QStringLiteral("UBLExtensions"),
                              soap::Optional | soap::Reference, {}, kUblExtensionNamespace);
        for (const PropertySpec& p : parseProperties(line.mid(colon + 1))) {
            // Every property from a table line is optional.
            unsigned flags = soap::Optional;
            QString itemClass;
            QString propNs;
            if (p.aggregate.isEmpty()) {
                // Records the element now; its classes are registered later, in
                // registerBasicElements.
                useBasicElement(p.xmlName);
                itemClass = elementClassName(p.xmlName);
                flags |= soap::Reference;
                propNs = kUblBasicNamespace;
            } else {
                itemClass = p.aggregate;
                // Aggregate properties become references into the aggregate namespace only in the
                // document. Inside the aggregate module they stay plain properties.
                if (document) {
                    flags |= soap::Reference;
                    propNs = kUblAggregateNamespace;
                }
            }
            QString typeName = itemClass;
            if (p.repeated) {
                flags |= soap::Repeated;
                typeName = QStringLiteral("Array_Of_") + itemClass;
                // The array is looked up by type name alone. If several properties share an item
                // class, the first one sets the array's namespace and item element name, and later
                // ones reuse it as it is.
                if (!m_reg.findArray(typeName))
                    m_reg.addArray(typeName, p.aggregate.isEmpty() ? kUblBasicNamespace : kUblAggregateNamespace,
                                   itemClass, p.xmlName);
            }
            m_reg.addProperty(c, p.name, typeName, flags, p.xmlName, propNs);
        }
        // When created is non-null, it receives the class just added.
        if (created)
            *created = &c;
    }

    void registerBasicElements()
    {
        // Registers the elements in the order the table lines first used them.
        for (const QString& e : std::as_const(m_basic))
            registerBasicElement(m_reg, e);
        // Every renamed type class exists, whether or not a property uses its element.
        for (const RenamedTypeClass& r : kRenamedTypeClasses)
            if (!m_reg.findClass(QLatin1String(r.typeClass)))
                m_reg.addClass(QLatin1String(r.typeClass), QLatin1String(r.element) + QStringLiteral("Type"),
                               kUblBasicNamespace, QLatin1String(r.base));
    }

private:
    // m_seen makes the check fast, and m_basic keeps the order of first use.
    void useBasicElement(const QString& element)
    {
        if (!m_seen.contains(element)) {
            m_seen.insert(element);
            m_basic.append(element);
        }
    }

    TypeRegistry& m_reg;
    QSet<QString> m_seen;
    QStringList m_basic;
};

// The extension helper types derive from the unqualified data types, so the CodeType2,
// IdentifierType2 and TextType2 classes must already exist.
void registerExtensionComponents(TypeRegistry& reg)
{
    const QString& ns = kUblExtensionNamespace;
    for (const char* name : {"ExtensionAgencyIDType", "ExtensionAgencyURIType", "ExtensionURIType", "ExtensionVersionIDType"})
        reg.addClass(QLatin1String(name), {}, ns, QStringLiteral("IdentifierType2"));
    for (const char* name : {"ExtensionAgencyNameType", "ExtensionReasonType"})
        reg.addClass(QLatin1String(name), {}, ns, QStringLiteral("TextType2"));
    reg.addClass(QStringLiteral("ExtensionReasonCodeType"), {}, ns, QStringLiteral("CodeType2"));
    reg.addClass(QStringLiteral("ExtensionContent"), {}, ns);
    ClassDesc& ext = reg.addClass(QStringLiteral("UBLExtensionType"), {}, ns);
    reg.addProperty(ext, QStringLiteral("ExtensionContent"), QStringLiteral("ExtensionContent"), soap::Optional);
    reg.addArray(QStringLiteral("ArrayOfUBLExtensionType"), ns, QStringLiteral("UBLExtensionType"),
                 QStringLiteral("UBLExtension"));
    // UBLExtensions is the type that the document's UBLExtensions property names. Both arrays
    // carry UBLExtensionType items written as "UBLExtension".
    reg.addArray(QStringLiteral("UBLExtensions"), ns, QStringLiteral("UBLExtensionType"),
                 QStringLiteral("UBLExtension"));
}

} // namespace

// Returns the data type of the first suffix, in table order, that the element name ends with,
// matched case-sensitively. Otherwise it returns TextType2. For example, "PayableAmount" gives
// AmountType2, "UUID" gives IdentifierType2 through "ID", and "Note" gives TextType2.
QString ublVeriTipi(const QString& elementName)
{
    struct Term
    {
        const char* suffix;
        const char* dataType;
    };
    static const Term terms[] = {
        {"BinaryObject", "BinaryObjectType2"}, {"Indicator", "IndicatorType"}, {"Quantity", "QuantityType2"},
        {"Measure", "MeasureType2"},           {"Numeric", "NumericType2"},     {"Percent", "PercentType"},
        {"Amount", "AmountType2"},             {"Date", "DateType"},            {"Time", "TimeType"},
        {"Code", "CodeType2"},                 {"Name", "NameType"},            {"Rate", "RateType"},
        {"URI", "IdentifierType2"},            {"ID", "IdentifierType2"},
    };
    for (const Term& t : terms)
        if (elementName.endsWith(QLatin1String(t.suffix)))
            return QLatin1String(t.dataType);
    return QStringLiteral("TextType2");
}

// Registers bases ahead of the classes that derive from them. The basic elements come last because
// the builder collects them while reading every aggregate and document line.
void ublTipleriniKaydet(TypeRegistry& reg)
{
    registerCoreComponentTypes(reg);
    registerUnqualifiedDataTypes(reg);
    registerExtensionComponents(reg);

    UblBuilder builder(reg);
    for (const char* line : aggregateTypes())
        builder.addClass(QString::fromLatin1(line), kUblAggregateNamespace, {}, false);
    for (const ElementClass& e : aggregateElements())
        reg.addClass(QLatin1String(e.name), {}, kUblAggregateNamespace, QLatin1String(e.base));
    // Built with document true, so CreditNoteType gets UBLExtensions and references its aggregates
    // in the aggregate namespace.
    builder.addClass(QString::fromLatin1(creditNoteType()), kUblCreditNoteNamespace, {}, true);
    reg.addClass(QStringLiteral("CreditNote"), {}, kUblCreditNoteNamespace, QStringLiteral("CreditNoteType"));
    // Must follow every builder.addClass call; a basic element used by a later line would
    // otherwise never be registered.
    builder.registerBasicElements();
}

} // namespace kf::integrator::ubl
