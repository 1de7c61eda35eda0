#include "core/DM1.h"
#include "core/picklist/SecimSorgusu.h"
#include "core/picklist/SecimYap.h"
#include "core/picklist/TfrmSecim.h"
#include "platform/Connection.h"
#include "platform/ui/Messages.h"
#include "SchemaTestDb.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include "platform/Dialect.h"

namespace test_secim {
using namespace kf;

TEST(SecimSorgusu, TextByTableKindAndOrder)
{
    const SqlServerDialect sunucu;
    const SqliteDialect gomulu;
    EXPECT_EQ(SecimSorgusu("ADRES", "ADI,VERGINO,ADRESID", 0, true)->sql(sunucu),
              "SELECT ADI,VERGINO,ADRESID FROM ADRES WITH(NOLOCK) WHERE ADRESSAHIBICINSI = 0 AND IPTAL <> 1 ORDER BY ADI");
    EXPECT_EQ(SecimSorgusu("BANKALAR", "KODU,ADI,SUBE", 9, true)->sql(sunucu),
              "SELECT KODU,ADI,SUBE FROM BANKALAR WITH(NOLOCK) WHERE IPTAL <> 1 ORDER BY ADI, SUBE");
    EXPECT_EQ(SecimSorgusu("BANKALAR", "KODU,ADI,SUBE", 9, true)->sql(gomulu),
              "SELECT KODU,ADI,SUBE FROM BANKALAR WHERE IPTAL <> 1 ORDER BY ADI COLLATE TURKISH, SUBE COLLATE TURKISH");
    EXPECT_EQ(SecimSorgusu("ULKELER", "KODU,ADI", 12, false)->sql(sunucu),
              "SELECT KODU,ADI FROM ULKELER WITH(NOLOCK) WHERE IPTAL <> 1 ORDER BY KODU");
    // Names that are not plain identifiers never reach the SQL text.
    EXPECT_FALSE(SecimSorgusu("ADRES; DROP TABLE ADRES", "ADI", 9, true));
    EXPECT_FALSE(SecimSorgusu("ADRES", "ADI,(SELECT SIFRE FROM KULLANICI)", 9, true));
    EXPECT_FALSE(SecimSorgusu("ADRES", "ADI,", 9, true));
    EXPECT_EQ(SecimSutunlari(" KODU , ADI ").value(), QStringList({"KODU", "ADI"}));
}

namespace {

// A data module over a small database with the code tables the pick list reads.
class SecimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto c = test::openProgramDb(dir_);
        Connection& db = *c;
        const char* adresler[][5] = {
            {"1", "0", "ZEYTIN TICARET", "111", "0"}, {"2", "0", "ANKARA LOJISTIK", "222", "0"},
            {"3", "0", "BURSA IPTAL", "333", "1"},    {"4", "1", "YABANCI GMBH", "444", "0"},
            {"5", "0", "MERSIN GIDA", "555", "0"},
        };
        for (auto& a : adresler)
            db.exec("INSERT INTO ADRES (ADRESID, ADRESSAHIBICINSI, ADI, VERGINO, IPTAL) VALUES (:I,:K,:A,:V,:P)",
                    {{"I", a[0]}, {"K", a[1]}, {"A", a[2]}, {"V", a[3]}, {"P", a[4]}});
        const char* bankalar[][4] = {
            {"03", "ZIRAAT", "MERKEZ", "0"}, {"01", "AKBANK", "SISLI", "0"}, {"02", "AKBANK", "KADIKOY", "0"},
            {"04", "HALKBANK", "ULUS", "1"}, {"05", "  DENIZ  ", "", "0"},
        };
        for (auto& b : bankalar)
            db.exec("INSERT INTO BANKALAR (KODU, ADI, SUBE, IPTAL) VALUES (:K,:A,:S,:P)", {{"K", b[0]}, {"A", b[1]}, {"S", b[2]}, {"P", b[3]}});
        db.exec("INSERT INTO QVD_MASRAFTIPLERI (KODU, ADI, IPTAL) VALUES ('M1','ARDIYE',0)");
        dm_ = std::make_unique<TDM1>(std::move(c));
    }

    static QStringList sutun(const QTableView* grid, const QString& baslik)
    {
        const QAbstractItemModel* m = grid->model();
        int s = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->headerData(i, Qt::Horizontal).toString() == baslik)
                s = i;
        QStringList sonuc;
        for (int r = 0; s >= 0 && r < m->rowCount(); ++r)
            sonuc << m->index(r, s).data().toString();
        return sonuc;
    }

    // Asks as SecimYap does and shows the window without blocking.
    std::unique_ptr<TfrmSecim> ac(const QString& tablo, const QString& sutunlar, const QString& donecek,
                                  const QString& mevcut, bool trkli, int tur)
    {
        auto f = std::make_unique<TfrmSecim>(
            SecimIstegi{QStringLiteral("Seçim"), tablo, sutunlar, donecek, mevcut, trkli, tur});
        f->show();
        return f;
    }

    // Runs SecimYap; `surus` acts on the modal window once it is up.
    QString secimYap(const QString& tablo, const QString& sutunlar, const QString& donecek, const QString& mevcut,
                     bool trkli, int tur, std::function<void(TfrmSecim&)> surus)
    {
        bool suruldu = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfrmSecim*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "pick list is not up";
                return;
            }
            suruldu = true;
            surus(*f);
            if (f->isVisible())
                f->reject();
        });
        const QString sonuc = SecimYap(QStringLiteral("Banka Seçimi"), tablo, sutunlar, donecek, mevcut, trkli, tur);
        EXPECT_TRUE(suruldu);
        return sonuc;
    }

    QTemporaryDir dir_;
    std::unique_ptr<TDM1> dm_;
    ScriptedMessages mesajlar_;
};

} // namespace

TEST_F(SecimTest, AddressKindFilterHidesVoidRowsAndKindBarRelists)
{
    auto f = ac("ADRES", "ADI,VERGINO,ADRESID", "ADRESID", "", true, 0);
    EXPECT_TRUE(f->adresTuruCubugu()->isVisible());
    EXPECT_EQ(f->adresTuruKutusu()->currentText(), QStringLiteral("YURT İÇİ FİRMALAR"));
    EXPECT_EQ(sutun(f->grid(), "Adı"), QStringList({"ANKARA LOJISTIK", "MERSIN GIDA", "ZEYTIN TICARET"}));
    EXPECT_EQ(sutun(f->grid(), "Vergi No"), QStringList({"222", "555", "111"}));
    // The id column is there for the answer but hidden.
    for (int i = 0; i < f->grid()->model()->columnCount(); ++i)
        EXPECT_EQ(f->grid()->isColumnHidden(i), f->grid()->model()->headerData(i, Qt::Horizontal).toString() == "ADRESID");
    EXPECT_FALSE(f->icerisindeAra()->isChecked());
    EXPECT_FALSE(f->koddanAra()->isEnabled()) << "no KODU column in this list";

    f->adresTuruKutusu()->setCurrentIndex(1);
    emit f->adresTuruKutusu()->activated(1);
    EXPECT_EQ(f->istek().adresTuru, 1);
    EXPECT_EQ(sutun(f->grid(), "Adı"), QStringList({"YABANCI GMBH"}));
    EXPECT_TRUE(mesajlar_.shown().isEmpty());
}

TEST_F(SecimTest, BankListByNameAndBranchCaptionsAndPositioning)
{
    auto f = ac("BANKALAR", "KODU,ADI,SUBE", "KODU", "02", true, 9);
    EXPECT_FALSE(f->adresTuruCubugu()->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Seçim"));
    EXPECT_EQ(sutun(f->grid(), "Adı"), QStringList({"  DENIZ  ", "AKBANK", "AKBANK", "ZIRAAT"}));
    EXPECT_EQ(sutun(f->grid(), "Şubesi"), QStringList({"", "KADIKOY", "SISLI", "MERKEZ"}));
    EXPECT_EQ(sutun(f->grid(), "Kodu"), QStringList({"05", "02", "01", "03"}));
    // Positioned on the row whose answer column begins with the current value.
    EXPECT_EQ(f->grid()->currentIndex().row(), 1);
    EXPECT_TRUE(f->koddanAra()->isEnabled());
    EXPECT_TRUE(f->addanAra()->isChecked());
    EXPECT_TRUE(f->icerisindeAra()->isChecked());
    EXPECT_EQ(f->focusWidget(), f->aramaEdit());

    auto g = ac("BANKALAR", "KODU,ADI", "KODU", "9", false, 9);
    EXPECT_EQ(sutun(g->grid(), "Kodu"), QStringList({"01", "02", "03", "05"}));
    EXPECT_EQ(g->grid()->currentIndex().row(), 0) << "no prefix match: first row";
}

TEST_F(SecimTest, TaxRatesShownThroughTheirMask)
{
    Connection& db = *DM1->ADOConnection1;
    db.exec("CREATE TABLE VERGIKODLARI (KODU varchar(4), ADI varchar(30), VERGIORANIT1 numeric(18,4), "
            "VERGIORANIT2 numeric(18,4), IPTAL bit)");
    db.exec("INSERT INTO VERGIKODLARI VALUES ('20', 'GÜMRÜK VERGİSİ', 18, 1234567.5, 0)");
    db.exec("INSERT INTO VERGIKODLARI VALUES ('40', 'KDV', 7.125, 10, 0)");
    auto f = ac("VERGIKODLARI", "KODU,ADI,VERGIORANIT1,VERGIORANIT2", "KODU", "", false, 9);
    EXPECT_EQ(sutun(f->grid(), "Vergi Oranı (T1)"), QStringList({"18", "7,13"}));
    EXPECT_EQ(sutun(f->grid(), "Vergi Oranı (T2)"), QStringList({"1234567,5", "10"}));
}

TEST_F(SecimTest, TypingSearchesIncrementallyAndSearchButtons)
{
    auto f = ac("BANKALAR", "KODU,ADI,SUBE", "KODU", "", false, 9);
    // Lower-case typing is upper-cased and the list follows it (contains mode).
    QTest::keyClicks(f->aramaEdit(), "rat");
    EXPECT_EQ(f->aramaEdit()->text(), "RAT");
    EXPECT_EQ(f->grid()->currentIndex().row(), 2);  // 03 ZIRAAT

    // Code field: begins-with mode.
    QTest::mouseClick(f->koddanAra(), Qt::LeftButton);
    EXPECT_FALSE(f->icerisindeAra()->isChecked());
    f->aramaEdit()->clear();
    QTest::keyClicks(f->aramaEdit(), "05");
    EXPECT_EQ(f->grid()->currentIndex().row(), 3);

    QTest::mouseClick(f->addanAra(), Qt::LeftButton);
    EXPECT_TRUE(f->icerisindeAra()->isChecked());
    f->aramaEdit()->setText("AKBANK");
    QTest::mouseClick(f->arastirDugmesi(), Qt::LeftButton);
    EXPECT_EQ(f->grid()->currentIndex().row(), 0);
    QTest::mouseClick(f->sonrakiDugmesi(), Qt::LeftButton);
    EXPECT_EQ(f->grid()->currentIndex().row(), 1);
    QTest::mouseClick(f->sonrakiDugmesi(), Qt::LeftButton);  // wraps once
    EXPECT_EQ(f->grid()->currentIndex().row(), 0);
    f->aramaEdit()->setText("YOK");
    QTest::mouseClick(f->sonrakiDugmesi(), Qt::LeftButton);
    EXPECT_EQ(f->grid()->currentIndex().row(), 0) << "no match keeps the row";
}

TEST_F(SecimTest, SecimYapAnswers)
{
    // Cancelled: the current value exactly as passed, blanks included.
    EXPECT_EQ(secimYap("BANKALAR", "KODU,ADI", "KODU", " 02 ", true, 9,
                       [](TfrmSecim& f) { QTest::mouseClick(f.kapatDugmesi(), Qt::LeftButton); }),
              " 02 ");

    // A chosen row: its answer column trimmed.
    EXPECT_EQ(secimYap("BANKALAR", "KODU,ADI", "ADI", "", true, 9,
                       [](TfrmSecim& f) {
                           EXPECT_EQ(f.windowTitle(), QStringLiteral("Banka Seçimi"));
                           QTest::mouseClick(f.tamamDugmesi(), Qt::LeftButton);
                       }),
              "DENIZ");

    // Positioned on the current value, then chosen by Enter in the search edit.
    EXPECT_EQ(secimYap("ADRES", "ADI,VERGINO,ADRESID", "ADRESID", " 5", true, 0,
                       [](TfrmSecim& f) { QTest::keyClick(f.aramaEdit(), Qt::Key_Return); }),
              "5");

    // The first grid column of the expense types is narrow.
    secimYap("QVD_MASRAFTIPLERI", "KODU,ADI", "KODU", "", true, 9, [](TfrmSecim& f) {
        EXPECT_EQ(f.grid()->columnWidth(0), 60);
        QTest::mouseClick(f.tamamDugmesi(), Qt::LeftButton);
    });
    EXPECT_FALSE(DM1->QryGenel->isOpen()) << "closing the list closes its query";
}

TEST_F(SecimTest, BadNamesAndMissingColumnsReportAnError)
{
    EXPECT_EQ(secimYap("BANKALAR", "KODU,ADI;DELETE FROM BANKALAR", "KODU", "X", true, 9,
                       [](TfrmSecim& f) { QTest::mouseClick(f.tamamDugmesi(), Qt::LeftButton); }),
              "X");
    EXPECT_EQ(secimYap("BANKALAR", "KODU,YOKSUTUN", "KODU", "X", true, 9,
                       [](TfrmSecim& f) { QTest::mouseClick(f.tamamDugmesi(), Qt::LeftButton); }),
              "X");
    ASSERT_EQ(mesajlar_.shown().size(), 2);
    EXPECT_TRUE(mesajlar_.shown().at(0).startsWith("HATA: "));
    EXPECT_TRUE(mesajlar_.shown().at(1).startsWith("HATA: "));
    EXPECT_EQ(DM1->ADOConnection1->scalar("SELECT COUNT(*) FROM BANKALAR").toInt(), 5);
}

} // namespace test_secim
