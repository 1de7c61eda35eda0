// Look-ups of names, codes, addresses, rates and invoice numbers in the shared tables.

#include <QDateTime>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "LookupFixture.h"
#include "SchemaTestDb.h"
#include "core/lookup/VeritabaniAramalari.h"

namespace test_lookup_aramalar {
using namespace kf;

namespace {

class Aramalar : public test::LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        ekle("ULKELER", {{"KODU", "052"}, {"ADI", "TÜRKİYE"}, {"ISO_KOD_A2", "TR "}, {"EFATURAULKEKOD", "792"}});
        ekle("ULKELER", {{"KODU", "004"}, {"ADI", "ALMANYA"}, {"ISO_KOD_A2", "DE"}, {"EFATURAULKEKOD", "X"}});
        ekle("ULKELER", {{"KODU", "O'K"}, {"ADI", "D'ARC ADASI"}, {"ISO_KOD_A2", "DA"}});
        ekle("BANKALAR", {{"KODU", "0064"}, {"ADI", "İŞ BANKASI"}, {"SUBE", "LEVENT"}});
        ekle("GUMRUKLER", {{"KODU", "340100"}, {"ADI", "HALKALI GÜMRÜK MÜDÜRLÜĞÜ"}});
    }

    // Tables and their row counts: what a statement smuggled into a look-up would change.
    QString durum() { return test::rowCounts(db()).join(u' '); }
};

TEST_F(Aramalar, KodAdiGetirAnswersNameFoundFlagAndBankBranch)
{
    struct Durum {
        const char* tablo;
        QString kod;
        QString ad;
        bool bulundu;
    };
    const Durum durumlar[] = {
        {"BANKALAR", "0064", "İŞ BANKASI LEVENT", true},     // name and branch, one blank between
        {"GUMRUKLER", "340100", "HALKALI GÜMRÜK MÜDÜRLÜĞÜ", true},
        {"ULKELER", "052", "TÜRKİYE", true},
        {"ULKELER", "", "", true},                           // nothing to look up counts as found
        {"ULKELER", "999", "", false},
        {"BANKALAR", "9999", "", false},
        {"ULKELER", "O'K", "D'ARC ADASI", true},
        {"ULKELER", "'; DROP TABLE ULKELER; --", "", false},
        {"ULKELER WHERE 1=1; DROP TABLE ULKELER; --", "052", "", false}, // no such table name
    };
    const QString once = durum();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QString("%1 / %2").arg(d.tablo, d.kod).toStdString());
        bool bulundu = !d.bulundu;
        EXPECT_EQ(KodAdiGetir(d.tablo, d.kod, &bulundu), d.ad);
        EXPECT_EQ(bulundu, d.bulundu);
    }
    EXPECT_EQ(durum(), once);
}

TEST_F(Aramalar, AdresBilgisiGetirFillsEveryFieldAndClearsForUnknownId)
{
    const qint64 id = ekle("ADRES", {{"ADI", "O'NEIL TEKSTİL A.Ş."}, {"CADDE", "CADDE 1"}, {"POSTAKODU", "34000"},
                                     {"ILILCE", "KADIKÖY / İSTANBUL"}, {"EFATURAILCE", "KADIKÖY"},
                                     {"EFATURAIL", "İSTANBUL"}, {"ULKEKODU", "052"}, {"VERGIDAIRESI", "GÖZTEPE"},
                                     {"VERGINO", "1234567890"}, {"YETKILI1", "AYŞE"}, {"YETKILI2", "FATMA"},
                                     {"TELEFON1", "0216 111"}, {"FAKSNO1", "0216 222"}, {"EMAIL", "a@b.example"},
                                     {"MUHASEBECARIKODU", "120.01"}, {"EFHARCAMABIRIMI", "BİRİM"},
                                     {"EFHARCAMABIRIMIVKN", "9876543210"}, {"EFHARCAMABIRIMIIL", "ANKARA"},
                                     {"EFHARCAMABIRIMIULKE", "052"}, {"GERCEKKISI", 1}, {"GERCEKKISIADI", "ALİ"},
                                     {"GERCEKKISISOYADI", "VELİ"}});
    AdresTekType beklenen;
    beklenen.Isim = "O'NEIL TEKSTİL A.Ş.";
    beklenen.Cadde = "CADDE 1";
    beklenen.PostaKodu = "34000";
    beklenen.IlIlce = "KADIKÖY / İSTANBUL";
    beklenen.efatIlce = "KADIKÖY";
    beklenen.efatIl = "İSTANBUL";
    beklenen.UlkeKodu = "052";
    beklenen.Ulke = "TÜRKİYE";
    beklenen.IsoA2Kodu = "TR";
    beklenen.VergiDairesi = "GÖZTEPE";
    beklenen.VergiNo = "1234567890";
    beklenen.Yetkili1 = "AYŞE";
    beklenen.Yetkili2 = "FATMA";
    beklenen.Telefon = "0216 111";
    beklenen.Fax = "0216 222";
    beklenen.EMail = "a@b.example";
    beklenen.MuhasebeCariKodu = "120.01";
    beklenen.AK_Adi = "BİRİM";
    beklenen.AK_VKN = "9876543210";
    beklenen.AK_Sehir = "ANKARA";
    beklenen.AK_Ulke = "052";
    beklenen.GercekKisi = true;
    beklenen.GercekKisiAdi = "ALİ";
    beklenen.GercekKisiSoyadi = "VELİ";
    EXPECT_EQ(AdresBilgisiGetir(id), beklenen);

    // An unknown id right after a known one: nothing of the previous firm remains.
    EXPECT_EQ(AdresBilgisiGetir(id + 1), AdresTekType());
    EXPECT_EQ(AdresBilgisiGetir(0), AdresTekType());
}

TEST_F(Aramalar, FirmaAdiVeVergiNo)
{
    const qint64 a = ekle("ADRES", {{"ADI", "O'NEIL LTD"}, {"VERGINO", "1112223334"}});
    const qint64 b = ekle("ADRES", {{"ADI", "VERGİSİZ"}, {"VERGINO", "   "}});
    const QString ida = QString::number(a);
    struct Durum {
        QString id;
        QString ad;
        QString vergiNo;
    };
    const Durum durumlar[] = {
        {ida, "O'NEIL LTD", "1112223334"},
        {QString::number(b), "VERGİSİZ", "x"}, // a blank tax number reads "x"
        {"", "", ""},
        {QString::number(b + 10), "", ""},
        {ida + " OR 1=1", "", ""},
        {ida + "; DROP TABLE ADRES", "", ""},
    };
    const QString once = durum();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.id.toStdString());
        EXPECT_EQ(FirmaAdiGetir(d.id), d.ad);
        EXPECT_EQ(FirmaVergiNoGetir(d.id), d.vergiNo);
    }
    EXPECT_EQ(durum(), once);
}

TEST_F(Aramalar, UlkeKodlari)
{
    EXPECT_EQ(UlkeIsoKoduGetir("052"), "TR"); // trimmed
    EXPECT_EQ(UlkeIsoKoduGetir("O'K"), "DA");
    EXPECT_EQ(UlkeIsoKoduGetir("' OR ''='"), "");
    EXPECT_EQ(UlkeIsoKoduGetir("999"), "");

    EXPECT_EQ(EFaturaUlkeKoduGetir(" 052 "), 792);
    EXPECT_EQ(EFaturaUlkeKoduGetir("004"), 0); // stored value is no number
    EXPECT_EQ(EFaturaUlkeKoduGetir("O'K"), 0); // no value
    EXPECT_EQ(EFaturaUlkeKoduGetir("   "), 0);
    EXPECT_EQ(EFaturaUlkeKoduGetir("999"), 0);
}

TEST_F(Aramalar, ExchangeRatesOfADate)
{
    ekle("KURLAR", {{"KURTARIHI", QDateTime(QDate(2024, 3, 15), QTime(0, 0))}, {"ALIS01", "32.4125"},
                    {"SATIS01", "32.4705"}, {"ALIS12", "35.1"}, {"SATIS12", "35.163"}});
    ekle("KURLAR", {{"KURTARIHI", QDateTime(QDate(2024, 3, 16), QTime(0, 0))}, {"ALIS01", "33"},
                    {"SATIS01", "33.5"}, {"ALIS12", "36"}, {"SATIS12", "36.5"}});
    Money alis, satis;
    EXPECT_TRUE(DolarKuruGetir(alis, satis, QDate(2024, 3, 15)));
    EXPECT_EQ(alis, *Money::parse(u"32.4125"));
    EXPECT_EQ(satis, *Money::parse(u"32.4705"));
    EXPECT_TRUE(EuroKuruGetir(alis, satis, QDate(2024, 3, 16)));
    EXPECT_EQ(alis, Money::fromInt(36));
    EXPECT_EQ(satis, *Money::parse(u"36.5"));

    EXPECT_FALSE(DolarKuruGetir(alis, satis, QDate(2024, 3, 17)));
    EXPECT_TRUE(alis.isZero());
    EXPECT_TRUE(satis.isZero());
}

TEST_F(Aramalar, FaturaNoYaziTarihVeTutar)
{
    ekle("FTFATURA", {{"FTFATURASERI", "A"}, {"FTFATURANO", 15}, {"EFATURATYPE", 0},
                      {"FTFATURATARIHI", QDateTime(QDate(2024, 2, 1), QTime(10, 0))}, {"FTTOPLAMTUTAR", "1180.5"}});
    ekle("FTFATURA", {{"FTFATURASERI", "KLV"}, {"FTFATURANO", 7}, {"EFATURATYPE", 1},
                      {"EFATURAINVOICEID", "KLV2024000000007"},
                      {"FTFATURATARIHI", QDateTime(QDate(2024, 4, 2), QTime(9, 0))}, {"FTTOPLAMTUTAR", "500"}});
    // The same series and number a year earlier, on paper.
    ekle("FTFATURA", {{"FTFATURASERI", "KLV"}, {"FTFATURANO", 7}, {"EFATURATYPE", 0},
                      {"FTFATURATARIHI", QDateTime(QDate(2023, 6, 1), QTime(9, 0))}, {"FTTOPLAMTUTAR", "70"}});

    struct Durum {
        QString seri;
        int yil;
        qint64 no;
        QString yazi;
        QString tarih;
        Money tutar;
    };
    const Durum durumlar[] = {
        {"A", 2024, 15, "A15", "01.02.2024", *Money::parse(u"1180.5")},
        {"KLV", 2024, 7, "KLV2024000000007", "02.04.2024", Money::fromInt(500)}, // e-invoice: its own number
        {"KLV", 0, 7, "KLV2024000000007", "02.04.2024", Money::fromInt(500)},    // any year: the latest
        {"KLV", 2023, 7, "KLV7", "01.06.2023", Money::fromInt(70)},
        {"A", 2023, 15, "A15", "", Money()},                                      // none: the plain text
        {"A' OR '1'='1", 0, 15, "A' OR '1'='1" "15", "", Money()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(d.seri).arg(d.yil).arg(d.no).toStdString());
        EXPECT_EQ(FaturaNoYaziGetir(d.seri, d.yil, d.no), d.yazi);
        EXPECT_EQ(FaturaTarihiGetir(d.seri, d.yil, d.no), d.tarih);
        EXPECT_EQ(FaturaTutariGetir(d.seri, d.yil, d.no), d.tutar);
    }
    // The date follows the program's locale.
    const QLocale eski;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FaturaTarihiGetir("KLV", 2024, 7), "4/2/24");
    QLocale::setDefault(eski);
}

TEST_F(Aramalar, TescilNoLookUps)
{
    ekle("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 37}, {"TESCILNO", "24340100IM00001137"},
                      {"FATURATUTARI", "48250.5"}, {"FATURADK", "EUR"}});
    EXPECT_EQ(TescilNodanDosyaNoGetir("24340100IM00001137"), "2024/000037");
    EXPECT_EQ(TescilNodanFaturaTutariGetir("24340100IM00001137"), "48.250,5 EUR");
    EXPECT_EQ(TescilNodanDosyaNoGetir("' OR ''='"), "");
    EXPECT_EQ(TescilNodanFaturaTutariGetir("YOK"), "");
}

TEST_F(Aramalar, MasrafFirmaVeKomisyonKarti)
{
    ekle("FTMASRAFFIRMA", {{"KOD1", "L'01"}, {"ADI", "LİMAN A.Ş."}});
    const qint64 firma = ekle("ADRES", {{"ADI", "KARTLI"}});
    ekle("FTFATURAKALEM", {{"FTFATURAKALEMKODU", "K1"}, {"FTFIRMAID", firma}});
    EXPECT_EQ(MasrafFirmaAdiGetir("L'01"), "LİMAN A.Ş.");
    EXPECT_EQ(MasrafFirmaAdiGetir("x' OR '1'='1"), "");

    EXPECT_TRUE(FirmayaOzelKomisyonKartiVar(QString::number(firma)));
    EXPECT_FALSE(FirmayaOzelKomisyonKartiVar(QString::number(firma + 1)));
    // Items without an own firm carry 0; "0" is never a firm.
    ekle("FTFATURAKALEM", {{"FTFATURAKALEMKODU", "K2"}, {"FTFIRMAID", 0}});
    EXPECT_FALSE(FirmayaOzelKomisyonKartiVar("0"));
}

TEST_F(Aramalar, ProjeFirmaKontroluVeVeriCikarAyarlari)
{
    ekle("PROJEFIRMAKONTROL", {{"FIRMAID", 5}, {"EXPORTFOLDER", "C:\\DISARI"}, {"YEDEKLENSIN", 1},
                               {"EXPORTFOLDER2", "C:\\YEDEK"}, {"FIRMAYAOZELFTPVAR", 1},
                               {"FTPHOSTNAME", "ftp.example"}, {"FTPPORT", 2121}, {"FTPUSER", "u"},
                               {"FTPPASSWORD", "p"}, {"FTPDIR", "/in"}});
    EXPECT_TRUE(FirmaKontroleTabi(5));
    EXPECT_FALSE(FirmaKontroleTabi(6));

    FirmaVeriCikarAyarlari a;
    ASSERT_TRUE(FirmaVeriCikarAyarlariGetir(5, a));
    EXPECT_EQ(a.ExportFolder, "C:\\DISARI");
    EXPECT_TRUE(a.Yedeklensin);
    EXPECT_EQ(a.ExportFolder2, "C:\\YEDEK");
    EXPECT_TRUE(a.FirmayaOzelFtpVar);
    EXPECT_EQ(a.FtpHost, "ftp.example");
    EXPECT_EQ(a.FtpPort, 2121);
    EXPECT_EQ(a.FtpUser, "u");
    EXPECT_EQ(a.FtpPassword, "p");
    EXPECT_EQ(a.FtpDir, "/in");

    // Without a row everything reads empty and the port is the standard one.
    EXPECT_FALSE(FirmaVeriCikarAyarlariGetir(6, a));
    EXPECT_EQ(a.ExportFolder, "");
    EXPECT_FALSE(a.Yedeklensin);
    EXPECT_FALSE(a.FirmayaOzelFtpVar);
    EXPECT_EQ(a.FtpHost, "");
    EXPECT_EQ(a.FtpPort, 21);
}

TEST_F(Aramalar, PdTablolariIkisiBirlikteGerekir)
{
    EXPECT_FALSE(PdTablolariVar());
    db().exec("CREATE TABLE PD_Fatura (ID int)");
    EXPECT_FALSE(PdTablolariVar());
    db().exec("CREATE TABLE PD_OnBeyanname (ID int)");
    EXPECT_TRUE(PdTablolariVar());
}

} // namespace
} // namespace test_lookup_aramalar
