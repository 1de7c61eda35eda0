// FTP against a local server: files stored whole and replaced, the remote
// path, the failures that must not pass as success, the progress, and a
// password that shows up in no log line.
#include "FtpSunucusu.h"
#include "platform/ftp/FtpClient.h"

#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_ftp_client {
using namespace kf;
using kf::test::FtpSunucusu;

namespace {

QByteArray oku(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

void yaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

class FtpIstemcisi : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString kok() const { return dir.filePath(QStringLiteral("ftp")); }
    QString yerel(const char* ad) const { return dir.filePath(QString::fromLatin1(ad)); }
};

TEST(FtpYardimcilari, PortAndRemotePath)
{
    const struct {
        const char* yazilan;
        int port; // 0: refused
    } portlar[] = {{"21", 21}, {" 2121 ", 2121}, {"1", 1}, {"65535", 65535}, {"0", 0},
                   {"65536", 0}, {"-21", 0}, {"21a", 0}, {"", 0}, {"2 1", 0}};
    for (const auto& p : portlar)
        EXPECT_EQ(ftp::portNumber(QString::fromLatin1(p.yazilan)).value_or(0), p.port) << p.yazilan;

    const struct {
        const char* klasor;
        const char* yol;
    } yollar[] = {{"", "/FT_A.xml"},       {"gelen", "gelen/FT_A.xml"},   {"gelen/", "gelen/FT_A.xml"},
                  {"/gelen", "/gelen/FT_A.xml"}, {"a\\b", "a/b/FT_A.xml"}, {" / ", "/FT_A.xml"}};
    for (const auto& y : yollar)
        EXPECT_EQ(ftp::remotePath(QString::fromLatin1(y.klasor), QStringLiteral("FT_A.xml")),
                  QString::fromLatin1(y.yol))
            << y.klasor;
}

TEST_F(FtpIstemcisi, StoresReplacesAndReportsProgress)
{
    FtpSunucusu sunucu(kok());
    ASSERT_TRUE(sunucu.hazir());
    const ftp::Server s{QStringLiteral("127.0.0.1"), sunucu.port(), QStringLiteral("ftpci"), QStringLiteral("dogru")};
    QByteArray buyuk(300000, 'x');
    buyuk.prepend("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>");
    yaz(yerel("FT_A.xml"), buyuk);
    yaz(yerel("DK_A.xml"), "<b/>");

    std::vector<std::pair<int, qint64>> ilerleme;
    ASSERT_TRUE(ftp::upload(s,
                            {{yerel("FT_A.xml"), ftp::remotePath(QStringLiteral("gelen"), QStringLiteral("FT_A.xml"))},
                             {yerel("DK_A.xml"), ftp::remotePath(QString(), QStringLiteral("DK_A.xml"))}},
                            [&](int dosya, qint64 bayt) { ilerleme.emplace_back(dosya, bayt); }));
    EXPECT_EQ(oku(kok() + QStringLiteral("/gelen/FT_A.xml")), buyuk);
    EXPECT_EQ(oku(kok() + QStringLiteral("/DK_A.xml")), QByteArray("<b/>"));
    ASSERT_FALSE(ilerleme.empty());
    EXPECT_EQ(ilerleme.back(), std::make_pair(1, qint64(4)));
    qint64 enBuyuk = 0;
    for (const auto& [dosya, bayt] : ilerleme)
        if (dosya == 0)
            enBuyuk = std::max(enBuyuk, bayt);
    EXPECT_EQ(enBuyuk, buyuk.size());

    // A second, shorter file replaces the first one whole.
    yaz(yerel("FT_A.xml"), "<c/>");
    ASSERT_TRUE(ftp::upload(s, {{yerel("FT_A.xml"), QStringLiteral("gelen/FT_A.xml")}}));
    EXPECT_EQ(oku(kok() + QStringLiteral("/gelen/FT_A.xml")), QByteArray("<c/>"));
}

TEST_F(FtpIstemcisi, FailuresAreFailures)
{
    FtpSunucusu sunucu(kok());
    ASSERT_TRUE(sunucu.hazir());
    yaz(yerel("FT_A.xml"), "<a/>");
    yaz(yerel("DK_A.xml"), "<b/>");
    const struct {
        const char* ad;
        quint16 port;
        const char* sifre;
        const char* klasor;
    } durumlar[] = {{"wrong password", sunucu.port(), "yanlis", "gelen"},
                    {"missing folder", sunucu.port(), "dogru", "olmayan"},
                    {"closed port", FtpSunucusu::kapaliPort(), "dogru", "gelen"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const ftp::Server s{QStringLiteral("127.0.0.1"), d.port, QStringLiteral("ftpci"), QString::fromLatin1(d.sifre)};
        const QString klasor = QString::fromLatin1(d.klasor);
        EXPECT_FALSE(ftp::testConnection(s, klasor));
        EXPECT_FALSE(ftp::upload(s, {{yerel("FT_A.xml"), ftp::remotePath(klasor, QStringLiteral("FT_A.xml"))},
                                     {yerel("DK_A.xml"), ftp::remotePath(QString(), QStringLiteral("DK_A.xml"))}}));
        // The first failure ends the upload: the second file was not tried.
        EXPECT_FALSE(QFile::exists(kok() + QStringLiteral("/DK_A.xml")));
    }
    const ftp::Server dogru{QStringLiteral("127.0.0.1"), sunucu.port(), QStringLiteral("ftpci"),
                            QStringLiteral("dogru")};
    EXPECT_TRUE(ftp::testConnection(dogru, QStringLiteral("gelen")));
    EXPECT_TRUE(ftp::testConnection(dogru, QString()));
    // A local file that cannot be read sends nothing.
    EXPECT_FALSE(ftp::upload(dogru, {{yerel("yok.xml"), QStringLiteral("/yok.xml")}}));
    EXPECT_FALSE(QFile::exists(kok() + QStringLiteral("/yok.xml")));
}

// A CR, LF or NUL in any field would end the command that carries it and let
// the rest run as a command of its own (here a DELE after the login); a tab,
// an escape or another control character is no part of a name and would only
// end in a refused login. Such a value is refused before any connection, and
// the field is named.
TEST_F(FtpIstemcisi, ControlCharactersNeverReachTheServer)
{
    FtpSunucusu sunucu(kok());
    ASSERT_TRUE(sunucu.hazir());
    yaz(yerel("FT_A.xml"), "<a/>");
    const QString kurban = kok() + QStringLiteral("/gelen/kurban.txt");
    const QString komut = QStringLiteral("\r\nDELE gelen/kurban.txt");
    const QString p = QStringLiteral("127.0.0.1");
    const struct {
        const char* ad;
        ftp::Server sunucu;
        QString klasor;
        ftp::UnsafeField alan;
    } durumlar[] = {
        {"password", {p, sunucu.port(), QStringLiteral("ftpci"), QStringLiteral("dogru") + komut}, QStringLiteral("gelen"),
         ftp::UnsafeField::Password},
        {"password with a pasted line end", {p, sunucu.port(), QStringLiteral("ftpci"), QStringLiteral("dogru\n")},
         QStringLiteral("gelen"), ftp::UnsafeField::Password},
        {"user", {p, sunucu.port(), QStringLiteral("ftpci") + komut, QStringLiteral("dogru")}, QStringLiteral("gelen"),
         ftp::UnsafeField::User},
        {"host", {p + komut, sunucu.port(), QStringLiteral("ftpci"), QStringLiteral("dogru")}, QStringLiteral("gelen"),
         ftp::UnsafeField::Host},
        {"folder", {p, sunucu.port(), QStringLiteral("ftpci"), QStringLiteral("dogru")}, QStringLiteral("gelen") + komut,
         ftp::UnsafeField::Folder},
        {"NUL in the password", {p, sunucu.port(), QStringLiteral("ftpci"), QStringLiteral("dogru") + QChar(0) + u'x'},
         QStringLiteral("gelen"), ftp::UnsafeField::Password},
        // No other control character is part of a name, password or folder.
        {"tab in the user", {p, sunucu.port(), QStringLiteral("ftp\tci"), QStringLiteral("dogru")}, QStringLiteral("gelen"),
         ftp::UnsafeField::User},
        {"escape in the password", {p, sunucu.port(), QStringLiteral("ftpci"), QStringLiteral("dogru\x1B")},
         QStringLiteral("gelen"), ftp::UnsafeField::Password},
        {"DEL in the folder", {p, sunucu.port(), QStringLiteral("ftpci"), QStringLiteral("dogru")},
         QStringLiteral("gel\x7F" "en"), ftp::UnsafeField::Folder},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yaz(kurban, "kalsin");
        EXPECT_EQ(ftp::unsafeField(d.sunucu, d.klasor), d.alan);
        EXPECT_FALSE(ftp::testConnection(d.sunucu, d.klasor));
        EXPECT_FALSE(ftp::upload(d.sunucu, {{yerel("FT_A.xml"), ftp::remotePath(d.klasor, QStringLiteral("FT_A.xml"))}}));
        EXPECT_EQ(oku(kurban), QByteArray("kalsin"));
        EXPECT_FALSE(QFile::exists(kok() + QStringLiteral("/gelen/FT_A.xml")));
    }
    // A remote path made elsewhere is held to the same rule.
    const ftp::Server dogru{p, sunucu.port(), QStringLiteral("ftpci"), QStringLiteral("dogru")};
    EXPECT_EQ(ftp::unsafeField(dogru, QStringLiteral("gelen")), ftp::UnsafeField::None);
    EXPECT_FALSE(ftp::upload(dogru, {{yerel("FT_A.xml"), QStringLiteral("gelen/FT_A.xml") + komut}}));
    EXPECT_EQ(oku(kurban), QByteArray("kalsin"));
    // Blanks and letters of any language go as they are.
    EXPECT_EQ(ftp::unsafeField({p, 21, QStringLiteral("a b"), QStringLiteral("ş i ğ€")}, QStringLiteral("ç/ö")),
              ftp::UnsafeField::None);
    EXPECT_TRUE(ftp::upload(dogru, {{yerel("FT_A.xml"), QStringLiteral("gelen/FT_A.xml")}}));
}

QMutex g_kilit;
QStringList g_satirlar;
void topla(QtMsgType, const QMessageLogContext&, const QString& m)
{
    QMutexLocker k(&g_kilit);
    g_satirlar << m;
}

// With the transfer's trace switched on, the dialogue is logged but the
// password is not, whether the login works or not.
TEST_F(FtpIstemcisi, PasswordNeverLogged)
{
    const QString isaret = QStringLiteral("Kf7Isaret91");
    FtpSunucusu sunucu(kok(), isaret);
    ASSERT_TRUE(sunucu.hazir());
    yaz(yerel("FT_A.xml"), "<a/>");
    QLoggingCategory::setFilterRules(QStringLiteral("kf.ftp.debug=true"));
    const QtMessageHandler onceki = qInstallMessageHandler(topla);
    const ftp::Server s{QStringLiteral("127.0.0.1"), sunucu.port(), QStringLiteral("ftpci"), isaret};
    EXPECT_TRUE(ftp::upload(s, {{yerel("FT_A.xml"), QStringLiteral("gelen/FT_A.xml")}}));
    EXPECT_TRUE(ftp::testConnection(s, QStringLiteral("gelen")));
    const ftp::Server yanlis{QStringLiteral("127.0.0.1"), sunucu.port(), QStringLiteral("ftpci"), isaret + u'x'};
    EXPECT_FALSE(ftp::upload(yanlis, {{yerel("FT_A.xml"), QStringLiteral("gelen/FT_A.xml")}}));
    qInstallMessageHandler(onceki);
    QLoggingCategory::setFilterRules(QString());

    const QString hepsi = g_satirlar.join(u'\n');
    EXPECT_TRUE(hepsi.contains(QStringLiteral("> PASS ****"))) << hepsi.toStdString();
    EXPECT_TRUE(hepsi.contains(QStringLiteral("TYPE A"))) << hepsi.toStdString();
    EXPECT_TRUE(hepsi.contains(QStringLiteral("EPRT")) || hepsi.contains(QStringLiteral("PORT")));
    EXPECT_FALSE(hepsi.contains(isaret)) << hepsi.toStdString();
}

} // namespace
} // namespace test_ftp_client
