// The data module on a fresh database: every named dataset's SQL runs,
// parameters reach the statement, declared columns exist, fields carry their
// formats, and the session starts with its defaults.

#include <QDateTime>
#include <gtest/gtest.h>

#include "DbFixture.h"
#include "core/dm/DatasetTanimlari.h"

namespace test_dm1 {
using namespace kf;

namespace {

QVariant ornekDeger(dm::ParamTuru tur)
{
    switch (tur) {
    case dm::ParamTuru::Integer: return 1;
    case dm::ParamTuru::String: return QStringLiteral("X");
    case dm::ParamTuru::DateTime: return QStringLiteral("2024-03-01 00:00:00");
    }
    return {};
}

class DM1Test : public test::DbFixture {};

TEST_F(DM1Test, ComponentsAreBuiltAndGlobalPointsAtTheModule)
{
    EXPECT_EQ(DM1, &dm());
    ASSERT_NE(dm().KVCommand, nullptr);
    ASSERT_NE(dm().QryGenel, nullptr);
    EXPECT_TRUE(dm().QryGenel->sql().isEmpty());
    ASSERT_EQ(dm::DatasetTanimlari().size(), 57u); // with the scratch query, 58
    for (const auto& t : dm::DatasetTanimlari()) {
        Dataset* ds = dm().*(t.uye);
        ASSERT_NE(ds, nullptr) << t.ad;
        EXPECT_EQ(ds->objectName(), QString::fromUtf8(t.ad));
        EXPECT_FALSE(ds->isOpen()) << t.ad;
        EXPECT_EQ(dm().DatasetBul(QString::fromUtf8(t.ad)), ds);
    }
}

// Every starting SQL must run on the embedded database, with its parameters
// unset (null) and with values, and bring the columns its users rely on.
TEST_F(DM1Test, EveryNamedDatasetOpensOnAFreshSchema)
{
    for (const auto& t : dm::DatasetTanimlari()) {
        SCOPED_TRACE(t.ad);
        Dataset* ds = dm().*(t.uye);
        EXPECT_NO_THROW(ds->open());
        ASSERT_TRUE(ds->isOpen());
        for (const char* sutun : t.gerekliSutunlar)
            EXPECT_TRUE(ds->hasField(QString::fromLatin1(sutun))) << sutun;
        for (const char* sutun : t.gizliSutunlar)
            EXPECT_FALSE(ds->hasField(QString::fromLatin1(sutun))) << sutun;
        for (const auto& h : t.hesapAlanlari) {
            EXPECT_TRUE(ds->field(QString::fromLatin1(h.ad)).isCalculated()) << h.ad;
            // A calculated text is as long as what it shows: none is left to a default.
            if (h.tur == FieldType::String) {
                EXPECT_GT(h.boy, 0) << h.ad;
            }
        }
        ds->close();

        for (const auto& p : t.parametreler)
            ds->setParam(QString::fromLatin1(p.ad), ornekDeger(p.tur));
        EXPECT_NO_THROW(ds->open());
        ds->close();
    }
}

TEST_F(DM1Test, ParametersSelectTheirRows)
{
    db().exec("INSERT INTO FTDEKONT (FTDSIRANO) VALUES (1)");
    const qint64 dekont = db().scalar("SELECT MAX(FTDEKONTID) FROM FTDEKONT").toLongLong();
    db().exec("INSERT INTO FTDEKONTDETAIL (FTDEKONTID, FTBELGEKODU, FTBELGETARIHI, FTTUTAR) "
              "VALUES (:D, 'B1', :T, 12.5)",
              {{"D", dekont}, {"T", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}});
    db().exec("INSERT INTO FTDEKONTDETAIL (FTDEKONTID, FTBELGEKODU, FTBELGETARIHI, FTTUTAR) "
              "VALUES (:D, 'B2', :T, 1)",
              {{"D", dekont}, {"T", QDateTime(QDate(2024, 3, 2), QTime(0, 0))}});

    Dataset& detay = *dm().AQDekontDetay;
    detay.setParam("FTDEKONTID", dekont);
    detay.open();
    EXPECT_EQ(detay.recordCount(), 2);
    detay.reopen("FTDEKONTID", dekont + 1);
    EXPECT_EQ(detay.recordCount(), 0);
    detay.close();

    Dataset& ara = *dm().AQBelgeArastir;
    ara.setParam("FTBELGEKODU", QStringLiteral("B2"));
    ara.setParam("FTBELGETARIHI", QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
    ara.open();
    ASSERT_EQ(ara.recordCount(), 1);
    EXPECT_EQ(ara.field("BELGEKODU").asString(), "B2");
    EXPECT_EQ(ara.field("DEKONTSIRANO").asInteger(), 1);
}

// A firm's name and tax number shown through another row's id come whole:
// the expense-invoice and payment-voucher lists, the transfers.
TEST_F(DM1Test, CalculatedTextsShowAFirmWhole)
{
    const QString ad = QStringLiteral("ÖZ KIRTASİYE LTD. ŞTİ. ÇAĞDAŞ DIŞ TİCARET MÜŞAVİRLİK GÜMRÜK.");
    ASSERT_EQ(ad.size(), 60);
    const qint64 firma = db().insert("INSERT INTO ADRES (ADRESSAHIBICINSI, ADI, VERGINO) VALUES (0, :A, :V)",
                                     {{"A", ad}, {"V", "123456789012345"}});
    db().exec("INSERT INTO FTGIDERFATURASI (ADRESID) VALUES (:F)", {{"F", firma}});
    db().exec("INSERT INTO FTODEMEMAKBUZU (ADRESID) VALUES (:F)", {{"F", firma}});
    db().exec("INSERT INTO FTVIRMAN (FTVAKTARANFIRMAID, FTVAKTARILANFIRMAID) VALUES (:F, :F)", {{"F", firma}});
    const struct {
        Dataset* ds;
        const char* alan;
        QString deger;
    } durumlar[] = {{dm().AQGiderFaturasi, "ADRESSTR", ad},
                    {dm().AQOdemeMakbuzu, "ADRESSTR", ad},
                    {dm().AQFTVirman, "FTVAKTARANFIRMAADISTR", ad},
                    {dm().AQFTVirman, "FTVAKTARILANFIRMAVERGINOSTR", QStringLiteral("123456789012345")}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.alan);
        d.ds->open();
        ASSERT_EQ(d.ds->recordCount(), 1);
        EXPECT_EQ(d.ds->field(QLatin1String(d.alan)).asString(), d.deger);
        d.ds->close();
    }
}

TEST_F(DM1Test, InvoiceListReadsItsColumnListAndLeavesTheDocumentsOut)
{
    Dataset& liste = *dm().AQFaturaListe;
    liste.open();
    for (const char* c : dm::FaturaListeSutunlari())
        EXPECT_TRUE(liste.hasField(QString::fromLatin1(c))) << c;
    for (const char* c : {"EFATURAFILE", "EFATURAUBLXML", "FTEFGIDENXML", "FTSERBEST1STR"})
        EXPECT_FALSE(liste.hasField(QString::fromLatin1(c))) << c;
    EXPECT_EQ(dm::FaturaListeSutunlari().size(), 93u);
}

// The service-item dataset leaves FTFORMULTIPI out: its posts keep what the
// column holds. The invoice waits 60 seconds for the database, the others
// the connection's default.
TEST_F(DM1Test, ItemCatalogueLeavesItsOmittedColumnAsStoredAndInvoiceWaitsLonger)
{
    db().exec("INSERT INTO FTFATURAKALEM (FTFATURAKALEMADI, FTFORMULTIPI, FTFIRMAID) VALUES ('A', 3, 0)");
    Dataset& kalem = *dm().AQFaturaKalem;
    kalem.open();
    ASSERT_EQ(kalem.recordCount(), 1);
    kalem.edit();
    kalem.field("FTFATURAKALEMADI").setString("B");
    kalem.post();
    kalem.append();
    kalem.field("FTFATURAKALEMADI").setString("C");
    kalem.post();
    EXPECT_EQ(db().scalar("SELECT FTFORMULTIPI FROM FTFATURAKALEM WHERE FTFATURAKALEMADI = 'B'").toInt(), 3);
    EXPECT_TRUE(db().scalar("SELECT FTFORMULTIPI FROM FTFATURAKALEM WHERE FTFATURAKALEMADI = 'C'").isNull());

    EXPECT_EQ(dm().AQFatura->commandTimeout(), 60);
    EXPECT_EQ(dm().AQFaturaListe->commandTimeout(), 0);
}

TEST_F(DM1Test, FieldsCarryTypesFormatsAndCaptions)
{
    Dataset& fatura = *dm().AQFatura;
    fatura.open();
    EXPECT_EQ(fatura.field("FTTOPLAMTUTAR").type(), FieldType::Money);
    EXPECT_EQ(fatura.field("FTKAPALI").type(), FieldType::Boolean);
    EXPECT_EQ(fatura.field("FTFATURATARIHI").type(), FieldType::DateTime);
    EXPECT_EQ(fatura.field("FTTOPLAMTUTAR").displayFormat(), "###,###,###,###,###,###.##");
    EXPECT_EQ(fatura.field("FTFATURATUTARI").displayFormat(), "###,###,###,###,###,###.#####");
    EXPECT_EQ(fatura.field("FTFATURATARIHI").displayFormat(), "dd.mm.yyyy hh:mm:ss");
    EXPECT_EQ(fatura.field("FTFATURATARIHI").displayWidth(), 20);
    EXPECT_EQ(fatura.field("FTTOPLAMTUTARSTR").size(), 26);
    // Formats survive a reopen (the query's fields are made anew).
    fatura.close();
    fatura.open();
    EXPECT_EQ(fatura.field("FTTESCILTARIHI").displayFormat(), "dd.mm.yyyy");

    Dataset& cari = *dm().AQCariHareket;
    cari.open();
    EXPECT_EQ(cari.field("FTBORC").displayLabel(), "Borç");
    EXPECT_EQ(cari.field("FTTESCILTARIHISTR").displayLabel(), "Tescil Tarihi");
    EXPECT_EQ(cari.field("FTBAKIYE").displayFormat(), "###,###,###,###,###,###.00");
}

TEST_F(DM1Test, CommandRunsStatementsWithParameters)
{
    db().exec("INSERT INTO FTBANKA (FTBANKAADI) VALUES ('A')");
    db().exec("INSERT INTO FTBANKA (FTBANKAADI) VALUES ('B')");
    dm().KVCommand->CommandText = "UPDATE FTBANKA SET FTBANKAHESAPNO = :NO WHERE FTBANKAADI = :ADI";
    EXPECT_EQ(dm().KVCommand->Execute({{"NO", "123"}, {"ADI", "B"}}), 1);
    EXPECT_EQ(db().scalar("SELECT FTBANKAHESAPNO FROM FTBANKA WHERE FTBANKAADI = 'B'").toString(), "123");
    EXPECT_THROW(dm().KVCommand->Execute("UPDATE NOSUCHTABLE SET X = 1"), DbError);
}

TEST(DM1Oturum, StartUpSetsTheNamedDefaultsOverWhateverCameBefore)
{
    TDM1 m;
    m.Uyarlama = "x";
    m.Build = "1";
    m.Sabit.FaturaTuru = 4;
    m.Sabit.LiraTuru = 3;
    m.RG_TL_YTL = 0;
    m.OtomatikFaturaDok = m.OtomatikDekontDok = true;
    m.SunucuAdi = m.DatabaseAdi = m.DatabaseKullanici = m.DatabaseSifre = "eski";
    m.Kullanici.KullaniciADI = "kalir"; // not a field the start-up names
    m.VarsayilanlariAta();
    EXPECT_EQ(m.Uyarlama, "1.0");
    EXPECT_EQ(m.Build, "246");
    EXPECT_EQ(m.Sabit.FaturaTuru, 0);
    EXPECT_EQ(m.Sabit.LiraTuru, 0);
    EXPECT_EQ(m.RG_TL_YTL, 1);
    EXPECT_FALSE(m.OtomatikFaturaDok);
    EXPECT_FALSE(m.OtomatikDekontDok);
    for (const QString* bos : {&m.SunucuAdi, &m.DatabaseAdi, &m.DatabaseKullanici, &m.DatabaseSifre})
        EXPECT_TRUE(bos->isEmpty());
    EXPECT_EQ(m.Kullanici.KullaniciADI, "kalir");
}

} // namespace
} // namespace test_dm1
