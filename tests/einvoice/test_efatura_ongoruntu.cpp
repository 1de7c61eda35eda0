// The preview of a TÜRKKEP e-invoice from the invoice screen's preview button,
// against the stand-in integrator: when nothing may open, the cached document,
// the status asked first and stored when it changed, the document operation
// by kind and status, the dated file opened through the desktop (recorded
// here), and every failure leaving the button usable and nothing half stored.
#include "../invoicing/FaturaEkraniTestDb.h"
#include "XmlBindTest.h"

#include "einvoice/documents/EBelgeKomutlari.h"
#include "einvoice/documents/EBelgeOngoruntu.h"
#include "einvoice/documents/EBelgeOrtami.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "standin/IntegratorStandin.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_efatura_ongoruntu {
using namespace kf;
using namespace kf::einvoice;
using namespace kf::test;

namespace {

const QByteArray kGidenPdf("%PDF-1.4 giden fatura");
const QByteArray kImzaliPdf("%PDF-1.4 imzalı e-arşiv");
const QByteArray kEskiPdf("%PDF-1.4 önceden alınmış");
constexpr qint64 kSaglayiciNo = 4711;

class EFaturaOngoruntu : public FaturaEkraniTest {
protected:
    standin::IntegratorStandin entegrator;
    QTemporaryDir kok;
    bool acilabilir = true; // whether the desktop could open the document
    QStringList acilanlar;

    void SetUp() override
    {
        FaturaEkraniTest::SetUp();
        ASSERT_TRUE(entegrator.baslat());
        entegrator.hesapEkle("kelvo", "gizli");
        dm().Sabit.EFaturaTURKKEPServiceUrl = entegrator.adres().toString();
        dm().Sabit.EFaturaUserNameTKEP = QStringLiteral("kelvo");
        dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("gizli");
        EBelgeOrtami o = EBelgeOrtami::Program();
        o.kokKlasor = [this] { return kok.path(); };
        o.masaustu.dosyaAc = [this](const QString& yol) {
            acilanlar << yol;
            return acilabilir;
        };
        o.masaustu.epostaTaslagi = [](const QStringList&) { return 0; };
        EBelgeKomutlariniKaydet(o);
    }

    void TearDown() override
    {
        for (FaturaKomutu k : {FaturaKomutu::EBelgeOngoruntu, FaturaKomutu::UBLXMLGoster, FaturaKomutu::GidenXMLGoster})
            FaturaKomutlari::remove(k);
        FaturaEkraniTest::TearDown();
    }

    // An e-invoice of the kind (1 e-Fatura, 2 e-Arşiv) in January 2025, known
    // to the stand-in with the status there; the row has its own status.
    qint64 fatura(int tur, qint64 durum, QVariantMap ek = {}, std::optional<qint64> entegratordeDurum = {})
    {
        standin::StandinFatura s;
        s.id = kSaglayiciNo;
        s.kullanici = QStringLiteral("kelvo");
        s.durum = entegratordeDurum.value_or(durum);
        s.uuid = QStringLiteral("9d1f6a2e-0c44-4b8e-a1f3-5c2d7e9b8a10");
        s.faturaNo = QStringLiteral("EAR2025000000007");
        s.earsiv = tur == 2;
        s.pdf = kGidenPdf;
        s.imzaliPdf = kImzaliPdf;
        entegrator.faturaEkle(s);
        QVariantMap d{{"FTFATURATARIHI", "2025-01-15 10:20:30"},
                      {"EFATURAINVOICEID", s.faturaNo},
                      {"EFATURAUUID", s.uuid},
                      {"EFATURAPROVIDERID", kSaglayiciNo},
                      {"EFATURASTATUS", durum}};
        for (auto it = ek.cbegin(); it != ek.cend(); ++it)
            d.insert(it.key(), it.value());
        return faturaEkle(tur, 0, d);
    }

    QStringList islemler()
    {
        QStringList v;
        for (const auto& i : entegrator.istekler())
            if (i.islem != u"EtiketGetir") // the screen's own alias look-up
                v << i.islem;
        return v;
    }

    // Opens the invoice, presses the preview button and closes the screen;
    // `tazele` ticks "Tazele" first. Returns whether the button was usable after.
    bool onizle(qint64 id, bool tazele = false)
    {
        auto f = kayitliAc(id);
        goster(*f);
        AliciEtiketSorgulariniBekle();
        QCoreApplication::processEvents();
        entegrator.istekleriTemizle();
        mesajlar.clear();
        f->findChild<QCheckBox*>(QStringLiteral("CheckBoxTazele"))->setChecked(tazele);
        EXPECT_TRUE(f->AdvGlowButton1->isEnabled());
        f->AdvGlowButton1->click();
        const bool acik = f->AdvGlowButton1->isEnabled();
        f->close();
        return acik;
    }

    QVariant sutun(qint64 id, const char* ad)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM FTFATURA WHERE FTFATURAID = :I").arg(QLatin1String(ad)),
                           {{"I", id}});
    }

    QString tarihli(const char* tipi) const
    {
        return QDir(kok.path()).filePath(QString::fromLatin1(tipi) + QStringLiteral("/2025.1/EAR2025000000007.pdf"));
    }

    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

TEST_F(EFaturaOngoruntu, WithoutUuidNumberOrInAFinalStateNothingOpensNotEvenACachedDocument)
{
    const QVariantMap onbellek{{"EFATURAFILE", kEskiPdf}, {"EFATURAFILETYPE", 1}};
    const struct {
        const char* ad;
        qint64 durum;
        QVariantMap ek;
    } durumlar[] = {
        {"status 10", 10, {}},
        {"status -1", -1, {}},
        {"no UUID", 4, {{"EFATURAUUID", ""}}},
        {"no number", 4, {{"EFATURAPROVIDERID", 0}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QVariantMap ek = onbellek;
        for (auto it = d.ek.cbegin(); it != d.ek.cend(); ++it)
            ek.insert(it.key(), it.value());
        onizle(fatura(2, d.durum, ek));
        EXPECT_TRUE(islemler().isEmpty()) << islemler().join(u',').toStdString();
        EXPECT_TRUE(acilanlar.isEmpty());
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
        EXPECT_FALSE(QDir(kok.path() + QStringLiteral("/eArsiv")).exists());
    }
}

TEST_F(EFaturaOngoruntu, CachedDocumentIsWrittenAndOpenedWithoutAsking)
{
    const qint64 id = fatura(2, 4, {{"EFATURAFILE", kEskiPdf}, {"EFATURAFILETYPE", 1}});
    EXPECT_TRUE(onizle(id));
    EXPECT_TRUE(islemler().isEmpty()) << islemler().join(u',').toStdString();
    EXPECT_EQ(acilanlar, QStringList{tarihli("eArsiv")});
    EXPECT_EQ(oku(tarihli("eArsiv")), kEskiPdf);

    // "Tazele" fetches it again and replaces the cached one.
    acilanlar.clear();
    EXPECT_TRUE(onizle(id, true));
    EXPECT_EQ(islemler(), (QStringList{"OturumAc", "GidenFaturaDurumSorgula", "EarsivImzaliPdfAl"}));
    EXPECT_EQ(sutun(id, "EFATURAFILE").toByteArray(), kImzaliPdf);
    EXPECT_EQ(oku(tarihli("eArsiv")), kImzaliPdf);
    EXPECT_EQ(acilanlar, QStringList{tarihli("eArsiv")});
}

TEST_F(EFaturaOngoruntu, TheDocumentOperationFollowsKindAndStatus)
{
    const struct {
        int tur;
        qint64 durum;
        const char* islem;
        QByteArray belge;
        const char* klasor;
    } durumlar[] = {
        {2, 4, "EarsivImzaliPdfAl", kImzaliPdf, "eArsiv"},
        {2, 15, "EarsivImzaliPdfAl", kImzaliPdf, "eArsiv"},
        {2, 9, "GidenFaturaPdfAl", kGidenPdf, "eArsiv"},
        {2, 3, "GidenFaturaPdfAl", kGidenPdf, "eArsiv"},
        {1, 4, "GidenFaturaPdfAl", kGidenPdf, "eFatura"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE((d.islem + QByteArray::number(d.durum)).toStdString());
        acilanlar.clear();
        const qint64 id = fatura(d.tur, d.durum, {{"EFATURATYPE", d.tur}});
        EXPECT_TRUE(onizle(id));
        EXPECT_EQ(islemler(), (QStringList{"OturumAc", "GidenFaturaDurumSorgula", QString::fromLatin1(d.islem)}));
        // Stored as a PDF, whichever operation brought it.
        EXPECT_EQ(sutun(id, "EFATURAFILE").toByteArray(), d.belge);
        EXPECT_EQ(sutun(id, "EFATURAFILETYPE").toInt(), 1);
        EXPECT_EQ(acilanlar, QStringList{tarihli(d.klasor)});
        EXPECT_EQ(oku(tarihli(d.klasor)), d.belge);
        EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
    }
}

TEST_F(EFaturaOngoruntu, AStatusChangeFoundBeforeTheFetchIsStored)
{
    // The row still says "sent" (3); the integrator has delivered it (4) by now.
    const qint64 id = fatura(2, 3, {}, 4);
    EXPECT_TRUE(onizle(id));
    EXPECT_EQ(sutun(id, "EFATURASTATUS").toInt(), 4);
    EXPECT_EQ(islemler().last(), QStringLiteral("EarsivImzaliPdfAl"));
}

TEST_F(EFaturaOngoruntu, FailuresLeaveTheButtonUsableAndStoreNothing)
{
    const struct {
        const char* ad;
        std::function<void()> hazirla;
        QStringList mesajBaslari;
    } durumlar[] = {
        {"login refused", [this] { dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("yanlis"); },
         {"ERemotableException hatası oluştu. Hata Mesajı : ", "HATA: TURKKEP'ten token alınamadı!"}},
        {"empty token",
         [this] {
             dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("yanlis");
             entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::BosToken);
         },
         {"HATA: TURKKEP'ten token alınamadı!"}},
        {"no invoice in the status answer",
         [this] { entegrator.arizaEkle(QStringLiteral("GidenFaturaDurumSorgula"), {standin::StandinAriza::SonucOgesiYok}); },
         {"ESOAPDomConvertError hatası oluştu. Hata Mesajı : "}},
        {"download fault",
         [this] {
             entegrator.arizaEkle(QStringLiteral("GidenFaturaPdfAl"),
                                  {standin::StandinAriza::SoapHatasi, QStringLiteral("Belge hazır değil")});
         },
         {"ERemotableException hatası oluştu. Hata Mesajı : Belge hazır değil"}},
        {"empty document",
         [this] { entegrator.arizaEkle(QStringLiteral("GidenFaturaPdfAl"), {standin::StandinAriza::SonucMetni}); },
         {"HATA: TURKKEP fatura belgesini boş gönderdi"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        dm().Sabit.EFaturaPasswordTKEP = QStringLiteral("gizli");
        entegrator.hataliGirisYaniti(standin::HataliGirisYaniti::SoapHatasi);
        entegrator.arizalariTemizle();
        acilanlar.clear();
        d.hazirla();
        const qint64 id = fatura(1, 4, {{"EFATURATYPE", 1}});
        EXPECT_TRUE(onizle(id)); // the button is usable again
        const QStringList m = mesajlar.shown();
        ASSERT_EQ(m.size(), d.mesajBaslari.size()) << m.join(u'|').toStdString();
        for (qsizetype i = 0; i < m.size(); ++i)
            EXPECT_TRUE(m[i].startsWith(d.mesajBaslari[i])) << m[i].toStdString();
        EXPECT_TRUE(sutun(id, "EFATURAFILE").toByteArray().isEmpty());
        EXPECT_TRUE(acilanlar.isEmpty());
        EXPECT_FALSE(QFile::exists(tarihli("eFatura")));
    }
}

// No program can show the document: the user is told where it is, and it
// stays there.
TEST_F(EFaturaOngoruntu, WithoutAViewerTheMessageNamesTheFile)
{
    acilabilir = false;
    const qint64 id = fatura(1, 4, {{"EFATURATYPE", 1}});
    EXPECT_TRUE(onizle(id));
    const QString yol = tarihli("eFatura");
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("HATA: %1 dosyasını açacak bir program bulunamadı.")
                                                 .arg(QDir::toNativeSeparators(yol))});
    EXPECT_TRUE(QFile::exists(yol));
}

// The desktop's opener starts in the background and says it worked even when
// nothing can show the file; the program asks for the registered viewer first.
TEST(MasaustuProgramlari, AFileNothingCanShowIsNotReportedAsOpened)
{
    QTemporaryDir bos;
    const QByteArray alanlar[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                  "XDG_CURRENT_DESKTOP"};
    QList<std::pair<QByteArray, QByteArray>> eski;
    for (const QByteArray& a : alanlar) {
        eski.append({a, qgetenv(a.constData())});
        qputenv(a.constData(), a == "XDG_CURRENT_DESKTOP" ? QByteArray() : bos.path().toUtf8());
    }
    const QString pdf = bos.filePath(QStringLiteral("belge.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n%%EOF\n");
    f.close();
    EXPECT_FALSE(MasaustuProgramlari::Sistem().dosyaAc(pdf));
    for (const auto& [a, v] : eski)
        qputenv(a.constData(), v);
}

} // namespace
} // namespace test_efatura_ongoruntu
