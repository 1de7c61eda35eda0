// The Digital Planet envelope of an invoice: golden documents of the layouts,
// currencies and scenarios that differ, the elements that appear only under
// their conditions, the send branch that shows the document and keeps
// nothing, and the viewer that shows it.
#include "Bekle.h"
#include "FaturaFixture.h"
#include "XmlBindTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest/QTest>

#include "einvoice/dp/DigitalPlanetFaturaGonder.h"
#include "einvoice/dp/DigitalPlanetZarfi.h"
#include "einvoice/dp/TfrmZarfXml.h"
#include "einvoice/viewers/SatirGorunumu.h"
#include "integrator/envelope/DtpInvoice_V014_ZARF_2.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/ProgramPaths.h"

namespace test_digital_planet_zarfi {
using namespace kf::einvoice;
using namespace kftest;

namespace {

class DigitalPlanetZarfi : public FaturaFixture {
protected:
    ZarfAyarlari ayarlar(const QString& web = QStringLiteral("https://www.kelvo.com.tr")) const
    {
        return {sabitSaat(), kSirketAdresi, web};
    }

    QByteArray zarf(const QVariantMap& degisiklik, const ZarfAyarlari& a)
    {
        return ZarfXmlMetni(DigitalPlanetZarfiOlustur(faturaAc(degisiklik), a));
    }
    QByteArray zarf(const QVariantMap& degisiklik) { return zarf(degisiklik, ayarlar()); }

    static QDomElement kok(const QByteArray& xml)
    {
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(xml));
        return doc.documentElement();
    }
};

// The screen the send command hands over, standing on the fixture's row.
class EkranTaklidi : public kf::FaturaEkrani {
public:
    explicit EkranTaklidi(kf::Dataset& fatura) : fatura_(fatura) {}
    QWidget* Pencere() override { return &pencere_; }
    kf::Dataset& Fatura() override { return fatura_; }
    int FaturaTuru() const override { return 0; }
    bool Kaydet() override { return true; }
    bool OngoruntuYaz() const override { return false; }
    bool Tazele() const override { return false; }
    void EtiketListesiniAyarla(const QStringList&) override {}
    void eFaturaStatusSettings() override {}

private:
    kf::Dataset& fatura_;
    QWidget pencere_;
};

} // namespace

// Golden documents: what an office's users get to see for the invoices that
// differ, byte for byte, whatever the program's locale.
TEST_F(DigitalPlanetZarfi, GoldenEnvelopes)
{
    const struct {
        const char* dosya;
        QVariantMap degisiklik;
    } durumlar[] = {
        // Layout 0 in lira, basic scenario, linked to the address book.
        {"tur0-try-bagli.xml",
         {{"FTADRESID", kAliciAdresi}, {"FTKOMISYONTIPIKODU", "K2"}, {"FTKOMISYONTUTARI", "1250.5"},
          {"FTKDVTUTARI", "250.1"}, {"FTTOPLAMTUTAR", "1500.6"}}},
        // Layout 2 in dollars, commercial, not linked: fixed service rows.
        {"tur2-usd-adressiz.xml",
         {{"FTFATURATIPKODU", 2}, {"FTLIRATURU", 2}, {"EFATURATEMELTICARI", 1}, {"FTULKEISOA2KODU", ""},
          {"FTILGI", "GÜMRÜKLEME HİZMETİ"}, {"FTKOMISYONTUTARI", "100.1"}, {"FTPULSTR", "DAMGA VERGİSİ"},
          {"FTPULTUTAR", "20.05"}, {"FTKDV", 18}, {"FTKDVTUTARI", "21.63"}, {"FTONTOPLAMTUTAR", "120.15"},
          {"FTTOPLAMTUTAR", "141.78"}}},
        // Layout 5 in the old lira, a scenario outside 0 to 2: free rows with
        // a discount row, an invoice discount and the withholding.
        {"tur5-tl-senaryo7.xml",
         {{"FTFATURATIPKODU", 5}, {"FTLIRATURU", 0}, {"EFATURATEMELTICARI", 7}, {"FTSERBEST1STR", "GÜMRÜKLEME"},
          {"FTSERBEST1KODU", "HZM"}, {"FTSERBEST1DEGER", "1000"}, {"FTSERBEST2STR", "NAVLUN"},
          {"FTSERBEST2DEGER", "-25"}, {"FTSERBEST3STR", "ARDİYE & <DEPO>"}, {"FTSERBEST3DEGER", "500"},
          {"FTKOMISYONTUTARI", "1475"}, {"FTTOPLAMISKONTO", "75"}, {"FTONTOPLAMTUTAR", "1680"},
          {"FTKDVTUTARI", "280"}, {"FTMSFORAN", "20"}, {"FTMSF", "280"}, {"FTTOPLAMTUTAR", "1400"}}},
    };
    for (const auto& x : durumlar) {
        SCOPED_TRACE(x.dosya);
        const QByteArray turkce = zarf(x.degisiklik);
        const QByteArray beklenen = fixtureBytes(QStringLiteral("envelope/build/") + QLatin1String(x.dosya));
        if (turkce != beklenen) {
            QDir().mkpath(QStringLiteral(KF_BINARY_DIR "/test-output"));
            QFile cikti(QStringLiteral(KF_BINARY_DIR "/test-output/") + QLatin1String(x.dosya));
            if (cikti.open(QIODevice::WriteOnly))
                cikti.write(turkce);
        }
        EXPECT_EQ(turkce, beklenen);
        EXPECT_EQ(toStrings(kf::integrator::zarf::zarfUygunlugu(turkce)), QStringList());

        const QLocale onceki;
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(zarf(x.degisiklik), turkce) << "the same bytes under another locale";
        QLocale::setDefault(onceki);
    }
}

TEST_F(DigitalPlanetZarfi, ElementsThatOnlyTheirConditionsWrite)
{
    // A layout outside 0 to 6: no line count, no lines, a base amount of none.
    QDomElement f = kok(zarf({{"FTFATURATIPKODU", 9}})).firstChildElement("Invoice");
    QDomElement bilgi = f.firstChildElement("InvoiceInfo");
    EXPECT_TRUE(bilgi.firstChildElement("LineCount").isNull());
    EXPECT_TRUE(f.firstChildElement("InvoiceLines").isNull());
    QDomElement matrah = f.firstChildElement("Taxes").firstChildElement("TaxSubTotals").firstChildElement("TaxableAmount");
    EXPECT_EQ(childTags(matrah), QStringList{"Currency"});
    QDomElement toplamlar = f.firstChildElement("InvoiceTotals");
    for (const char* ad : {"LineExtensionAmount", "TaxExclusiveAmount"}) {
        QDomElement t = toplamlar.firstChildElement(ad);
        EXPECT_EQ(childTags(t), (QStringList{"Currency", "Amount"})) << ad;
        EXPECT_EQ(t.firstChildElement("Amount").text(), QString()) << ad;
    }

    // Layout 3 with no filled free row: a count of 0 and no lines.
    f = kok(zarf({{"FTFATURATIPKODU", 3}})).firstChildElement("Invoice");
    EXPECT_EQ(f.firstChildElement("InvoiceInfo").firstChildElement("LineCount").text(), u"0"_qs);
    EXPECT_TRUE(f.firstChildElement("InvoiceLines").isNull());

    // A web address of blanks only is left out; the issuer's country code is
    // an attribute only where the address book has one.
    ekle("ULKELER", {{"KODU", "999"}, {"ADI", "BİLİNMEYEN"}});
    db().exec(QStringLiteral("UPDATE ADRES SET ULKEKODU = '999' WHERE ADRESID = %1").arg(kSirketAdresi));
    QDomElement gonderen = kok(zarf({}, ayarlar(QStringLiteral(" \t")))).firstChildElement("Invoice").firstChildElement("SenderInfo");
    EXPECT_TRUE(gonderen.firstChildElement("WebURL").isNull());
    QDomElement ulke = gonderen.firstChildElement("Address").firstChildElement("Country");
    EXPECT_EQ(ulke.text(), u"BİLİNMEYEN"_qs);
    EXPECT_FALSE(ulke.hasAttribute("IdentificationCode"));

    // An issuer missing from the address book: its elements are there, empty.
    ZarfAyarlari yok = ayarlar();
    yok.firmaId = 999;
    gonderen = kok(zarf({}, yok)).firstChildElement("Invoice").firstChildElement("SenderInfo");
    EXPECT_EQ(childTags(gonderen), (QStringList{"Identifications", "PartyName", "WebURL", "Address", "PartyTaxScheme"}));
    EXPECT_EQ(gonderen.firstChildElement("PartyName").text(), QString());
}

TEST_F(DigitalPlanetZarfi, TheReceiversTaxOfficeIsTheInvoicesOwn)
{
    // The address book holds an older tax office than the invoice.
    db().exec(QStringLiteral("UPDATE ADRES SET VERGIDAIRESI = 'ESKİ DAİRE' WHERE ADRESID = %1").arg(kAliciAdresi));
    for (qint64 adresId : {qint64(0), kAliciAdresi}) {
        SCOPED_TRACE(adresId);
        QDomElement alici = kok(zarf({{"FTADRESID", adresId}})).firstChildElement("Invoice").firstChildElement("ReceipentInfo");
        EXPECT_EQ(alici.firstChildElement("PartyTaxScheme").text(), u"ZİNCİRLİKUYU"_qs);
        EXPECT_EQ(alici.firstChildElement("CommunicationChannels").isNull(), adresId == 0);
    }
}

// Every amount a money column holds is written exactly, however large.
TEST_F(DigitalPlanetZarfi, HugeAmountsAreWrittenExactly)
{
    const struct {
        const char* tutar;
        const char* kdv;
        const char* toplam;
    } durumlar[] = {
        {"9220000000", "1844000000", "11064000000"},
        {"9999999999.99", "1999999999.99", "11999999999.98"},
        {"123456789012.5", "24691357802.5", "148148146815"},
        {"700000000000000", "140000000000000", "840000000000000"},
        {"0.01", "0", "0.01"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tutar);
        const QByteArray x = zarf({{"FTKOMISYONTUTARI", d.tutar}, {"FTONTOPLAMTUTAR", d.tutar},
                                   {"FTKDVTUTARI", d.kdv}, {"FTTOPLAMTUTAR", d.toplam}});
        for (const char* t : {d.tutar, d.kdv, d.toplam})
            EXPECT_TRUE(x.contains(QByteArray(">") + t + "</")) << t << "\n" << x.constData();
    }
}

// A character XML cannot carry, typed into any text of the invoice, is left
// out: the envelope stays readable.
TEST_F(DigitalPlanetZarfi, CharactersXmlCannotCarryAreLeftOut)
{
    const QString kotu = QStringLiteral("\u0001\u0008\u001F\uFFFE");
    kf::Dataset& f = faturaAc();
    int yazilan = 0;
    for (kf::Field* alan : f.fields()) {
        const bool metin = alan->type() == kf::FieldType::String || alan->type() == kf::FieldType::Memo
            || alan->type() == kf::FieldType::WideMemo;
        if (!metin || alan->isCalculated() || alan->asString().isEmpty())
            continue;
        const QString v = alan->asString();
        alan->setString(v.left(1) + kotu + v.mid(1));
        ++yazilan;
    }
    ASSERT_GT(yazilan, 10);
    const QByteArray x = ZarfXmlMetni(DigitalPlanetZarfiOlustur(f, ayarlar()));
    QXmlStreamReader r(x);
    while (!r.atEnd())
        r.readNext();
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    for (const char c : x)
        EXPECT_FALSE(uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') << int(c);
    EXPECT_TRUE(x.contains("ÖZGÜR DIŞ TİCARET A.Ş.")) << "the rest of the text stays";
}

TEST_F(DigitalPlanetZarfi, TheSendBranchShowsTheEnvelopeAndKeepsNothing)
{
    dm().Sabit.EFaturaFirmaID = int(kSirketAdresi);
    kf::Dataset& ds = faturaAc({{"EFATURASERVICE", 1}, {"EFATURASTATUS", 4}});
    const QString satirOnce = db().scalar(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = :ID"),
                                          {{QStringLiteral("ID"), faturaId}}).toString();
    const QStringList dosyalarOnce = QDir(kf::dataFolder()).entryList(QDir::Files);
    EkranTaklidi ekran(ds);

    QStringList gosterilen;
    QWidget* ust = nullptr;
    for (int i = 0; i < 2; ++i)
        DigitalPlanet_FaturaGonder(ekran, [&](QWidget* p, const QString& xml) {
            ust = p;
            gosterilen << xml;
        });
    ASSERT_EQ(gosterilen.size(), 2);
    EXPECT_EQ(ust, ekran.Pencere());
    EXPECT_TRUE(gosterilen[0].startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoices>\n  <Version>2.1</Version>"))
        << gosterilen[0].toStdString();
    EXPECT_TRUE(gosterilen[0].contains(u"<PartyName>KELVO GÜMRÜK MÜŞAVİRLİĞİ</PartyName>"));
    EXPECT_EQ(gosterilen[1], gosterilen[0]) << "nothing of the first build remains in the second";

    EXPECT_EQ(db().scalar(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = :ID"), {{QStringLiteral("ID"), faturaId}})
                  .toString(),
              satirOnce);
    EXPECT_EQ(ds.field("EFATURASTATUS").asInteger(), 4);
    EXPECT_EQ(QDir(kf::dataFolder()).entryList(QDir::Files), dosyalarOnce);
}

TEST(TfrmZarfXml, ShowsTheWholeTextReadOnlyAndCopiesIt)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoices>\n");
    for (int i = 0; i < 400; ++i)
        xml += QStringLiteral("  <Line><ID>%1</ID><Description>GÜMRÜKLEME HİZMETİ</Description></Line>\n").arg(i);
    xml += QStringLiteral("</Invoices>\n");

    TfrmZarfXml pencere(xml);
    pencere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere, kf::test::kAskiMs));
    EXPECT_EQ(pencere.Metin()->toPlainText(), xml);
    EXPECT_TRUE(pencere.Metin()->isReadOnly());
    EXPECT_EQ(pencere.Metin()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(pencere.Metin()->verticalScrollBar()->maximum() > 0) << "the document scrolls";

    QApplication::clipboard()->clear();
    QTest::mouseClick(pencere.KopyalaButonu(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), xml);
    EXPECT_TRUE(pencere.isVisible());

    QSignalSpy kabul(&pencere, &QDialog::accepted);
    QTest::mouseClick(pencere.TamamButonu(), Qt::LeftButton);
    EXPECT_EQ(kabul.count(), 1);
    EXPECT_FALSE(pencere.isVisible());
}

// A text of megabytes (a signed invoice's attachment) in a file is shown by
// lines read from the file's bytes, whole and in order, and copied whole; a
// short one in the text widget, as a text given as such.
TEST(TfrmZarfXml, AFileOfMegabytesIsShownByLinesFromItsBytes)
{
    QByteArray buyuk = "<Invoice>\n";
    int n = 0;
    while (buyuk.size() < 3 * 1024 * 1024)
        buyuk += "  <Note>SATIR " + QByteArray::number(++n) + " \xC3\x87\xC4\x9E\xC4\xB0</Note>\n";
    buyuk += "</Invoice>";
    const QByteArray kucuk = "<Invoice>\n  <Note>GÜMRÜKLEME HİZMETİ</Note>\n</Invoice>";
    for (const QByteArray& metin : {buyuk, kucuk}) {
        QTemporaryFile dosya;
        ASSERT_TRUE(dosya.open());
        dosya.write(metin);
        ASSERT_TRUE(dosya.flush());
        TfrmZarfXml pencere(dosya);
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere, kf::test::kAskiMs));
        if (metin == kucuk) {
            ASSERT_TRUE(pencere.Metin());
            EXPECT_FALSE(pencere.Satirlar());
            EXPECT_EQ(pencere.Metin()->toPlainText(), QString::fromUtf8(kucuk));
            continue;
        }
        ASSERT_TRUE(pencere.Satirlar());
        EXPECT_FALSE(pencere.Metin());
        EXPECT_EQ(pencere.Satirlar()->SatirSayisi(), n + 2);
        EXPECT_EQ(QString::fromUtf8(pencere.Satirlar()->Satir(1)), QStringLiteral("  <Note>SATIR 1 ÇĞİ</Note>"));
        EXPECT_EQ(QString::fromUtf8(pencere.Satirlar()->Satir(n + 1)), QStringLiteral("</Invoice>"));
        pencere.KopyalaButonu()->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(metin));
    }
}

} // namespace test_digital_planet_zarfi
