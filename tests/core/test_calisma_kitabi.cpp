// A dataset written to an .xlsx workbook and read back as a spreadsheet
// program reads it: visible fields only, Turkish text intact, numbers as
// numbers, the sheet's name, the bold range and fitted columns, and what
// happens to a range or a file the workbook cannot take.
#include "TestDb.h"

#include "core/workbook/CalismaKitabiAcici.h"
#include "core/workbook/TExcel.h"
#include "core/workbook/XlsxOkuyucu.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/UserError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unzip.h>
#include <zip.h>

namespace test_calisma_kitabi {
using namespace kf;
using namespace kf::test;

namespace {

class CalismaKitabi : public ::testing::Test {
protected:
    TempDb db{Db::Sqlite};
    QTemporaryDir klasor;
    Dataset ds{&db.c(), QStringLiteral("AQListe")};
    KayitliCalismaKitabiAcici acici;

    void SetUp() override
    {
        db.c().exec(QStringLiteral("CREATE TABLE LISTE (ID INTEGER PRIMARY KEY, DOSYANO int, ADI varchar(40), "
                                   "TUTAR numeric(18,2), TARIH datetime, NOTU varchar(20))"));
        const QVariantMap satirlar[] = {
            {{"N", 15}, {"A", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")}, {"T", "12500.50"}, {"D", "2024-03-05 14:30:15"},
             {"O", QStringLiteral("ığüşöç")}},
            {{"N", 9}, {"A", QStringLiteral("İZMİR ŞUBESİ")}, {"T", QVariant()}, {"D", QVariant()}, {"O", QVariant()}},
        };
        for (const QVariantMap& s : satirlar)
            db.c().exec(QStringLiteral("INSERT INTO LISTE (DOSYANO, ADI, TUTAR, TARIH, NOTU) VALUES (:N, :A, :T, :D, :O)"),
                        s);
        ds.setSql(QStringLiteral("SELECT * FROM LISTE ORDER BY ID"));
        ds.open();
    }

    QString yol(const char* ad) const { return klasor.filePath(QString::fromUtf8(ad)); }

    XlsxSayfasi oku(const QString& dosya)
    {
        const auto s = XlsxOku(dosya);
        EXPECT_TRUE(s.has_value()) << dosya.toStdString();
        return s.value_or(XlsxSayfasi{});
    }
};

TEST_F(CalismaKitabi, GorunurAlanlarBaslikVeSatirlarOlarakYazilir)
{
    // Only the second and fourth fields are visible: they fill columns A and B.
    for (Field* f : ds.fields())
        f->setVisible(f->name() == QStringLiteral("DOSYANO") || f->name() == QStringLiteral("TUTAR"));
    ds.field(QStringLiteral("TUTAR")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    ds.setRecNo(1);
    TExcel e;
    e.WorkSheetsName = QStringLiteral("FKB Liste");
    e.Folder = yol("liste.xlsx");
    e.ExcExportDs(ds);

    const XlsxSayfasi s = oku(e.Folder);
    EXPECT_EQ(s.ad, QStringLiteral("FKB Liste"));
    ASSERT_EQ(s.satirlar.size(), 3);
    EXPECT_EQ(s.satirlar[0], (QStringList{"DOSYANO", "TUTAR"}));
    EXPECT_EQ(s.satirlar[1], (QStringList{"15", "12500.5"}));
    EXPECT_EQ(s.satirlar[2], (QStringList{"9"})); // a null amount leaves its cell empty
    EXPECT_TRUE(s.sayiHucreleri.contains("A2") && s.sayiHucreleri.contains("B2"));
    // The list's current record stays where the user left it.
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(acici.acilanlar(), QStringList{e.Folder});
}

TEST_F(CalismaKitabi, TurkceMetinDuzMetinTarihTarihHucresi)
{
    ds.field(QStringLiteral("ID")).setVisible(false);
    TExcel e;
    e.Folder = yol("Türkçe ğüşıöç.xlsx");
    e.ExcExportDs(ds);

    const XlsxSayfasi s = oku(e.Folder);
    EXPECT_EQ(s.ad, QStringLiteral("yhackup"));
    ASSERT_EQ(s.satirlar.size(), 3);
    EXPECT_EQ(s.satirlar[0], (QStringList{"DOSYANO", "ADI", "TUTAR", "TARIH", "NOTU"}));
    EXPECT_EQ(s.satirlar[1][1], QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."));
    // 5 March 2024 14:30:15 as the sheet counts days.
    EXPECT_TRUE(s.satirlar[1][3].startsWith(QStringLiteral("45356.6043"))) << s.satirlar[1][3].toStdString();
    EXPECT_TRUE(s.sayiHucreleri.contains("D2"));
    EXPECT_EQ(s.satirlar[2].value(3), QString()); // a null date leaves its cell empty
    EXPECT_EQ(s.satirlar[1][4], QStringLiteral("ığüşöç"));
    EXPECT_EQ(s.satirlar[2][1], QStringLiteral("İZMİR ŞUBESİ"));
}

// A character the file cannot carry is replaced; the text goes on after it.
// A text over a cell's 32 767 characters is cut between whole characters.
TEST_F(CalismaKitabi, TasinamayanKarakterHucreyiBitirmez)
{
    const QString uzun = QString(32766, u'x') + QStringLiteral("😀son");
    db.c().exec(QStringLiteral("UPDATE LISTE SET NOTU = :N WHERE DOSYANO = 15"),
                {{QStringLiteral("N"), QStringLiteral("ön") + QChar(0) + QStringLiteral("son") + QChar(0xFFFF) + u'!'}});
    db.c().exec(QStringLiteral("UPDATE LISTE SET ADI = :A WHERE DOSYANO = 9"), {{QStringLiteral("A"), uzun}});
    ds.close();
    ds.setSql(QStringLiteral("SELECT ADI, NOTU FROM LISTE ORDER BY ID"));
    ds.open();
    TExcel e;
    e.Folder = yol("nul.xlsx");
    e.ExcExportDs(ds);
    const XlsxSayfasi s = oku(e.Folder);
    EXPECT_EQ(s.hucre(2, 2), QStringLiteral("ön\uFFFDson\uFFFD!"));
    EXPECT_EQ(s.hucre(3, 1), QString(32766, u'x'));
}

// A spreadsheet program reads "_x0041_" in a text as the escape of "A": the
// underscore of a text that looks so is written escaped itself ("_x005F_"),
// and the reader decodes the escapes, so the text comes back as typed.
TEST_F(CalismaKitabi, KacisaBenzeyenMetinOlduguGibiKalir)
{
    const QString metin = QStringLiteral("KOD_x0041_ ve _x005F_ _x41_");
    db.c().exec(QStringLiteral("UPDATE LISTE SET NOTU = :N WHERE DOSYANO = 15"), {{QStringLiteral("N"), metin}});
    ds.close();
    ds.open();
    TExcel e;
    e.Folder = yol("kacis.xlsx");
    e.ExcExportDs(ds);
    EXPECT_EQ(oku(e.Folder).hucre(2, 6), metin);

    unzFile zip = unzOpen64(QFile::encodeName(e.Folder).constData());
    ASSERT_NE(zip, nullptr);
    ASSERT_EQ(unzLocateFile(zip, "xl/sharedStrings.xml", 1), UNZ_OK);
    ASSERT_EQ(unzOpenCurrentFile(zip), UNZ_OK);
    QByteArray xml(1 << 16, '\0');
    xml.resize(unzReadCurrentFile(zip, xml.data(), unsigned(xml.size())));
    unzCloseCurrentFile(zip);
    unzClose(zip);
    EXPECT_TRUE(xml.contains("KOD_x005F_x0041_ ve _x005F_x005F_ _x41_")) << xml.toStdString();
}

TEST_F(CalismaKitabi, KalinAralikVeSutunSigdirma)
{
    TExcel e;
    e.Folder = yol("bicim.xlsx");
    e.Bold = QStringLiteral("A1:C1");
    e.AutoFit = {QStringLiteral("A1"), QStringLiteral("Z1")};
    e.ExcExportDs(ds);
    const XlsxSayfasi s = oku(e.Folder);
    EXPECT_EQ(s.kalinHucreler.adlar(), (QSet<QString>{"A1", "B1", "C1"}));
    // Every column with content is fitted, the name column widest.
    ASSERT_EQ(s.sutunGenislikleri.size(), 6);
    EXPECT_GT(s.sutunGenislikleri[2], QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.").size());
    EXPECT_LT(s.sutunGenislikleri[1], s.sutunGenislikleri[2]);

    // One corner alone fits nothing.
    for (const TAutoFit& yarim : {TAutoFit{QStringLiteral("A1"), QStringLiteral("  ")}, TAutoFit{{}, QStringLiteral("Z1")}}) {
        TExcel y;
        y.Folder = yol("yarim.xlsx");
        y.AutoFit = yarim;
        y.ExcExportDs(ds);
        EXPECT_TRUE(oku(y.Folder).sutunGenislikleri.isEmpty());
    }
}

TEST_F(CalismaKitabi, BosDatasetYalnizBaslikYazar)
{
    ds.close();
    ds.setSql(QStringLiteral("SELECT DOSYANO, ADI FROM LISTE WHERE ID < 0"));
    ds.open();
    TExcel e;
    e.Folder = yol("bos.xlsx");
    e.ExcExportDs(ds);
    EXPECT_EQ(oku(e.Folder).satirlar, (QList<QStringList>{{"DOSYANO", "ADI"}}));
}

TEST_F(CalismaKitabi, DosyaAdiYoksaGeciciKitapAcilir)
{
    TExcel e;
    e.ExcExportDs(ds);
    ASSERT_EQ(acici.acilanlar().size(), 1);
    const QString gecici = acici.acilanlar().first();
    EXPECT_TRUE(gecici.endsWith(QStringLiteral(".xlsx")));
    EXPECT_EQ(oku(gecici).satirlar.size(), 3);
    QFile::remove(gecici);
}

TEST_F(CalismaKitabi, ProgramYoksaDosyaYazilirAcilmaz)
{
    KayitliCalismaKitabiAcici programsiz(false);
    TExcel e;
    e.Folder = yol("programsiz.xlsx");
    e.ExcExportDs(ds);
    EXPECT_TRUE(QFile::exists(e.Folder));
    EXPECT_TRUE(programsiz.acilanlar().isEmpty());
    EXPECT_TRUE(acici.acilanlar().isEmpty());
}

TEST_F(CalismaKitabi, KitabinAlamadigiDegerlerHataVerirDosyaBirakmaz)
{
    struct Durum {
        const char* ad;
        QString bold, sayfa, dosya;
    };
    const Durum durumlar[] = {
        {"bozuk aralık", QStringLiteral("A1:"), {}, yol("a.xlsx")},
        {"harfsiz hücre", QStringLiteral("11"), {}, yol("b.xlsx")},
        {"üç parçalı aralık", QStringLiteral("A1:B1:C1"), {}, yol("c.xlsx")},
        {"yasak sayfa adı", {}, QStringLiteral("Liste [2024]"), yol("d.xlsx")},
        {"olmayan klasör", {}, {}, yol("yok/e.xlsx")},
    };
    for (const Durum& d : durumlar) {
        TExcel e;
        e.Bold = d.bold;
        e.WorkSheetsName = d.sayfa;
        e.Folder = d.dosya;
        try {
            e.ExcExportDs(ds);
            ADD_FAILURE() << d.ad << ": no error";
        } catch (const UserError& h) {
            EXPECT_TRUE(h.message().startsWith(QStringLiteral("HATA: "))) << d.ad;
        }
        EXPECT_FALSE(QFile::exists(d.dosya)) << d.ad;
    }
    EXPECT_TRUE(acici.acilanlar().isEmpty());
}

} // namespace

// A workbook another program wrote: its sheet under another name found through
// the relationships, rich and inline text, a row and cells without references,
// a boolean, a formula's cached value. The address import reads such books.
namespace {

void parcaEkle(zipFile zip, const char* ad, const QByteArray& veri)
{
    ASSERT_EQ(zipOpenNewFileInZip(zip, ad, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION),
              ZIP_OK);
    zipWriteInFileInZip(zip, veri.constData(), unsigned(veri.size()));
    zipCloseFileInZip(zip);
}

TEST(XlsxOkuyucu, BaskaPrograminYazdigiKitap)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("adresler.xlsx"));
    zipFile zip = zipOpen64(QFile::encodeName(dosya).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    parcaEkle(zip, "xl/workbook.xml",
              R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
              R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
              R"(<sheets><sheet name="Adres Listesi" sheetId="1" r:id="rId7"/><sheet name="B" sheetId="2" r:id="rId8"/>)"
              R"(</sheets></workbook>)");
    parcaEkle(zip, "xl/_rels/workbook.xml.rels",
              R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
              R"(<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/b.xml"/>)"
              R"(<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/veri.xml"/>)"
              R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="metinler.xml"/>)"
              R"(</Relationships>)");
    parcaEkle(zip, "xl/metinler.xml",
              R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
              R"(<si><t>REF-1</t></si>)"
              R"(<si><r><rPr><b/></rPr><t>ÇAĞDAŞ </t></r><r><t xml:space="preserve">DIŞ TİCARET</t></r><rPh><t>x</t></rPh></si>)"
              R"(<si><t>SATIR_x000D_İKİ _x005f_x0041_ _x0000_</t></si>)"
              R"(</sst>)");
    parcaEkle(zip, "xl/worksheets/veri.xml",
              R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
              R"(<row r="2"><c r="A2" t="s"><v>0</v></c><c r="B2" t="s"><v>1</v></c><c r="C2" t="s"><v>2</v></c>)"
              R"(<c r="J2"><v>1234567890</v></c></row>)"
              R"(<row><c t="inlineStr"><is><t>İZMİR</t></is></c><c t="b"><v>1</v></c><c><f>1+1</f><v>2</v></c></row>)"
              R"(</sheetData></worksheet>)");
    parcaEkle(zip, "xl/worksheets/b.xml", R"(<worksheet><sheetData><row r="1"><c r="A1"><v>9</v></c></row></sheetData></worksheet>)");
    zipClose(zip, nullptr);

    const auto s = XlsxOku(dosya);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->ad, QStringLiteral("Adres Listesi"));
    EXPECT_EQ(s->satirSayisi(), 3);
    EXPECT_TRUE(s->satirlar[0].isEmpty());
    EXPECT_EQ(s->hucre(2, 1), "REF-1");
    EXPECT_EQ(s->hucre(2, 2), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET"));
    // The escapes of characters XML cannot carry decoded; a NUL is no cell's.
    EXPECT_EQ(s->hucre(2, 3), QStringLiteral("SATIR\rİKİ _x0041_ \uFFFD"));
    EXPECT_EQ(s->hucre(2, 10), "1234567890");
    EXPECT_TRUE(s->sayiHucreleri.contains("J2"));
    EXPECT_EQ(s->satirlar[2], (QStringList{QStringLiteral("İZMİR"), "1", "2"}));
    EXPECT_EQ(s->hucre(3, 13), "");
    EXPECT_EQ(s->hucre(4, 1), "");

    // Not a workbook at all.
    QFile bozuk(klasor.filePath(QStringLiteral("bozuk.xlsx")));
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
    bozuk.write("PK not really");
    bozuk.close();
    EXPECT_FALSE(XlsxOku(bozuk.fileName()).has_value());
    EXPECT_FALSE(XlsxOku(klasor.filePath(QStringLiteral("yok.xlsx"))).has_value());
}

} // namespace
} // namespace test_calisma_kitabi
