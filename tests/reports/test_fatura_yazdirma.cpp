// The invoice screen's print commands, run against a stand-in screen.
#include "QtYazdir.h"

#include "DbFixture.h"
#include "PdfYazici.h"
#include "SahteFaturaEkrani.h"

#include "core/DM1.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "reports/engine/DirectPrint.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/invoice/FaturaDokumu.h"
#include "reports/invoice/FaturaYazdirmaKomutlari.h"
#include "reports/margins/TfrmMarjin.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <array>

namespace test_fatura_yazdirma {
using namespace kf;
using report::Form;
using test::SahteFaturaEkrani;

namespace {

int canliDokum = 0;
bool hazirlikHatasi = false;

// A layout of the test: the number of the invoice its own query read, in the band's corner.
void ornekTasarim(FaturaDokumu& d)
{
    d.DetailBand1.field({0, 0, 40, 5}, QStringLiteral("FTFATURANO"));
    d.DetailBand1.beforePrint = [](report::Band&, bool&) {
        if (hazirlikHatasi)
            throw DbError(QStringLiteral("HATA: okunamadı"));
    };
}

class SayanDokum : public FaturaDokumu {
public:
    using FaturaDokumu::FaturaDokumu;
    ~SayanDokum() override { --canliDokum; }
};

struct Onizleme {
    QString baslik;
    QSizeF kagit;
    QStringList metinler;
    QPointF ilkKonum;
    bool buyuk = false;
};

class FaturaYazdirma : public test::DbFixture {
protected:
    QTemporaryDir klasor;
    ScriptedMessages mesajlar;
    std::unique_ptr<Dataset> fatura;
    std::unique_ptr<SahteFaturaEkrani> ekran;
    std::array<FaturaDokumTanimi, 7> tanimlar{};
    QList<Onizleme> onizlemeler;
    int yazicilar = 0;
    QString cikti;

    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTADI) VALUES ('AAA', 41, 'X')"));
        db().exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTADI) VALUES ('ABC', 123, 'Y')"));
        fatura = std::make_unique<Dataset>(&db());
        fatura->setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURANO = 123"));
        fatura->open();
        ekran = std::make_unique<SahteFaturaEkrani>(*fatura);
        cikti = klasor.filePath(QStringLiteral("yazici.pdf"));
        test::pdfYazicisi(cikti, &yazicilar);
        report::PreviewWindow::onOpen = [this](report::PreviewWindow& w) {
            const report::PageModel& m = w.model();
            Onizleme o{m.title, m.paperMm, m.texts(0), {}, bool(w.windowState() & Qt::WindowMaximized)};
            if (m.pageCount() && !m.pages[0].items.empty())
                o.ilkKonum = m.pages[0].items.front().rect.topLeft();
            onizlemeler << o;
            w.reject();
        };
        canliDokum = 0;
        hazirlikHatasi = false;
    }

    void TearDown() override
    {
        report::setPrinterFactory({});
        report::PreviewWindow::onOpen = {};
        FaturaDokumuYapiciAta({});
        ekran.reset();
        fatura.reset();
        DbFixture::TearDown();
    }

    // The test layout in place of each table row, counting the live layouts.
    void ornekDokumler()
    {
        for (int i = 0; i < 7; ++i) {
            tanimlar[std::size_t(i)] = *FaturaDokumTanimiBul(i);
            tanimlar[std::size_t(i)].tasarla = ornekTasarim;
        }
        FaturaDokumuYapiciAta([this](TDM1& dm, int tur, Form form) -> std::unique_ptr<FaturaDokumu> {
            if (tur < 0 || tur > 6)
                return nullptr;
            ++canliDokum;
            return std::make_unique<SayanDokum>(dm, tanimlar[std::size_t(tur)], form);
        });
    }

};

TEST_F(FaturaYazdirma, EachLayoutOnItsPaperLayoutFiveOnA5AndTwoOnA4)
{
    const QSizeF letter(215.9, 279.4);
    const struct {
        int tur;
        QSizeF kagit;
        const char* tam;
        const char* dokum;
        const char* tamBaslik;
        const char* dokumBaslik;
    } durumlar[] = {
        {0, letter, "TQrpFaturaOngoruntu", "TQrpFaturaDokum", "Fatura Öngörüntü", ""},
        {1, letter, "TQrpFatura2Ongoruntu", "TQrpFatura2Dokum", "Fatura Öngörüntü", "Fatura Öngörüntü"},
        {2, {210, 297}, "TQrpFatura3Ongoruntu", "TQrpFatura3Dokum", "Fatura Dökümü", "Fatura Öngörüntü"},
        {3, letter, "TQrepFatura4Ongoruntu", "TQrepFatura4Dokum", "", ""},
        {4, letter, "TQrepFatura5Ongoruntu", "TQrepFatura5Dokum", "", ""},
        {5, {148, 210}, "TQrpFatura6Ongoruntu", "TQrpFatura6Dokum", "", ""},
        {6, letter, "TQrpFatura7Ongoruntu", "TQrpFatura7Dokum", "Fatura Öngörüntü", "Fatura Öngörüntü"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tur);
        EXPECT_EQ(FaturaDokumuYap(dm(), d.tur, Form::Full)->SinifAdi(), QString::fromLatin1(d.tam));
        EXPECT_EQ(FaturaDokumuYap(dm(), d.tur, Form::Stationery)->SinifAdi(), QString::fromLatin1(d.dokum));
        onizlemeler.clear();
        ekran->tur = d.tur;
        KagitFaturaOngoruntu(dm(), *ekran);
        // "Fatura öngt. yaz": the print command previews the stationery form.
        ekran->ongoruntuYaz = true;
        FaturaYaz(dm(), *ekran);
        ekran->ongoruntuYaz = false;
        ASSERT_EQ(onizlemeler.size(), 2);
        EXPECT_EQ(onizlemeler[0].kagit, d.kagit);
        EXPECT_EQ(onizlemeler[1].kagit, d.kagit);
        EXPECT_EQ(onizlemeler[0].baslik, QString::fromUtf8(d.tamBaslik));
        EXPECT_EQ(onizlemeler[1].baslik, QString::fromUtf8(d.dokumBaslik));
        EXPECT_TRUE(onizlemeler[0].buyuk);
    }
    EXPECT_EQ(yazicilar, 0);
    EXPECT_TRUE(mesajlar.unexpected().isEmpty());
}

TEST_F(FaturaYazdirma, MarginSetOneMovesPreviewAndPrintoutOfTheStoredInvoice)
{
    ornekDokumler();
    db().exec(QStringLiteral("UPDATE FTMARJIN SET FTLEFTMARJIN = 30, FTTOPMARJIN = 20, FTWIDTH = 50, FTLENGTH = 60 "
                             "WHERE FTMARJINNO = 1"));
    ekran->tur = 2;
    KagitFaturaOngoruntu(dm(), *ekran);
    ekran->ongoruntuYaz = true;
    FaturaYaz(dm(), *ekran);
    ASSERT_EQ(onizlemeler.size(), 2);
    for (const Onizleme& o : onizlemeler) {
        EXPECT_EQ(o.metinler, QStringList{QStringLiteral("123")});
        EXPECT_EQ(o.ilkKonum, QPointF(30, 20));
        EXPECT_EQ(o.kagit, QSizeF(210, 297));
    }
    EXPECT_EQ(canliDokum, 0);
}

TEST_F(FaturaYazdirma, DirectPrintAsksFirstUnlessBatchPrintingRuns)
{
    ornekDokumler();
    ekran->tur = 0;
    mesajlar.expectQuestion(QString::fromUtf8(kFaturaYazSorusu), false);
    FaturaYaz(dm(), *ekran);
    EXPECT_EQ(yazicilar, 0); // Cancel prints nothing and says nothing
    EXPECT_EQ(mesajlar.shown(), QStringList{QString::fromUtf8(kFaturaYazSorusu)});

    mesajlar.expectQuestion(QString::fromUtf8(kFaturaYazSorusu), true);
    FaturaYaz(dm(), *ekran);
    EXPECT_EQ(yazicilar, 1);
    EXPECT_EQ(test::pdfMetni(cikti), QStringLiteral("123"));
    EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty());

    dm().OtomatikFaturaDok = true;
    QFile::remove(cikti);
    mesajlar.clear();
    FaturaYaz(dm(), *ekran);
    dm().OtomatikFaturaDok = false;
    EXPECT_EQ(yazicilar, 2);
    EXPECT_EQ(test::pdfMetni(cikti), QStringLiteral("123"));
    EXPECT_EQ(mesajlar.shown(), QStringList());
    EXPECT_TRUE(onizlemeler.isEmpty());
    EXPECT_EQ(canliDokum, 0);
}

TEST_F(FaturaYazdirma, ALayoutOutsideZeroToSixDoesNothing)
{
    for (int tur : {-1, 7}) {
        ekran->tur = tur;
        KagitFaturaOngoruntu(dm(), *ekran);
        FaturaYaz(dm(), *ekran);
        ekran->ongoruntuYaz = true;
        FaturaYaz(dm(), *ekran);
        ekran->ongoruntuYaz = false;
    }
    EXPECT_TRUE(onizlemeler.isEmpty());
    EXPECT_EQ(yazicilar, 0);
    EXPECT_TRUE(mesajlar.unexpected().isEmpty());
    EXPECT_EQ(mesajlar.shown(), QStringList());
}

TEST_F(FaturaYazdirma, AFailedPrintStillFreesTheLayout)
{
    ornekDokumler();
    dm().OtomatikFaturaDok = true;
    test::yaziciYok();
    FaturaYaz(dm(), *ekran);
    EXPECT_EQ(mesajlar.shown(), QStringList{QString::fromUtf8(report::kYaziciYokMesaji)});
    EXPECT_EQ(canliDokum, 0);

    // An error while the layout prepares reaches the screen; the layout still goes.
    hazirlikHatasi = true;
    test::pdfYazicisi(cikti);
    EXPECT_THROW(FaturaYaz(dm(), *ekran), DbError);
    EXPECT_THROW(KagitFaturaOngoruntu(dm(), *ekran), DbError);
    EXPECT_EQ(canliDokum, 0);
    dm().OtomatikFaturaDok = false;
}

TEST_F(FaturaYazdirma, MarjinAyarOpensTheDialogForSetOne)
{
    dm().AyarlanacakMarjinId = 4;
    QString baslik;
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<TfrmMarjin*>(QApplication::activeModalWidget())) {
            baslik = d->Label1->text();
            d->BitBtnKapat->click();
        }
    });
    FaturaMarjinAyar(dm(), *ekran);
    EXPECT_EQ(dm().AyarlanacakMarjinId, 1);
    EXPECT_EQ(baslik, QStringLiteral("Fatura Dökümü"));
}

TEST_F(FaturaYazdirma, TheCommandsAreRegisteredWithTheInvoiceScreen)
{
    const FaturaKomutu komutlar[] = {FaturaKomutu::KagitFaturaOngoruntu, FaturaKomutu::FaturaYaz,
                                     FaturaKomutu::MarjinAyar};
    for (FaturaKomutu k : komutlar)
        FaturaKomutlari::remove(k);
    EXPECT_FALSE(FaturaKomutlari::contains(FaturaKomutu::FaturaYaz));
    FaturaYazdirmaKomutlariniKaydet();
    for (FaturaKomutu k : komutlar)
        EXPECT_TRUE(FaturaKomutlari::contains(k));
    ekran->tur = 5;
    EXPECT_TRUE(FaturaKomutlari::run(FaturaKomutu::KagitFaturaOngoruntu, *ekran));
    ASSERT_EQ(onizlemeler.size(), 1);
    EXPECT_EQ(onizlemeler[0].kagit, QSizeF(148, 210));
    for (FaturaKomutu k : komutlar)
        FaturaKomutlari::remove(k);
}

} // namespace
} // namespace test_fatura_yazdirma
