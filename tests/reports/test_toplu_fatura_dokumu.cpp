// The main window's batch printing of paper invoices through the real invoice
// screen and the program's print commands, each print landing in a PDF file.
#include "../core/MainWindowTestDb.h"
#include "KisaKapanis.h"
#include "PdfYazici.h"

#include "core/mainwindow/MainKomutlari.h"
#include "invoicing/screen/FaturaEkraniAc.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "invoicing/screen/TfrmFatura.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"
#include "reports/engine/DirectPrint.h"
#include "reports/invoice/FaturaYazdirmaKomutlari.h"
#include "platform/Dialect.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace test_toplu_fatura_dokumu {
using namespace kf;
using namespace kf::test;

namespace {

class TopluFaturaDokumu : public ::testing::Test {
protected:
    AnaPencereDb db;
    ScriptedMessages mesajlar;
    std::unique_ptr<TfrmMain> w;
    QTemporaryDir klasor;
    KisaKapanis kapanis;
    int yazici = 0;      // printers asked for
    int bozukYazici = 0; // that one finds no printer

    void SetUp() override
    {
        w = db.pencere(DonemTumYil);
        ASSERT_TRUE(w);
        FaturaEkraniniKaydet();
        FaturaYazdirmaKomutlariniKaydet();
        report::setPrinterFactory([this]() -> std::unique_ptr<QPrinter> {
            if (++yazici == bozukYazici)
                return nullptr;
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf(yazici));
            return p;
        });
        qApp->installEventFilter(&kapanis);
        // Three paper invoices in the list.
        db.dm->ADOConnection1->exec(QStringLiteral(
            "DELETE FROM FTFATURA WHERE EFATURATYPE = 0 AND FTFATURANO NOT IN (9, 2, 10)"));
        // Stationery carries no invoice number: the customer tells the prints apart.
        const Dialect& d = db.dm->ADOConnection1->dialect();
        db.dm->ADOConnection1->exec(QStringLiteral("UPDATE FTFATURA SET FTADI = ")
                                    + d.joinText({QStringLiteral("'MÜŞTERİ '"), QStringLiteral("CAST(FTFATURANO AS varchar(12))")}));
        w->FaturaSorguOlustur();
    }
    void TearDown() override
    {
        FaturaYazdirmaTestiniBitir(kapanis);
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty()) << mesajlar.unusedAnswers().join(" | ").toStdString();
    }
    QString pdf(int n) const { return klasor.filePath(QStringLiteral("fatura-%1.pdf").arg(n)); }
    void topluDok()
    {
        mesajlar.expectQuestion(QStringLiteral("Toplam 3 adet kağıt fatura toplu dökümü yapılacaktır."), true);
        for (QAction* a : w->findChildren<QAction*>()) {
            if (a->text() == QStringLiteral("Toplu Fatura Dök...")) {
                ASSERT_TRUE(a->isEnabled());
                a->trigger();
                return;
            }
        }
        FAIL() << "no batch print entry";
    }
    QStringList hatalar() const
    {
        QStringList v;
        for (const QString& m : mesajlar.shown())
            if (m.startsWith(QStringLiteral("HATA: ")))
                v << m;
        return v;
    }
};

TEST_F(TopluFaturaDokumu, HerKagitFaturaKendiPdfineBasilir)
{
    topluDok();
    EXPECT_EQ(kapanis.acilan, 3);
    EXPECT_EQ(yazici, 3);
    QStringList numaralar;
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(QFileInfo::exists(pdf(n))) << n;
        EXPECT_EQ(pdfSayfaSayisi(pdf(n)), 1);
        numaralar << pdfMetni(pdf(n)) + u'\n';
    }
    EXPECT_FALSE(db.dm->OtomatikFaturaDok);
    EXPECT_TRUE(hatalar().isEmpty()) << hatalar().join(" | ").toStdString();
    // Each invoice printed once, none twice.
    for (const char* no : {"9", "2", "10"}) {
        const QString musteri = QStringLiteral("MÜŞTERİ %1\n").arg(QLatin1String(no));
        EXPECT_EQ(numaralar.filter(musteri).size(), 1) << no << ": " << numaralar.join(" / ").toStdString();
    }
}

// Without a printer every further invoice would fail the same way: the batch
// stops at the first printer error and says once how many were printed.
TEST_F(TopluFaturaDokumu, YaziciHatasindaDokumDururVeTekMesajVerir)
{
    for (const int bozuk : {1, 2}) {
        SCOPED_TRACE(bozuk);
        yazici = 0;
        bozukYazici = bozuk;
        kapanis.acilan = 0;
        mesajlar.clear();
        for (int n = 1; n <= 3; ++n)
            QFile::remove(pdf(n));
        topluDok();
        EXPECT_EQ(hatalar(), QStringList{QString::fromUtf8(report::kYaziciYokMesaji)
                                         + QStringLiteral("\nToplu döküm durduruldu: 3 fatura içinden %1 tanesi "
                                                          "yazdırıldı.")
                                               .arg(bozuk - 1)});
        EXPECT_FALSE(db.dm->OtomatikFaturaDok);
        EXPECT_EQ(kapanis.acilan, bozuk);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(QFileInfo::exists(pdf(n)), n < bozuk) << n;
    }
}

} // namespace
} // namespace test_toplu_fatura_dokumu
