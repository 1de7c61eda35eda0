#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/DM1.h"
#include "core/settings/SabitleriYukle.h"
#include "SchemaTestDb.h"

namespace test_sabitler {
using namespace kf;

namespace {

class Sabitler : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto c = test::openProgramDb(dir);
        c->exec(u"DELETE FROM FTSABIT"_qs);
        c->exec(u"DELETE FROM SABITLER"_qs);
        dm = std::make_unique<TDM1>(std::move(c));
    }
    Connection& c() { return *dm->ADOConnection1; }
    QVariant deger(const QString& kolon) { return c().scalar(u"SELECT %1 FROM FTSABIT"_qs.arg(kolon)); }
    int satirSayisi() { return c().scalar(u"SELECT COUNT(*) FROM FTSABIT"_qs).toInt(); }

    QTemporaryDir dir;
    std::unique_ptr<TDM1> dm;
};

TEST_F(Sabitler, BosTabloyaTekSatir)
{
    SabitleriYukle();
    ASSERT_EQ(satirSayisi(), 1);
    const struct { const char* kolon; QVariant beklenen; } yeni[] = {
        {"FTFATURASERINO", u"A"_qs}, {"FTFATURABASLANGICNO", 1}, {"FTKDVSABITI", 18},
        {"FTTAHSILMAKBUZUBASLANGICNO", 1}, {"FTDEKONTBASLANGICNO", 1}, {"FTADRESBAS", 0}, {"FTIL", u""_qs},
        {"FTILBAS", 0}, {"FTVERGIDAIRENO", u""_qs}, {"FTVERGIDAIRENOBAS", 0}, {"FTADRESDEKONTABAS", 0},
        {"FTADRESMAKBUZABAS", 0}, {"FTMUFREDATBAS", 1}, {"FTDEKONTNOYAZ", 0}, {"FTFATURANOTIPI", 0},
        {"FTLIRATURU", 1}, {"FT1BYREFERANSNOYAZ", 1}, {"FT1BYREFERANSNOSTRYAZ", 1},
        {"FTILGISABITI", u"BEYANNAME BEDELİ"_qs}, {"FTDEFAULTFATURA", 0}, {"EFATURASERVICE", 0},
        {"EFATURATURKKEPSERVICEURL", u"http://efinttestws.turkkep.com.tr/EFaturaEntegrasyon2.asmx"_qs},
        {"FTTOPLUDEKONTDOKUMTIP", 0}, {"AZAMIUCRET", 26100}, {"FTDEFAULTEFATURATIP", 0},
        // repaired on the same load
        {"FTPULSTRSABITI", u"PUL-BEYANNAME VE FOTOKOPİ"_qs}, {"FTSTOPAJSABITI", 20}, {"FTMSFSABITI", 10},
    };
    for (const auto& d : yeni) {
        const QVariant v = deger(QString::fromLatin1(d.kolon));
        if (d.beklenen.typeId() == QMetaType::QString)
            EXPECT_EQ(v.toString(), d.beklenen.toString()) << d.kolon;
        else
            EXPECT_EQ(v.toDouble(), d.beklenen.toDouble()) << d.kolon;
    }
    EXPECT_EQ(dm->Sabit.LiraTuru, 1);
    EXPECT_EQ(dm->Sabit.SBT_AzamiUcret, Money::fromInt(26100));
    EXPECT_EQ(dm->Sabit.EFaturaTURKKEPServiceUrl, turkkepTestAdresi());

    SabitleriYukle();
    EXPECT_EQ(satirSayisi(), 1);
}

TEST_F(Sabitler, Onarimlar)
{
    const struct { const char* kolon; QVariant kayitli; QVariant yuklenen; } durumlar[] = {
        {"FTSTOPAJSABITI", -5, 20}, {"FTMSFSABITI", 0, 10}, {"AZAMIUCRET", 0, 26100},
        {"FTLIRATURU", QVariant(), 0}, {"FTPULSTRSABITI", u"   "_qs, u"PUL-BEYANNAME VE FOTOKOPİ"_qs},
        {"FTFATURANOTIPI", QVariant(), 0}, {"FTDEKONTNOYAZ", QVariant(), 0}, {"FTDEFAULTFATURA", QVariant(), 0},
        {"EFATURASERVICE", QVariant(), 0},
        // values that need no repair stay
        {"FTSTOPAJSABITI", 15, 15}, {"FTMSFSABITI", 0.5, 0.5}, {"AZAMIUCRET", 30000, 30000}, {"FTLIRATURU", 2, 2},
        {"FTPULSTRSABITI", u" PUL "_qs, u" PUL "_qs}, {"FTFATURANOTIPI", 1, 1}, {"FTDEKONTNOYAZ", 1, 1},
        {"EFATURASERVICE", 2, 2},
    };
    SabitleriYukle();
    for (const auto& d : durumlar) {
        const QString kolon = QString::fromLatin1(d.kolon);
        c().exec(u"UPDATE FTSABIT SET %1 = :D"_qs.arg(kolon), {{u"D"_qs, d.kayitli}});
        SabitleriYukle();
        const QVariant v = deger(kolon);
        if (d.yuklenen.typeId() == QMetaType::QString)
            EXPECT_EQ(v.toString(), d.yuklenen.toString()) << d.kolon;
        else
            EXPECT_DOUBLE_EQ(v.toDouble(), d.yuklenen.toDouble()) << d.kolon << " " << d.kayitli.toString().toStdString();
    }
    c().exec(u"UPDATE FTSABIT SET AZAMIUCRET = 0"_qs);
    SabitleriYukle();
    EXPECT_EQ(dm->Sabit.SBT_AzamiUcret, Money::fromInt(26100));
}

TEST_F(Sabitler, AynalarVeGumrukSabitleri)
{
    SabitleriYukle();
    c().exec(u"UPDATE FTSABIT SET FTFATURATIPI = 3, FTDEKONTTIPI = 4, FTLIRATURU = 2, FTACILISKACGUNLUK = 5, "
             "SOLMENUGELIRACIK = 1, SOLMENUGIDERACIK = 0, SOLMENUDIGERACIK = 1, EFATURAFIRMAID = 77, "
             "EFATURAFIRMAWEB = 'www.ornek.com.tr', EFATURAHARFGRUBU = 'EFA', EARSIVHARFGRUBU = 'EAR', "
             "FTDEFAULTFATURA = 2, EFATURASERVICE = 2, EFATURAUSERNAME = 'dpkul', EFATURAPASSWORD = 'dp*sifre', "
             "EFATURAUSERNAMETKEP = 'tkkul', EFATURAPASSWORDTKEP = 'tk''sifre', EFATURAFORMATNAME1 = 'F1', "
             "EFATURAFORMATNAME2 = 'F2', EFATURATURKKEPSERVICEURL = 'https://efintws.turkkep.com.tr/x', "
             "FTTOPLUDEKONTDOKUMTIP = 1, AZAMIUCRET = 31234.56, FTDEFAULTEFATURATIP = 2"_qs);
    c().exec(u"INSERT INTO SABITLER (LOKASYONADI, DOMAINUSERKULLANILACAK) VALUES ('İZMİR ŞUBE', 1)"_qs);
    SabitleriYukle();

    EXPECT_EQ(dm->Sabit.FaturaTuru, 3);
    EXPECT_EQ(dm->Sabit.DekontTuru, 4);
    EXPECT_EQ(dm->Sabit.LiraTuru, 2);
    EXPECT_EQ(dm->Sabit.AcilisKacGunluk, 5);
    EXPECT_TRUE(dm->Sabit.SolMenuGelirAcik);
    EXPECT_FALSE(dm->Sabit.SolMenuGiderAcik);
    EXPECT_TRUE(dm->Sabit.SolMenuDigerAcik);
    EXPECT_EQ(dm->Sabit.EFaturaFirmaID, 77);
    EXPECT_EQ(dm->Sabit.EFaturaFirmaWeb, u"www.ornek.com.tr"_qs);
    EXPECT_EQ(dm->Sabit.EFaturaHarfGrubu, u"EFA"_qs);
    EXPECT_EQ(dm->Sabit.EArsivHarfGrubu, u"EAR"_qs);
    EXPECT_EQ(dm->Sabit.FTDefaultFatura, 2);
    EXPECT_EQ(dm->Sabit.EFaturaService, 2);
    EXPECT_EQ(dm->Sabit.EFaturaUserNameDPT, u"dpkul"_qs);
    EXPECT_EQ(dm->Sabit.EFaturaPasswordDPT, u"dp*sifre"_qs);
    EXPECT_EQ(dm->Sabit.EFaturaUserNameTKEP, u"tkkul"_qs);
    EXPECT_EQ(dm->Sabit.EFaturaPasswordTKEP, u"tk'sifre"_qs);
    EXPECT_EQ(dm->Sabit.EFaturaFormatName1, u"F1"_qs);
    EXPECT_EQ(dm->Sabit.EFaturaFormatName2, u"F2"_qs);
    EXPECT_EQ(dm->Sabit.EFaturaTURKKEPServiceUrl, u"https://efintws.turkkep.com.tr/x"_qs);
    EXPECT_EQ(dm->Sabit.TopluDekontDokumTip, 1);
    EXPECT_EQ(dm->Sabit.SBT_AzamiUcret, Money::fromRaw(312345600));
    EXPECT_EQ(dm->Sabit.FTDEFAULTEFATURATIP, 2);
    EXPECT_EQ(dm->LOKASYONADI, u"İZMİR ŞUBE"_qs);
    EXPECT_TRUE(dm->DOMAINUSERKULLANILACAK);
    // the passwords keep the stored format
    EXPECT_EQ(deger(u"EFATURAPASSWORDTKEP"_qs).toString(), u"tk'sifre"_qs);
    EXPECT_FALSE(dm->AQSabit->isOpen());

    c().exec(u"DELETE FROM SABITLER"_qs);
    SabitleriYukle();
    EXPECT_EQ(dm->LOKASYONADI, u""_qs);
    EXPECT_FALSE(dm->DOMAINUSERKULLANILACAK);
}

} // namespace
} // namespace test_sabitler
