// The expense report's rows and the tab that asks for them.
#include "DbFixture.h"
#include "DemoVeritabani.h"
#include "TestBackEnd.h"

#include "core/DM1.h"
#include "core/lookup/ExceleCikart.h"
#include "platform/Connection.h"
#include "platform/ui/Messages.h"
#include "ParcaParcaOnizleme.h"
#include "PdfYazici.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/engine/Render.h"
#include "reports/expense/GiderRaporlari.h"
#include "reports/expense/GiderRaporuCalismasi.h"
#include "reports/expense/GiderTurParcalari.h"
#include "reports/run/RaporOrtami.h"
#include "reports/screen/GiderSekmesi.h"
#include "reports/expense/rules/GiderRaporu.h"
#include "reports/screen/TfrmRaporlar.h"
#include "platform/Dialect.h"
#include "platform/Select.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace test_gider_raporu {
using namespace kf;

namespace {

class GiderRaporu : public test::DbFixture {
protected:
    ScriptedMessages mesajlar;

    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec("INSERT INTO ADRES (ADRESID, ADRESSAHIBICINSI, ADI, IPTAL) VALUES (7, 7, 'LİMAN İŞLETMESİ', 0)");
        db().exec("INSERT INTO FTGIDERFISITURU (KODU, ADI, IPTAL) VALUES ('12', 'KIRTASİYE', 0)");
        const char* faturalar[][6] = {
            // no, date, firm, closed, type, total
            {"F1", "2024-03-05 00:00:00", "7", "1", "12", "1234.50"},
            {"F2", "2024-03-20 00:00:00", "8", "0", "13", "10"},
            {"F3", "2024-05-02 00:00:00", "7", "", "12 ", "20"},
            {"F4", "2023-03-09 00:00:00", "7", "1", "12", "30"},
        };
        for (auto& f : faturalar)
            db().exec("INSERT INTO FTGIDERFATURASI (FATURANO, FATURATARIHI, ADRESID, KAPALI, GIDERTURU, TUTAR, KDVORAN, "
                      "KDVTUTAR, TOPLAMTUTAR) VALUES (:N, :T, :A, :K, :G, :U, 20, 0, :U)",
                      {{"N", f[0]}, {"T", f[1]}, {"A", f[2]}, {"K", *f[3] ? QVariant(f[3]) : QVariant()}, {"G", f[4]}, {"U", f[5]}});
        db().exec("INSERT INTO FTGIDERFISI (FISNO, FISTARIHI, FISTURU, TUTAR, TOPLAMTUTAR) VALUES ('S1', :T, '12', 5, 5)",
                  {{"T", QDateTime(QDate(2024, 3, 7), QTime(0, 0))}});
        db().exec("INSERT INTO FTODEMEMAKBUZU (TARIHI, ADRESID, TUTAR) VALUES (:T, 7, 50)",
                  {{"T", QDateTime(QDate(2024, 3, 8), QTime(10, 0))}});
        // Another user's rows stay as they are.
        db().exec("INSERT INTO FTGIDERRAPORTEMP (KULLANICIID, GIDERNO) VALUES (9, 'BAŞKA')");
    }
    QStringList satirlar(const GiderRaporIstegi& i)
    {
        GiderRaporuSatirlariYaz(db(), 5, i);
        QStringList out;
        QSqlQuery q = db().query(Select{.columns = QStringLiteral("GIDERNO"), .from = {QStringLiteral("FTGIDERRAPORTEMP")},
                                        .where = {QStringLiteral("KULLANICIID = 5")},
                                        .orderBy = {OrderTerm::byText(QStringLiteral("GIDERNO"))}});
        while (q.next()) out << q.value(0).toString();
        return out;
    }
    // The request's layout over its rows written whole, the user's rows then
    // gone again.
    report::PageModel butunHalde(const GiderRaporIstegi& i)
    {
        Dataset& ds = *dm().AQFTGiderRaporTemp;
        GiderRaporuSatirlariYaz(db(), 5, i);
        ds.close();
        ds.setSql(GiderRaporuSorgusu(i.raporTuru));
        ds.reopen(QStringLiteral("KULLANICIID"), 5);
        GiderRaporlari r(ds, i.raporTuru);
        r.RaporTuru = i.zaman;
        r.RaporYili = QString::number(i.yil);
        r.RaporAyi = QStringLiteral("Mart");
        report::PageModel m = report::prepare(r.rapor);
        ds.close();
        db().exec("DELETE FROM FTGIDERRAPORTEMP WHERE KULLANICIID = 5");
        return m;
    }
};

TEST_F(GiderRaporu, WhichDocumentsTheRequestTakes)
{
    // Stamped in the last second of March and of the year, with milliseconds
    // (as the customs application writes them: text the session reads year first).
    db().exec("INSERT INTO FTGIDERFATURASI (FATURANO, FATURATARIHI, ADRESID, KAPALI, GIDERTURU, TUTAR, TOPLAMTUTAR) "
              "VALUES ('F5', :T, 8, 1, '13', 1, 1)", {{"T", "2024-03-31 23:59:59.500"}});
    db().exec("INSERT INTO FTGIDERFISI (FISNO, FISTARIHI, FISTURU, TUTAR, TOPLAMTUTAR) "
              "VALUES ('S2', :T, '12', 1, 1)", {{"T", "2024-12-31 23:59:59.500"}});
    const auto istek = [](GiderZamani z, int firma, const char* tur, int kapali) {
        GiderRaporIstegi i;
        i.zaman = z;
        i.yil = 2024;
        i.ay = 3;
        i.firma = firma;
        i.giderTuru = QString::fromUtf8(tur);
        i.kapaliAcik = kapali;
        return i;
    };
    const struct {
        GiderRaporIstegi i;
        QStringList sonuc;
    } durumlar[] = {
        {istek(GiderZamani::YilAy, 0, "", 0), {"1", "F1", "F5", "S1"}},
        {istek(GiderZamani::YilAy, 0, "", 1), {"1", "F2", "S1"}},
        {istek(GiderZamani::YilAy, 0, "", 2), {"1", "F1", "F2", "F5", "S1"}},
        {istek(GiderZamani::TumYil, 0, "", 2), {"1", "F1", "F2", "F3", "F5", "S1", "S2"}},
        {istek(GiderZamani::TumYillar, 0, "", 2), {"1", "F1", "F2", "F3", "F4", "F5", "S1", "S2"}},
        // A firm: no slips; invoices and vouchers of the firm.
        {istek(GiderZamani::TumYillar, 7, "", 2), {"1", "F1", "F3", "F4"}},
        // A type: no vouchers; stored and typed types alike without the
        // blanks around them.
        {istek(GiderZamani::TumYillar, 0, "12", 2), {"F1", "F3", "F4", "S1", "S2"}},
        {istek(GiderZamani::TumYillar, 0, " 12", 2), {"F1", "F3", "F4", "S1", "S2"}},
        {istek(GiderZamani::TumYillar, 0, "12 ", 2), {"F1", "F3", "F4", "S1", "S2"}},
        {istek(GiderZamani::TumYillar, 0, "12' OR '1'='1", 2), {}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(satirlar(d.i), d.sonuc) << d.i.giderTuru.toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM FTGIDERRAPORTEMP WHERE KULLANICIID = 9").toInt(), 1);

    // A voucher: its own type, closed, no VAT, net equal to gross.
    satirlar(istek(GiderZamani::TumYillar, 0, "", 2));
    QSqlQuery q = db().query("SELECT BELGETURU, GIDERTURU, KAPALI, KDVORAN, KDVTUTAR, TUTAR, TOPLAMTUTAR, ADRESID "
                             "FROM FTGIDERRAPORTEMP WHERE KULLANICIID = 5 AND GIDERNO = '1'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("99990"));
    EXPECT_TRUE(q.value(2).toBool());
    EXPECT_TRUE(q.value(3).isNull());
    EXPECT_TRUE(q.value(4).isNull());
    EXPECT_EQ(q.value(5).toString(), q.value(6).toString());
}

TEST_F(GiderRaporu, TheTabWritesTheSpreadsheetOfTheChosenKind)
{
    dm().Kullanici.KullaniciId = 5;
    TfrmRaporlar ekran(dm());
    ASSERT_TRUE(ekran.RaporAcik(QStringLiteral("GiderSekmesi")));
    GiderSekmesi& g = GiderSekmesiBul(ekran);
    ekran.PageControl1->setCurrentIndex(1);
    ekran.show();
    EXPECT_EQ(g.ComboBoxGiderRaporYili->currentText(), QString::number(QDate::currentDate().year()));
    g.RBTumYil->setChecked(true);
    EXPECT_TRUE(g.ComboBoxGiderRaporYili->isEnabled());
    EXPECT_FALSE(g.ComboBoxGiderRaporAyi->isEnabled());
    g.RBTumYillar->setChecked(true);
    EXPECT_FALSE(g.ComboBoxGiderRaporYili->isEnabled());
    ekran.grab().save(QStringLiteral(KF_BINARY_DIR "/TfrmRaporlar-gider.png"));

    // The type's name on leaving the box; an unknown code leaves it empty.
    ekran.EditGiderTuru->setText(QStringLiteral("12"));
    g.EditGiderTuruExit();
    EXPECT_EQ(g.Edit4->text(), QStringLiteral("KIRTASİYE"));
    ekran.EditGiderTuru->setText(QStringLiteral("77"));
    g.EditGiderTuruExit();
    EXPECT_TRUE(g.Edit4->text().isEmpty());
    QTest::mouseClick(g.Button6, Qt::LeftButton);

    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("gider.xls"));
    QString onerilen;
    ekran.KaydedilecekDosyaSec = [&](const QString& oneri) {
        onerilen = oneri;
        return yol;
    };
    g.ChkExcelGider->setChecked(true);
    g.RGKapaliAcikItems->button(2)->setChecked(true);
    g.RadioGroup2Items->button(2)->setChecked(true);
    QTest::mouseClick(ekran.BitBtn3, Qt::LeftButton);
    EXPECT_TRUE(onerilen.startsWith(QStringLiteral("Export_GiderRaporuTarihSiraliDetayli_")));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList s = QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_GE(s.size(), 4);
    EXPECT_EQ(s[0], QStringLiteral("Rapor Adı: Tarih Sırasına Göre Detaylı Liste"));
    EXPECT_EQ(s[1], QStringLiteral("Rapor Dönemi: Tüm Yıllar"));
    EXPECT_EQ(s[2], QStringLiteral("BELGETURU\tGIDERTURU\tGIDERNO\tGIDERTARIHI\tFİRMA\tACIKLAMA\tKAPALI\tTUTAR\tKDVORAN\t"
                                   "KDVTUTAR\tTOPLAMTUTAR\t"));
    // Oldest first: the 2023 invoice of the port firm.
    EXPECT_TRUE(s[3].startsWith(QStringLiteral("Gid.Faturası\t12\tF4\t"))) << s[3].toStdString();
    EXPECT_TRUE(s[3].contains(QStringLiteral("\tLİMAN İŞLETMESİ\t"))) << s[3].toStdString();
    EXPECT_EQ(s.size(), 3 + 6 + 1);
}

// The three layouts over the rows of every document of 2024.
TEST_F(GiderRaporu, TheThreeLayoutsGroupAndAddUp)
{
    GiderRaporIstegi i;
    i.zaman = GiderZamani::TumYil;
    i.yil = 2024;
    i.kapaliAcik = 2;
    GiderRaporuSatirlariYaz(db(), 5, i);
    Dataset& ds = *dm().AQFTGiderRaporTemp;
    const char* adlar[] = {"QuickRepToplamli", "QuickRepDetayliToplamli", "QuickRepTarihSirali"};
    for (int tur = 0; tur < 3; ++tur) {
        SCOPED_TRACE(adlar[tur]);
        ds.setSql(GiderRaporuSorgusu(tur));
        ds.reopen(QStringLiteral("KULLANICIID"), 5);
        GiderRaporlari r(ds, tur);
        r.RaporTuru = GiderZamani::TumYil;
        r.RaporYili = QStringLiteral("2024");
        const report::PageModel m = report::prepare(r.rapor);
        QStringList t;
        for (int p = 0; p < m.pageCount(); ++p) t << m.texts(p);
        EXPECT_TRUE(t.contains(QStringLiteral("Rapor Dönemi: 2024")));
        // 1.234,50 + 10 + 20 + 5 + 50
        if (tur == 2) {
            EXPECT_TRUE(t.contains(QStringLiteral("1.319,50"))) << t.join(" | ").toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("Öd.Makbuzu")));
        } else {
            EXPECT_EQ(m.from(m.pageCount() - 1, QStringLiteral("QRLabelGTOPLAMTUTAR")).at(0)->text, QStringLiteral("1.319,50"));
            EXPECT_TRUE(t.contains(tur == 0 ? QStringLiteral("      12 - KIRTASİYE") : QStringLiteral("12 - KIRTASİYE")))
                << t.join(" | ").toStdString();
            EXPECT_TRUE(t.contains(QStringLiteral("99990 - ÖDEME MAKBUZU")));
            EXPECT_TRUE(t.contains(QStringLiteral("13"))); // a type missing from the table: the bare code
        }
        const QString pdf = QStringLiteral(KF_BINARY_DIR "/") + QLatin1String(adlar[tur]) + QStringLiteral(".pdf");
        ASSERT_TRUE(report::writePdf(m, pdf));
        ASSERT_TRUE(report::writePng(m, 0, QStringLiteral(KF_BINARY_DIR "/") + QLatin1String(adlar[tur]) + ".png", 100));
        EXPECT_TRUE(test::pdfMetni(pdf).contains(QStringLiteral("ÖDEME MAKBUZU")) || tur == 2);
        EXPECT_TRUE(test::pdfMetni(pdf).contains(QStringLiteral("1.319,50")));
    }

    // Without rows: the grouped totals read 0,00, the date list's masked sums stay empty.
    db().exec("DELETE FROM FTGIDERRAPORTEMP WHERE KULLANICIID = 5");
    for (int tur : {0, 2}) {
        ds.close();
        ds.open();
        GiderRaporlari r(ds, tur);
        r.RaporTuru = GiderZamani::TumYillar;
        const report::PageModel m = report::prepare(r.rapor);
        EXPECT_TRUE(m.texts(0).contains(QStringLiteral("Rapor Dönemi: Tüm Kayıtlar")));
        if (tur == 0)
            EXPECT_EQ(m.from(0, QStringLiteral("QRLabelGTOPLAMTUTAR")).at(0)->text, QStringLiteral("0,00"));
        else
            EXPECT_TRUE(m.from(0, QStringLiteral("QRExprGTOPLAMTUTAR")).empty());
    }
    ds.close();
}

// The list by date read in parts (a day or a few a part as the preview
// reaches it, read seven rows at a time) is page for page the list built
// whole: the three sources at the same moments (their order among equal
// dates), days without documents between, on both back ends (the server
// writes it whole).
TEST_F(GiderRaporu, TheListByDateReadInPartsIsTheListBuiltWhole)
{
    GiderRaporIstegi i;
    i.raporTuru = 2;
    i.zaman = GiderZamani::YilAy;
    i.yil = 2024;
    i.ay = 3;
    i.kapaliAcik = 2;
    // Sixty rows a day (more than a page) on four days apart, each day at
    // two moments, the sources in turn.
    constexpr int gunde = 60;
    int no = 0;
    for (int g : {1, 2, 12, 29})
        for (int k = 0; k < gunde; ++k, ++no) {
            const QDateTime t(QDate(2024, 3, g), QTime(k % 2 ? 9 : 17, 0));
            const QVariant n = QStringLiteral("P%1").arg(no);
            if (no % 3 == 0)
                db().exec("INSERT INTO FTGIDERFATURASI (FATURANO, FATURATARIHI, ADRESID, KAPALI, GIDERTURU, TUTAR, "
                          "KDVORAN, KDVTUTAR, TOPLAMTUTAR) VALUES (:N, :T, 7, 1, '12', 3, 20, 0, 3)",
                          {{"N", n}, {"T", t}});
            else if (no % 3 == 1)
                db().exec("INSERT INTO FTGIDERFISI (FISNO, FISTARIHI, FISTURU, TUTAR, TOPLAMTUTAR) VALUES (:N, :T, '12', 2, 2)",
                          {{"N", n}, {"T", t}});
            else
                db().exec("INSERT INTO FTODEMEMAKBUZU (TARIHI, ADRESID, TUTAR) VALUES (:T, 7, 1)", {{"T", t}});
        }
    const report::PageModel beklenen = butunHalde(i);
    ASSERT_GE(beklenen.pageCount(), 8);

    dm().Kullanici.KullaniciId = 5;
    RaporOrtami ortam(dm());
    test::ParcaParcaOnizleme onizleme(ortam);
    GiderRaporuCalistir(ortam, i);
    if (!test::sqlServerRun()) {
        EXPECT_LE(onizleme.ilkSayfadaOkunan, 2 * gunde) << "the first page read the first days only";
    }
    ASSERT_EQ(onizleme.okunan.pageCount(), beklenen.pageCount());
    for (int p = 0; p < beklenen.pageCount(); ++p)
        EXPECT_EQ(onizleme.okunan.texts(p), beklenen.texts(p)) << "page " << p + 1;

    // So is its file, which takes every row before its first: on the
    // embedded file still a few days a part (sorted whole, a year's rows
    // held the window in the one step that sorts them).
    const QStringList alanlar{"BELGETURU", "GIDERTURU", "GIDERNO", "GIDERTARIHI", "ADRESID", "ACIKLAMA",
                              "KAPALI", "TUTAR", "KDVORAN", "KDVTUTAR", "TOPLAMTUTAR"};
    Dataset& ds = *dm().AQFTGiderRaporTemp;
    GiderRaporuSatirlariYaz(db(), 5, i);
    ds.close();
    ds.setSql(GiderRaporuSorgusu(i.raporTuru));
    ds.reopen(QStringLiteral("KULLANICIID"), 5);
    const QString butunDosya = ExceleCikartSatirlari(ds, GiderRaporuAdi(2), GiderRaporuDonemi(i.zaman, i.yil, "Mart"),
                                                     alanlar)
                                   .join(QStringLiteral("\r\n"))
                               + QStringLiteral("\r\n");
    ds.close();
    db().exec("DELETE FROM FTGIDERRAPORTEMP WHERE KULLANICIID = 5");
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("gider.xls"));
    i.excel = true;
    ortam.dosyaAdiAl = [&](int) { return yol; };
    GiderRaporuCalistir(ortam, i);
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll().mid(3)), butunDosya);
}

// The grouped kinds read in parts (a few whole types a part, a type with more
// rows than a part its days a few at a time, read seven rows at a time) are
// page for page the lists built whole: many small types, two large ones on
// days apart, types the collation holds equal (case, blanks), documents
// without a type or with an empty one, on both back ends (the server writes
// them whole).
TEST_F(GiderRaporu, TheGroupedKindsReadInPartsAreTheListsBuiltWhole)
{
    const auto fatura = [this](const QVariant& tur, const QDateTime& t, int tutar) {
        static int no = 0;
        db().exec("INSERT INTO FTGIDERFATURASI (FATURANO, FATURATARIHI, ADRESID, KAPALI, GIDERTURU, TUTAR, KDVORAN, "
                  "KDVTUTAR, TOPLAMTUTAR) VALUES (:N, :T, 7, 1, :G, :U, 20, 0, :U)",
                  {{"N", QStringLiteral("Q%1").arg(++no)}, {"T", t}, {"G", tur}, {"U", tutar}});
    };
    const auto fis = [this](const QVariant& tur, const QDateTime& t, int tutar) {
        static int no = 0;
        db().exec("INSERT INTO FTGIDERFISI (FISNO, FISTARIHI, FISTURU, TUTAR, TOPLAMTUTAR) VALUES (:N, :T, :G, :U, :U)",
                  {{"N", QStringLiteral("R%1").arg(++no)}, {"T", t}, {"G", tur}, {"U", tutar}});
    };
    const auto an = [](int gun, int saat) { return QDateTime(QDate(2024, 3, gun), QTime(saat, 0)); };
    // Forty small types of two documents each, days apart; the later ones
    // written first (the order is the types', not the rows').
    for (int t = 40; t >= 1; --t) {
        const QString tur = QStringLiteral("T%1").arg(t, 2, 10, QLatin1Char('0'));
        fatura(t == 5 ? QStringLiteral(" T05") : tur, an(1 + t % 28, 9), t);
        fis(tur, an(29 - t % 28, 17), 2 * t);
    }
    // One type as the collation has it, however typed (the server's stand-in
    // sorts a trimmed code by its bytes where the server keeps the column's
    // collation: there the report, written whole, is left to the embedded
    // file).
    const bool harfler = !test::sqlServerRun();
    // Eighty of one type and twenty vouchers (more than a part) on four days,
    // the sources in turn at the same moments.
    int k = 0;
    for (int g : {2, 3, 12, 29})
        for (int n = 0; n < 20; ++n, ++k) {
            if (n % 4 == 3)
                db().exec("INSERT INTO FTODEMEMAKBUZU (TARIHI, ADRESID, TUTAR) VALUES (:T, 7, 1)", {{"T", an(g, 10)}});
            const QString z = harfler && k % 3 == 0 ? QStringLiteral("z9") : QStringLiteral("Z9");
            if (k % 2)
                fatura(z, an(g, n % 2 ? 10 : 8), 3);
            else
                fis(z, an(g, n % 2 ? 10 : 8), 2);
        }
    // Small ones so too; none and empty.
    if (harfler) {
        fatura(QStringLiteral("kr"), an(4, 9), 4);
        fis(QStringLiteral("KR"), an(3, 9), 5);
        fatura(QStringLiteral("kr "), an(2, 9), 6);
    }
    fatura(QVariant(), an(6, 9), 7);
    fis(QVariant(), an(5, 9), 8);
    fatura(QStringLiteral(""), an(7, 9), 9);

    GiderRaporIstegi i;
    i.zaman = GiderZamani::YilAy;
    i.yil = 2024;
    i.ay = 3;
    i.kapaliAcik = 2;
    const int satir = GiderRaporuSatirlariYaz(db(), 5, i);
    db().exec("DELETE FROM FTGIDERRAPORTEMP WHERE KULLANICIID = 5");
    dm().Kullanici.KullaniciId = 5;
    for (int tur : {0, 1}) {
        SCOPED_TRACE(tur);
        i.raporTuru = tur;
        const report::PageModel beklenen = butunHalde(i);
        RaporOrtami ortam(dm());
        test::ParcaParcaOnizleme onizleme(ortam);
        GiderRaporuCalistir(ortam, i);
        if (!test::sqlServerRun()) {
            EXPECT_LT(onizleme.ilkSayfadaOkunan, satir / 2) << "the first page read the first types only, of " << satir;
        }
        ASSERT_EQ(onizleme.okunan.pageCount(), beklenen.pageCount());
        for (int p = 0; p < beklenen.pageCount(); ++p)
            EXPECT_EQ(onizleme.okunan.texts(p), beklenen.texts(p)) << "page " << p + 1;
    }
}

// Both grouped kinds write the documents themselves, ordered by type, date
// and row; only their titles differ.
TEST_F(GiderRaporu, TheGroupedKindsExportTheDocumentsNotTheGroups)
{
    dm().Kullanici.KullaniciId = 5;
    TfrmRaporlar ekran(dm());
    GiderSekmesi& g = GiderSekmesiBul(ekran);
    g.RBTumYillar->setChecked(true);
    g.RGKapaliAcikItems->button(2)->setChecked(true);
    g.ChkExcelGider->setChecked(true);
    QTemporaryDir klasor;
    QStringList dosyalar;
    for (int tur : {0, 1}) {
        const QString yol = klasor.filePath(QStringLiteral("gider%1.xls").arg(tur));
        ekran.KaydedilecekDosyaSec = [yol](const QString&) { return yol; };
        g.RadioGroup2Items->button(tur)->setChecked(true);
        QTest::mouseClick(ekran.BitBtn3, Qt::LeftButton);
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        dosyalar << QString::fromUtf8(f.readAll().mid(3));
    }
    QStringList ilk = dosyalar[0].split(QStringLiteral("\r\n"));
    QStringList ikinci = dosyalar[1].split(QStringLiteral("\r\n"));
    EXPECT_EQ(ilk.takeFirst(), QStringLiteral("Rapor Adı: Gider Türlerine Göre Gruplu Toplam Liste"));
    EXPECT_EQ(ikinci.takeFirst(), QStringLiteral("Rapor Adı: Gider Türlerine Göre Gruplu Detaylı Liste"));
    EXPECT_EQ(ilk, ikinci);
    // Sub-title, captions, six documents, the empty text after the last CR LF.
    ASSERT_EQ(ilk.size(), 1 + 1 + 6 + 1);
    QStringList turler;
    for (const QString& satir : ilk.mid(2, 6)) turler << satir.section(u'\t', 1, 1);
    // A type stored with a blank ("12 ") is the type 12: one group.
    EXPECT_EQ(turler, (QStringList{"12", "12", "12", "12", "13", "99990"}));
}

// A part of a few small types reads their period a few days at a time into
// the holding table, never in one statement over the whole period (which held
// the window for a third of a second at a large office), and its rows reach
// the report only once that period is read; a large type after them writes
// its days straight into the report.
TEST(GiderTurParcalari, AFewTypesPeriodIsReadAFewDaysAtATimeAndMovedOnceRead)
{
    struct Cagri {
        char ne; // 'y' written, 't' held, 'm' moved
        QVariant ilkTur, sonTur;
        QDateTime ilk, sonraki;
    };
    std::vector<Cagri> cagrilar;
    int tutulan = 0;
    const QDateTime bas(QDate(2024, 1, 1), QTime(0, 0)), son(QDate(2025, 1, 1), QTime(0, 0));
    GiderTurParcalari p(
        {{QStringLiteral("A"), 4}, {QStringLiteral("B"), 5}, {QStringLiteral("C"), 4000}}, bas, son, 10,
        [&](const TurAraligi& t, const QDateTime& a, const QDateTime& b) {
            cagrilar.push_back({'y', t.ilk, t.son, a, b});
            return 1;
        },
        [&](const TurAraligi& t, const QDateTime& a, const QDateTime& b) {
            cagrilar.push_back({'t', t.ilk, t.son, a, b});
            // Few of the rows its days hold: what they promise is no measure of a part.
            return ++tutulan, 1;
        },
        [&] {
            cagrilar.push_back({'m', {}, {}, {}, {}});
            return std::exchange(tutulan, 0);
        });
    std::vector<int> satirlar;
    while (!p.bitti()) {
        const std::size_t once = cagrilar.size();
        satirlar.push_back(p.sonraki());
        ASSERT_GT(cagrilar.size(), once) << "each part one statement";
    }
    std::size_t m = 0;
    while (m < cagrilar.size() && cagrilar[m].ne != 'm') ++m;
    ASSERT_LT(m, cagrilar.size()) << "the held types move";
    ASSERT_GE(m, 3u) << "their period read in parts";
    QDateTime sonraki = bas;
    for (std::size_t i = 0; i < m; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cagrilar[i].ne, 't');
        EXPECT_EQ(cagrilar[i].ilkTur, QStringLiteral("A"));
        EXPECT_EQ(cagrilar[i].sonTur, QStringLiteral("B"));
        EXPECT_EQ(cagrilar[i].ilk, sonraki) << "the days in turn, none twice";
        // Each reads about sixteen parts' worth of the report's rows at most:
        // 4 009 rows over 366 days, some 14 days.
        EXPECT_LE(cagrilar[i].ilk.daysTo(cagrilar[i].sonraki), 15);
        sonraki = cagrilar[i].sonraki;
        // Nothing reaches the report before the move, which comes within
        // the last held part's turn with every held row.
        EXPECT_EQ(satirlar[i], i + 1 < m ? 0 : int(m));
    }
    EXPECT_EQ(sonraki, son);
    ASSERT_EQ(cagrilar.size(), satirlar.size() + 1);
    for (std::size_t i = m + 1; i < cagrilar.size(); ++i) {
        EXPECT_EQ(cagrilar[i].ne, 'y');
        EXPECT_EQ(cagrilar[i].ilkTur, QStringLiteral("C"));
    }
}

// The demo office has each kind of expense document this month and in the last seven days.
TEST(GiderRaporuDemo, TheDemoOfficeFillsTheReport)
{
    test::DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    const QDate bugun = QDate::currentDate();
    GiderRaporIstegi i;
    i.zaman = GiderZamani::YilAy;
    i.yil = bugun.year();
    i.ay = bugun.month();
    i.kapaliAcik = 2;
    GiderRaporuSatirlariYaz(ofis.db(), 1, i);
    for (int tur : {0, 1, 2})
        EXPECT_GT(ofis.db()
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM FTGIDERRAPORTEMP WHERE KULLANICIID = 1 AND BELGETURU = :T"),
                              {{QStringLiteral("T"), tur}})
                      .toInt(),
                  0)
            << tur;
    const QVariantMap hafta{{QStringLiteral("T"), QDateTime(bugun.addDays(-6), QTime(0, 0))}};
    for (const char* sql : {"SELECT COUNT(*) FROM FTGIDERFATURASI WHERE FATURATARIHI >= :T",
                            "SELECT COUNT(*) FROM FTODEMEMAKBUZU WHERE TARIHI >= :T",
                            "SELECT COUNT(*) FROM FTGIDERFISI WHERE FISTARIHI >= :T"})
        EXPECT_GT(ofis.db().scalar(QString::fromLatin1(sql), hafta).toInt(), 0) << sql;
}

} // namespace
} // namespace test_gider_raporu
