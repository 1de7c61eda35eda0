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
#include <QTcpServer>
#include <QTcpSocket>
#include "Bekle.h"

namespace kf::test {

class FtpSunucusu {
public:
    explicit FtpSunucusu(const QString& kok, const QString& sifre = QStringLiteral("dogru"))
    {
        QTcpServer bos;
        bos.listen(QHostAddress::LocalHost);
        port_ = bos.serverPort();
        bos.close();
        QDir(kok).mkpath(QStringLiteral("gelen"));
        // Debian's interpreter: the first python3 on the PATH may lack Debian's packages.
        p_.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                  QStringLiteral("-p"), QString::number(port_), QStringLiteral("-w"), QStringLiteral("-u"),
                  QStringLiteral("ftpci"), QStringLiteral("-P"), sifre, QStringLiteral("-d"), kok});
        // Python starts slowly on a loaded machine: only a hang or the server's end stops the wait.
        hazir_ = bekle([&] {
            if (p_.state() == QProcess::NotRunning)
                return true;
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port_);
            return s.waitForConnected(100);
        }) && p_.state() != QProcess::NotRunning;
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
