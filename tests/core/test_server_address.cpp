// The shared database's address as an office writes it in the configuration
// file, and a server that takes the connection and never answers.
#include "core/DM1.h"
#include "core/startup/BaglantiAyarlari.h"
#include "core/startup/DataModuleCreate.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace test_server_address {
using namespace kf;

namespace {

void yapilandirmaYaz(const QByteArray& database)
{
    QDir().mkpath(QFileInfo(configFilePath()).absolutePath());
    QFile f(configFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Program]\nLocale=tr_TR\n\n[Database]\n" + database + "\n[Other]\nServer=not this one\n");
}

} // namespace

// Each form is read as typed and reaches FreeTDS as host, instance and port.
TEST(SunucuAdresi, FormsAreReadAsTypedAndReachTheDriver)
{
    const struct {
        const char* satir;
        const char* okunan;
        const char* dizede; // what the connection string holds for the server
    } durumlar[] = {
        {"Server=SUNUCU", "SUNUCU", "SERVER={SUNUCU};TDS_Version"},
        {"Server=SUNUCU,1433", "SUNUCU,1433", "SERVER={SUNUCU};PORT=1433;"},
        {"Server = sunucu.ofis.local , 14330 ", "sunucu.ofis.local , 14330", "SERVER={sunucu.ofis.local};PORT=14330;"},
        {"Server=SUNUCU\\SQLEXPRESS", "SUNUCU\\SQLEXPRESS", "SERVER={SUNUCU\\SQLEXPRESS};TDS_Version"},
        {"Server=SUNUCU\\SQLEXPRESS,1500", "SUNUCU\\SQLEXPRESS,1500", "SERVER={SUNUCU};PORT=1500;"},
        {"Server=192.168.1.20", "192.168.1.20", "SERVER={192.168.1.20};TDS_Version"},
        {"Server=fe80::1:2", "fe80::1:2", "SERVER={fe80::1:2};TDS_Version"},
        {"Server=[2001:db8::5],1433", "[2001:db8::5],1433", "SERVER={2001:db8::5};PORT=1433;"},
    };
    for (const auto& d : durumlar) {
        yapilandirmaYaz(QByteArray("Driver=SQLSERVER\n") + d.satir + "\nDatabase=KELVO\nUser=sa\nPassword=a,b;c\\d\n");
        const BaglantiAyarlari a = BaglantiAyarlariOku();
        EXPECT_TRUE(a.Hata.isEmpty()) << a.Hata.toStdString();
        EXPECT_EQ(a.Sunucu, QString::fromUtf8(d.okunan)) << d.satir;
        EXPECT_EQ(a.Sifre, QStringLiteral("a,b;c\\d")) << "a password is a text, never a list";
        EXPECT_EQ(a.ZamanAsimi, 15);
        EXPECT_TRUE(SunucuAdresiCoz(a.Sunucu).gecerli) << d.satir;
        const QString dize = OdbcBaglantiDizesi(a);
        EXPECT_TRUE(dize.contains(QString::fromUtf8(d.dizede))) << d.satir << " -> " << dize.toStdString();
        EXPECT_TRUE(dize.contains(QStringLiteral("MARS_Connection=Yes")));
    }
    for (const char* bozuk : {"", "SUNUCU,", "SUNUCU,99999", "SUNUCU,14a", "A,1,2", "SUNUCU\\", "SUNUCU\\A\\B", "SUN UCU",
                              "x;DRIVER={Evil}"})
        EXPECT_FALSE(SunucuAdresiCoz(QString::fromUtf8(bozuk)).gecerli) << bozuk;

    // A quoted value (as QSettings writes one) is unquoted; the time-out is a setting.
    yapilandirmaYaz("Driver=SQLSERVER\nServer=\"SUNUCU,1433\"\nPassword=\"say \\\"hi\\\"\"\nTimeout=3\n");
    const BaglantiAyarlari a = BaglantiAyarlariOku();
    EXPECT_EQ(a.Sunucu, QStringLiteral("SUNUCU,1433"));
    EXPECT_EQ(a.Sifre, QStringLiteral("say \"hi\""));
    EXPECT_EQ(a.ZamanAsimi, 3);
    QFile::remove(configFilePath());
}

// A listener on the loopback that takes the connection and never says a word:
// the start gives its "HATA: " within the time-out, after the start-up window
// named the server, and the program ends.
TEST(SunucuAdresi, ServerThatNeverAnswersEndsTheStartWithinTheTimeout)
{
    QTcpServer sessiz;
    ASSERT_TRUE(sessiz.listen(QHostAddress::LocalHost, 0));
    yapilandirmaYaz(QStringLiteral("Driver=SQLSERVER\nServer=127.0.0.1,%1\nDatabase=KELVO\nUser=sa\nPassword=x\nTimeout=1\n")
                        .arg(sessiz.serverPort())
                        .toUtf8());
    ScriptedMessages mesajlar;
    BaslangicOrtami ortam;
    QStringList adimlar;
    ortam.beklemeGoster = [&](const QString& adim) { adimlar << adim; };
    ortam.guncellemeSor = [](const QStringList&, bool) { return false; };
    ortam.programBaslat = [](const QString&, const QStringList&, const QString&) { return false; };
    TDM1 dm;
    QElapsedTimer saat;
    saat.start();
    EXPECT_EQ(DataModuleCreate(dm, ortam), BaslangicSonucu::ProgramBitsin);
    // The driver's own timed wait of 1 s: a loaded machine lengthens it by its
    // scheduling only, never up to the 15 s it would wait by default.
    EXPECT_LT(saat.elapsed(), 15000);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().first().contains(QStringLiteral("HATA: Veritabanı bağlantısı kurulamadı!")))
        << mesajlar.shown().first().toStdString();
    EXPECT_TRUE(mesajlar.shown().first().contains(QStringLiteral("Timeout expired"))) << mesajlar.shown().first().toStdString();
    EXPECT_FALSE(mesajlar.shown().first().contains(QStringLiteral("PWD")));
    ASSERT_FALSE(adimlar.isEmpty());
    EXPECT_TRUE(adimlar.first().contains(QStringLiteral("127.0.0.1,%1").arg(sessiz.serverPort())));
    EXPECT_TRUE(adimlar.last().isEmpty()) << "the start-up window closes";
    QFile::remove(configFilePath());
}

} // namespace test_server_address
