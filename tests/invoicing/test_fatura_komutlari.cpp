// Registration of the invoice screen's commands by the higher layers.
#include "invoicing/screen/FaturaKomutArayuzleri.h"

#include <gtest/gtest.h>

namespace test_fatura_komutlari {
using namespace kf;

namespace {

// Minimal screen for the registry. Fatura throws, so a command that touched the row would fail the
// test. FaturaTuru returns 3 so the test can see the command was handed this screen.
class SahteEkran : public FaturaEkrani {
public:
    QWidget* Pencere() override { return nullptr; }
    Dataset& Fatura() override { throw std::logic_error("no row"); }
    int FaturaTuru() const override { return 3; }
    bool Kaydet() override { return true; }
    bool OngoruntuYaz() const override { return false; }
    bool Tazele() const override { return false; }
    void EtiketListesiniAyarla(const QStringList&) override {}
    void eFaturaStatusSettings() override {}
};

TEST(FaturaKomutlari, KayitliKomutCalisirKayitsizHicbirSeyYapmaz)
{
    SahteEkran ekran;
    int dinlenen = 0;
    // The listener runs on each change to the registrations. Registering the record calls it once,
    // and destroying the record calls it again.
    const int id = FaturaKomutlari::listen([&] { ++dinlenen; });

    EXPECT_FALSE(FaturaKomutlari::contains(FaturaKomutu::FaturaYaz));
    EXPECT_FALSE(FaturaKomutlari::run(FaturaKomutu::FaturaYaz, ekran));
    {
        int tur = -1;
        FaturaKomutKaydi kayit(FaturaKomutu::FaturaYaz, [&](FaturaEkrani& e) { tur = e.FaturaTuru(); });
        EXPECT_EQ(dinlenen, 1);
        EXPECT_TRUE(FaturaKomutlari::contains(FaturaKomutu::FaturaYaz));
        EXPECT_FALSE(FaturaKomutlari::contains(FaturaKomutu::MarjinAyar));
        EXPECT_TRUE(FaturaKomutlari::run(FaturaKomutu::FaturaYaz, ekran));
        EXPECT_EQ(tur, 3);
    }
    EXPECT_EQ(dinlenen, 2);
    EXPECT_FALSE(FaturaKomutlari::contains(FaturaKomutu::FaturaYaz));

    // After unlisten, later registrations no longer call the listener.
    FaturaKomutlari::unlisten(id);
    FaturaKomutKaydi sonra(FaturaKomutu::MarjinAyar, [](FaturaEkrani&) {});
    EXPECT_EQ(dinlenen, 2);
}

TEST(FaturaKomutlari, BelgeTurMetni)
{
    EXPECT_EQ(EBelgeTurMetni(1), "eFatura");
    EXPECT_EQ(EBelgeTurMetni(2), "eArsiv");
    // Any kind other than 1 or 2, paper included, gives empty text.
    EXPECT_EQ(EBelgeTurMetni(0), "");
}

} // namespace
} // namespace test_fatura_komutlari
