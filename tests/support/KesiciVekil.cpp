#include "KesiciVekil.h"

#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace kf::test {

namespace {

const QByteArray kHata =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>Vekil: sunucu hatası</faultstring>"
    "</soap:Fault></soap:Body></soap:Envelope>";

QByteArray yanit(const QByteArray& durum, const QByteArray& tur, const QByteArray& govde)
{
    QByteArray y = "HTTP/1.1 " + durum + "\r\n";
    if (!tur.isEmpty())
        y += "Content-Type: " + tur + "\r\n";
    return y + "Content-Length: " + QByteArray::number(govde.size()) + "\r\nConnection: close\r\n\r\n" + govde;
}

QByteArray yonlendirme(const QByteArray& durum, const QByteArray& konum)
{
    return "HTTP/1.1 " + durum + "\r\nLocation: " + konum + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// The operation of a request: the SOAPAction header's last path segment.
QString islemAdi(const QByteArray& basliklar)
{
    for (const QByteArray& satir : basliklar.split('\n')) {
        const QByteArray s = satir.trimmed();
        if (!s.toLower().startsWith("soapaction:"))
            continue;
        QByteArray v = s.mid(11).trimmed();
        v.replace('"', "");
        return QString::fromUtf8(v.mid(v.lastIndexOf('/') + 1));
    }
    return {};
}

// Whole request once the headers and Content-Length bytes are in; empty before.
bool tamam(const QByteArray& tampon, QByteArray& basliklar)
{
    const qsizetype son = tampon.indexOf("\r\n\r\n");
    if (son < 0)
        return false;
    basliklar = tampon.left(son);
    qint64 uzunluk = 0;
    for (const QByteArray& satir : basliklar.split('\n')) {
        const QByteArray s = satir.trimmed().toLower();
        if (s.startsWith("content-length:"))
            uzunluk = s.mid(15).trimmed().toLongLong();
    }
    return tampon.size() >= son + 4 + uzunluk;
}

} // namespace

struct KesiciVekil::Ic {
    quint16 hedef = 0;
    QThread thread;
    QObject* calisan = nullptr; // lives on the thread
    QTcpServer* sunucu = nullptr;
    quint16 port = 0;
    mutable QMutex kilit;
    QHash<QString, An> anlar;
    QHash<QString, int> sayac;
    struct Bekleyen {
        QString islem;
        QPointer<QTcpSocket> istemci;
        QByteArray istek;
    };
    QList<Bekleyen> bekleyenler; // on the thread

    QByteArray hedefAdresi() const
    {
        return "http://127.0.0.1:" + QByteArray::number(hedef) + "/EFaturaEntegrasyon2.asmx";
    }

    An anOf(const QString& islem)
    {
        QMutexLocker k(&kilit);
        ++sayac[islem];
        return anlar.value(islem, An::Gecir);
    }

    void baglanti(QTcpSocket* istemci)
    {
        auto tampon = std::make_shared<QByteArray>();
        auto basladi = std::make_shared<bool>(false);
        QObject::connect(istemci, &QTcpSocket::disconnected, istemci, &QObject::deleteLater);
        QObject::connect(istemci, &QTcpSocket::readyRead, istemci, [this, istemci, tampon, basladi] {
            tampon->append(istemci->readAll());
            QByteArray basliklar;
            if (*basladi || !tamam(*tampon, basliklar))
                return;
            *basladi = true;
            const QString islem = islemAdi(basliklar);
            const An an = anOf(islem);
            if (an == An::IstegiTut)
                return;
            if (an == An::Beklet) {
                bekleyenler.append({islem, istemci, *tampon});
                return;
            }
            ilet(istemci, *tampon, an);
        });
    }

    void ilet(QTcpSocket* istemci, const QByteArray& istek, An an)
    {
        auto* ust = new QTcpSocket(istemci);
        auto gelen = std::make_shared<QByteArray>();
        QObject::connect(ust, &QTcpSocket::readyRead, ust, [ust, gelen] { gelen->append(ust->readAll()); });
        QObject::connect(ust, &QTcpSocket::disconnected, istemci, [this, istemci, ust, gelen, an] {
            gelen->append(ust->readAll());
            ust->deleteLater();
            if (istemci->state() != QAbstractSocket::ConnectedState)
                return;
            const QByteArray& g = *gelen;
            switch (an) {
            case An::Gecir:
            case An::Beklet: istemci->write(g); break;
            case An::AldiktanSonraKes: break;
            case An::SoapHatasi:
                istemci->write(yanit("500 Internal Server Error", "text/xml; charset=utf-8", kHata));
                break;
            case An::Http500Govdeli:
                istemci->write(yanit("500 Internal Server Error", "text/html",
                                     "<html><body><h1>Sunucu Hatası</h1></body></html>"));
                break;
            case An::Http500Govdesiz: istemci->write(yanit("500 Internal Server Error", {}, {})); break;
            case An::KesikGovde: {
                const qsizetype govde = g.indexOf("\r\n\r\n") + 4;
                istemci->write(g.left(govde + (g.size() - govde) / 2));
                break;
            }
            case An::Yonlendir307:
            case An::Yonlendir308:
                istemci->write(yonlendirme(an == An::Yonlendir307 ? "307 Temporary Redirect" : "308 Permanent Redirect",
                                           hedefAdresi()));
                break;
            case An::Sessiz: return;
            case An::IstegiTut: return;
            }
            istemci->disconnectFromHost();
        });
        ust->connectToHost(QHostAddress::LocalHost, hedef);
        ust->write(istek);
    }
};

KesiciVekil::KesiciVekil(quint16 hedefPort) : d(std::make_unique<Ic>())
{
    d->hedef = hedefPort;
    d->thread.setObjectName(QStringLiteral("kesici-vekil"));
    d->calisan = new QObject;
    d->calisan->moveToThread(&d->thread);
    d->thread.start();
    QMetaObject::invokeMethod(
        d->calisan,
        [this] {
            d->sunucu = new QTcpServer(d->calisan);
            QObject::connect(d->sunucu, &QTcpServer::newConnection, d->sunucu, [this] {
                while (QTcpSocket* s = d->sunucu->nextPendingConnection())
                    d->baglanti(s);
            });
            d->sunucu->listen(QHostAddress::LocalHost, 0);
            d->port = d->sunucu->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

KesiciVekil::~KesiciVekil()
{
    QMetaObject::invokeMethod(d->calisan, [this] { delete d->calisan; }, Qt::BlockingQueuedConnection);
    d->thread.quit();
    d->thread.wait();
}

QUrl KesiciVekil::adres() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/EFaturaEntegrasyon2.asmx").arg(d->port));
}

void KesiciVekil::ayarla(const QString& islem, An an)
{
    QMutexLocker k(&d->kilit);
    d->anlar.insert(islem, an);
}

void KesiciVekil::temizle()
{
    QMutexLocker k(&d->kilit);
    d->anlar.clear();
}

void KesiciVekil::birak(const QString& islem)
{
    QMetaObject::invokeMethod(
        d->calisan,
        [this, islem] {
            for (qsizetype i = 0; i < d->bekleyenler.size();) {
                Ic::Bekleyen b = d->bekleyenler[i];
                if (b.islem != islem) {
                    ++i;
                    continue;
                }
                d->bekleyenler.removeAt(i);
                if (b.istemci && b.istemci->state() == QAbstractSocket::ConnectedState)
                    d->ilet(b.istemci, b.istek, An::Beklet);
            }
        },
        Qt::BlockingQueuedConnection);
}

int KesiciVekil::gelen(const QString& islem) const
{
    QMutexLocker k(&d->kilit);
    return d->sayac.value(islem);
}

const char* KesiciVekil::ad(An an)
{
    switch (an) {
    case An::Gecir: return "pass";
    case An::IstegiTut: return "request held";
    case An::Beklet: return "request held until let go";
    case An::AldiktanSonraKes: return "closed after the stand-in took it";
    case An::SoapHatasi: return "SOAP fault";
    case An::Http500Govdeli: return "HTTP 500 with body";
    case An::Http500Govdesiz: return "HTTP 500 without body";
    case An::KesikGovde: return "truncated body";
    case An::Sessiz: return "silent past the time-out";
    case An::Yonlendir307: return "redirect 307";
    case An::Yonlendir308: return "redirect 308";
    }
    return "";
}

} // namespace kf::test
