// The main window's lists' statements and the invoice row colours, without a window.
#include "core/mainwindow/FaturaSatirRengi.h"
#include "core/mainwindow/ListeSorgusu.h"
#include "platform/Dialect.h"

#include <gtest/gtest.h>

namespace test_mainwindow_sorgu {
using namespace kf;

namespace {

const QDate kBugun(2024, 3, 10);

const SqlServerDialect kSunucu;
const SqliteDialect kGomulu;

SorguParcalari parcalar(Liste l, ListeFiltresi f) { return SorguParcalariOlustur(ListeTanimiGetir(l), f, kBugun); }
QString kosul(Liste l, ListeFiltresi f) { return parcalar(l, f).Sorgu.condition(kSunucu); }

TEST(ListeTanimlari, SirasiSayimlaAyniOlmali)
{
    const std::vector<ListeTanimi>& t = ListeTanimlari();
    EXPECT_NO_THROW(ListeSirasiniDenetle(t));
    std::vector<ListeTanimi> yerDegisti = t;
    std::swap(yerDegisti[1], yerDegisti[2]);
    EXPECT_THROW(ListeSirasiniDenetle(yerDegisti), std::logic_error);
    std::vector<ListeTanimi> eksik = t;
    eksik.pop_back();
    EXPECT_THROW(ListeSirasiniDenetle(eksik), std::logic_error);
}

TEST(ListeSorgusu, DonemKutusuGunSayisi)
{
    const std::pair<int, int> durumlar[] = {{0, 7}, {1, 15}, {2, 30}, {3, 60}, {4, 90}, {-1, 366}, {6, 366}, {42, 366}};
    for (auto [donem, gun] : durumlar)
        EXPECT_EQ(GunSayisi(donem), gun) << "period index " << donem;
}

TEST(ListeSorgusu, DonemVeYilSartlari)
{
    ListeFiltresi f;
    f.yil = 2024;
    f.donem = 0;
    // "Son 7 gün" covers eight calendar days, the first from midnight.
    EXPECT_EQ(kosul(Liste::Fatura, f),
              "(FTFATURATARIHI >= '2024-03-03T00:00:00.000' AND FTFATURATARIHI < '2024-03-11T00:00:00.000')");
    f.donem = -1; // a stored preset outside the box
    EXPECT_EQ(kosul(Liste::Dekont, f), "(FTDTARIH >= '2023-03-10T00:00:00.000' AND FTDTARIH < '2024-03-11T00:00:00.000')");

    f.donem = DonemTumYil;
    f.yil = 2021;
    // A whole year is a range on the stored date (an index serves it), the
    // last day's late hours inside.
    EXPECT_EQ(kosul(Liste::GiderPusulasi, f),
              "(FISTARIHI >= '2021-01-01T00:00:00.000' AND FISTARIHI < '2022-01-01T00:00:00.000')");

    // The invoice kind radio narrows the invoices only.
    const char* const turler[] = {"", " AND (EFATURATYPE = 0)", " AND (EFATURATYPE = 1)", " AND (EFATURATYPE = 2)"};
    for (int tur = 0; tur < 4; ++tur) {
        f.faturaTuru = tur;
        EXPECT_EQ(kosul(Liste::Fatura, f),
                  QString("(FTFATURATARIHI >= '2021-01-01T00:00:00.000' AND FTFATURATARIHI < '2022-01-01T00:00:00.000')") +
                      turler[tur]);
        EXPECT_EQ(kosul(Liste::Tahsilat, f), "(FTTAHSILMAKBUZUTARIHI >= '2021-01-01T00:00:00.000' AND "
                                             "FTTAHSILMAKBUZUTARIHI < '2022-01-01T00:00:00.000')");
    }
}

TEST(ListeSorgusu, SiralamaVeYon)
{
    ListeFiltresi f;
    f.donem = DonemTumYil;
    f.yil = 2024;

    // Invoices: the direction box's direction on the day and the number.
    SorguParcalari p = parcalar(Liste::Fatura, f);
    const QString sunucu = SorguMetni(p, kSunucu);
    EXPECT_TRUE(sunucu.startsWith("SELECT FTFATURAID,FTFATURASERI,FTFATURANO,FTFATURATARIHI,"));
    EXPECT_TRUE(sunucu.contains(",EARSIVELEKTRONIK,EARSIVEPOSTA FROM FTFATURA WITH(NOLOCK) WHERE "));
    EXPECT_TRUE(sunucu.endsWith(" ORDER BY cast(FTFATURATARIHI as date) DESC, EFATURATYPE, FTFATURANO DESC"));
    EXPECT_TRUE(SorguMetni(p, kGomulu).endsWith(" ORDER BY date(FTFATURATARIHI) DESC, EFATURATYPE, FTFATURANO DESC"));
    // A name sorts in the Turkish order on either back end.
    f.siralama = 3;
    f.kucuktenBuyuge = true;
    EXPECT_TRUE(SorguMetni(parcalar(Liste::Fatura, f), kSunucu).endsWith(" ORDER BY FTADI"));
    EXPECT_TRUE(SorguMetni(parcalar(Liste::Fatura, f), kGomulu).endsWith(" ORDER BY FTADI COLLATE TURKISH"));

    // Debit notes by date: same-day notes follow the id in the same direction.
    f.siralama = 1;
    f.kucuktenBuyuge = false;
    p = parcalar(Liste::Dekont, f);
    EXPECT_EQ(SorguMetni(p, kSunucu), "SELECT * FROM FTDEKONT WITH(NOLOCK) WHERE (FTDTARIH >= '2024-01-01T00:00:00.000' AND "
                                      "FTDTARIH < '2025-01-01T00:00:00.000') ORDER BY FTDTARIH DESC, FTDEKONTID DESC");
    EXPECT_EQ(SorguMetni(p, kGomulu), "SELECT * FROM FTDEKONT WHERE (FTDTARIH >= '2024-01-01 00:00:00' AND "
                                      "FTDTARIH < '2025-01-01 00:00:00') ORDER BY FTDTARIH DESC, FTDEKONTID DESC");

    // Expense invoices by firm order by the firm's name, not its id.
    f.siralama = 3;
    f.kucuktenBuyuge = true;
    p = parcalar(Liste::GiderFaturasi, f);
    EXPECT_TRUE(SorguMetni(p, kSunucu)
                    .endsWith(" ORDER BY (SELECT ADRES.ADI FROM ADRES WITH(NOLOCK) WHERE ADRES.ADRESID = "
                              "FTGIDERFATURASI.ADRESID)"))
        << SorguMetni(p, kSunucu).toStdString();
}

TEST(FaturaSatirRengi, Kurallar)
{
    const QVariant bos;
    struct {
        const char* ad;
        qint64 tur;
        QVariant durum;
        bool iptal;
        SatirRengi renk;
    } const durumlar[] = {
        {"paper invoice", 0, bos, false, SatirRengi::Normal},
        {"void paper invoice", 0, bos, true, SatirRengi::Kirmizi},
        {"e-invoice, empty status", 1, bos, false, SatirRengi::Zeytin},
        {"e-invoice, draft", 2, 0, false, SatirRengi::Zeytin},
        {"e-invoice, new", 1, -1, false, SatirRengi::Zeytin},
        {"e-invoice, withdrawn", 1, 10, false, SatirRengi::Zeytin},
        {"e-invoice, delivered", 1, 6, false, SatirRengi::Normal},
        {"e-invoice, rejected", 1, 8, false, SatirRengi::Kirmizi},
        {"e-invoice, Schematron error", 2, 3, false, SatirRengi::Kirmizi},
        {"e-Arsiv, cancelled", 2, 15, false, SatirRengi::Kirmizi},
        {"void wins over olive", 1, 0, true, SatirRengi::Kirmizi},
        {"paper invoice with a stray status", 0, 8, false, SatirRengi::Normal},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(FaturaSatirRengi(d.tur, d.durum, d.iptal), d.renk) << d.ad;

    EXPECT_FALSE(EFaturaSorgulanabilir(0));
    EXPECT_TRUE(EFaturaSorgulanabilir(1));
    EXPECT_TRUE(EFaturaSorgulanabilir(2));
}

} // namespace
} // namespace test_mainwindow_sorgu
