// A report list written as tab-separated text for a spreadsheet program.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>

#include "LookupFixture.h"
#include "SenkronGozcusu.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

namespace test_lookup_excel {
using namespace kf;

namespace {

const QString kBos = QStringLiteral("HATA: Seçili kayıt bulunamadı! Veri çıkarma işlemi yapılamaz...");

class ExceleCikartTest : public test::LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        db().exec("CREATE TABLE RAPORTEST (SIRA int, FTFATURAID int, FTDEKONTID int, TEMPID int, "
                  "KULLANICIID int, FATURANO varchar(20), ADRESID int, KAPALI bit, GELIRGIDER int, "
                  "BELGETIPI int, DOVIZCINSI int, BELGETURU int, ACIKLAMA varchar(60))");
        const qint64 firma = ekle("ADRES", {{"ADI", "ÇAĞDAŞ İŞ ŞİRKETİ"}});
        const qint64 f1 = ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", 1}});
        const qint64 f2 = ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", 2}});
        const qint64 d1 = ekle("FTDEKONT", {{"FTDSIRANO", 1}});
        const qint64 d2 = ekle("FTDEKONT", {{"FTDSIRANO", 2}});
        ekle("FTFIRMAREFERANS", {{"FTFATURAID", f1}, {"FIRMAREFERANSNO", "PO-1"}});
        ekle("FTFIRMAREFERANS", {{"FTFATURAID", f1}, {"FIRMAREFERANSNO", "PO-2"}});
        ekle("FTDFIRMAREFERANS", {{"FTDEKONTID", d2}, {"FIRMAREFERANSNO", "DR-1"}});
        ekle("RAPORTEST", {{"SIRA", 1}, {"FTFATURAID", f1}, {"FTDEKONTID", d1}, {"TEMPID", 9}, {"KULLANICIID", 4},
                           {"FATURANO", "A-1"}, {"ADRESID", firma}, {"KAPALI", 1}, {"GELIRGIDER", 0},
                           {"BELGETIPI", 8}, {"DOVIZCINSI", 2}, {"BELGETURU", 1}, {"ACIKLAMA", "Açıklama"}});
        // Codes outside every list: each still gives its (empty) cell.
        ekle("RAPORTEST", {{"SIRA", 2}, {"FTFATURAID", f2}, {"FTDEKONTID", d2}, {"TEMPID", 9}, {"KULLANICIID", 4},
                           {"FATURANO", "A-2"}, {"KAPALI", 0}, {"GELIRGIDER", 7}, {"BELGETIPI", 99},
                           {"DOVIZCINSI", 9}, {"BELGETURU", 5}});
        // The two rows of a transfer.
        ekle("RAPORTEST", {{"SIRA", 3}, {"KAPALI", 1}, {"GELIRGIDER", 0}, {"BELGETIPI", 9}, {"DOVIZCINSI", 1}, {"BELGETURU", 5}});
        ekle("RAPORTEST", {{"SIRA", 4}, {"KAPALI", 1}, {"GELIRGIDER", 1}, {"BELGETIPI", 10}, {"DOVIZCINSI", 0}, {"BELGETURU", 5}});
    }

    std::unique_ptr<Dataset> liste(const QString& ad, const QString& kosul = {})
    {
        auto ds = std::make_unique<Dataset>(&db(), ad);
        ds->setSql("SELECT * FROM RAPORTEST " + kosul + " ORDER BY SIRA");
        ds->open();
        return ds;
    }
    QString dosya(const QString& ad = "liste.xls") const { return klasor().filePath(ad); }
    static QByteArray oku(const QString& yol)
    {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ExceleCikartTest, EmptyOrClosedListShowsItsErrorAndWritesNothing)
{
    ScriptedMessages m;
    auto bos = liste("AQRaporGenel", "WHERE 1 = 0");
    EXPECT_FALSE(ExceleCikart(dosya(), *bos, "BAŞLIK", ""));
    bos->close();
    EXPECT_FALSE(ExceleCikart(dosya(), *bos, "BAŞLIK", ""));
    EXPECT_EQ(m.shown(), QStringList({kBos, kBos}));
    EXPECT_FALSE(QFileInfo::exists(dosya()));

    m.clear();
    auto dolu = liste("AQRaporGenel");
    EXPECT_FALSE(ExceleCikart("", *dolu, "BAŞLIK", ""));
    EXPECT_TRUE(m.shown().isEmpty());
    EXPECT_TRUE(m.unexpected().isEmpty());
}

TEST_F(ExceleCikartTest, WritesUtf8WithItsMarkCrLfAndATabAfterEveryCell)
{
    ScriptedMessages m;
    auto ds = liste("AQRaporGenel");
    ds->setRecNo(1);
    ASSERT_TRUE(ExceleCikart(dosya(), *ds, "GELİR GİDER LİSTESİ", "01.01.2024 - 31.01.2024"));
    EXPECT_EQ(ds->recNo(), 1); // the user's row is kept
    EXPECT_EQ(m.shown(), QStringList(dosya() + " dosya adı ile kaydedildi."));

    const QStringList satirlar{
        "GELİR GİDER LİSTESİ",
        "01.01.2024 - 31.01.2024",
        "SIRA\tFTDEKONTID\tFATURANO\tFİRMA\tKAPALI\tGELIRGIDER\tBELGETIPI\tDOVIZCINSI\tBELGETURU\tACIKLAMA\t",
        "1\t1\tA-1\tÇAĞDAŞ İŞ ŞİRKETİ\tKapalı\tGelir\tGider Fişi\tUSD\tÖd.Makbuzu\tAçıklama\t",
        "2\t2\tA-2\t\tAçık\t\t\t\t\t\t",
        "3\t\t\t\tKapalı\tGelir\tVirman(F.Borç)\tTRY\t\t\t",
        "4\t\t\t\tKapalı\tGider\tVirman(F.Alacak)\tTL(E)\t\t\t",
    };
    const QByteArray bayt = oku(dosya());
    ASSERT_TRUE(bayt.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(QString::fromUtf8(bayt.mid(3)), satirlar.join("\r\n") + "\r\n");
    EXPECT_EQ(bayt.count("\n"), bayt.count("\r\n"));

    // Every data line has as many cells as the header.
    for (int i = 3; i < satirlar.size(); ++i)
        EXPECT_EQ(satirlar[i].count(u'\t'), satirlar[2].count(u'\t'));
}

TEST_F(ExceleCikartTest, OnlyVisibleFieldsAndSpecialCellsByFieldName)
{
    ScriptedMessages m;
    auto ds = liste("AQRaporGenel", "WHERE SIRA = 1");
    // A report gives its columns captions and hides some.
    ds->field("ADRESID").setDisplayLabel("Cari");
    ds->field("KAPALI").setDisplayLabel("Durum");
    ds->field("DOVIZCINSI").setDisplayLabel("Döviz");
    ds->field("FATURANO").setDisplayLabel("BELGETIPI"); // a caption that names a special column
    ds->field("ACIKLAMA").setVisible(false);
    ds->field("BELGETURU").setVisible(false);
    const QStringList satirlar = ExceleCikartSatirlari(*ds, "", "");
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0], "SIRA\tFTDEKONTID\tBELGETIPI\tFİRMA\tDurum\tGELIRGIDER\tBELGETIPI\tDöviz\t");
    EXPECT_EQ(satirlar[1], "1\t1\tA-1\tÇAĞDAŞ İŞ ŞİRKETİ\tKapalı\tGelir\tGider Fişi\tUSD\t");
}

TEST_F(ExceleCikartTest, FirmReferencesFollowTheInvoiceAndDebitNoteListsOfLayoutZero)
{
    struct Durum {
        const char* ad;
        int faturaTuru;
        int dekontTuru;
        QString ref1; // empty: no references column
        QString ref2;
    };
    const Durum durumlar[] = {
        {"AQFatura", 0, 1, "PO-1,PO-2", ""},
        {"AQFatura", 2, 0, {}, {}},
        {"AQDekontListe", 1, 0, "", "DR-1"},
        {"AQDekontListe", 0, 3, {}, {}},
        {"AQRaporGenel", 0, 0, {}, {}},
    };
    ScriptedMessages m;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(d.ad).arg(d.faturaTuru).arg(d.dekontTuru).toStdString());
        dm().Sabit.FaturaTuru = d.faturaTuru;
        dm().Sabit.DekontTuru = d.dekontTuru;
        auto ds = liste(d.ad);
        ASSERT_TRUE(ExceleCikart(dosya(), *ds, "", ""));
        const QStringList satirlar = QString::fromUtf8(oku(dosya()).mid(3)).split("\r\n");
        ASSERT_EQ(satirlar.size(), 6); // header, four rows, and the empty text after the last CR LF
        const bool refKolonu = !d.ref1.isNull();
        EXPECT_EQ(satirlar[0].endsWith("ACIKLAMA\tFirma Referans(lar)\t"), refKolonu);
        EXPECT_EQ(satirlar[1].endsWith("Açıklama\t" + d.ref1 + (refKolonu ? "\t" : "")), true) << satirlar[1].toStdString();
        EXPECT_EQ(satirlar[2].endsWith("\t\t" + d.ref2 + (refKolonu ? "\t" : "")), true) << satirlar[2].toStdString();
        for (const QString& s : satirlar.mid(1, 2))
            EXPECT_EQ(s.count(u'\t'), satirlar[0].count(u'\t'));
    }
}

TEST_F(ExceleCikartTest, AFileThatCannotBeWrittenIsReported)
{
    ScriptedMessages m;
    auto ds = liste("AQRaporGenel");
    EXPECT_FALSE(ExceleCikart(klasor().path(), *ds, "", "")); // a folder
    ASSERT_EQ(m.shown().size(), 1);
    EXPECT_TRUE(m.shown()[0].startsWith("HATA: ")) << m.shown()[0].toStdString();
}

// The file's closing sync runs beside the window, which then says the file
// was saved; a sync the disk failed is said, and no file is left.
TEST_F(ExceleCikartTest, TheFileIsSyncedAwayFromTheWindowAndAFailedSyncIsSaid)
{
    ScriptedMessages m;
    auto ds = liste("AQRaporGenel");
    {
        test::SenkronGozcusu senkron;
        ASSERT_TRUE(ExceleCikart(dosya(), *ds, "BAŞLIK", ""));
        ASSERT_EQ(senkron.kayitlar().size(), 1u);
        EXPECT_FALSE(senkron.kayitlar()[0].pencereninIsi);
        EXPECT_EQ(senkron.kayitlar()[0].boyut, QFileInfo(dosya()).size());
        EXPECT_EQ(m.shown(), QStringList(dosya() + " dosya adı ile kaydedildi."));
    }
    m.clear();
    test::SenkronGozcusu senkron(ENOSPC);
    EXPECT_FALSE(ExceleCikart(dosya("dolu.xls"), *ds, "BAŞLIK", ""));
    EXPECT_EQ(m.shown(), QStringList("HATA: " + dosya("dolu.xls") + " dosyasına yazılamadı! "
                                     + QString::fromLocal8Bit(std::strerror(ENOSPC))));
    EXPECT_EQ(QDir(klasor().path()).entryList({"dolu*"}, QDir::Files), QStringList());
}

} // namespace
} // namespace test_lookup_excel
