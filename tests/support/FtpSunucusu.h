#pragma once
// A local FTP server for the tests (Debian's pyftpdlib) on 127.0.0.1, serving
// `kok` with one user "ftpci" (password "dogru" unless told), who may write.
// The folder "gelen" exists from the start.
//
//     test::FtpSunucusu sunucu(dir.filePath("ftp"));
//     ASSERT_TRUE(sunucu.hazir());
//     ... port sunucu.port(), files under dir.filePath("ftp") ...
#include <QDir>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include "Bekle.h"

namespace kf::test {

class FtpSunucusu {
public:
    explicit FtpSunucusu(const QString& kok, const QString& sifre = QStringLiteral("dogru"))
    {
        QDir(kok).mkpath(QStringLiteral("gelen"));
        // The server binds a port of its own choosing and says which: a port
        // picked here and freed for it could be taken by another test's
        // listener in between, and the readiness probe would then talk to
        // that one.
        p_.setProcessChannelMode(QProcess::MergedChannels);
        // Debian's interpreter: the first python3 on the PATH may lack Debian's packages.
        p_.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                  QStringLiteral("-p"), QStringLiteral("0"), QStringLiteral("-w"), QStringLiteral("-u"),
                  QStringLiteral("ftpci"), QStringLiteral("-P"), sifre, QStringLiteral("-d"), kok});
        // Python starts slowly on a loaded machine: only a hang or the server's end stops the wait.
        static const QRegularExpression basladi(QStringLiteral(R"(starting FTP server on 127\.0\.0\.1:(\d+))"));
        QByteArray gunluk;
        hazir_ = bekle([&] {
            if (p_.state() == QProcess::NotRunning)
                return true;
            p_.waitForReadyRead(100);
            gunluk += p_.readAll();
            const auto m = basladi.match(QString::fromUtf8(gunluk));
            if (m.hasMatch())
                port_ = m.captured(1).toUShort();
            return port_ != 0;
        }) && port_ != 0 && p_.state() != QProcess::NotRunning;
    }
    ~FtpSunucusu()
    {
        p_.kill();
        p_.waitForFinished();
    }
    FtpSunucusu(const FtpSunucusu&) = delete;
    FtpSunucusu& operator=(const FtpSunucusu&) = delete;

    bool hazir() const { return hazir_; }
    quint16 port() const { return port_; }

    // A port on which nothing listens.
    static quint16 kapaliPort()
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost);
        const quint16 p = s.serverPort();
        s.close();
        return p;
    }

private:
    QProcess p_;
    quint16 port_ = 0;
    bool hazir_ = false;
};

} // namespace kf::test
