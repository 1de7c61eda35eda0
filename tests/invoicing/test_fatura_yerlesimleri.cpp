// The description of the invoice screen's blocks and seven layouts: what the
// layouts differ in, and that every field names a column of the invoice row
// and every component name is unique on a screen.
#include "DbFixture.h"

#include "core/DM1.h"
#include "invoicing/screen/FaturaYerlesimleri.h"
#include "platform/Dataset.h"

#include <QSet>
#include <gtest/gtest.h>

namespace test_fatura_yerlesimleri {
using namespace kf;

namespace {

// Layout t belongs to faturaTuru t and is shown as number t + 1. The layouts differ in panel,
// window height, hesapLogAcik and number of free rows.
TEST(FaturaYerlesimleri, YedisininFarklari)
{
    struct Beklenen {
        const char* panel;
        int no, yukseklik;
        bool hesapLog;
        int serbestSatir;
    };
    // The free rows of a layout are summed over its row groups, so Panel18's 14 may come from
    // several groups.
    const Beklenen beklenen[] = {{"Panel13", 1, 938, false, 0},  {"Panel14", 2, 830, false, 0},
                                 {"Panel17", 3, 990, false, 4},  {"Panel18", 4, 1056, true, 14},
                                 {"Panel20", 5, 1030, true, 14}, {"Panel21", 6, 828, true, 5},
                                 {"Panel22", 7, 862, true, 5}};
    ASSERT_EQ(FaturaYerlesimleri().size(), 7u);
    for (int t = 0; t < 7; ++t) {
        SCOPED_TRACE(t);
        const YerlesimTanimi& y = YerlesimTanimiGetir(t);
        EXPECT_EQ(y.faturaTuru, t);
        EXPECT_STREQ(y.blok.name, beklenen[t].panel);
        EXPECT_EQ(y.gosterilenNo, beklenen[t].no);
        EXPECT_EQ(y.pencereYuksekligi, beklenen[t].yukseklik);
        EXPECT_EQ(y.hesapLogAcik, beklenen[t].hesapLog);
        int satir = 0;
        for (const SerbestSatirGrubu& g : y.serbestSatirlar)
            satir += g.satirSayisi;
        EXPECT_EQ(satir, beklenen[t].serbestSatir);
        EXPECT_EQ(YerlesimEtiketi(t), QStringLiteral("(FATURA TİP %1)").arg(beklenen[t].no));
    }
    // Index 9, past the seven layouts, returns the very object of layout 0.
    EXPECT_EQ(&YerlesimTanimiGetir(9), &YerlesimTanimiGetir(0));
}

// Component names a screen of the layout carries, with their fields.
QStringList adlar(const form::Block& b)
{
    // Collects each group's name and every name of its fields' own components that is not null.
    QStringList a;
    for (const form::Group& g : b.groups) {
        a << QString::fromLatin1(g.name);
        for (const form::Field& f : g.fields)
            for (const char* ad : {f.name, f.pickButton, f.nameBox, f.todayButton})
                if (ad)
                    a << QString::fromLatin1(ad);
    }
    return a;
}

class FaturaYerlesimSutunlari : public test::DbFixture {};

TEST_F(FaturaYerlesimSutunlari, HerAlanFaturaSatirindaVarHerAdTekil)
{
    // AQFatura is opened, so the columns of the invoice row can be looked up as its fields.
    Dataset& f = *dm().AQFatura;
    f.open();
    for (const YerlesimTanimi& y : FaturaYerlesimleri()) {
        SCOPED_TRACE(y.faturaTuru);
        // A screen is the layout's own block together with every shared block, and they are
        // checked together because their names meet on one screen.
        std::vector<const form::Block*> bloklar{&y.blok};
        for (const form::Block& b : OrtakBloklar())
            bloklar.push_back(&b);
        QStringList hepsi;
        for (const form::Block* b : bloklar) {
            hepsi << QString::fromLatin1(b->name) << adlar(*b);
            for (const form::Group& g : b->groups) {
                for (const form::Field& a : g.fields) {
                    if (!a.column)
                        continue;
                    // A grid field names a dataset of the data module, not a column.
                    if (a.kind == form::Kind::Grid)
                        EXPECT_NE(dm().DatasetBul(QString::fromLatin1(a.column)), nullptr) << a.column;
                    else
                        EXPECT_TRUE(f.hasField(QString::fromLatin1(a.column))) << a.column;
                }
            }
        }
        // Each free row n needs four columns, whose names SerbestSutun builds from n and a suffix.
        for (const SerbestSatirGrubu& g : y.serbestSatirlar)
            for (int n = 1; n <= g.satirSayisi; ++n)
                for (const char* s : {"STR", "KODU", "DEGER", "TC"})
                    EXPECT_TRUE(f.hasField(SerbestSutun(n, s)));
        // A name given twice makes the set smaller than the list, and the failure prints the whole
        // list.
        const QSet<QString> tekil(hepsi.begin(), hepsi.end());
        EXPECT_EQ(tekil.size(), hepsi.size()) << hepsi.join(',').toStdString();
        // Every name a layout shows or hides must exist on its screen.
        for (const char* ad : y.goster)
            EXPECT_TRUE(tekil.contains(QString::fromLatin1(ad))) << ad;
        for (const char* ad : y.gizle)
            EXPECT_TRUE(tekil.contains(QString::fromLatin1(ad))) << ad;
    }
}

} // namespace
} // namespace test_fatura_yerlesimleri
