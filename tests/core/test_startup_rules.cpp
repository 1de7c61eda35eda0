#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include "core/startup/BaglantiAyarlari.h"
#include "core/startup/DosyaZamanlari.h"
#include "core/startup/DerlemeImzasi.h"
#include "platform/ProgramPaths.h"

namespace test_startup_rules {
using namespace kf;

namespace {

QString dosyaYaz(const QString& yol, const QByteArray& icerik, const QDateTime& zaman)
{
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
    f.flush();
    f.setFileTime(zaman, QFileDevice::FileModificationTime);
    return yol;
}

} // namespace

TEST(BuMakineninProgrami, OnlyAnElfOfThisMachineRuns)
{
    QFile kendisi(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(kendisi.open(QIODevice::ReadOnly));
    const QByteArray elf = kendisi.read(64);
    ASSERT_TRUE(BuMakineninProgramiMi(elf));
    auto degistir = [&](int konum, char deger) {
        QByteArray b = elf;
        b[konum] = deger;
        return b;
    };
    const struct { const char* ne; QByteArray dosya; } yabancilar[] = {
        {"Windows program", QByteArray("MZ\x90\x00", 4) + QByteArray(60, '\0')},
        {"script", QByteArray("#!/bin/sh\necho guncelle\n")},
        {"empty", QByteArray()},
        {"cut short", elf.left(19)},
        {"other word size", degistir(4, elf[4] == 2 ? 1 : 2)},
        {"other byte order", degistir(5, elf[5] == 1 ? 2 : 1)},
        {"relocatable object", degistir(16, 1)},
        {"other architecture", degistir(18, char(elf[18] + 1))},
    };
    for (const auto& y : yabancilar)
        EXPECT_FALSE(BuMakineninProgramiMi(y.dosya)) << y.ne;
}

TEST(BaglantiDizesi, IntegratedSecurityOnlyForTheExactSpelling)
{
    BaglantiAyarlari a{QStringLiteral("SQLSERVER"), QStringLiteral("srv\\SQL"), QStringLiteral("KELVO"),
                       QStringLiteral("windowsdomainuser"), QStringLiteral("gizli")};
    QString s = OdbcBaglantiDizesi(a);
    EXPECT_TRUE(s.contains(QStringLiteral("Trusted_Connection=Yes")));
    EXPECT_FALSE(s.contains(QStringLiteral("UID=")));
    EXPECT_FALSE(s.contains(QStringLiteral("gizli")));

    a.Kullanici = QStringLiteral("WindowsDomainUser");
    s = OdbcBaglantiDizesi(a);
    EXPECT_FALSE(s.contains(QStringLiteral("Trusted_Connection")));
    EXPECT_TRUE(s.contains(QStringLiteral("UID={WindowsDomainUser}")));
    EXPECT_TRUE(s.contains(QStringLiteral("APP=KELVOFATURA")));
    EXPECT_TRUE(s.contains(QStringLiteral("ClientCharset=UTF-8")));
}

TEST(BaglantiDizesi, PasswordsWithSpecialCharactersAreBraced)
{
    const struct { const char* sifre; const char* beklenen; } durumlar[] = {
        {"a\"b", "PWD={a\"b};"},
        {"x;DRIVER={Evil}", "PWD={x;DRIVER={Evil}}};"},
        {"}}", "PWD={}}}}};"},
        {"", "PWD={};"},
    };
    for (const auto& d : durumlar) {
        BaglantiAyarlari a{QStringLiteral("SQLSERVER"), QStringLiteral("srv"), QStringLiteral("db"),
                           QStringLiteral("sa"), QString::fromUtf8(d.sifre)};
        EXPECT_TRUE(OdbcBaglantiDizesi(a).contains(QString::fromUtf8(d.beklenen))) << d.sifre;
    }
}

TEST(BaglantiAyarlari, MissingFileIsWrittenPrivateWithTheEmbeddedDatabase)
{
    QFile::remove(configFilePath());
    const BaglantiAyarlari a = BaglantiAyarlariOku();
    EXPECT_EQ(a.Surucu, QStringLiteral("SQLITE"));
    EXPECT_EQ(a.Veritabani, gomuluVeritabaniYolu());
    EXPECT_EQ(QFile::permissions(configFilePath()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    // An existing file is read, not rewritten.
    {
        QSettings s(configFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("Database/Driver"), QStringLiteral("sqlserver"));
    }
    EXPECT_EQ(BaglantiAyarlariOku().Surucu, QStringLiteral("SQLSERVER"));
    QFile::remove(configFilePath());
}

TEST(DosyaBoyZamanOku, MissingFileReadsMinusOne)
{
    QTemporaryDir d;
    qint64 boy = 0;
    QDateTime zaman;
    DosyaBoyZamanOku(d.filePath(QStringLiteral("yok")), boy, zaman);
    EXPECT_EQ(boy, -1);
    EXPECT_FALSE(zaman.isValid());
    const QDateTime t(QDate(2023, 1, 2), QTime(3, 4, 5));
    DosyaBoyZamanOku(dosyaYaz(d.filePath(QStringLiteral("var")), "12345", t), boy, zaman);
    EXPECT_EQ(boy, 5);
    EXPECT_EQ(zaman, t);
}

} // namespace test_startup_rules
