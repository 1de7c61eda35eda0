// Real-shaped UBL-TR invoices (one folder each) through the binding and the
// conformance walk, and the UBL viewer's format command.
#include "AdAlaniYigini.h"
#include "CocuktaOlcum.h"
#include "IslemciSuresi.h"
#include "Utf16Kacagi.h"
#include "Utf7Belgesi.h"
#include "XmlBindTest.h"
#include "einvoice/ubl/FaturaFormatKomutu.h"
#include "einvoice/ubl/LoadUblInvoiceFile.h"
#include "einvoice/viewers/XmlGorunumu.h"
#include "platform/xml/XmlMarkupLimits.h"
#include "platform/ui/Messages.h"
#include "platform/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QStringEncoder>
#include <iostream>
#include <utility>

namespace test_ubl_documents {
using namespace kf::einvoice;
using namespace kf::einvoice::ubl;
using namespace kftest;
using kf::xmlbind::Node;

namespace {

QStringList satirlar(const QByteArray& metin)
{
    return QString::fromUtf8(metin).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(UblBelgeleri, FixtureInvoicesLoadAndConformAsRecorded)
{
    const struct {
        const char* klasor;
        const char* no;
        const char* alici;
        int notlar;
        int referanslar;
        const char* odenecek;
    } durumlar[] = {
        {"temel-efatura", "KLV2024000000042", "Özgür Dış Ticaret A.Ş.", 3, 3, "1200.00 TRY"},
        {"tevkifatli-ticari", "KLV2024000000043", "Çağlayan Tekstil İhracat San. ve Tic. A.Ş.", 2, 2, "1210.00 USD"},
        {"earsiv-onekli", "KLV2024000000044", "", 1, 0, "660.00 TRY"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.klasor);
        const QString klasor = QStringLiteral("ubl/") + d.klasor;
        IXMLInvoiceType f = LoadUblInvoiceFile(fixtureBytes(klasor + "/fatura.xml"));
        EXPECT_EQ(toStrings(ublUygunlugu(f)), satirlar(fixtureBytes(klasor + "/beklenen-bulgular.txt")));

        Node kok = f.node();
        EXPECT_EQ(kok.node(u"cbc:ID").ownText(), QString::fromUtf8(d.no));
        EXPECT_EQ(kok.textList(u"cbc:Note").count(), d.notlar);
        Node alici = kok.node(u"cac:AccountingCustomerParty").node(u"cac:Party");
        if (*d.alici) {
            EXPECT_EQ(alici.node(u"cac:PartyName").text(u"cbc:Name"), QString::fromUtf8(d.alici));
        }
        if (d.referanslar) {
            EXPECT_EQ(kok.node(u"ext:UBLExtensions").node(u"ext:UBLExtension").node(u"ext:ExtensionContent")
                          .node(u"ds:Signature").node(u"ds:SignedInfo").list(u"ds:Reference").count(),
                      d.referanslar);
        }
        Node odenecek = kok.node(u"cac:LegalMonetaryTotal").node(u"cbc:PayableAmount");
        EXPECT_EQ(odenecek.ownText() + u' ' + odenecek.attribute(u"currencyID"), QString::fromUtf8(d.odenecek));
    }
}

TEST(UblBelgeleri, TheEmbeddedDocumentIsCarriedAsWritten)
{
    IXMLInvoiceType f = LoadUblInvoiceFile(fixtureBytes("ubl/temel-efatura/fatura.xml"));
    Node ek = f.node().node(u"cac:AdditionalDocumentReference").node(u"cac:Attachment")
                  .node(u"cbc:EmbeddedDocumentBinaryObject");
    EXPECT_EQ(ek.attribute(u"filename"), u"KLV2024000000042.pdf"_qs);
    EXPECT_TRUE(QByteArray::fromBase64(ek.ownText().toLatin1()).startsWith("%PDF-1.4"));
    EXPECT_TRUE(ek.ownText().contains(u'\n'));
}

TEST(FaturaFormatKomutu, ShowsTheRootsXmlOrRefusesWithoutLeavingAFile)
{
    const QByteArray ubl = fixtureBytes("ubl/earsiv-onekli/fatura.xml");
    const FaturaFormatSonucu iyi = FaturaFormatMetni(ubl);
    EXPECT_TRUE(iyi.gecerli);
    EXPECT_TRUE(iyi.metin.startsWith(u"<inv:Invoice xmlns")) << iyi.metin.toStdString();
    EXPECT_TRUE(iyi.metin.contains(u"<b:Name>GÜMRÜKLEME HİZMETİ</b:Name>"));
    EXPECT_FALSE(iyi.metin.contains(u"<!--")); // the root's text, not the document's

    const QDir veri(kf::dataFolder());
    const QStringList onceki = veri.entryList(QDir::Files | QDir::NoDotAndDotDot);
    kf::ScriptedMessages mesajlar;
    QStringList gosterilen;
    const auto goster = [&](QFile& m) { gosterilen << QString::fromUtf8(m.readAll()); };
    for (const QByteArray& kotu : {QByteArray("<CreditNote xmlns='urn:oasis:names:specification:ubl:schema:xsd:"
                                              "CreditNote-2'><ID>1</ID></CreditNote>"),
                                   QByteArray("%PDF-1.4\x00\x01", 10), QByteArray(),
                                   QByteArray("<!DOCTYPE Invoice [<!ENTITY a 'a'>]><Invoice>&a;</Invoice>")})
        FaturaFormatKaydet(kotu, goster);
    FaturaFormatKaydet(ubl, goster);
    EXPECT_EQ(mesajlar.shown(), QStringList({kGecersizFormatMesaji, kGecersizFormatMesaji, kGecersizFormatMesaji,
                                             kGecersizFormatMesaji}));
    EXPECT_EQ(gosterilen, QStringList{iyi.metin});
    EXPECT_EQ(veri.entryList(QDir::Files | QDir::NoDotAndDotDot), onceki);
}

// The text shown is the document's own, the same on every run: declarations
// and attributes in the order written, white space between elements kept.
TEST(FaturaFormatKomutu, TheTextIsTheDocumentsOwn)
{
    const QByteArray ubl = fixtureBytes("ubl/temel-efatura/fatura.xml");
    const QString metin = FaturaFormatMetni(ubl).metin;
    const QString dosya = QString::fromUtf8(ubl);
    const QStringList bildirimler{"xmlns=", "xmlns:cac=", "xmlns:cbc=", "xmlns:ds=", "xmlns:ext="};
    qsizetype onceki = -1;
    for (const QString& b : bildirimler) {
        const qsizetype yer = metin.indexOf(b);
        EXPECT_GT(yer, onceki) << b.toStdString();
        onceki = yer;
    }
    const qsizetype kok = dosya.indexOf(u"<Invoice");
    const qsizetype ilkOge = dosya.indexOf(u"<", dosya.indexOf(u'>', kok) + 1);
    // What stands between the root's start tag and its first child, as written.
    const QString arada = dosya.mid(dosya.indexOf(u'>', kok) + 1, ilkOge - dosya.indexOf(u'>', kok) - 1);
    ASSERT_TRUE(arada.trimmed().isEmpty());
    EXPECT_TRUE(metin.contains(u'>' + arada + u'<')) << metin.left(600).toStdString();
}

// Nesting no document has is refused at once, in time linear in the input,
// with the command's message.
TEST(FaturaFormatKomutu, DeepNestingIsRefusedQuickly)
{
    using Kind = kf::xmlbind::BindingError::Kind;
    for (const int derinlik : {5000, 200000}) {
        SCOPED_TRACE(derinlik);
        QByteArray belge = "<Invoice xmlns='urn:oasis:names:specification:ubl:schema:xsd:Invoice-2'>";
        belge.reserve(derinlik * 7 + 200);
        for (int i = 0; i < derinlik; ++i)
            belge += "<a>";
        for (int i = 0; i < derinlik; ++i)
            belge += "</a>";
        belge += "</Invoice>";
        const kf::test::IslemciSuresi sure;
        const FaturaFormatSonucu s = FaturaFormatMetni(belge);
        EXPECT_LT(sure.ms(), 1000);
        EXPECT_FALSE(s.gecerli);
        EXPECT_EQ(s.metin, kGecersizFormatMesaji);
        EXPECT_EQ(bindingErrorOf([&] { LoadUblInvoiceFile(belge); }), Kind::NotXml);
    }
    // A real invoice's depth passes.
    EXPECT_TRUE(FaturaFormatMetni(fixtureBytes("ubl/temel-efatura/fatura.xml")).gecerli);
}

// An invoice is read in the encodings UBL documents come in, and no other:
// the reader decodes whatever the declaration names, where the markup the
// limits counted is not the markup it reads (in UTF-7, "+ADw-" is "<"). Nor
// in one its bytes are not in: ASCII declaring UTF-16 is read past the
// declaration as UTF-16, where a pass over the bytes saw one comment (an
// element of 200 attributes, or of 80 namespace declarations, hidden there).
// The viewer shows each as it stands.
TEST(FaturaFormatKomutu, OnlyUnicodeEncodingsAreRead)
{
    const QByteArray fatura = "<Invoice xmlns='urn:oasis:names:specification:ubl:schema:xsd:Invoice-2'><Note>x</Note></Invoice>";
    QString oznitelikler, adAlanlari;
    for (int i = 0; i < 200; ++i)
        oznitelikler += QStringLiteral(" a%1=\"\"").arg(i);
    for (int i = 0; i < 80; ++i)
        adAlanlari += QStringLiteral(" xmlns:p%1=\"urn:p%1\"").arg(i);
    const QString gizli = QStringLiteral("<Invoice xmlns='urn:oasis:names:specification:ubl:schema:xsd:Invoice-2'%1>"
                                         "<Note%2>x</Note></Invoice>");
    QByteArray utf16 = "\xFF\xFE";
    for (const QChar c : QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + QString::fromLatin1(fatura))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    EXPECT_TRUE(FaturaFormatMetni(utf16).gecerli);
    EXPECT_TRUE(FaturaFormatMetni(R"(<?xml version="1.0" encoding="utf-8"?>)" + fatura).gecerli);
    for (const QByteArray& belge : {kf::test::utf7Belgesi(fatura),
                                    QByteArray(R"(<?xml version="1.0" encoding="ISO-8859-9"?>)") + fatura,
                                    kf::test::utf16Kacagi(gizli.arg(QString(), oznitelikler)),
                                    kf::test::utf16Kacagi(gizli.arg(adAlanlari, QString()))}) {
        SCOPED_TRACE(belge.left(60).toStdString());
        EXPECT_EQ(FaturaFormatMetni(belge).metin, kGecersizFormatMesaji);
        try {
            LoadUblInvoiceFile(belge);
            ADD_FAILURE() << "loaded";
        } catch (const kf::xmlbind::BindingError& e) {
            EXPECT_EQ(e.kind(), kf::xmlbind::BindingError::Kind::NotXml);
            EXPECT_TRUE(e.message().contains(QStringLiteral("kodlama"))) << e.message().toStdString();
        }
        EXPECT_TRUE(XmlGorunumBaytlari(belge) == belge) << "laid out";
    }
}

// The viewer shows an invoice in UTF-16 or UTF-32 as its text, decoded as the
// reader decodes it (by its byte-order mark, or by the zero bytes around its
// first '<'), laid out as the same invoice in UTF-8 when it comes on one line.
TEST(XmlGorunumu, AnInvoiceInUtf16IsShownDecoded)
{
    using E = QStringConverter::Encoding;
    QByteArray utf8 = fixtureBytes("ubl/temel-efatura/fatura.xml");
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8.remove(0, 3);
    ASSERT_TRUE(utf8.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
    const QString satirli = QString::fromUtf8(utf8);
    QString tekSatir = satirli;
    tekSatir.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    const QString tekSatirDizili = XmlGorunumMetni(tekSatir.toUtf8());
    ASSERT_NE(tekSatirDizili, tekSatir);
    for (const auto& [kodlama, isaret] : {std::pair{E::Utf16LE, true}, {E::Utf16BE, true}, {E::Utf16BE, false},
                                          {E::Utf32LE, true}}) {
        // As such a document declares itself: "UTF-16" or "UTF-32" after a
        // mark, else with its byte order.
        const bool utf32 = kodlama == E::Utf32LE || kodlama == E::Utf32BE;
        const QString bildirim = QStringLiteral("encoding=\"%1\"")
                                     .arg(isaret ? QLatin1String(utf32 ? "UTF-32" : "UTF-16")
                                                 : QLatin1String(QStringConverter::nameForEncoding(kodlama)));
        SCOPED_TRACE(bildirim.toStdString() + (isaret ? " with its mark" : ""));
        const auto kodla = [&](QString metin) {
            metin.replace(QStringLiteral("encoding=\"UTF-8\""), bildirim);
            QStringEncoder e(kodlama, isaret ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
            return QByteArray(e.encode(metin));
        };
        EXPECT_EQ(XmlGorunumMetni(kodla(satirli)),
                  QString(satirli).replace(QStringLiteral("encoding=\"UTF-8\""), bildirim).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(XmlGorunumMetni(kodla(tekSatir)),
                  QString(tekSatirDizili).replace(QStringLiteral("encoding=\"UTF-8\""), bildirim));
    }
}

// The text goes out as the document is read: the device takes it in slices,
// none near the size of the attachment's text, that make the text the
// command shows; a device that fills up is a refusal of its own, and a
// document that is not an invoice writes nothing. The command's temporary
// file is gone once the text is shown; a temporary folder it cannot write
// into is named.
TEST(FaturaFormatKomutu, TheTextIsWrittenOutAsTheDocumentIsRead)
{
    struct Kayit : QIODevice {
        QByteArray yazilan;
        qint64 enBuyuk = 0;
        qint64 sinir = -1; // bytes it takes in all; -1: any
        Kayit() { open(QIODevice::WriteOnly); }
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char* d, qint64 n) override
        {
            if (sinir >= 0 && yazilan.size() + n > sinir)
                return -1;
            enBuyuk = std::max(enBuyuk, n);
            yazilan.append(d, n);
            return n;
        }
    };
    QByteArray ek;
    while (ek.size() < (4 << 20))
        ek += QByteArray(76, 'Q') + '\n';
    QByteArray ubl = fixtureBytes("ubl/temel-efatura/fatura.xml");
    ubl.insert(ubl.lastIndexOf("</Invoice>"), "<cbc:Note>" + ek + "</cbc:Note>");

    Kayit kayit;
    ASSERT_EQ(FaturaFormatYaz(ubl, kayit), FaturaFormatYazimi::Yazildi);
    EXPECT_TRUE(kayit.yazilan.startsWith("<Invoice") && kayit.yazilan.endsWith("</Invoice>"));
    EXPECT_TRUE(kayit.yazilan.contains("<cbc:Note>" + ek + "</cbc:Note>"));
    EXPECT_LT(kayit.enBuyuk, 1 << 20) << "the text was written whole";
    EXPECT_EQ(kayit.yazilan, FaturaFormatMetni(ubl).metin.toUtf8());

    Kayit dolu;
    dolu.sinir = 1 << 20;
    EXPECT_EQ(FaturaFormatYaz(ubl, dolu), FaturaFormatYazimi::Yazilamadi);
    Kayit bos;
    EXPECT_EQ(FaturaFormatYaz("<CreditNote><ID>1</ID></CreditNote>", bos), FaturaFormatYazimi::Gecersiz);
    EXPECT_TRUE(bos.yazilan.isEmpty());

    // The command, its temporary folder one of the test's.
    QTemporaryDir gecici;
    const QByteArray eskiTmp = qgetenv("TMPDIR");
    const auto geri = qScopeGuard([&] { qputenv("TMPDIR", eskiTmp); });
    qputenv("TMPDIR", QFile::encodeName(gecici.path()));
    kf::ScriptedMessages mesajlar;
    QStringList gosterilen;
    const auto goster = [&](QFile& m) {
        EXPECT_EQ(QFileInfo(m.fileName()).path(), QFileInfo(gecici.path()).canonicalFilePath());
        gosterilen << QString::fromUtf8(m.readAll());
    };
    FaturaFormatKaydet(ubl, goster);
    EXPECT_EQ(gosterilen, QStringList{QString::fromUtf8(kayit.yazilan)});
    EXPECT_TRUE(QDir(gecici.path()).isEmpty()) << "the temporary file is gone";
    EXPECT_TRUE(mesajlar.shown().isEmpty());

    // A file where the folder should be: not written into, whoever runs.
    const QString yok = gecici.filePath(QStringLiteral("klasor-degil"));
    ASSERT_TRUE(QFile(yok).open(QIODevice::WriteOnly));
    qputenv("TMPDIR", QFile::encodeName(yok));
    FaturaFormatKaydet(ubl, goster);
    EXPECT_EQ(gosterilen.size(), 1);
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: Faturanın XML metni geçici klasöre (%1) yazılamadı "
                                                           "(disk dolu ya da erişilemiyor)! Geçici klasörde yer açıp "
                                                           "tekrar deneyiniz.")
                                                .arg(QFileInfo(yok).canonicalFilePath())});
}

// An attachment's text is taken past the reader, which holds a text whole at
// about four times its size: the command writes an invoice carrying 24 MB of
// base64 in a few megabytes, the text the same.
TEST(FaturaFormatKomutu, AnAttachmentsTextIsNotHeldWhole)
{
    QByteArray ek;
    ek.reserve(25 << 20);
    while (ek.size() < (24 << 20))
        ek += QByteArray(76, 'Q') + '\n';
    QByteArray ubl = fixtureBytes("ubl/temel-efatura/fatura.xml");
    ubl.insert(ubl.lastIndexOf("</Invoice>"), "<cbc:Note>" + ek + "</cbc:Note>");
    const kf::test::CocukOlcumu o = kf::test::cocuktaOlc([&] {
        struct Sayac : QIODevice {
            qint64 yazilan = 0;
            Sayac() { open(QIODevice::WriteOnly); }
            qint64 readData(char*, qint64) override { return -1; }
            qint64 writeData(const char*, qint64 n) override { return yazilan += n, n; }
        } sayac;
        const bool yazildi = FaturaFormatYaz(ubl, sayac) == FaturaFormatYazimi::Yazildi;
        return QByteArray(yazildi ? "written " : "refused ") + QByteArray::number(sayac.yazilan);
    });
    ASSERT_TRUE(o.bitti);
    EXPECT_EQ(o.cikti, "written " + QByteArray::number(FaturaFormatMetni(ubl).metin.toUtf8().size()));
    EXPECT_LT(o.tepeArtisi, 16 << 20) << "the reader held the attachment's text";

    // A letter the reader is given by a reference stays that letter, and
    // the attachment's text stays where it was.
    ubl.insert(ubl.lastIndexOf("<cbc:Note>"), "<cbc:Note>&#xE000;</cbc:Note>");
    const QString metin = FaturaFormatMetni(ubl).metin;
    EXPECT_TRUE(metin.contains(QStringLiteral("<cbc:Note>\uE000</cbc:Note><cbc:Note>") + QString::fromLatin1(ek)
                               + QStringLiteral("</cbc:Note>")));
}

// A document of many small elements: the format command reads it as a
// stream, in about its own size again, and the loader refuses it before it
// builds a tree of it (600 000 elements took them 1.6 GB and 3.1 GB).
TEST(FaturaFormatKomutu, ManySmallElementsBuildNoTree)
{
    constexpr qint64 kMB = 1 << 20;
    const QByteArray belge = "<Invoice xmlns='urn:oasis:names:specification:ubl:schema:xsd:Invoice-2'>"
        + QByteArray("<a/>").repeated(200000) + "</Invoice>";
    const kf::test::CocukOlcumu format =
        kf::test::cocuktaOlc([&] { return QByteArray::number(FaturaFormatMetni(belge).metin.size()); });
    ASSERT_TRUE(format.bitti);
    EXPECT_EQ(format.cikti.toLongLong(), belge.size());
    EXPECT_LT(format.tepeArtisi, 32 * kMB);
    const kf::test::CocukOlcumu yukleme = kf::test::cocuktaOlc([&] {
        try {
            LoadUblInvoiceFile(belge);
            return QByteArray("loaded");
        } catch (const kf::xmlbind::BindingError& e) {
            return e.message().toUtf8();
        }
    });
    ASSERT_TRUE(yukleme.bitti);
    EXPECT_TRUE(yukleme.cikti.contains("100000 öğeden fazlası var")) << yukleme.cikti.toStdString();
    EXPECT_LT(yukleme.tepeArtisi, 32 * kMB);
    std::cout << "format command " << format.tepeArtisi / kMB << " MB, loader " << yukleme.tepeArtisi / kMB << " MB"
              << std::endl;
}

// An element of more attributes than any document carries is refused at once
// by the loader and the format command, and the viewer shows such a document
// as it stands: the XML reader's own work grows with the square of one
// element's attributes (a 2.3 MB document of 200 000 took minutes).
TEST(FaturaFormatKomutu, AnElementOfTooManyAttributesIsRefusedQuickly)
{
    using Kind = kf::xmlbind::BindingError::Kind;
    const auto belge = [](int oznitelik) {
        QByteArray b = "<Invoice xmlns='urn:oasis:names:specification:ubl:schema:xsd:Invoice-2'>\n<Note";
        b.reserve(oznitelik * 12 + 200);
        for (int i = 0; i < oznitelik; ++i)
            b += " a" + QByteArray::number(i) + "=\"\"";
        return b + ">x</Note></Invoice>";
    };
    // As many as an element may have are read as ever.
    EXPECT_TRUE(FaturaFormatMetni(belge(kf::xml::kMaxXmlAttributes)).gecerli);
    for (const int oznitelik : {kf::xml::kMaxXmlAttributes + 1, 200000}) {
        SCOPED_TRACE(oznitelik);
        const QByteArray b = belge(oznitelik);
        const kf::test::IslemciSuresi sure;
        EXPECT_EQ(FaturaFormatMetni(b).metin, kGecersizFormatMesaji);
        try {
            LoadUblInvoiceFile(b);
            ADD_FAILURE() << "loaded";
        } catch (const kf::xmlbind::BindingError& e) {
            EXPECT_EQ(e.kind(), Kind::NotXml);
            EXPECT_TRUE(e.message().contains(QStringLiteral("satır 2, sütun 1"))) << e.message().toStdString();
        }
        // Laid out only when written on one line: then shown as it stands.
        QByteArray tekSatir = b;
        tekSatir.replace('\n', ' ');
        EXPECT_EQ(XmlGorunumMetni(tekSatir), QString::fromUtf8(tekSatir));
        // Generous: what was refused in milliseconds took minutes.
        EXPECT_LT(sure.ms(), 20000);
    }
}

// An invoice of a few megabytes that declares 100 namespaces on each of 240
// nested elements (or 40 on each, too many in scope by the fourth) is refused
// by the loader and the format command at the element that crosses the limit,
// before any name is resolved among the declarations; the viewer shows it as
// it stands. Read whole, the format command took minutes on such a document.
TEST(FaturaFormatKomutu, TooManyNamespaceDeclarationsAreRefusedWhereTheyStart)
{
    using namespace kf::xml;
    const struct {
        int herOgede;
        QString neden;
    } durumlar[] = {
        {100, QStringLiteral("bir öğede %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespaceDeclarations)},
        {40, QStringLiteral("iç içe öğelerde %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespacesInScope)},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.herOgede);
        const kf::test::AdAlaniYigini y(d.herOgede, 240, 3 * 1024 * 1024, kMaxNamespaceDeclarations,
                                        kMaxNamespacesInScope);
        const QByteArray belge =
            "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">" + y.govde + "</Invoice>";
        const QString yer = QStringLiteral("(satır 1, sütun %1): ").arg(belge.indexOf(y.ilkFazla) + 1);
        EXPECT_TRUE(FaturaFormatMetni(belge).metin == kGecersizFormatMesaji);
        try {
            LoadUblInvoiceFile(belge);
            ADD_FAILURE() << "loaded";
        } catch (const kf::xmlbind::BindingError& e) {
            EXPECT_EQ(e.kind(), kf::xmlbind::BindingError::Kind::NotXml);
            EXPECT_TRUE(e.message().endsWith(yer + d.neden)) << e.message().toStdString();
        }
        EXPECT_TRUE(XmlGorunumBaytlari(belge) == belge) << "laid out";
    }
}

} // namespace test_ubl_documents
