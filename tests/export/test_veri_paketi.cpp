// The invoice and debit-note packages: stored files compared byte for byte,
// each file read back as XML against the element order the clients' readers
// expect, the period and the documents that stay out, and the text forms.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "LookupFixture.h"
#include "PaketOrnekleri.h"
#include "export/packages/PaketDegerleri.h"
#include "core/lookup/AramaSorgusu.h"
#include "export/packages/VeriPaketi.h"
#include "platform/Dataset.h"

namespace test_veri_paketi {
using namespace kf;
using namespace kf::paket;

namespace {

// Children of each element in the order they stand in the file; "?" marks an
// element that may be missing, "*" a repeated one.
const QHash<QString, QStringList> kSira = {
    {"fatura_paket", {"islem_tarihi_ilk", "islem_tarihi_son", "firma", "referans_guid", "faturalar?"}},
    {"dekont_paket", {"islem_tarihi_ilk", "islem_tarihi_son", "firma", "referans_guid", "dekontlar?"}},
    {"faturalar", {"fatura*"}},
    {"dekontlar", {"dekont*"}},
    {"fatura",
     {"fatura_tarihi", "fatura_seri", "fatura_no", "aciklama", "firma_referans_nolar?", "proje_adi", "proje_kodlari?",
      "komisyon_tutari", "fatura_doviz?", "kdv", "toplam_tutar", "beyanname_tescil_no", "beyanname_tescil_tarihi",
      "gumruk_kodu", "gumruk_adi", "cif_kiymeti", "doviz_tutari", "doviz_kuru", "kap_adedi", "gtip_satir1",
      "gtip_satir2", "malin_cinsi_satir1", "malin_cinsi_satir2", "miktar", "miktar_birimi", "antrepo",
      "ithalatci_ihracatci_firma", "komisyon_tipi_kodu", "komisyon_tipi", "beyanname?"}},
    {"firma_referans_nolar", {"firma_referans_no*"}},
    {"proje_kodlari", {"proje_kodu*"}},
    {"beyanname",
     {"tescil_no", "tescil_tarihi", "teslim_sekli", "gumruk_kodu", "gumruk_adi", "kap_adeti", "brut_kg", "net_kg",
      "antrepo_beyanname_no1", "antrepo_beyanname_tarihi1", "antrepo_beyanname_no2", "antrepo_beyanname_tarihi2",
      "cikistaki_aracin_kimligi", "sinirdaki_aracin_kimligi", "fatura_tutari", "fatura_dovizi", "fatura_fob_dolar",
      "navlun_toplam_tutar", "navlun_doviz_kuru", "navlun_tl_karsiligi", "beyannamefaturalar?", "navlunlar?",
      "kalemler?"}},
    {"beyannamefaturalar", {"beyannamefatura*"}},
    {"beyannamefatura",
     {"beyanname_fatura_no", "beyanname_fatura_tarihi", "beyanname_fatura_doviz_miktari",
      "beyanname_fatura_doviz_cinsi", "beyanname_fatura_tl"}},
    {"navlunlar", {"navlun*"}},
    {"navlun", {"navlun_no", "navlun_tarihi", "navlun_doviz_miktari", "navlun_doviz_cinsi", "navlun_tl"}},
    {"kalemler", {"kalem*"}},
    {"kalem", {"kalem_sira_no", "gtip", "fatura_tutari", "fatura_dovizi", "fatura_tl", "tcgb_acmalar?"}},
    {"tcgb_acmalar", {"tcgb_acma*"}},
    {"tcgb_acma", {"acilacak_beyanname_no", "acilacak_kalem_sira_no", "acma_miktari"}},
    {"dekont",
     {"dekont_tarihi", "dekont_sira_no", "firma_referans_nolar?", "proje_adi", "proje_kodlari?", "genel_toplam",
      "dekont_doviz?", "belgeler?"}},
    {"belgeler", {"belge*"}},
    {"belge", {"belge_adi", "belge_no", "belge_tarihi", "belge_tutari"}},
};

// Whether the children stand as the order allows: each listed element once
// (a "*" one at least once, a "?" one at most once), in that order, nothing else.
QString siraHatasi(const QString& ebeveyn, const QStringList& cocuklar)
{
    // Only parents that kSira holds reach here. The function walks the expected entries once,
    // moving one cursor i through the actual children. For "faturalar" with {"fatura*"} and the
    // children fatura, fatura, fatura, the first match moves i to 1 and the while loop moves it to
    // 3. That equals the size, so the result is empty.
    const QStringList beklenen = kSira.value(ebeveyn);
    qsizetype i = 0;
    // b is taken by value so that chop can drop the "?" or "*" marker without touching the table.
    for (QString b : beklenen) {
        const bool istege = b.endsWith(u'?');
        const bool tekrar = b.endsWith(u'*');
        if (istege || tekrar)
            b.chop(1);
        // The match is greedy: a "*" entry swallows every following child of the same name. A "*"
        // entry that matches nothing is not optional, so it reports missing; "*" therefore means
        // one or more.
        if (i < cocuklar.size() && cocuklar[i] == b) {
            ++i;
            while (tekrar && i < cocuklar.size() && cocuklar[i] == b)
                ++i;
        } else if (!istege) {
            // For fatura_paket with the children islem_tarihi_ilk, firma, the second entry meets
            // firma at index 1 and yields "fatura_paket: islem_tarihi_son missing at 1".
            return QStringLiteral("%1: %2 missing at %3").arg(ebeveyn, b).arg(i);
        }
    }
    // Children left over after the last expected entry, whether extra names or names out of order,
    // are reported at the first one that was not consumed.
    if (i != cocuklar.size())
        return QStringLiteral("%1: unexpected %2 at %3").arg(ebeveyn, cocuklar[i]).arg(i);
    return {};
}

// Reads a package back: well-formed, the declaration as written, no
// whitespace or text between elements, every element's children in order.
// Returns the problems found and collects each simple element's text by path.
QStringList geriOku(const QByteArray& xml, QMultiHash<QString, QString>* metinler = nullptr)
{
    // Problems are collected rather than stopping at the first, so one read reports them all; an
    // empty list means the package passed.
    QStringList sorunlar;
    // The check is byte-exact: double quotes, lowercase utf-8, one newline, then the root element
    // at once.
    if (!xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<"))
        sorunlar << QStringLiteral("declaration");
    // A byte order mark already fails the declaration check above; this adds the more specific
    // message.
    if (xml.startsWith("\xEF\xBB\xBF"))
        sorunlar << QStringLiteral("byte order mark");
    QXmlStreamReader r(xml);
    // One open element: its name, the names of its children as they arrive, and its text gathered
    // across Characters tokens.
    struct Acik {
        QString ad;
        QStringList cocuklar;
        QString metin;
    };
    // yigin mirrors the nesting. yol holds the same names for the path keys of metinler, such as
    // "fatura_paket/faturalar/fatura/aciklama".
    QList<Acik> yigin;
    QStringList yol;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!r.attributes().isEmpty() || !r.namespaceUri().isEmpty() || !r.namespaceDeclarations().isEmpty())
                sorunlar << QStringLiteral("attributes or namespace on %1").arg(r.name());
            // The child is registered on its parent before it is pushed, so the parent's
            // EndElement sees the full child list. A parent that already gathered text now has
            // mixed content.
            if (!yigin.isEmpty()) {
                yigin.last().cocuklar << r.name().toString();
                if (!yigin.last().metin.isEmpty())
                    sorunlar << QStringLiteral("text beside elements in %1").arg(yigin.last().ad);
            }
            yigin.append({r.name().toString(), {}, {}});
            yol << r.name().toString();
            break;
        // Characters also covers whitespace between elements. Indentation inside a container
        // element, or a newline after the root, is therefore reported.
        case QXmlStreamReader::Characters:
            if (yigin.isEmpty() || kSira.contains(yigin.last().ad))
                sorunlar << QStringLiteral("text node in %1: [%2]").arg(yigin.isEmpty() ? "document" : yigin.last().ad,
                                                                        r.text());
            else
                yigin.last().metin += r.text();
            break;
        case QXmlStreamReader::EndElement: {
            // Elements that kSira lists are checked for order; any other element must be a leaf.
            // yol still ends with this element's own name when the text is stored, so it is
            // trimmed only afterwards.
            const Acik a = yigin.takeLast();
            if (kSira.contains(a.ad)) {
                if (const QString h = siraHatasi(a.ad, a.cocuklar); !h.isEmpty())
                    sorunlar << h;
            } else if (!a.cocuklar.isEmpty()) {
                sorunlar << QStringLiteral("%1 is not a simple element").arg(a.ad);
            } else if (metinler) {
                // QMultiHash keeps every value stored under a path, so the aciklama of each fatura
                // stays reachable through values().
                metinler->insert(yol.join(u'/'), a.metin);
            }
            yol.removeLast();
            break;
        }
        // The XML declaration arrives as StartDocument, not as a ProcessingInstruction, so it
        // falls to the default case and is not reported here.
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            sorunlar << QStringLiteral("unexpected token %1").arg(r.tokenString());
            break;
        default:
            break;
        }
    }
    // An error ends the loop through atEnd. A malformed file therefore reports what was seen up to
    // that point, plus this line.
    if (r.hasError())
        sorunlar << QStringLiteral("not well-formed: %1 at %2:%3").arg(r.errorString()).arg(r.lineNumber()).arg(r.columnNumber());
    return sorunlar;
}

// Where a package that differs from the stored one is left to be looked at.
void farkliysaBirak(const QString& ad, const QByteArray& xml)
{
    // The file goes under the build directory so that it can be compared with the stored package.
    // A failed open is ignored, because the EXPECT that follows still fails the test.
    QDir().mkpath(QStringLiteral(KF_BINARY_DIR "/export-actual"));
    QFile f(QStringLiteral(KF_BINARY_DIR "/export-actual/") + ad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(xml);
}

// Braces, uppercase hexadecimal and groups of 8-4-4-4-12; a lowercase GUID would not match.
const QRegularExpression kGuidBicimi(QStringLiteral(R"(^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$)"));

class VeriPaketiTest : public test::LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        // The samples are written anew for each test; o keeps the ids and dates that the
        // expectations compare against.
        o = test::PaketOrnekleriniYaz(db());
    }
    test::PaketOrnekleri o;
};

TEST_F(VeriPaketiTest, PackagesAreWrittenAsStored)
{
    struct Durum {
        const char* dosya;
        PaketTuru tur;
        qint64 firma;
        QDate ilk, son;
        int belgeSayisi;
    };
    const qint64 adressiz = o.digerFirma + 1000;
    const Durum durumlar[] = {
        {"fatura_paketi.xml", PaketTuru::Fatura, o.firma, o.ilkGun, o.sonGun, 5},
        {"dekont_paketi.xml", PaketTuru::Dekont, o.firma, o.ilkGun, o.sonGun, 3},
        // The other kind has a document in February, this one none.
        {"bos_dekont_paketi.xml", PaketTuru::Dekont, o.firma, {2024, 2, 1}, {2024, 2, 29}, 0},
        // A firm id without an address row: an empty firm name, no failure.
        {"adressiz_firma.xml", PaketTuru::Fatura, adressiz, o.ilkGun, o.sonGun, 0},
    };
    // Documents are read a group at a time: groups of two cross their edges
    // inside the five invoices and the three debit notes.
    for (const int grup : {100, 2, 1})
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.dosya) + " in groups of " + std::to_string(grup));
        // The group size is a setting that outlives this test, so it is set back to 100 after the
        // loops.
        PaketBelgeGrubunuAyarla(grup);
        int yazilan = 0;
        // The callback runs once per written document. It must match belgeSayisi, so the count
        // that is reported and the calls that are made agree.
        const VeriPaketi p = VeriPaketiOlustur(d.firma, d.ilk, d.son, d.tur, [&] { ++yazilan; });
        EXPECT_EQ(p.belgeSayisi, d.belgeSayisi);
        EXPECT_EQ(yazilan, d.belgeSayisi);
        QString guid;
        // guidsuz takes the GUID out, because the GUID differs in every package; the remainder can
        // then be compared byte for byte with the stored file.
        const QByteArray xml = test::guidsuz(p.xml, &guid);
        EXPECT_TRUE(kGuidBicimi.match(guid).hasMatch()) << guid.toStdString();
        if (xml != test::altinPaket(QLatin1String(d.dosya)))
            farkliysaBirak(QLatin1String(d.dosya), xml);
        EXPECT_EQ(xml.toStdString(), test::altinPaket(QLatin1String(d.dosya)).toStdString());
        // The read-back uses p.xml with its GUID, so the GUID element's place is checked too.
        EXPECT_EQ(geriOku(p.xml), QStringList());
    }
    PaketBelgeGrubunuAyarla(100);
}

TEST_F(VeriPaketiTest, TextReadsBackAsStored)
{
    QMultiHash<QString, QString> metinler;
    const VeriPaketi p = VeriPaketiOlustur(o.firma, o.ilkGun, o.sonGun, PaketTuru::Fatura);
    ASSERT_EQ(geriOku(p.xml, &metinler), QStringList());
    // contains, because several invoices in the period each have their own aciklama.
    EXPECT_TRUE(metinler.values("fatura_paket/faturalar/fatura/aciklama").contains(o.ozelAciklama));
    EXPECT_TRUE(metinler.values("fatura_paket/faturalar/fatura/firma_referans_nolar/firma_referans_no")
                    .contains(QStringLiteral("SİPARİŞ 7 & 8")));
    // The firm element stands once, so value() reads the only entry.
    EXPECT_EQ(metinler.value("fatura_paket/firma"), QStringLiteral("ÇAĞ DIŞ TİC. A.Ş."));
}

TEST_F(VeriPaketiTest, EveryPackageHasItsOwnGuid)
{
    const QByteArray birinci = VeriPaketiOlustur(o.firma, o.ilkGun, o.sonGun, PaketTuru::Fatura).xml;
    const QByteArray ikinci = VeriPaketiOlustur(o.firma, o.ilkGun, o.sonGun, PaketTuru::Dekont).xml;
    // A third package with the same inputs as the first still gets a GUID of its own, so the GUID
    // does not follow from firm, period and kind.
    const QByteArray ucuncu = VeriPaketiOlustur(o.firma, o.ilkGun, o.sonGun, PaketTuru::Fatura).xml;
    QString g1, g2, g3;
    test::guidsuz(birinci, &g1);
    test::guidsuz(ikinci, &g2);
    test::guidsuz(ucuncu, &g3);
    for (const QString& g : {g1, g2, g3})
        EXPECT_TRUE(kGuidBicimi.match(g).hasMatch()) << g.toStdString();
    EXPECT_NE(g1, g2);
    EXPECT_NE(g1, g3);
    EXPECT_NE(g2, g3);
}

// The documents the export counts and checks before it builds: the firm's own
// of the whole period, the last day's evening included, void ones never.
TEST_F(VeriPaketiTest, PeriodCoversWholeDaysWithoutVoidDocuments)
{
    // Opens the dataset that the export uses. It lists, in the dataset's own order, the series
    // plus the number for invoices and the number column alone for debit notes.
    auto belgeler = [&](PaketTuru tur, const QDate& ilk, const QDate& son, const char* no) {
        QStringList out;
        const auto ds = PaketBelgeleriniAc(baglanti(), o.firma, ilk, son, tur);
        for (ds->first(); !ds->eof(); ds->next())
            out << (tur == PaketTuru::Fatura ? ds->field("FTFATURASERI").asString() : QString())
                       + ds->field(QLatin1String(no)).asString();
        return out;
    };
    // The expected order is the dataset's order, not sorted by number: C3 comes before A8.
    EXPECT_EQ(belgeler(PaketTuru::Fatura, o.ilkGun, o.sonGun, "FTFATURANO"),
              QStringList({"C3", "A8", "A7", "A9", "B1"}));
    EXPECT_EQ(belgeler(PaketTuru::Dekont, o.ilkGun, o.sonGun, "FTDSIRANO"), QStringList({"3", "70000", "12"}));
    // A single day: the last day alone still holds its evening documents.
    EXPECT_EQ(belgeler(PaketTuru::Fatura, o.sonGun, o.sonGun, "FTFATURANO"), QStringList({"B1"}));
    EXPECT_EQ(belgeler(PaketTuru::Fatura, QDate(2024, 4, 1), QDate(2024, 4, 1), "FTFATURANO"), QStringList({"A12"}));
}

TEST(PaketDegerleri, TextFormsFollowTheProgramLocale)
{
    // Turkish, as the program starts without a locale setting.
    EXPECT_EQ(tutarMetni(Money::fromInt(1500)), "1500");
    EXPECT_EQ(tutarMetni(*Money::parse(u"1234.5")), "1234,5");
    EXPECT_EQ(tutarMetni(*Money::parse(u"-0.0001")), "-0,0001");
    // Trailing zeros are dropped: 1234567.8900 becomes 1234567,89.
    EXPECT_EQ(tutarMetni(*Money::parse(u"1234567.8900")), "1234567,89");
    EXPECT_EQ(tutarMetni(Money()), "0");
    EXPECT_EQ(kisaTarihMetni(QDate(2024, 3, 1)), "01.03.2024");
    EXPECT_EQ(tarihSaatMetni(QDateTime(QDate(2024, 3, 15), QTime(14, 5))), "15.03.2024 14:05:00");
    // An exact midnight writes the date alone; one second past midnight keeps the time.
    EXPECT_EQ(tarihSaatMetni(QDateTime(QDate(2024, 3, 15), QTime(0, 0))), "15.03.2024");
    EXPECT_EQ(tarihSaatMetni(QDateTime(QDate(2024, 3, 15), QTime(0, 0, 1))), "15.03.2024 00:00:01");
    // An invalid date-time gives an empty string.
    EXPECT_EQ(tarihSaatMetni(QDateTime()), "");
    EXPECT_EQ(kayanNoktaMetni(0.1), "0,1");
    // One third is cut to 15 significant digits.
    EXPECT_EQ(kayanNoktaMetni(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(kayanNoktaMetni(-12345.678), "-12345,678");
    // Very small and very large values are written in full, never in exponent form.
    EXPECT_EQ(kayanNoktaMetni(1e-7), "0,0000001");
    EXPECT_EQ(kayanNoktaMetni(2.5e16), "25000000000000000");

    // The current default is captured so that later tests see the Turkish default again.
    const QLocale onceki;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(tutarMetni(*Money::parse(u"-1234.5")), "-1234.5");
    EXPECT_EQ(kayanNoktaMetni(0.25), "0.25");
    QLocale::setDefault(onceki);
}

TEST(PaketDegerleri, DateOnlyColumnsBySqlType)
{
    // The match ignores case and surrounding spaces, and only plain date counts; every datetime
    // variant and any non-date type is refused.
    for (const char* t : {"date", "DATE", " date "})
        EXPECT_TRUE(yalnizTarihTuru(QLatin1String(t))) << t;
    for (const char* t : {"datetime", "smalldatetime", "datetime2(7)", "datetimeoffset", "varchar(10)", ""})
        EXPECT_FALSE(yalnizTarihTuru(QLatin1String(t))) << t;
}

TEST(PaketDegerleri, CurrencyWords)
{
    // A null QVariant, 0 and 1 all give TL. Codes 4, 5 and -1 give no word at all rather than an
    // empty one.
    const struct {
        QVariant tur;
        std::optional<QString> kelime;
    } durumlar[] = {
        {QVariant(), "TL"}, {0, "TL"}, {1, "TL"}, {2, "USD"}, {3, "EUR"}, {4, std::nullopt}, {5, std::nullopt},
        {-1, std::nullopt},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(dovizKelimesi(d.tur), d.kelime) << d.tur.toString().toStdString();
}

} // namespace
} // namespace test_veri_paketi
