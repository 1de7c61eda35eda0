// The program's locale: a setting, Turkish by default, that decides every
// number and date text whatever locale the machine itself runs in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include "core/helpers/YerelAyarlar.h"
#include "platform/ProgramPaths.h"

namespace test_yerel_ayar {
using namespace kf;

namespace {

class ProgramYerelAyariTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eski_ = QLocale();
        QDir().mkpath(QFileInfo(configFilePath()).path());
        QFile::remove(configFilePath());
    }
    void TearDown() override
    {
        QFile::remove(configFilePath());
        QLocale::setDefault(eski_);
    }
    static void ayarla(const QString& deger)
    {
        QSettings s(configFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Program/Locale"), deger);
    }

private:
    QLocale eski_;
};

TEST_F(ProgramYerelAyariTest, TurkishUnlessTheSettingNamesAKnownLocale)
{
    EXPECT_EQ(ProgramYerelAyari().name(), QStringLiteral("tr_TR")); // no configuration file
    const struct { const char* deger; const char* yerel; } durumlar[] = {
        {"en_US", "en_US"}, {"de_DE", "de_DE"}, {"C", "C"}, {"", "tr_TR"}, {"  ", "tr_TR"},
        {"türkçe", "tr_TR"}, {"xx_YY", "tr_TR"},
    };
    for (const auto& d : durumlar) {
        ayarla(QString::fromUtf8(d.deger));
        EXPECT_EQ(ProgramYerelAyari().name(), QLatin1String(d.yerel)) << d.deger;
    }
}

TEST_F(ProgramYerelAyariTest, AppliedOverAMachineInAnotherLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgramYerelAyariniUygula();
    EXPECT_EQ(QLocale().toString(3820.55, 'f', 2), QStringLiteral("3.820,55"));
    EXPECT_EQ(ondalikAyiraci(), u',');
    EXPECT_EQ(binlikAyiraci(), u'.');
    // Windows' Turkish short date pads the day, where Qt's own table does not.
    EXPECT_EQ(kisaTarihFormati(), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 1, 5), kisaTarihFormati()), QStringLiteral("05.01.2026"));
    EXPECT_EQ(uzunSaatFormati(), QStringLiteral("HH:mm:ss"));

    // An office that chose another locale gets that one's forms.
    ayarla(QStringLiteral("en_US"));
    ProgramYerelAyariniUygula();
    EXPECT_EQ(QLocale().toString(3820.55, 'f', 2), QStringLiteral("3,820.55"));
    EXPECT_EQ(tarihAyiraci(), u'/');
}

// Qt's own dialogs speak the program's language, not the machine's.
TEST_F(ProgramYerelAyariTest, QtsOwnDialogsSpeakTheProgramsLanguage)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_tr.qm")))
        GTEST_SKIP() << "Qt's Turkish translations (qt6-translations-l10n) are not installed";
    ayarla(QStringLiteral("tr_TR"));
    ProgramYerelAyariniUygula();
    const QString iptal = QCoreApplication::translate("QPlatformTheme", "Cancel");
    EXPECT_NE(iptal, QStringLiteral("Cancel"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:") == QStringLiteral("Look in:"), false);

    // Another locale takes the Turkish texts away again.
    ayarla(QStringLiteral("C"));
    ProgramYerelAyariniUygula();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    ayarla(QStringLiteral("tr_TR"));
    ProgramYerelAyariniUygula();
}

} // namespace
} // namespace test_yerel_ayar
