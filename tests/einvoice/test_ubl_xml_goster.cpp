// The invoice screen's XML views on the real screen: the UBL text and the copy
// as sent in TfrmUBLXMLGoster, their captions and buttons, the save of the
// stored bytes, the mail draft from the viewer, and the viewer's file, which
// lives exactly as long as the viewer.
#include "../invoicing/FaturaEkraniTestDb.h"
#include "XmlBindTest.h"

#include "einvoice/documents/EBelgeKomutlari.h"
#include "einvoice/documents/EBelgeOrtami.h"
#include "einvoice/viewers/SatirGorunumu.h"
#include "einvoice/viewers/TfrmUBLXMLGoster.h"
#include "einvoice/viewers/XmlGoruntuleKomutlari.h"
#include "einvoice/viewers/XmlGorunumu.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "standin/IntegratorStandin.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace test_ubl_xml_goster {
using namespace kf;
using namespace kf::einvoice;
using namespace kf::test;

namespace {

const QByteArray kUbl = QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                   "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">\r\n"
                                   "  <cbc:ID xmlns:cbc=\"urn:x\">EFA2024000000017</cbc:ID>\r\n"
                                   "</Invoice>\r\n");
const QString kGiden = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eFatura><Invoice><ID>ŞÜ</ID>"
                                      "</Invoice></eFatura>");

class UblXmlGoster : public FaturaEkraniTest {
protected:
    standin::IntegratorStandin entegrator; // the screen asks it for the receiver's aliases
    QTemporaryDir kok;
    QTemporaryDir hedefKlasor;
    QString kayitYeri; // the save dialog's answer
    QStringList kayitSorulari;
    QList<QStringList> epostalar;
    int kopyaUretimi = 0;
    std::function<void(FaturaEkrani&)> kopyaUret;
    QStringList gosterilenXml; // what went to the scrollable viewer

    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        ASSERT_TRUE(entegrator.baslat());
        entegrator.hesapEkle("kelvo", "gizli");
        dm().Sabit.EFaturaTURKKEPServiceUrl = entegrator.adres().toString();
        dm().Sabit.EFaturaUserNameTKEP = QStringLiteral("kelvo");
        dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("gizli");
        EBelgeOrtami o;
        o.kokKlasor = [this] { return kok.path(); };
        o.masaustu = {[](const QString&) { return true; },
                      [this](const QStringList& a) {
                          epostalar << a;
                          return 0;
                      }};
        o.kayitYeri = [this](QWidget*, const QString& baslik, const QString& ad) {
            kayitSorulari << baslik + u'|' + ad;
            return kayitYeri;
        };
        o.xmlGoster = [this](QWidget*, QFile& xml) { gosterilenXml << QString::fromUtf8(xml.readAll()); };
        o.gidenKopyasiUret = [this](FaturaEkrani& e) {
            ++kopyaUretimi;
            if (kopyaUret)
                kopyaUret(e);
        };
        EBelgeKomutlariniKaydet(o);
    }

    void TearDown() override
    {
        FaturaKomutlari::remove(FaturaKomutu::UBLXMLGoster);
        FaturaKomutlari::remove(FaturaKomutu::GidenXMLGoster);
        FaturaEkraniTest::TearDown();
    }

    // Runs `tetik` (which opens the viewer modally), lets `icinde` look at
    // the viewer while it is shown, then closes it. False when none opened.
    // Looked for at every turn of the events: the viewer's file is saved
    // beside the window before it opens, and the events turn meanwhile.
    bool gorunumde(const std::function<void()>& tetik, const std::function<void(TfrmUBLXMLGoster&)>& icinde)
    {
        bool acildi = false;
        QTimer bak;
        QObject::connect(&bak, &QTimer::timeout, [&] {
            auto* v = qobject_cast<TfrmUBLXMLGoster*>(QApplication::activeModalWidget());
            if (!v)
                return;
            bak.stop();
            acildi = true;
            icinde(*v);
            v->BitBtn1->click();
        });
        bak.start(0);
        tetik();
        bak.stop();
        QCoreApplication::processEvents();
        return acildi;
    }

    qint64 efatura(QVariantMap ek)
    {
        ek.insert("EFATURAINVOICEID", "EFA2024000000017");
        return faturaEkle(1, 0, ek);
    }

    QString dosya(const char* klasor, const char* ad) const
    {
        return QDir(kok.path()).filePath(QString::fromLatin1(klasor) + u'/' + QString::fromLatin1(ad));
    }

    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

TEST_F(UblXmlGoster, UblViewShowsTheTextSavesTheStoredBytesAndRemovesItsFileOnClose)
{
    auto f = kayitliAc(efatura({{"EFATURAUBLXML", kUbl}, {"FTEFGIDENXML", kGiden}}));
    goster(*f);
    ASSERT_TRUE(f->BitBtn13->isVisible());
    const QString gecici = dosya("UBLXML", "EFA2024000000017.xml");
    kayitYeri = hedefKlasor.filePath(QStringLiteral("kayit.xml"));
    QString metin;
    const bool acildi = gorunumde([&] { f->BitBtn13->click(); }, [&](TfrmUBLXMLGoster& v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Fatura UBL XML Görüntüleme"));
        EXPECT_EQ(v.size(), QSize(940, 597));
        EXPECT_TRUE(v.AdvGlowButton1->isEnabled());
        EXPECT_TRUE(v.AdvGlowButton3->isEnabled());
        EXPECT_FALSE(v.AdvGlowButton3->isVisible()); // the format command stays hidden
        EXPECT_TRUE(v.WebBrowser1->isReadOnly());
        EXPECT_EQ(v.DosyaYolu, gecici);
        EXPECT_EQ(oku(gecici), kUbl);
        metin = v.WebBrowser1->toPlainText();
        v.grab().save(QStringLiteral(KF_BINARY_DIR "/einvoice-ubl-xml-goster.png"));
        v.AdvGlowButton2->click();
        v.AdvGlowButton1->click();
    });
    ASSERT_TRUE(acildi);
    EXPECT_TRUE(metin.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoice")));
    EXPECT_TRUE(metin.contains(QStringLiteral("EFA2024000000017</cbc:ID>")));
    EXPECT_EQ(kayitSorulari, QStringList{QStringLiteral("Fatura UBL XML Kaydet|EFA2024000000017.xml")});
    EXPECT_EQ(oku(kayitYeri), kUbl); // byte for byte: the mark and the CR LF stay
    ASSERT_EQ(epostalar.size(), 1);
    EXPECT_TRUE(epostalar.front().last().endsWith(QStringLiteral("/EFA2024000000017.xml")));
    EXPECT_EQ(oku(epostalar.front().last()), kUbl);
    EXPECT_FALSE(QFile::exists(gecici));
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
    f->close();
}

TEST_F(UblXmlGoster, SentCopyViewHasNoMailAndSavesUnderItsOwnName)
{
    auto f = kayitliAc(efatura({{"FTEFGIDENXML", kGiden}, {"EFATURAPROVIDERID", 55}}));
    goster(*f);
    const QString gecici = dosya("EFATURAXML", "EFA2024000000017_gidenxml.xml");
    kayitYeri = hedefKlasor.filePath(QStringLiteral("giden.xml"));
    QString metin;
    ASSERT_TRUE(gorunumde([&] { f->eFaturaGidenXMLGster1->trigger(); }, [&](TfrmUBLXMLGoster& v) {
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Fatura Giden XML Görüntüleme"));
        EXPECT_FALSE(v.AdvGlowButton1->isEnabled());
        EXPECT_FALSE(v.AdvGlowButton3->isEnabled());
        EXPECT_TRUE(QFile::exists(gecici));
        metin = v.WebBrowser1->toPlainText();
        v.AdvGlowButton2->click();
    }));
    EXPECT_EQ(kopyaUretimi, 0); // a stored copy is shown as it is
    // A copy written on one line is shown indented.
    EXPECT_TRUE(metin.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eFatura>\n  <Invoice>\n"
                                                "    <ID>ŞÜ</ID>")))
        << metin.toStdString();
    EXPECT_EQ(kayitSorulari, QStringList{QStringLiteral("Fatura Giden XML Kaydet|EFA2024000000017_gidenxml.xml")});
    EXPECT_EQ(oku(kayitYeri), kGiden.toUtf8());
    EXPECT_FALSE(QFile::exists(gecici));
    f->close();
}

TEST_F(UblXmlGoster, EmptyColumnsOpenNoViewer)
{
    kopyaUret = EBelgeOrtami::Program().gidenKopyasiUret; // no integrator number: no copy can be built
    auto f = kayitliAc(efatura({{"EFATURAPROVIDERID", 0}}));
    goster(*f);
    EXPECT_FALSE(f->BitBtn13->isVisible());
    EXPECT_FALSE(gorunumde([&] { f->eFaturaUBLXMLGoster1->trigger(); }, [](TfrmUBLXMLGoster&) {}));
    EXPECT_FALSE(gorunumde([&] { f->eFaturaGidenXMLGster1->trigger(); }, [](TfrmUBLXMLGoster&) {}));
    EXPECT_EQ(mesajlar.shown(), (QStringList{QString::fromUtf8(kUblXmlYokMesaji), QString::fromUtf8(kGidenXmlYokMesaji)}));
    EXPECT_EQ(kopyaUretimi, 1); // the copy was tried first
    EXPECT_FALSE(QDir(kok.path() + QStringLiteral("/UBLXML")).exists());
    f->close();
}

TEST_F(UblXmlGoster, AnEmptyCopyOfASentInvoiceIsBuiltWithoutTheIntegrator)
{
    kopyaUret = EBelgeOrtami::Program().gidenKopyasiUret; // the send's copy mode
    const qint64 id = efatura({{"EFATURAPROVIDERID", 55}, {"EFATURASTATUS", 4}});
    auto f = kayitliAc(id);
    goster(*f);
    AliciEtiketSorgulariniBekle();
    QCoreApplication::processEvents();
    entegrator.istekleriTemizle();
    QString metin;
    ASSERT_TRUE(gorunumde([&] { f->eFaturaGidenXMLGster1->trigger(); },
                          [&](TfrmUBLXMLGoster& v) { metin = v.WebBrowser1->toPlainText(); }));
    EXPECT_TRUE(entegrator.istekler().isEmpty());
    EXPECT_TRUE(metin.contains(QStringLiteral("<eFatura")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FTEFGIDENXML FROM FTFATURA WHERE FTFATURAID = :I"), {{"I", id}})
                  .toString(),
              f->Fatura().field(QStringLiteral("FTEFGIDENXML")).asString()); // stored, not only shown
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
    f->close();
}

TEST_F(UblXmlGoster, SaveErrorIsShownWithItsClassAndLeavesTheViewerOpen)
{
    auto f = kayitliAc(efatura({{"EFATURAUBLXML", kUbl}}));
    goster(*f);
    kayitYeri = hedefKlasor.filePath(QStringLiteral("yok/olmayan/klasor.xml"));
    bool acikKaldi = false;
    ASSERT_TRUE(gorunumde([&] { f->BitBtn13->click(); }, [&](TfrmUBLXMLGoster& v) {
        v.AdvGlowButton2->click();
        acikKaldi = v.isVisible();
    }));
    EXPECT_TRUE(acikKaldi);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().front().startsWith(QStringLiteral("DosyaHatasi hatası oluştu. Hata Mesajı : ")))
        << mesajlar.shown().front().toStdString();
    // A cancelled dialog writes nothing and says nothing.
    kayitYeri.clear();
    mesajlar.clear();
    ASSERT_TRUE(gorunumde([&] { f->BitBtn13->click(); }, [&](TfrmUBLXMLGoster& v) { v.AdvGlowButton2->click(); }));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    f->close();
}

TEST_F(UblXmlGoster, FormatCommandShowsTheInvoiceOrRefusesAnythingElse)
{
    const struct {
        QByteArray ubl;
        const char* basi;
        bool gecerli;
    } durumlar[] = {{kUbl, "<Invoice", true},
                    {QByteArray("bu bir XML değil"), "HATA: Geçersiz format! Şema kaydedilemedi.", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.basi);
        auto f = kayitliAc(efatura({{"EFATURAUBLXML", d.ubl}}));
        goster(*f);
        mesajlar.clear();
        gosterilenXml.clear();
        ASSERT_TRUE(gorunumde([&] { f->eFaturaUBLXMLGoster1->trigger(); },
                              [](TfrmUBLXMLGoster& v) { v.AdvGlowButton3Click(); }));
        const QStringList gorulen = d.gecerli ? gosterilenXml : mesajlar.shown();
        ASSERT_EQ(gorulen.size(), 1);
        EXPECT_TRUE(gorulen.front().startsWith(QString::fromUtf8(d.basi))) << gorulen.front().toStdString();
        EXPECT_EQ((d.gecerli ? mesajlar.shown() : gosterilenXml).size(), 0);
        f->close();
    }
}

// A signed invoice may carry a large attachment: its text goes to the
// scrollable viewer, and the window keeps answering while it is read.
TEST_F(UblXmlGoster, FormatCommandReadsALargeDocumentWhileTheWindowAnswers)
{
    // Base64 in lines of 76, as a signed document carries it.
    const QByteArray satir = QByteArray(76, 'A') + '\n';
    QByteArray ek = "<EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\">";
    ek.reserve(51 * 1024 * 1024);
    while (ek.size() < 50 * 1024 * 1024)
        ek += satir;
    ek += "</EmbeddedDocumentBinaryObject>";
    QByteArray buyuk = kUbl;
    buyuk.insert(buyuk.lastIndexOf("</Invoice>"), ek);
    auto f = kayitliAc(efatura({{"EFATURAUBLXML", buyuk}}));
    goster(*f);
    mesajlar.clear();
    // The button stays disabled until the document is shown: ticks while it
    // is are ticks the window answered during the read.
    int tikler = 0;
    TfrmUBLXMLGoster* okuyan = nullptr;
    QTimer saat;
    QObject::connect(&saat, &QTimer::timeout, [&] {
        if (okuyan && !okuyan->AdvGlowButton3->isEnabled())
            ++tikler;
    });
    saat.start(20);
    ASSERT_TRUE(gorunumde([&] { f->eFaturaUBLXMLGoster1->trigger(); },
                          [&](TfrmUBLXMLGoster& v) {
                              okuyan = &v;
                              v.AdvGlowButton3Click();
                              okuyan = nullptr;
                          }));
    ASSERT_EQ(gosterilenXml.size(), 1);
    EXPECT_GT(gosterilenXml.front().size(), 50 * 1024 * 1024);
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    // Timers kept running while the document was read (50 MB are read in far
    // more than five ticks' time on any machine).
    EXPECT_GE(tikler, 5);
    f->close();
}

// A document of megabytes is shown by lines read from its bytes (a text
// widget keeps ten times a document's size), whole and in order; one written
// on a single line is indented first.
TEST(XmlGorunumuBuyuk, ALargeDocumentIsShownByLinesFromItsBytes)
{
    QByteArray satirli = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Invoice>\r\n";
    QByteArray tekSatir = "<Invoice>";
    int n = 0;
    while (satirli.size() < 3 * 1024 * 1024) {
        const QByteArray oge = "<Note>SATIR " + QByteArray::number(++n) + " \xC3\x87\xC4\x9E\xC4\xB0</Note>";
        satirli += "  " + oge + "\r\n";
        tekSatir += oge;
    }
    satirli += "</Invoice>\r\n";
    tekSatir += "</Invoice>";

    XmlGorunumu w;
    w.resize(600, 400);
    w.show();
    for (const QByteArray& belge : {satirli, tekSatir}) {
        w.XmlYukle(belge);
        auto* g = qobject_cast<SatirGorunumu*>(w.Gorunen());
        ASSERT_TRUE(g);
        const qsizetype ilk = belge.startsWith("\xEF") ? 2 : 1; // the first Note's line
        EXPECT_EQ(g->SatirSayisi(), n + ilk + 1);
        EXPECT_EQ(QString::fromUtf8(g->Satir(ilk)), QStringLiteral("  <Note>SATIR 1 ÇĞİ</Note>"));
        EXPECT_EQ(QString::fromUtf8(g->Satir(g->SatirSayisi() - 1)), QStringLiteral("</Invoice>"));
        // Painted at the end and scrolled sideways, it shows text.
        g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
        g->horizontalScrollBar()->setValue(5);
        const QImage resim = g->viewport()->grab().toImage();
        bool yazili = false;
        for (int y = 0; y < resim.height() && !yazili; ++y)
            for (int x = 0; x < resim.width() && !yazili; ++x)
                yazili = resim.pixel(x, y) != resim.pixel(0, 0);
        EXPECT_TRUE(yazili);
    }
    // A small one keeps its colours in the text widget.
    w.XmlYukle(kUbl);
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(w.Gorunen()));
    EXPECT_EQ(w.toPlainText(), XmlGorunumMetni(kUbl));
}

TEST_F(UblXmlGoster, ViewerWithoutItsFileStaysEmptyWithTheDesignCaption)
{
    auto f = kayitliAc(efatura({{"EFATURAUBLXML", kUbl}}));
    TfrmUBLXMLGoster v(nullptr, *dm().AQFatura, {});
    v.DosyaYolu = kok.filePath(QStringLiteral("yok.xml"));
    v.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Fatura XML Görüntüleme"));
    EXPECT_TRUE(v.WebBrowser1->toPlainText().isEmpty());
    v.close();
    f->close();
}

} // namespace
} // namespace test_ubl_xml_goster
