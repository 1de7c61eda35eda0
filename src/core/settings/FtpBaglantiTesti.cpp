#include "core/settings/FtpBaglantiTesti.h"

#include <QEventLoop>
#include <QThread>
#include <QUrl>
#include <curl/curl.h>

namespace kf {

namespace {

bool dene(const FtpAyarlari& a, int port, std::chrono::milliseconds zamanAsimi)
{
    CURL* c = curl_easy_init();
    if (!c)
        return false;
    // The folder travels in the address, each part encoded; user and
    // password go apart so that no character of theirs changes the address.
    QString klasor = a.klasor.trimmed();
    klasor.replace(u'\\', u'/');
    QStringList parcalar;
    for (const QString& p : klasor.split(u'/', Qt::SkipEmptyParts))
        parcalar << QString::fromLatin1(QUrl::toPercentEncoding(p));
    const QByteArray adres = QStringLiteral("ftp://%1:%2/%3%4")
                                 .arg(a.sunucu.trimmed())
                                 .arg(port)
                                 .arg(parcalar.join(u'/'), parcalar.isEmpty() ? QString() : QStringLiteral("/"))
                                 .toUtf8();
    const QByteArray kullanici = a.kullanici.toUtf8(), sifre = a.sifre.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, adres.constData());
    curl_easy_setopt(c, CURLOPT_USERNAME, kullanici.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, sifre.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // Log in and change to the folder; list nothing.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(zamanAsimi.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(zamanAsimi.count()));
    const CURLcode r = curl_easy_perform(c);
    curl_easy_cleanup(c);
    return r == CURLE_OK;
}

} // namespace

FtpTestSonucu FtpBaglantiTesti(const FtpAyarlari& a, std::chrono::milliseconds zamanAsimi)
{
    bool sayi = false;
    const int port = a.port.trimmed().toInt(&sayi);
    if (!sayi || port < 1 || port > 65535)
        return FtpTestSonucu::PortHatali;

    bool basarili = false;
    QThread* is = QThread::create([&] { basarili = dene(a, port, zamanAsimi); });
    QEventLoop dongu;
    QObject::connect(is, &QThread::finished, &dongu, &QEventLoop::quit);
    is->start();
    dongu.exec(QEventLoop::ExcludeUserInputEvents);
    is->wait();
    delete is;
    return basarili ? FtpTestSonucu::Basarili : FtpTestSonucu::Basarisiz;
}

QString FtpTestMesaji(FtpTestSonucu s)
{
    switch (s) {
    case FtpTestSonucu::Basarili:
        return QStringLiteral("BİLGİ: FTP bağlantısı başarılı");
    case FtpTestSonucu::PortHatali:
        return QStringLiteral("HATA: \"FTP Sunucu PORT:\" alanına 1 ile 65535 arasında bir sayı giriniz!");
    case FtpTestSonucu::Basarisiz:
        break;
    }
    return QStringLiteral("HATA: FTP bağlantısı başarısız! Lütfen ayarlarınızı kontrol edin.");
}

} // namespace kf
