#include <gtest/gtest.h>

#include <QLocale>

#include "core/helpers/TarihGirisi.h"

namespace test_tarih_girisi {
using namespace kf;

TEST(TarihGirisi, FormatGenisletme)
{
    EXPECT_EQ(TarihFormatiGenislet(u"d.M.yyyy"_qs), u"dd.MM.yyyy"_qs);
    EXPECT_EQ(TarihFormatiGenislet(u"d.M.yy"_qs), u"dd.MM.yyyy"_qs);
    EXPECT_EQ(TarihFormatiGenislet(u"M/d/yy"_qs), u"MM/dd/yyyy"_qs);
    EXPECT_EQ(TarihFormatiGenislet(u"D-m-Y"_qs), u"dd-MM-yyyy"_qs);
}

TEST(TarihGirisi, TurkceTarih)
{
    ASSERT_EQ(TarihFormatiGenislet(QLocale().dateFormat(QLocale::ShortFormat)), u"dd.MM.yyyy"_qs);
    const struct { const char* yazilan; const char* sonuc; } durumlar[] = {
        {"3.", "03."}, {"03.4.", "03.04."}, {"030", "03.0"}, {"03.041", "03.04.1"}, {"0304", "0304"},
        {"05", "05"}, {"051", "05.1"}, {"05.03.2024", "05.03.2024"}, {"", ""}, {"03.", "03."},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(TarihGirisiDuzenle(QString::fromLatin1(d.yazilan)), QString::fromLatin1(d.sonuc)) << d.yazilan;
}

TEST(TarihGirisi, TarihVeSaat)
{
    const struct { const char* yazilan; const char* sonuc; } durumlar[] = {
        {"3.", "03."}, {"03.041", "03.04.1"}, {"05.03.2024 101", "05.03.2024 10:1"},
        {"05.03.2024 10:301", "05.03.2024 10:30:1"}, {"05.03.2024 10:", "05.03.2024 10:"},
        {"05.03.20241", "05.03.20241"}, // the blank is not inserted
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(TarihSaatGirisiDuzenle(QString::fromLatin1(d.yazilan)), QString::fromLatin1(d.sonuc)) << d.yazilan;
}

TEST(TarihGirisi, BaskaYerelAyar)
{
    const QLocale eski;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // M/d/yy
    EXPECT_EQ(TarihGirisiDuzenle(u"3/"_qs), u"03/"_qs);
    EXPECT_EQ(TarihGirisiDuzenle(u"031"_qs), u"03/1"_qs);
    EXPECT_EQ(TarihGirisiDuzenle(u"03/121"_qs), u"03/12/1"_qs);
    QLocale::setDefault(eski);
}

} // namespace test_tarih_girisi
