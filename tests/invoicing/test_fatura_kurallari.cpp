// Rules of the invoice screen that need no window: the new row's values by
// kind and layout, the firm copy, the empty-field colouring, the free-row
// locks.
#include "invoicing/screen/AlanKontrol.h"
#include "invoicing/screen/FaturaFirmaKopyasi.h"
#include "invoicing/screen/SatirKilitleri.h"
#include "invoicing/screen/YeniFaturaVarsayilanlari.h"

#include <QMap>
#include <gtest/gtest.h>

namespace test_fatura_kurallari {
using namespace kf;

namespace {

QVariant deger(const SatirAtamalari& a, const char* sutun, bool* var = nullptr)
{
    return AtananDeger(a, QString::fromLatin1(sutun), var);
}
bool atanmis(const SatirAtamalari& a, const char* sutun)
{
    bool var = false;
    deger(a, sutun, &var);
    return var;
}

YeniFaturaGirdisi girdi(int tur, int yerlesim)
{
    YeniFaturaGirdisi g;
    g.efaturaTuru = tur;
    g.senaryo = tur == 1 ? 2 : 0;
    g.faturaTuru = yerlesim;
    g.simdi = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15));
    g.kullanici = QStringLiteral("AYSE");
    g.entegrator = 2;
    g.numara = OnerilenFaturaNo{tur == 0 ? QStringLiteral("A") : tur == 1 ? QStringLiteral("EFA") : QStringLiteral("EAR"),
                                42};
    g.sabitler = {{"FTKDVSABITI", 20},
                  {"FTSTOPAJSABITI", 15},
                  {"FTMSFSABITI", 3},
                  {"FTGVTEVKIFATSABITI", 17},
                  {"FTILGISABITI", QStringLiteral("BEYANNAME BEDELİ")}};
    return g;
}

TEST(YeniFaturaVarsayilanlari, TureGoreEBelgeAlanlari)
{
    struct Durum {
        int tur;
        QVariant durum, servis, eNo;
        bool elektronik;
    };
    const Durum durumlar[] = {
        {0, {}, 0, {}, false},
        {1, -1, 2, QStringLiteral("EFA2024000000042"), false},
        {2, -1, 2, QStringLiteral("EAR2024000000042"), true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tur);
        const SatirAtamalari a = YeniFaturaVarsayilanlari(girdi(d.tur, 3));
        EXPECT_EQ(deger(a, "EFATURATYPE"), d.tur);
        EXPECT_EQ(deger(a, "EFATURASTATUS"), d.durum);
        EXPECT_EQ(atanmis(a, "EFATURASTATUS"), d.tur > 0);
        EXPECT_EQ(deger(a, "EFATURASERVICE"), d.servis);
        EXPECT_TRUE(atanmis(a, "EFATURASERVICE")); // a paper invoice's 0 is what the reports count
        EXPECT_EQ(deger(a, "EFATURAINVOICEID"), d.eNo);
        EXPECT_EQ(deger(a, "EARSIVELEKTRONIK"), d.elektronik);
        EXPECT_EQ(deger(a, "FTFATURANO"), 42);
        EXPECT_EQ(deger(a, "EFFATURAISLEMTIPI"), 1);
        EXPECT_EQ(deger(a, "FTLIRATURU"), 1);
        EXPECT_EQ(deger(a, "FTDOSYAYIL"), 2024);
        EXPECT_EQ(deger(a, "FTKDV"), 20);
        EXPECT_EQ(deger(a, "FTSTOPAJORAN"), 15);
        EXPECT_EQ(deger(a, "FTTASTIKLIFATURA"), true);
        EXPECT_EQ(deger(a, "FTBEYANNAMESURETI"), true);
        EXPECT_EQ(deger(a, "FTDIGER"), false);
        EXPECT_EQ(deger(a, "FTGERCEKKISI"), false);
        EXPECT_EQ(deger(a, "FTKAPALI"), false);
        EXPECT_EQ(deger(a, "FTIPTAL"), false);
        EXPECT_EQ(deger(a, "FTPULSTR"), QStringLiteral("PUL-BEYANNAME VE FOTOKOPİ"));
        EXPECT_EQ(deger(a, "FTSERBEST14TC"), false);
        // Updater equals creator until the first save.
        EXPECT_EQ(deger(a, "FTOLUSTURAN"), "AYSE");
        EXPECT_EQ(deger(a, "FTGUNCELLEYEN"), "AYSE");
        EXPECT_EQ(deger(a, "FTGUNCELLEMEZAMANI"), deger(a, "FTOLUSTURMAZAMANI"));
        EXPECT_EQ(deger(a, "FTFATURATARIHI").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    }
}

TEST(YeniFaturaVarsayilanlari, YerlesimeGoreOranlarVeIlgi)
{
    // layout → FTMSFORAN (none when not set), FTILGI set
    const QMap<int, QVariant> msf{{1, 3}, {5, 17}};
    for (int tur = 0; tur <= 2; ++tur) {
        for (int yerlesim = 0; yerlesim <= 6; ++yerlesim) {
            SCOPED_TRACE(QStringLiteral("tür %1 tip %2").arg(tur).arg(yerlesim).toStdString());
            const SatirAtamalari a = YeniFaturaVarsayilanlari(girdi(tur, yerlesim));
            EXPECT_EQ(deger(a, "FTFATURATIPKODU"), yerlesim);
            EXPECT_EQ(atanmis(a, "FTMSFORAN"), msf.contains(yerlesim));
            EXPECT_EQ(deger(a, "FTMSFORAN"), msf.value(yerlesim));
            EXPECT_EQ(atanmis(a, "FTILGI"), yerlesim == 0);
            EXPECT_EQ(deger(a, "FTILGI").toString(), yerlesim == 0 ? "BEYANNAME BEDELİ" : "");
        }
    }
}

TEST(YeniFaturaVarsayilanlari, NumarasizVeBosSabitler)
{
    YeniFaturaGirdisi g = girdi(1, 0);
    g.numara.reset();
    g.sabitler.clear();
    const SatirAtamalari a = YeniFaturaVarsayilanlari(g);
    EXPECT_FALSE(atanmis(a, "FTFATURASERI"));
    EXPECT_FALSE(atanmis(a, "FTFATURANO"));
    EXPECT_FALSE(atanmis(a, "EFATURAINVOICEID"));
    EXPECT_FALSE(deger(a, "FTKDV").isValid()); // copied as the settings row holds it: empty
    EXPECT_FALSE(deger(a, "FTILGI").isValid());
}

AdresTekType firma(bool kisi)
{
    AdresTekType a;
    a.Isim = QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.");
    a.Cadde = QStringLiteral("LİMAN CAD. 5");
    a.PostaKodu = QStringLiteral("35000");
    a.IlIlce = QStringLiteral("KONAK / İZMİR");
    a.efatIlce = QStringLiteral("KONAK");
    a.efatIl = QStringLiteral("İZMİR");
    a.Ulke = QStringLiteral("TÜRKİYE");
    a.IsoA2Kodu = QStringLiteral("TR");
    a.VergiDairesi = QStringLiteral("KONAK");
    a.VergiNo = QStringLiteral("1234567890");
    a.EMail = QStringLiteral("muhasebe@ornek.com.tr");
    a.GercekKisi = kisi;
    if (kisi) {
        a.GercekKisiAdi = QStringLiteral("AHMET");
        a.GercekKisiSoyadi = QStringLiteral("YILMAZ");
    }
    return a;
}

TEST(FirmaKopyasi, TureVeKisiyeGore)
{
    struct Durum {
        int tur;
        bool kisi;
        FirmaKopyaKaynagi kaynak;
        const char* ililce;    // FTILILCE
        bool eAlanlar;         // district, country, code copied
        QVariant eposta;       // EARSIVEPOSTA; invalid: left unchanged
        bool etiket;
    };
    const QString bos = QString();
    const Durum durumlar[] = {
        {0, false, FirmaKopyaKaynagi::Acilis, "KONAK / İZMİR", false, bos, false},
        {0, true, FirmaKopyaKaynagi::Acilis, "KONAK / İZMİR", false, bos, false},
        // The pick button leaves a paper invoice's e-mail as it is.
        {0, false, FirmaKopyaKaynagi::SecimDugmesi, "KONAK / İZMİR", false, {}, false},
        {1, false, FirmaKopyaKaynagi::Acilis, "İZMİR", true, bos, true},
        {1, true, FirmaKopyaKaynagi::SecimDugmesi, "İZMİR", true, bos, true},
        {2, false, FirmaKopyaKaynagi::KelvoDosyasi, "İZMİR", true, QStringLiteral("muhasebe@ornek.com.tr"), false},
        {2, true, FirmaKopyaKaynagi::SecimDugmesi, "İZMİR", true, QStringLiteral("muhasebe@ornek.com.tr"), false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("tür %1 kişi %2 kaynak %3").arg(d.tur).arg(d.kisi).arg(int(d.kaynak)).toStdString());
        const FirmaKopyasi k = FirmaKopyasiOlustur(firma(d.kisi), d.tur, d.kaynak);
        EXPECT_EQ(deger(k.atamalar, "FTADI"), "ÇAĞDAŞ DIŞ TİCARET A.Ş.");
        EXPECT_EQ(deger(k.atamalar, "FTCADDE"), "LİMAN CAD. 5");
        EXPECT_EQ(deger(k.atamalar, "FTPOSTAKODU"), "35000");
        EXPECT_EQ(deger(k.atamalar, "FTVERGIDAIRESI"), "KONAK");
        EXPECT_EQ(deger(k.atamalar, "FTVERGINO"), "1234567890");
        EXPECT_EQ(deger(k.atamalar, "FTILILCE").toString(), QString::fromUtf8(d.ililce));
        EXPECT_EQ(atanmis(k.atamalar, "FTILCE"), d.eAlanlar);
        EXPECT_EQ(atanmis(k.atamalar, "FTULKE"), d.eAlanlar);
        if (d.eAlanlar) {
            EXPECT_EQ(deger(k.atamalar, "FTILCE"), "KONAK");
            EXPECT_EQ(deger(k.atamalar, "FTULKE"), "TÜRKİYE");
            EXPECT_EQ(deger(k.atamalar, "FTULKEISOA2KODU"), "TR");
        }
        // A company leaves the person fields alone; a person sets all three.
        EXPECT_EQ(atanmis(k.atamalar, "FTGERCEKKISI"), d.kisi);
        EXPECT_EQ(atanmis(k.atamalar, "FTGERCEKKISIADI"), d.kisi);
        if (d.kisi) {
            EXPECT_EQ(deger(k.atamalar, "FTGERCEKKISI"), true);
            EXPECT_EQ(deger(k.atamalar, "FTGERCEKKISIADI"), "AHMET");
            EXPECT_EQ(deger(k.atamalar, "FTGERCEKKISISOYADI"), "YILMAZ");
        }
        EXPECT_EQ(atanmis(k.atamalar, "EARSIVEPOSTA"), d.eposta.isValid());
        EXPECT_EQ(deger(k.atamalar, "EARSIVEPOSTA"), d.eposta);
        EXPECT_EQ(k.etiketSorulacak, d.etiket);
    }
}

TEST(FirmaKopyasi, AdresSatiriOlmayanFirmaAlanlariBosaltir)
{
    for (int tur = 0; tur <= 2; ++tur) {
        SCOPED_TRACE(tur);
        const FirmaKopyasi k = FirmaKopyasiOlustur(AdresTekType{}, tur, FirmaKopyaKaynagi::Acilis);
        for (const char* s : {"FTADI", "FTCADDE", "FTPOSTAKODU", "FTILILCE", "FTVERGIDAIRESI", "FTVERGINO"}) {
            EXPECT_TRUE(atanmis(k.atamalar, s)) << s;
            EXPECT_EQ(deger(k.atamalar, s).toString(), "") << s;
        }
        EXPECT_FALSE(atanmis(k.atamalar, "FTGERCEKKISI"));
        // No tax number: no alias question even for an e-Fatura.
        EXPECT_FALSE(k.etiketSorulacak);
    }
}

TEST(AlanKontrol, BosVeBoslukluAlanlarLimonRengi)
{
    QMap<QString, QString> metin{{"FTTESCILTARIHI", "05.03.2024"}, {"FTTESCILNO", "   "},
                                 {"FTGUMRUGU", "340100"},          {"FTCIFKIYMETI", "1.000,00"},
                                 {"FTFATURADK", "USD"},            {"FTMIKTARI", "12,00"},
                                 {"FTGTIPSATIR2", "8471.30"},      {"FTKOMISYONTUTARI", ""}};
    auto oku = [&](const QString& s) { return metin.value(s); };
    auto bosOlanlar = [&](int tip) {
        QStringList b;
        for (const AlanRengi& r : AlanKontrolRenkleri(tip, oku))
            if (r.bos)
                b << r.sutun;
        return b;
    };
    // Layouts other than 0 colour only the declaration block.
    EXPECT_EQ(bosOlanlar(3), (QStringList{"FTTESCILNO", "FTFATURATUTARI"}));
    // Layout 0: one tariff line filled keeps both white.
    EXPECT_EQ(bosOlanlar(0), (QStringList{"FTTESCILNO", "FTFATURATUTARI", "FTMIKTARBIRIMI", "FTKAPADETI",
                                         "FTESYANINBULUNDUGUYER", "FTITHALATCIIHRACACATCI", "FTKOMISYONTUTARI"}));
    metin["FTGTIPSATIR2"] = " ";
    EXPECT_TRUE(bosOlanlar(0).contains("FTGTIPSATIR1"));
    EXPECT_TRUE(bosOlanlar(0).contains("FTGTIPSATIR2"));
    EXPECT_EQ(AlanKontrolRenkleri(0, oku).size(), 14u);
}

TEST(SatirKilitleri, YerlesimeGoreSatirlarVeKilitGorunumu)
{
    const int satirlar[] = {0, 0, 0, 14, 14, 5, 5};
    for (int tip = 0; tip <= 6; ++tip)
        EXPECT_EQ(KilitliSerbestSatirSayisi(tip), satirlar[tip]) << tip;
    const SatirKilitGorunumu kilitli = SatirKilitGorunumuGetir(true);
    EXPECT_TRUE(kilitli.saltOkunur && kilitli.duzKenar && kilitli.xGorunur);
    EXPECT_FALSE(kilitli.sekmeDurur);
    const SatirKilitGorunumu acik = SatirKilitGorunumuGetir(false);
    EXPECT_FALSE(acik.saltOkunur || acik.duzKenar || acik.xGorunur);
    EXPECT_TRUE(acik.sekmeDurur);
}

} // namespace
} // namespace test_fatura_kurallari
