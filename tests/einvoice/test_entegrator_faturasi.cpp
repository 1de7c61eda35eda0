// The integrator's invoice object built from the invoice row: its header
// rules, parties, payment details, totals by layout, despatch note and
// attachments, and the request that carries it to the stand-in integrator.
#include "FaturaFixture.h"
#include "IntegratorXml.h"
#include "XmlBindTest.h"

#include <QDir>
#include <QDirIterator>
#include <QNetworkProxy>
#include <functional>

#include "einvoice/object/EntegratorFaturasi.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "standin/IntegratorStandin.h"
#include "platform/ProgramPaths.h"

namespace test_entegrator_faturasi {
using namespace kf::integrator;
using namespace kftest;
using kf::einvoice::EntegratorFaturaAyarlari;
using kf::einvoice::EntegratorFaturasiOlustur;

namespace {

QString d(const kf::soap::Dec& v)
{
    return v ? v->text() : QStringLiteral("nil");
}

QString s(const std::optional<QString>& v)
{
    return v ? *v : QStringLiteral("<yok>");
}

class EntegratorFaturasi : public FaturaFixture {
protected:
    // Opens the fixture's invoice row through faturaAc, with degisiklikler overriding its columns
    // and kayitli passed along as given, then builds the integrator object from that dataset with
    // the fixed settings below.
    Invoice olustur(const QVariantMap& degisiklikler = {}, const QVariantMap& kayitli = {})
    {
        kf::Dataset& ds = faturaAc(degisiklikler, kayitli);
        return EntegratorFaturasiOlustur(ds, ayarlar());
    }

    static EntegratorFaturaAyarlari ayarlar()
    {
        // The clock is fixed, so EnvelopeDate is predictable. The first XSLT name is the one
        // e-Fatura rows receive; the second is the one rows with EFATURATYPE 2 (e-Arşiv) receive.
        return {sabitSaat(), QStringLiteral("KELVO_EFATURA.xslt"), QStringLiteral("KELVO_EARSIV.xslt")};
    }
};

} // namespace

// Each case changes a few columns of the default row and checks the whole header, so a rule that
// leaks into a neighbouring field shows up as a failure in another case.
TEST_F(EntegratorFaturasi, KindScenarioAndExemptionDecideTheHeader)
{
    // One expected header per case; "<yok>" in a text field means the optional is absent, which is
    // distinct from a present empty string.
    struct Durum {
        const char* ad;
        QVariantMap degisiklik;
        InvoiceType tip;
        const char* istisnaKodu;  // "<yok>" when not sent
        const char* istisnaSebebi;
        Profile profil;
        const char* etiket;       // PostboxAlias
        const char* ePosta;       // CustomerParty.Email
        const char* xslt;
        const char* teslim;       // DeliveryType
        const char* gonderim;     // SendMethod
        bool kamuAlicisi;
    };
    // Highlights of the table. FTKDV 0 with no operation type turns a sale into ISTISNA with code
    // 351. Operation type 3 sends its own code, and code 999 gets an empty reason rather than
    // none. Type 2 gives InvoiceType None. EFATURATEMELTICARI 1, 2 and 7 give TICARIFATURA, KAMU
    // and None. On e-Fatura rows EARSIVEPOSTA feeds PostboxAlias, while on e-Arşiv rows it feeds
    // the customer's Email and the alias is empty.
    const Durum durumlar[] = {
        {"e-Fatura sale", {}, InvoiceType::SATIS, "<yok>", "<yok>", Profile::TEMELFATURA,
         "urn:mail:defaultpk@ozgur.com.tr", "<yok>", "KELVO_EFATURA.xslt", "<yok>", "<yok>", false},
        {"sale without VAT", {{"FTKDV", 0}}, InvoiceType::ISTISNA, "351", "İstisna Olmayan Diğer",
         Profile::TEMELFATURA, "urn:mail:defaultpk@ozgur.com.tr", "<yok>", "KELVO_EFATURA.xslt", "<yok>", "<yok>", false},
        {"exemption with its name", {{"EFFATURAISLEMTIPI", 3}, {"EFKDVISTISNAKODU", "301"}}, InvoiceType::ISTISNA,
         "301", "11/1-a Mal ihracatı", Profile::TEMELFATURA, "urn:mail:defaultpk@ozgur.com.tr", "<yok>",
         "KELVO_EFATURA.xslt", "<yok>", "<yok>", false},
        {"exemption not in the table", {{"EFFATURAISLEMTIPI", 3}, {"EFKDVISTISNAKODU", "999"}}, InvoiceType::ISTISNA,
         "999", "", Profile::TEMELFATURA, "urn:mail:defaultpk@ozgur.com.tr", "<yok>", "KELVO_EFATURA.xslt", "<yok>",
         "<yok>", false},
        {"exemption without VAT keeps its code", {{"EFFATURAISLEMTIPI", 3}, {"EFKDVISTISNAKODU", "301"}, {"FTKDV", 0}},
         InvoiceType::ISTISNA, "301", "11/1-a Mal ihracatı", Profile::TEMELFATURA, "urn:mail:defaultpk@ozgur.com.tr",
         "<yok>", "KELVO_EFATURA.xslt", "<yok>", "<yok>", false},
        {"another operation type", {{"EFFATURAISLEMTIPI", 2}, {"FTKDV", 0}}, InvoiceType::None, "<yok>", "<yok>",
         Profile::TEMELFATURA, "urn:mail:defaultpk@ozgur.com.tr", "<yok>", "KELVO_EFATURA.xslt", "<yok>", "<yok>", false},
        {"commercial", {{"EFATURATEMELTICARI", 1}}, InvoiceType::SATIS, "<yok>", "<yok>", Profile::TICARIFATURA,
         "urn:mail:defaultpk@ozgur.com.tr", "<yok>", "KELVO_EFATURA.xslt", "<yok>", "<yok>", false},
        {"public body", {{"EFATURATEMELTICARI", 2}}, InvoiceType::SATIS, "<yok>", "<yok>", Profile::KAMU,
         "urn:mail:defaultpk@ozgur.com.tr", "<yok>", "KELVO_EFATURA.xslt", "<yok>", "<yok>", true},
        {"unknown scenario", {{"EFATURATEMELTICARI", 7}}, InvoiceType::SATIS, "<yok>", "<yok>", Profile::None,
         "urn:mail:defaultpk@ozgur.com.tr", "<yok>", "KELVO_EFATURA.xslt", "<yok>", "<yok>", false},
        {"e-Fatura without alias", {{"EARSIVEPOSTA", ""}}, InvoiceType::SATIS, "<yok>", "<yok>", Profile::TEMELFATURA,
         "", "<yok>", "KELVO_EFATURA.xslt", "<yok>", "<yok>", false},
        {"e-Arşiv on paper", {{"EFATURATYPE", 2}, {"EARSIVEPOSTA", "a@ozgur.com.tr;b@ozgur.com.tr"}},
         InvoiceType::SATIS, "<yok>", "<yok>", Profile::EARSIVFATURA, "", "a@ozgur.com.tr;b@ozgur.com.tr",
         "KELVO_EARSIV.xslt", "A", "KAGIT", false},
        {"e-Arşiv by e-mail", {{"EFATURATYPE", 2}, {"EARSIVELEKTRONIK", true}, {"EARSIVEPOSTA", "a@ozgur.com.tr"}},
         InvoiceType::SATIS, "<yok>", "<yok>", Profile::EARSIVFATURA, "", "a@ozgur.com.tr", "KELVO_EARSIV.xslt", "A",
         "ELEKTRONIK", false},
        {"e-Arşiv of scenario 2", {{"EFATURATYPE", 2}, {"EFATURATEMELTICARI", 2}, {"EARSIVEPOSTA", "a@ozgur.com.tr"}},
         InvoiceType::SATIS, "<yok>", "<yok>", Profile::EARSIVFATURA, "", "a@ozgur.com.tr", "KELVO_EARSIV.xslt", "A",
         "KAGIT", true},
        {"paper", {{"EFATURATYPE", 0}, {"EFATURATEMELTICARI", 2}}, InvoiceType::SATIS, "<yok>", "<yok>", Profile::None,
         "", "<yok>", "KELVO_EFATURA.xslt", "<yok>", "<yok>", false},
    };
    // SCOPED_TRACE prefixes every failure with the case name, because all cases run inside one
    // test.
    for (const Durum& x : durumlar) {
        SCOPED_TRACE(x.ad);
        const Invoice f = olustur(x.degisiklik);
        EXPECT_EQ(f.InvoiceType, x.tip);
        EXPECT_EQ(s(f.ExemptionReasonCode), QString::fromUtf8(x.istisnaKodu));
        EXPECT_EQ(s(f.ExemptionReason), QString::fromUtf8(x.istisnaSebebi));
        EXPECT_EQ(f.Profile, x.profil);
        EXPECT_EQ(s(f.PostboxAlias), QString::fromUtf8(x.etiket));
        EXPECT_EQ(s(f.CustomerParty->Email), QString::fromUtf8(x.ePosta));
        EXPECT_EQ(s(f.XSLTName), QString::fromUtf8(x.xslt));
        EXPECT_EQ(s(f.DeliveryType), QString::fromUtf8(x.teslim));
        EXPECT_EQ(s(f.SendMethod), QString::fromUtf8(x.gonderim));
        // A buyer party appears only for scenario 2 rows that go out electronically, on e-Fatura
        // or e-Arşiv; the paper row with scenario 2 has none.
        EXPECT_EQ(f.BuyerParty.hasValue(), x.kamuAlicisi);
        EXPECT_FALSE(f.CopyIndicator);
        // Whatever the case, the builder leaves UUID unset, so a set UUID here is a failure.
        EXPECT_FALSE(f.UUID) << "the UUID comes from the integrator";
        // The reference is the fixture row's invoice number and does not depend on kind, scenario
        // or exemption.
        EXPECT_EQ(s(f.InvoiceReference), u"KLV2024000000042"_qs);
    }
}

// With scenario 2 the buyer is read from the EFAK columns, not from the customer or the address
// book.
TEST_F(EntegratorFaturasi, PublicBuyerComesFromItsOwnFields)
{
    const Invoice f = olustur({{"EFATURATEMELTICARI", 2}, {"EFAKSIRKETADI", "GÜMRÜK VE TİCARET BAKANLIĞI"},
                               {"EFAKSEHIR", "ANKARA"}, {"EFAKVERGINO", "1111111111"}, {"EFAKULKEKODU", "052"}});
    ASSERT_TRUE(f.BuyerParty);
    EXPECT_EQ(s(f.BuyerParty->CompanyName), u"GÜMRÜK VE TİCARET BAKANLIĞI"_qs);
    EXPECT_EQ(s(f.BuyerParty->GlobalCityName), u"ANKARA"_qs);
    EXPECT_EQ(s(f.BuyerParty->TaxRecordCode), u"1111111111"_qs);
    // The stored country code "052" becomes the number 792, while a code the builder does not map,
    // such as "999", becomes 0 rather than an error.
    EXPECT_EQ(f.BuyerParty->Country, 792);
    // CreateDate is the invoice's date at midnight in the Istanbul zone, so the row's time of day
    // is dropped.
    EXPECT_EQ(f.BuyerParty->CreateDate, QDateTime(QDate(2024, 3, 5), QTime(0, 0), istanbul()));

    EXPECT_EQ(olustur({{"EFATURATEMELTICARI", 2}, {"EFAKULKEKODU", "999"}}).BuyerParty->Country, 0);
}

// Each date is checked as written text, so both the value and the zone offset that goes on the
// wire are covered.
TEST_F(EntegratorFaturasi, DatesGoOutInTurkishTimeAndTheEnvelopeDateIsTheClocks)
{
    const Invoice f = olustur();
    const QDomElement xml = written(f);
    // The date field keeps only the day, at midnight, with the Istanbul offset.
    EXPECT_EQ(child(xml, "IssueDate").text(), u"2024-03-05T00:00:00+03:00"_qs);
    // The time of day travels on the fixed base date 1899-12-30, still carrying the offset.
    EXPECT_EQ(child(xml, "IssueTime").text(), u"1899-12-30T14:05:09+03:00"_qs);
    // EnvelopeDate is the fixed clock from ayarlar(), not the invoice date.
    EXPECT_EQ(child(xml, "EnvelopeDate").text(), u"2024-03-05T15:30:00+03:00"_qs);

    // Before 2016 Turkey kept winter time.
    const Invoice kis = olustur({{"FTFATURATARIHI", QDateTime(QDate(2015, 1, 10), QTime(9, 0))}});
    // Here the offset is +02:00 although the written date is 1899-12-30, so the offset is taken
    // for the invoice's real date and not for the base date.
    EXPECT_EQ(child(written(kis), "IssueTime").text(), u"1899-12-30T09:00:00+02:00"_qs);
}

TEST_F(EntegratorFaturasi, CurrencyAndTheDaysSellingRate)
{
    // Only the SATIS (selling) columns should be read; the ALIS values differ from them so that a
    // wrong column choice would show.
    ekle("KURLAR", {{"KURTARIHI", QDateTime(QDate(2024, 3, 5), QTime(0, 0))}, {"ALIS01", "31.9000"},
                    {"SATIS01", "32.1234"}, {"ALIS12", "34.5"}, {"SATIS12", "34.75"}});
    struct Durum {
        QVariantMap degisiklik;
        CurrencyType doviz;
        const char* kur;
    } const durumlar[] = {
        {{{"FTLIRATURU", 0}}, CurrencyType::None, "nil"},
        {{{"FTLIRATURU", 1}}, CurrencyType::TurkishLira, "nil"},
        {{{"FTLIRATURU", 2}}, CurrencyType::USDollar, "32.1234"},
        {{{"FTLIRATURU", 3}}, CurrencyType::Euro, "34.75"},
        {{{"FTLIRATURU", 2}, {"FTFATURATARIHI", QDateTime(QDate(2024, 3, 6), QTime(9, 0))}}, CurrencyType::USDollar,
         "nil"},
    };
    // Cases: FTLIRATURU 0 gives no currency, and 1 gives lira without a rate. 2 and 3 take SATIS01
    // and SATIS12 of the invoice's day. A day with no KURLAR row leaves the rate nil instead of
    // borrowing another day's rate.
    for (const auto& x : durumlar) {
        // The trace shows only FTLIRATURU, so the last two cases both print 2.
        SCOPED_TRACE(::testing::PrintToString(x.degisiklik.value("FTLIRATURU").toInt()));
        const Invoice f = olustur(x.degisiklik);
        EXPECT_EQ(f.DocumentCurrency, x.doviz);
        // The rate text matches the stored text digit for digit ("32.1234" keeps four places,
        // "34.75" keeps two).
        EXPECT_EQ(d(f.PricingExchangeRate), QLatin1String(x.kur));
    }
}

TEST_F(EntegratorFaturasi, CustomerFromTheRowAndTheAddressBook)
{
    // FTADRESID links the row to the address-book entry kAliciAdresi, and the FTGERCEKKISI columns
    // mark the customer as a person with a given name and surname.
    const Invoice bagli = olustur({{"FTADRESID", kAliciAdresi}, {"FTGERCEKKISI", true},
                                   {"FTGERCEKKISIADI", "AYŞE"}, {"FTGERCEKKISISOYADI", "ÇELİK"}});
    const Party& p = *bagli.CustomerParty;
    EXPECT_EQ(s(p.CompanyName), u"ÖZGÜR DIŞ TİCARET A.Ş."_qs);
    EXPECT_EQ(s(p.City), u"İSTANBUL"_qs);
    EXPECT_EQ(s(p.CitySubDivision), u"ŞİŞLİ"_qs);
    EXPECT_EQ(s(p.Country), u"TÜRKİYE"_qs);
    EXPECT_EQ(s(p.Street), u"Büyükdere Cad. No:1"_qs);
    EXPECT_EQ(s(p.ZipCode), u"34394"_qs);
    EXPECT_EQ(s(p.TaxOrIdNo), u"1234567890"_qs);
    EXPECT_EQ(s(p.TaxOffice), u"ZİNCİRLİKUYU"_qs);
    // The building fields are present but empty; s() would give "<yok>" if they were absent.
    EXPECT_EQ(s(p.BuildingName), QString());
    EXPECT_EQ(s(p.BuildingNo), QString());
    EXPECT_TRUE(p.IsPerson);
    EXPECT_EQ(s(p.PersonName), u"AYŞE"_qs);
    EXPECT_EQ(s(p.PersonSurname), u"ÇELİK"_qs);
    EXPECT_EQ(s(p.PhoneNumber), u"0212 555 00 00"_qs);
    EXPECT_EQ(s(p.FaxNumber), u"0212 555 00 01"_qs);
    // The linked entry yields exactly one extra identity, a MUSTERINO.
    ASSERT_TRUE(p.ExtraIdentities && p.ExtraIdentities->size() == 1);
    EXPECT_EQ(p.ExtraIdentities->front().Type_, ExtraIdentityType::MUSTERINO);
    EXPECT_EQ(s(p.ExtraIdentities->front().Value), u"120.01.042"_qs);

    // Not linked: nothing of the address book, not even a firm read earlier.
    const Invoice bagsiz = olustur();
    const Party& q = *bagsiz.CustomerParty;
    // Each person and contact field is absent, not empty, and ExtraIdentities is absent rather
    // than an empty list.
    EXPECT_FALSE(q.IsPerson);
    EXPECT_FALSE(q.PersonName);
    EXPECT_FALSE(q.PhoneNumber);
    EXPECT_FALSE(q.FaxNumber);
    EXPECT_FALSE(q.ExtraIdentities);
}

TEST_F(EntegratorFaturasi, PaymentDetailsOnlyWithAnAccount)
{
    // An IBAN of blanks and a tab counts as no account, so PaymentMeans is not specified at all.
    const Invoice yok = olustur({{"EFIBAN", " \t "}});
    EXPECT_FALSE(yok.PaymentMeans.specified());

    // Every row fills all the payment columns; only the payment code and the account currency
    // change.
    struct Durum {
        const char* kod;
        int doviz;
        CurrencyType hesapDovizi;
        const char* kanal;
        const char* not_;
    } const durumlar[] = {
        {"30", 1, CurrencyType::TurkishLira, "<yok>", "<yok>"},
        {"1", 2, CurrencyType::USDollar, "İYZİCO", "<yok>"},
        {"97", 3, CurrencyType::Euro, "<yok>", "Çek ile ödenecektir"},
        {"48", 0, CurrencyType::TurkishLira, "<yok>", "<yok>"},
    };
    for (const auto& x : durumlar) {
        SCOPED_TRACE(x.kod);
        const Invoice f = olustur({{"EFIBAN", "TR12 0006 4000 0011 2345 6789 01"}, {"EFHESAPDOVIZ", x.doviz},
                                   {"EFODEMENOT", "30 gün vadeli"}, {"EFODEMESEKLIKODU", x.kod},
                                   {"EFODEMEARACISIADI", "İYZİCO"}, {"EFODEMESEKLIDIGERACIKLAMA", "Çek ile ödenecektir"}});
        ASSERT_TRUE(f.PaymentMeans);
        // The IBAN goes out with its spaces removed.
        EXPECT_EQ(s(f.PaymentMeans->FinancialAccount), u"TR120006400000112345678901"_qs);
        // EFHESAPDOVIZ 1, 2 and 3 map to lira, dollar and euro, and 0 also gives lira, unlike
        // FTLIRATURU 0 on the header, which gives no currency.
        EXPECT_EQ(f.PaymentMeans->FinancialAccountCurrency, x.hesapDovizi);
        EXPECT_EQ(s(f.PaymentMeans->FinancialAccountNote), u"30 gün vadeli"_qs);
        EXPECT_EQ(s(f.PaymentMeans->PaymentMeansCode), QLatin1String(x.kod));
        // The channel is kept only with code "1", and the free note only with code "97"; with
        // other codes both are absent even though their columns are filled.
        EXPECT_EQ(s(f.PaymentMeans->PaymentChannelCode), QString::fromUtf8(x.kanal));
        EXPECT_EQ(s(f.PaymentMeans->Note), QString::fromUtf8(x.not_));
    }
}

TEST_F(EntegratorFaturasi, TotalsAndSubtotalsByLayout)
{
    // Expected totals for one layout (FTFATURATIPKODU) and one withholding rate (FTMSFORAN).
    struct Durum {
        int tur;
        const char* msfOran;
        const char* satirToplami;  // TotalLineExtensionAmount
        const char* vergiHaric;    // TotalTaxExlusiveAmount
        const char* vergi;         // TotalTaxAmount
        const char* vergiDahil;    // TotalTaxInclusiveAmount
        QStringList altToplamlar;  // type, base, tax, rate, sequence
    } const durumlar[] = {
        {0, "0", "1000.00", "900.00", "200.00", "1080.00", {"KDVGercek 1000.00 200.00 20 0"}},
        {1, "0", "1000.00", "900.00", "200.00", "1100.00", {"KDVGercek 1000.00 200.00 20 0"}},
        {2, "0", "1100.00", "1000.00", "200.00", "1080.00", {"KDVGercek 1100.00 200.00 20 0"}},
        {3, "0", "1100.00", "1000.00", "200.00", "1080.00", {"KDVGercek 1100.00 200.00 20 0"}},
        {4, "20", "1100.00", "1000.00", "200.00", "1080.00", {"KDVGercek 1100.00 200.00 20 0"}},
        {5, "0", "1000.00", "900.00", "200.00", "1100.00", {"KDVGercek 1000.00 200.00 20 0"}},
        {5, "20", "1000.00", "900.00", "240.00", "1100.00",
         {"KDVGercek 1000.00 200.00 20 0", "STOPAJ 1000.00 40.00 20 0"}},
        {6, "20", "1000.00", "900.00", "200.00", "1080.00", {"KDVGercek 1000.00 200.00 20 0"}},
    };
    // The worked numbers come from the row below. Layouts 0, 1, 5 and 6 take the line total from
    // the commission, 1000, and subtract the discount: 1000 − 100 = 900. Layouts 2–4 start from
    // the pre-total: 1100 − 100 = 1000. Layouts 1 and 5 send tax-inclusive 900 + 200 = 1100; the
    // others send FTTOPLAMTUTAR, 1080.
    for (const auto& x : durumlar) {
        SCOPED_TRACE(x.tur);
        // The commission, pre-total, discount and total deliberately differ, so each expected
        // number shows which column the layout took.
        const Invoice f = olustur({{"FTFATURATIPKODU", x.tur}, {"FTKOMISYONTUTARI", "1000"}, {"FTONTOPLAMTUTAR", "1100"},
                                   {"FTTOPLAMISKONTO", "100"}, {"FTTOPLAMTUTAR", "1080"}, {"FTMSFORAN", x.msfOran},
                                   {"FTMSF", "40"}});
        EXPECT_EQ(d(f.TotalLineExtensionAmount), QLatin1String(x.satirToplami));
        EXPECT_EQ(d(f.TotalTaxExlusiveAmount), QLatin1String(x.vergiHaric));
        // Only layout 5 with a nonzero FTMSFORAN adds the withholding FTMSF to the tax, 200 + 40 =
        // 240, and only it adds a STOPAJ subtotal; layouts 4 and 6 ignore the same rate.
        EXPECT_EQ(d(f.TotalTaxAmount), QLatin1String(x.vergi));
        EXPECT_EQ(d(f.TotalTaxInclusiveAmount), QLatin1String(x.vergiDahil));
        // For every layout the payable and rounding amounts are FTTOPLAMTUTAR.
        EXPECT_EQ(d(f.TotalPayableAmount), u"1080.00"_qs);
        EXPECT_EQ(d(f.TotalPayableRoundingAmount), u"1080.00"_qs);
        EXPECT_EQ(d(f.AllowanceTotalAmount), u"100.00"_qs);
        for (const auto* sifir : {&f.PenaltyAmount, &f.AllowanceChargeMultiplierFactor, &f.TotalAllowanceChargeAmount,
                                  &f.AllowanceChargeBaseAmount, &f.ChargeTotalAmount})
            EXPECT_EQ(d(*sifir), u"0.00"_qs);
        QStringList altlar;
        // An absent subtotal list reads as empty here, so it would fail against the one-entry
        // expectations instead of throwing.
        for (const TaxSubtotal& t : f.TaxSubtotals.value_or(std::vector<TaxSubtotal>{}))
            altlar << kf::soap::wireName(t.TaxType) + u' ' + d(t.TaxableAmount) + u' ' + d(t.TaxAmount) + u' '
                          + d(t.TaxPercent) + u' ' + QString::number(t.CalculationSequenceNo);
        EXPECT_EQ(altlar, x.altToplamlar);
    }
}

// A four-decimal commission and a half-percent VAT rate show that amounts are neither rounded to
// two places nor passed through floating point.
TEST_F(EntegratorFaturasi, AmountsTravelExactly)
{
    const Invoice f = olustur({{"FTKOMISYONTUTARI", "1234567.8912"}, {"FTKDV", "0.5"}});
    EXPECT_EQ(d(f.TotalLineExtensionAmount), u"1234567.8912"_qs);
    EXPECT_EQ(d(f.TaxSubtotals->front().TaxPercent), u"0.5"_qs);
}

TEST_F(EntegratorFaturasi, DespatchNoteOnlyOnTheLayoutsThatCarryOne)
{
    const QDateTime irsaliyeTarihi(QDate(2024, 3, 4), QTime(16, 45));
    // Layouts 0 to 6 are the ones the builder accepts; 9 is refused below.
    for (int tur = 0; tur <= 6; ++tur) {
        SCOPED_TRACE(tur);
        const Invoice f = olustur({{"FTFATURATIPKODU", tur}, {"FTIRSALIYENO", "A-001234"},
                                   {"FTIRSALIYETARIHI", irsaliyeTarihi}});
        // Only layouts 1, 2 and 3 carry the despatch note; the others drop it even when its
        // columns are filled.
        const bool tasir = tur >= 1 && tur <= 3;
        ASSERT_EQ(f.DespatchNotes.has_value(), tasir);
        if (tasir) {
            ASSERT_EQ(f.DespatchNotes->size(), 1u);
            EXPECT_EQ(s(f.DespatchNotes->front().DespatchNumber), u"A-001234"_qs);
            // The note date keeps its wall-clock time and is placed in the Istanbul zone.
            EXPECT_EQ(f.DespatchNotes->front().DespatchDate, QDateTime(irsaliyeTarihi.date(), irsaliyeTarihi.time(), istanbul()));
        }
    }
    // Without a note number the list is absent, not present and empty.
    EXPECT_FALSE(olustur({{"FTFATURATIPKODU", 2}}).DespatchNotes);
}

TEST_F(EntegratorFaturasi, AnInvoiceWithoutALayoutIsRefused)
{
    kf::Dataset& ds = faturaAc({{"FTFATURATIPKODU", 9}});
    try {
        EntegratorFaturasiOlustur(ds, ayarlar());
        ADD_FAILURE() << "built";
    } catch (const std::exception& e) {
        // The builder reports the missing layout by throwing, and its message starts with "HATA:
        // ".
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"HATA: ")) << e.what();
    }
}

TEST_F(EntegratorFaturasi, AttachmentsTravelFromTheirStoredBytesWithoutTouchingTheDisk)
{
    // With no attachment rows, Attachments is absent rather than an empty list.
    EXPECT_FALSE(olustur().Attachments) << "no attachment rows, no Attachments at all";

    // faturaAc opens the row, and the attachment rows below are linked to it through faturaId.
    faturaAc();
    const QByteArray pdf("%PDF-1.4 beyanname");
    // The names cover a parent-directory path, a Windows path, a name without an extension and an
    // empty name.
    for (const auto& [ad, veri] : std::initializer_list<std::pair<QString, QByteArray>>{
             {"../beyanname.pdf", pdf}, {"C:\\Belgeler\\teklif.tar.gz", "gz"}, {"NOTLAR", "metin"}, {"", "adsız"}})
        ekle("FTFATURAEK", {{"FTFATURAID", faturaId}, {"DOSYAADI", ad}, {"DOSYA", veri}});
    const QDir dataFolder(kf::dataFolder());
    // Lists every file under the data folder and its parent, recursively and sorted, so the build
    // can be checked for writing nothing there.
    const auto dosyalar = [&] {
        QStringList l;
        for (const QString& kok : {dataFolder.absolutePath(), QFileInfo(dataFolder.absolutePath()).path()})
            for (QDirIterator it(kok, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
                l << it.next();
        l.sort();
        return l;
    };
    const QStringList once = dosyalar();

    // The build reads the dataset faturaAc already opened; olustur would call faturaAc again.
    const Invoice f = EntegratorFaturasiOlustur(*dm().AQFatura, ayarlar());
    ASSERT_TRUE(f.Attachments);
    QStringList ekler;
    for (const Document& e : *f.Attachments)
        ekler << s(e.Name_) + u'|' + s(e.Extention) + u'|' + QString::fromUtf8(e.Data.value_or(QByteArray()));
    EXPECT_EQ(ekler, (QStringList{"beyanname.pdf|.pdf|%PDF-1.4 beyanname", "teklif.tar.gz|.gz|gz", "NOTLAR||metin"}));
    EXPECT_EQ(dosyalar(), once) << "nothing written";
}

// The object as the client writes it reaches the stand-in integrator whole:
// the invoice read back from the request equals the one built.
TEST_F(EntegratorFaturasi, TheRequestCarriesTheWholeObject)
{
    // Requests to the local service must not go through any system proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    kf::standin::IntegratorStandin standin;
    ASSERT_TRUE(standin.baslat());
    // The credentials registered here are the ones OturumAc uses below.
    standin.hesapEkle(QStringLiteral("kelvo"), QStringLiteral("Gizli.7"));
    // This rate row gives the dollar invoice its PricingExchangeRate.
    ekle("KURLAR", {{"KURTARIHI", QDateTime(QDate(2024, 3, 5), QTime(0, 0))}, {"SATIS01", "32.1234"}});

    // One row that exercises most parts together: linked customer, dollar currency, layout 2 with
    // a despatch note, scenario 2 with a buyer, and payment code 97 with its note.
    faturaAc({{"FTADRESID", kAliciAdresi}, {"FTLIRATURU", 2}, {"FTFATURATIPKODU", 2}, {"FTIRSALIYENO", "A-1"},
              {"FTIRSALIYETARIHI", QDateTime(QDate(2024, 3, 4), QTime(0, 0))}, {"EFATURATEMELTICARI", 2},
              {"EFAKSIRKETADI", "BAKANLIK"}, {"EFIBAN", "TR12 0006"}, {"EFODEMESEKLIKODU", "97"},
              {"EFODEMESEKLIDIGERACIKLAMA", "Çek"}, {"FTTESCILNO", "24340100IM000123"}});
    // The length is given as 6 so the embedded NUL and the 0xff byte stay in the attachment; the
    // bytes must survive the request unchanged.
    ekle("FTFATURAEK", {{"FTFATURAID", faturaId}, {"DOSYAADI", "ek.pdf"}, {"DOSYA", QByteArray("%PDF\x00\xff", 6)}});
    const Invoice f = EntegratorFaturasiOlustur(*dm().AQFatura, ayarlar());

    auto servis = EFaturaEntegrasyon2ServisiGetir(false, standin.adres().toString());
    // FaturaGonder needs the token that comes back from this login.
    const QString token = servis->OturumAc(QStringLiteral("kelvo"), QStringLiteral("Gizli.7"));
    // The returned number names the stored record; a positive value is required before the record
    // is looked up.
    const qint64 no = servis->FaturaGonder(token, f, true);
    ASSERT_GT(no, 0);
    const auto kayit = standin.fatura(no);
    ASSERT_TRUE(kayit);
    EXPECT_EQ(kayit->faturaNo, u"KLV2024000000042"_qs);
    EXPECT_EQ(kayit->aliciVkn, u"1234567890"_qs);

    // Comparing the whole object catches any field lost or changed between the client's writing
    // and the service's reading.
    EXPECT_TRUE(kayit->gonderilen == f);
}

TEST_F(EntegratorFaturasi, LinesFromTheLayoutsBuilderWithTheirTaxes)
{
    // Renders each line as order|name|seller id|currency|price|allowance|factor|taxes. value()
    // throws if Lines or a line's TaxSubtotals is absent, so an absent list fails the test.
    const auto satirlar = [](const Invoice& f) {
        QStringList l;
        for (const InvoiceLine& x : f.Lines.value()) {
            QStringList vergiler;
            for (const TaxSubtotal& t : x.TaxSubtotals.value())
                vergiler << kf::soap::wireName(t.TaxType) + u' ' + d(t.TaxableAmount) + u' ' + d(t.TaxAmount) + u' '
                                + d(t.TaxPercent) + u' ' + QString::number(t.CalculationSequenceNo);
            l << QString::number(x.LineOrderNo) + u'|' + s(x.ItemName) + u'|' + s(x.SellersItemId) + u'|'
                     + kf::soap::wireName(x.ItemCurrency) + u'|' + d(x.ItemPrice) + u'|' + d(x.AllowanceChargeAmount)
                     + u'|' + d(x.AllowanceChagreMultiplierFactor) + u'|' + vergiler.join(u", ");
            // Every line has the same fixed quantity, indicator and empty texts, whatever the
            // layout.
            EXPECT_EQ(x.QuantityType, QuantityType4::Adet);
            EXPECT_EQ(d(x.InvoicedQuantity), u"1"_qs);
            EXPECT_EQ(s(x.AllowanceChargeIndicator), u"N"_qs);
            EXPECT_EQ(s(x.AllowanceChargeReason), QString());
            EXPECT_EQ(s(x.Note), QString());
        }
        return l;
    };

    // Layout 0: the commission, described by its type.
    EXPECT_EQ(satirlar(olustur({{"FTKOMISYONTIPIKODU", "K2"}})),
              (QStringList{"1|İTHALAT|K2|TurkishLira|1000.00|0.00|0|KDVGercek 1000.00 200.00 20 0"}));
    // Without VAT the line states its base with no tax type.
    EXPECT_EQ(satirlar(olustur({{"FTKDV", 0}, {"FTKDVTUTARI", 0}})),
              (QStringList{"1||<yok>|TurkishLira|1000.00|0.00|0|None 1000.00 0.00 0 0"}));

    // Layout 5 in the old lira: withholding on each positive line, the last
    // one taking the rounding; a discount row goes out as it is.
    EXPECT_EQ(satirlar(olustur({{"FTFATURATIPKODU", 5}, {"FTLIRATURU", 0}, {"FTSERBEST1STR", "GÜMRÜKLEME"},
                                {"FTSERBEST1KODU", "HZM"}, {"FTSERBEST1DEGER", "1000"}, {"FTSERBEST2STR", "NAVLUN"},
                                {"FTSERBEST2DEGER", "-25"}, {"FTSERBEST3STR", "ARDİYE"}, {"FTSERBEST3DEGER", "500"},
                                {"FTKDVTUTARI", "295"}, {"FTMSFORAN", "20"}, {"FTMSF", "295"}})),
              (QStringList{"1|GÜMRÜKLEME|HZM|None|1000.00|0.00|0|KDVGercek 1000.00 200.00 20 0, "
                           "STOPAJ 1000.00 200.00 20 1",
                           "2|NAVLUN (-25 )|<yok>|None|-25.00|0.00|0|None -25.00 0.00 0 0",
                           "3|ARDİYE|<yok>|None|500.00|0.00|0|KDVGercek 500.00 95.00 20 0, STOPAJ 500.00 95.00 20 1"}));

    // Layout 3 with an invoice discount shared over the rows.
    EXPECT_EQ(satirlar(olustur({{"FTFATURATIPKODU", 3}, {"FTSERBEST1STR", "A"}, {"FTSERBEST1DEGER", "100"},
                                {"FTSERBEST2STR", "B"}, {"FTSERBEST2DEGER", "50"}, {"FTONTOPLAMTUTAR", "150"},
                                {"FTTOPLAMISKONTO", "15"}, {"FTKDVTUTARI", "27"}})),
              (QStringList{"1|A|<yok>|TurkishLira|100.00|10.00|10|KDVGercek 100.00 18.00 20 0",
                           "2|B|<yok>|TurkishLira|50.00|5.00|10|KDVGercek 50.00 9.00 20 0"}));

    // A layout 3 invoice without filled rows sends an empty list.
    const Invoice bos = olustur({{"FTFATURATIPKODU", 3}});
    // For layout 3 the line list is present and empty, not absent.
    ASSERT_TRUE(bos.Lines);
    EXPECT_TRUE(bos.Lines->empty());
}

} // namespace test_entegrator_faturasi
