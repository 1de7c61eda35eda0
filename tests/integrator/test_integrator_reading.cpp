// Reading answers back: round trips of the integrator's invoice and the
// handling of answers that do not match the registration.
#include "IntegratorXml.h"

namespace test_integrator_reading {
using namespace kf::integrator;
using namespace kftest;
using kf::soap::SoapDecimal;
using kf::soap::SoapParseError;

namespace {

// Dereferences what SoapDecimal::parse returns without a check, so every literal handed in here
// must be one the parser accepts; the decimal keeps its text, which is what lets "0.00001" and
// "-1150.63889" be compared as text after reading.
SoapDecimal dec(const char* text)
{
    return *SoapDecimal::parse(QString::fromLatin1(text));
}

// Builds one TaxSubtotal from literals; both the line-level and the invoice-level subtotal lists
// are filled through it, each with its own calculation sequence number.
TaxSubtotal subtotal(TaxType type, const char* base, const char* amount, const char* percent, qint64 sequence)
{
    TaxSubtotal t;
    t.TaxType = type;
    t.TaxableAmount = dec(base);
    t.TaxAmount = dec(amount);
    t.TaxPercent = dec(percent);
    t.CalculationSequenceNo = sequence;
    return t;
}

InvoiceLine line(qint64 no, const char* name, const char* price)
{
    InvoiceLine l;
    l.LineOrderNo = no;
    l.Note = QString();
    l.QuantityType = QuantityType4::Adet;
    l.InvoicedQuantity = dec("1");
    l.AllowanceChargeIndicator = "false";
    l.AllowanceChargeReason = QString();
    l.AllowanceChagreMultiplierFactor = dec("0");
    l.AllowanceChargeAmount = dec("0.00");
    l.ItemName = QString::fromUtf8(name);
    l.SellersItemId = "K-" + QString::number(no);
    l.ItemPrice = dec(price);
    l.ItemCurrency = CurrencyType::TurkishLira;
    l.TaxSubtotals = std::vector<TaxSubtotal>{subtotal(TaxType::KDVGercek, price, "200.12345", "20", 1),
                                              subtotal(TaxType::STOPAJ, price, "50.00001", "5", 2)};
    return l;
}

// Fills the invoice with values a lossy reader would change: an id and a country code beyond 32
// bits, a status below the 32-bit minimum, decimals with five fraction digits, a negative payable
// amount, text with XML markup characters, a 256-byte attachment and date-times with an offset and
// milliseconds.
Invoice fullInvoice()
{
    Invoice inv;
    inv.InvoiceId = 5'000'000'123; // above 2^32
    // -3,000,000,000 lies below -2,147,483,648, so a 32-bit field would wrap it.
    inv.Status = -3'000'000'000LL;
    // The first note needs <, > and & escaped on writing; the second, empty entry checks that an
    // empty list item survives the round trip.
    inv.NoteList = QStringList{QString::fromUtf8("Gümrük müşavirliği <hizmet> & masraf"), QString()};
    inv.Lines = std::vector<InvoiceLine>{line(1, "Müşavirlik ücreti", "1000.55555"), line(2, "Ardiye", "0.00001")};
    inv.TaxSubtotals = std::vector<TaxSubtotal>{subtotal(TaxType::KDVGercek, "1000.55556", "200.11111", "20", 1),
                                                subtotal(TaxType::STOPAJ, "1000.55556", "50.02778", "5", 2)};
    DespatchNote note;
    note.DespatchNumber = "IRS-1";
    note.DespatchDate = QDateTime(QDate(2024, 5, 6), QTime(0, 0), Qt::UTC);
    inv.DespatchNotes = std::vector<DespatchNote>{note};
    Document attachment;
    QByteArray bytes;
    // Counts down from 255 to 0 so the attachment holds every byte value once, zero and the high
    // bytes included, and the base64 path must carry all of them.
    for (int i = 255; i >= 0; --i)
        bytes.append(char(i));
    attachment.Data = bytes;
    attachment.Name_ = "beyanname";
    attachment.Extention = "pdf";
    inv.Attachments = std::vector<Document>{attachment};
    inv.CopyIndicator = false;
    // The only date-time with a non-UTC offset (+3 hours), so the round trip is also compared on
    // an offset value.
    inv.IssueDate = QDateTime(QDate(2024, 5, 7), QTime(0, 0), Qt::OffsetFromUTC, 3 * 3600);
    inv.IssueTime = QDateTime(QDate(2024, 5, 7), QTime(14, 30, 15, 250), Qt::UTC);
    inv.InvoiceType = InvoiceType::ISTISNA;
    inv.Profile = Profile::KAMU;
    inv.DocumentCurrency = CurrencyType::Euro;
    inv.PricingExchangeRate = dec("35.12345");
    inv.TotalTaxAmount = dec("200.11111");
    inv.PenaltyAmount = dec("0");
    inv.TotalPayableAmount = dec("-1150.63889");
    // edit() yields a writable Party inside the reference property and makes it specified;
    // SupplierParty, never touched, is expected to read back unspecified.
    Party& customer = inv.CustomerParty.edit();
    customer.IsPerson = true;
    customer.TaxOrIdNo = "12345678901";
    customer.PersonName = QString::fromUtf8("Ayşe");
    customer.PersonSurname = QString::fromUtf8("Yılmaz");
    // BuildingName is set to empty while BuildingNo is left unset; the test reads them back to
    // confirm the two cases stay apart.
    customer.BuildingName = QString();
    customer.ExtraIdentities = std::vector<ExtraIdentity>{{"C-9", ExtraIdentityType::MUSTERINO}};
    // The agent party sits two reference levels deep, inside the customer party.
    customer.AgentParty.edit().CompanyName = "Vekil";
    BuyerParty& buyer = inv.BuyerParty.edit();
    buyer.CreateDate = QDateTime(QDate(2024, 5, 7), QTime(9, 0), Qt::UTC);
    buyer.CompanyName = "Kamu Kurumu";
    buyer.Country = 9'999'999'999LL;
    PaymentMeans2& means = inv.PaymentMeans.edit();
    means.PaymentMeansCode = "42";
    means.FinancialAccount = "TR000000000000000000000000";
    means.FinancialAccountCurrency = CurrencyType::USDollar;
    inv.PostboxAlias = "urn:mail:defaultpk";
    inv.EnvelopeDate = QDateTime(QDate(2024, 5, 7), QTime(10, 0), Qt::UTC);
    return inv;
}

} // namespace

TEST(IntegratorReading, FullInvoiceReadsBackEqual)
{
    const Invoice inv = fullInvoice();
    // Guards the fixture itself: if the attachment were not the full 256 bytes, the round trip
    // below would prove less than it claims.
    ASSERT_EQ(inv.Attachments->front().Data->size(), 256);
    const QString text = writtenText(inv);
    const Invoice back = readBack<Invoice>(text);
    // Compares whole objects first; the checks after it name single fields so that a failure
    // points at the value that was spoiled.
    EXPECT_EQ(back, inv);
    // Values that a double or a 32-bit field would have spoilt, checked by their text.
    EXPECT_EQ(back.Lines->at(1).ItemPrice->text(), u"0.00001");
    EXPECT_EQ(back.TotalPayableAmount->text(), u"-1150.63889");
    EXPECT_EQ(back.InvoiceId, 5'000'000'123);
    EXPECT_EQ(back.BuyerParty->Country, 9'999'999'999LL);
    // Converts to UTC before taking the time, so the check holds whatever offset the reader
    // attaches.
    EXPECT_EQ(back.IssueTime->toUTC().time(), QTime(14, 30, 15, 250));
    // Present-but-empty and absent must stay distinct after reading.
    EXPECT_TRUE(back.CustomerParty->BuildingName.has_value());
    EXPECT_FALSE(back.CustomerParty->BuildingNo.has_value());
    EXPECT_FALSE(back.SupplierParty.specified());
    EXPECT_EQ(back.CustomerParty->AgentParty->CompanyName, u"Vekil");
}

TEST(IntegratorReading, OtherServiceClassesReadBackEqual)
{
    DespatchInvoiceListReturnType list;
    list.StatusCode = 1;
    list.ServiceResult = ServiceResult::SUCCESFULL;
    DespatchInvoice d;
    // 2^40, well beyond 32 bits.
    d.DespatchInvoiceId = 1LL << 40;
    d.DespatchType = InvoiceType::SEVK;
    d.IssueDate = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
    d.TotalAmount = dec("12.30");
    // A default line with only its quantity type set, so mostly default values pass through.
    d.Lines = std::vector<DespatchLine>{DespatchLine{}};
    d.Lines->front().QuantityType = QuantityType4::KG;
    d.DespatchDrivers = std::vector<DespatchDriver>{{"Ali", "Veli", "1"}};
    d.TrailerPlates = QStringList{"34 ABC 12", "06 XY 1"};
    d.DispatchDeliveryParty.edit().City = "Mersin";
    // The second, default-constructed entry checks that an item with nothing set still reads back
    // equal.
    list.DespatchInvoice = std::vector<DespatchInvoice>{d, DespatchInvoice{}};
    EXPECT_EQ(readBack<DespatchInvoiceListReturnType>(writtenText(list)), list);

    pdfHtmlReturnType pdf;
    // The explicit length of 10 keeps the embedded NUL and the 0x01 byte after the eight visible
    // characters; the constructor without a length would stop at the NUL.
    pdf.PdfByte = QByteArray("%PDF-1.4\0\x01", 10);
    // An empty byte array must also read back equal.
    pdf.HtmlByte = QByteArray();
    EXPECT_EQ(readBack<pdfHtmlReturnType>(writtenText(pdf)), pdf);
}

TEST(IntegratorReading, UnknownElementsAreSkipped)
{
    // t:Extra is an unknown element whose nested InvoiceId and UUID must not be taken; o:InvoiceId
    // has the right local name in another namespace and must be ignored, so only the value 5
    // counts; the Comment inside the Lines wrapper is not an item and is passed over.
    const QString xml = QStringLiteral(
        "<r xmlns:t='http://tempuri.org/' xmlns:o='urn:other'>"
        "<t:Extra><t:InvoiceId>99</t:InvoiceId><deep><t:UUID>x</t:UUID></deep></t:Extra>"
        "<o:InvoiceId>98</o:InvoiceId>"
        "<t:InvoiceId>5</t:InvoiceId>"
        "<t:Lines><t:Comment>not a line</t:Comment><t:InvoiceLine><t:LineOrderNo>2</t:LineOrderNo></t:InvoiceLine></t:Lines>"
        "<t:UUID>abc</t:UUID>"
        "</r>");
    const Invoice inv = readBack<Invoice>(xml);
    EXPECT_EQ(inv.InvoiceId, 5);
    EXPECT_EQ(inv.UUID, u"abc");
    ASSERT_TRUE(inv.Lines.has_value());
    ASSERT_EQ(inv.Lines->size(), 1u) << "a child of the wrapper other than its item element is skipped";
    EXPECT_EQ(inv.Lines->front().LineOrderNo, 2);
}

TEST(IntegratorReading, NilAndMissingElements)
{
    const QString xml = QStringLiteral(
        "<r xmlns:t='http://tempuri.org/' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>"
        "<t:TotalTaxAmount xsi:nil='true'/><t:IssueTime xsi:nil='true'/><t:CustomerParty xsi:nil='true'/><t:UUID/></r>");
    const Invoice inv = readBack<Invoice>(xml);
    // A decimal or date-time may hold no object: nil stays told apart from zero.
    EXPECT_FALSE(inv.TotalTaxAmount.has_value());
    EXPECT_FALSE(inv.IssueTime.has_value());
    // A nil reference property reads as specified yet holding no object.
    EXPECT_TRUE(inv.CustomerParty.specified());
    EXPECT_FALSE(inv.CustomerParty.hasValue());
    // An empty element yields an empty string, not an unset value.
    EXPECT_EQ(inv.UUID, QString(""));
    EXPECT_FALSE(inv.XMLContent.has_value());
    // A number missing from the document keeps its default of 0.
    EXPECT_EQ(inv.InvoiceId, 0);

    // A service that keeps to its description reads nil on a required
    // decimal as an error; so does the stand-in.
    kf::soap::ReadOptions strict;
    // With nilOnlyWhereNillable set, nil is refused on a type that does not allow it;
    // TotalTaxAmount is the first nil in the document, so it is the element the error is expected
    // to name.
    strict.nilOnlyWhereNillable = true;
    try {
        kf::soap::readDocument(xml, reg().require("Invoice"), strict);
        ADD_FAILURE();
    } catch (const SoapParseError& e) {
        EXPECT_EQ(e.element(), u"TotalTaxAmount");
    }
}

// Nil where the value cannot be absent would read as 0, false or the first
// member: a status of 0 ("draft") that nobody sent.
TEST(IntegratorReading, NilOnARequiredNumberBooleanOrMemberIsRefused)
{
    // Each case pairs a document body with the element the error must name.
    const struct
    {
        const char* body;
        const char* element;
    } cases[] = {
        {"<t:Status xsi:nil='true'/>", "Status"},
        {"<t:InvoiceId xsi:nil='1'/>", "InvoiceId"},
        {"<t:CopyIndicator xsi:nil='true'/>", "CopyIndicator"},
        {"<t:Profile xsi:nil='true'/>", "Profile"},
        {"<t:Lines><t:InvoiceLine><t:LineOrderNo xsi:nil='true'/></t:InvoiceLine></t:Lines>", "LineOrderNo"},
    };
    // Every body is wrapped in the same root that declares the service and xsi prefixes.
    for (const auto& c : cases) {
        const QString xml = QStringLiteral("<r xmlns:t='http://tempuri.org/' "
                                           "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>%1</r>")
                                .arg(QString::fromUtf8(c.body));
        try {
            readBack<Invoice>(xml);
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const SoapParseError& e) {
            // For the nested LineOrderNo the error names the inner element, not the Lines wrapper.
            EXPECT_EQ(e.element(), QLatin1String(c.element)) << c.body;
            // The message must quote the element name in double quotes.
            EXPECT_TRUE(e.message().contains(QStringLiteral("\"%1\"").arg(QLatin1String(c.element))))
                << e.message().toStdString();
        }
    }
    // Nillable ones may be nil: BuyerParty's Party is a 64-bit integer.
    EXPECT_NO_THROW(readBack<BuyerParty>(QStringLiteral(
        "<r xmlns:t='http://tempuri.org/' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>"
        "<t:Party xsi:nil='true'/></r>")));
}

TEST(IntegratorReading, MalformedValuesNameTheirElement)
{
    // Each body is malformed in a different way, and every case must be reported as BadValue
    // naming the element that held it.
    const struct
    {
        const char* body;
        const char* element;
    } cases[] = {
        {"<t:InvoiceId>12x</t:InvoiceId>", "InvoiceId"},
        {"<t:InvoiceId>92233720368547758070</t:InvoiceId>", "InvoiceId"},
        {"<t:CopyIndicator>yes</t:CopyIndicator>", "CopyIndicator"},
        {"<t:IssueDate>2024-13-01T00:00:00</t:IssueDate>", "IssueDate"},
        {"<t:IssueDate>07.05.2024</t:IssueDate>", "IssueDate"},
        {"<t:TotalTaxAmount>1e3</t:TotalTaxAmount>", "TotalTaxAmount"},
        {"<t:TotalTaxAmount>1.234,5</t:TotalTaxAmount>", "TotalTaxAmount"},
        {"<t:InvoiceType>SATIŞ</t:InvoiceType>", "InvoiceType"},
        {"<t:Profile></t:Profile>", "Profile"},
        {"<t:Lines><t:InvoiceLine><t:QuantityType>set</t:QuantityType></t:InvoiceLine></t:Lines>", "QuantityType"},
        {"<t:Attachments><t:Document><t:Data>!!!!</t:Data></t:Document></t:Attachments>", "Data"},
    };
    for (const auto& c : cases) {
        // These documents declare no xsi prefix, since none uses nil.
        const QString xml = QStringLiteral("<r xmlns:t='http://tempuri.org/'>%1</r>").arg(QString::fromUtf8(c.body));
        try {
            readBack<Invoice>(xml);
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const SoapParseError& e) {
            EXPECT_EQ(e.element(), QLatin1String(c.element)) << c.body;
            EXPECT_EQ(e.kind(), SoapParseError::Kind::BadValue) << c.body;
            EXPECT_TRUE(e.message().contains(QLatin1String(c.element))) << e.message().toStdString();
        }
    }
}

TEST(IntegratorReading, XmlThatIsNotWellFormedIsAParseError)
{
    // Covers an unclosed element, a root never closed, an undeclared prefix, empty input, plain
    // text, a document type declaration and an undeclared entity reference; each must come back as
    // NotWellFormed, not as a value error.
    for (const char* xml : {"<r xmlns:t='http://tempuri.org/'><t:InvoiceId>5</r>",
                            "<r xmlns:t='http://tempuri.org/'><t:InvoiceId>5</t:InvoiceId>",
                            "<r><u:InvoiceId>5</u:InvoiceId></r>", "", "not xml",
                            // SOAP has no document type declarations, harmless or not.
                            "<!DOCTYPE r><r xmlns:t='http://tempuri.org/'><t:InvoiceId>5</t:InvoiceId></r>",
                            // The parser's own text would quote the entity's name.
                            "<r xmlns:t='http://tempuri.org/'>\n<t:UUID>Gizli&Parola9;</t:UUID></r>"}) {
        try {
            readBack<Invoice>(QString::fromLatin1(xml));
            ADD_FAILURE() << "accepted: " << xml;
        } catch (const SoapParseError& e) {
            EXPECT_EQ(e.kind(), SoapParseError::Kind::NotWellFormed) << xml;
            // Each message must contain the text satır and must not repeat the entity name from
            // the input.
            EXPECT_TRUE(e.message().contains(QStringLiteral("satır"))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("Parola9"))) << e.message().toStdString();
            // The DOCTYPE case must also say what was refused.
            if (QByteArray(xml).startsWith("<!DOCTYPE")) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("DOCTYPE"))) << e.message().toStdString();
            }
        }
    }
}

TEST(IntegratorReading, OperationResultsOfPlainTypes)
{
    // readDocument with an explicit type name and, for arrays, the item element name; without
    // itemName a plain type is read from the root's text.
    const auto read = [](const QString& xml, const QString& type, const QString& itemName = {}) {
        kf::soap::ReadOptions options;
        options.itemName = itemName;
        return kf::soap::readDocument(xml, reg().require(type), options);
    };
    // The x element is not the item name and is skipped; the empty string element reads as an
    // empty entry, giving two items.
    EXPECT_EQ(kf::soap::fromValue<QStringList>(
                  read("<EtiketGetirResult><string>urn:a</string><x>skip</x><string/></EtiketGetirResult>",
                       "ArrayOfString", "string")),
              (QStringList{"urn:a", ""}));
    // Surrounding whitespace is tolerated for a long, and 4294967296 is 2^32, one past the 32-bit
    // unsigned range.
    EXPECT_EQ(kf::soap::fromValue<qint64>(read("<R> 4294967296 </R>", "long")), 4294967296LL);
    EXPECT_EQ(kf::soap::fromValue<QByteArray>(read("<R>JVBERg==</R>", "base64Binary")), QByteArray("%PDF"));
    // The same number read as an int overflows and must throw.
    EXPECT_THROW(read("<R>4294967296</R>", "int"), SoapParseError);
}

} // namespace test_integrator_reading
