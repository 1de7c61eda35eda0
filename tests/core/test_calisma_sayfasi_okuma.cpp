// Old-format .xls books read into the same sheet, with the same cell texts, as
// .xlsx books: texts, whole and fractional numbers, dates and times as day
// serials (from either date epoch), blank rows kept, and the format told by
// content rather than by the file's name.
#include "XlsYazici.h"

#include "core/workbook/CalismaSayfasiOkuyucu.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace test_calisma_sayfasi_okuma {
using namespace kf;

namespace {

// Row 1 as python3-xlwt writes it; row 2 blank; row 3 one text.
const char* kXlwtBetigi = R"(
import datetime, sys, xlwt
k = xlwt.Workbook(encoding="utf-8")
k.dates_1904 = sys.argv[2] == "1904"
s = k.add_sheet("Liste Ş")
tarih = xlwt.easyxf(num_format_str="YYYY-MM-DD")
tarihSaat = xlwt.easyxf(num_format_str="YYYY-MM-DD HH:MM:SS")
saat = xlwt.easyxf(num_format_str="HH:MM:SS")
s.write(0, 0, "Çağdaş İĞDIR")
s.write(0, 1, 2)
s.write(0, 2, 12500.5)
s.write(0, 3, 9876543210)
s.write(0, 4, -3.25)
s.write(0, 5, datetime.date(2024, 1, 15), tarih)
s.write(0, 6, datetime.datetime(2024, 1, 15, 12, 0, 0), tarihSaat)
s.write(0, 7, datetime.time(6, 0, 0), saat)
s.write(2, 0, "son")
k.save(sys.argv[1])
)";

bool xlsYaz(const QString& dosya, const char* epoch)
{
    return test::xlwtIleYaz(kXlwtBetigi, {dosya, QString::fromLatin1(epoch)});
}

// The same cells as libxlsxwriter stores them in an .xlsx book.
void xlsxYaz(const QString& dosya)
{
    lxw_workbook* k = workbook_new(dosya.toUtf8().constData());
    lxw_worksheet* s = workbook_add_worksheet(k, "Liste Ş");
    worksheet_write_string(s, 0, 0, "Çağdaş İĞDIR", nullptr);
    const double sayilar[] = {2, 12500.5, 9876543210.0, -3.25, 45306, 45306.5, 0.25};
    for (int i = 0; i < 7; ++i)
        worksheet_write_number(s, 0, lxw_col_t(i + 1), sayilar[i], nullptr);
    worksheet_write_string(s, 2, 0, "son", nullptr);
    workbook_close(k);
}

const QStringList kIlkSatir{QStringLiteral("Çağdaş İĞDIR"), "2", "12500.5", "9876543210", "-3.25", "45306", "45306.5", "0.25"};

TEST(CalismaSayfasiOkuma, XlsIleXlsxAyniHucreleriVerir)
{
    QTemporaryDir klasor;
    const QString xls = klasor.filePath("liste.xls");
    const QString xlsx = klasor.filePath("liste.xlsx");
    // An old book saved under the new extension is still read by its content.
    const QString yanlisAdli = klasor.filePath("eski.xlsx");
    ASSERT_TRUE(xlsYaz(xls, "1900"));
    ASSERT_TRUE(xlsYaz(yanlisAdli, "1900"));
    xlsxYaz(xlsx);

    for (const QString& dosya : {xls, xlsx, yanlisAdli}) {
        SCOPED_TRACE(dosya.toStdString());
        const auto s = CalismaSayfasiOku(dosya);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->ad, QStringLiteral("Liste Ş"));
        EXPECT_EQ(s->satirSayisi(), 3);
        EXPECT_EQ(s->satirlar[0], kIlkSatir);
        EXPECT_TRUE(s->satirlar[1].isEmpty());
        EXPECT_EQ(s->hucre(3, 1), "son");
        EXPECT_FALSE(s->sayiHucreleri.contains("A1"));
        for (const char* h : {"B1", "C1", "D1", "E1", "F1", "G1", "H1"})
            EXPECT_TRUE(s->sayiHucreleri.contains(QString::fromLatin1(h))) << h;
    }
}

TEST(CalismaSayfasiOkuma, Tarih1904BicimindeKendiSeriNumarasiyla)
{
    QTemporaryDir klasor;
    const QString xls = klasor.filePath("mac.xls");
    ASSERT_TRUE(xlsYaz(xls, "1904"));
    const auto s = CalismaSayfasiOku(xls);
    ASSERT_TRUE(s.has_value());
    // 1904-based books count 1462 days fewer to the same date.
    EXPECT_EQ(s->hucre(1, 6), "43844");
    EXPECT_EQ(s->hucre(1, 7), "43844.5");
    EXPECT_EQ(s->hucre(1, 8), "0.25");
}

TEST(CalismaSayfasiOkuma, OkunamayanDosyalar)
{
    QTemporaryDir klasor;
    const QString tam = klasor.filePath("tam.xls");
    ASSERT_TRUE(xlsYaz(tam, "1900"));
    QFile t(tam);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QByteArray kitap = t.readAll();
    const QByteArray oleBasi("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const struct {
        const char* ad;
        QByteArray icerik;
    } durumlar[] = {
        {"bos.xls", {}},
        {"metin.xls", "ADI;VERGINO\n"},
        {"basliksiz.xls", oleBasi + QByteArray(600, 'Z')},
        {"kesik.xls", kitap.left(kitap.size() / 2)},
    };
    for (const auto& d : durumlar) {
        QFile f(klasor.filePath(QString::fromLatin1(d.ad)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d.icerik);
        f.close();
        EXPECT_FALSE(CalismaSayfasiOku(f.fileName()).has_value()) << d.ad;
    }
    EXPECT_FALSE(CalismaSayfasiOku(klasor.filePath("yok.xls")).has_value());
}

} // namespace
} // namespace test_calisma_sayfasi_okuma
