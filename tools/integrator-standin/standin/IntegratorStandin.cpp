#include "standin/IntegratorStandin.h"

#include "standin/StandinIslemleri.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <utility>
#include <vector>

namespace kf::standin {

namespace {

// Lives on the server thread: accepts connections and answers each request.
class Sunucu : public QObject {
public:
    Sunucu(StandinDurumu& d) : m_durum(d) {}

    bool dinle(quint16 port)
    {
        m_server = new QTcpServer(this);
        QObject::connect(m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server->nextPendingConnection())
                baglantiAc(s);
        });
        return m_server->listen(QHostAddress::LocalHost, port);
    }
    quint16 port() const { return m_server ? m_server->serverPort() : 0; }
    void tutulanlariBirak()
    {
        for (const auto& gonder : std::exchange(m_tutulanlar, {}))
            gonder();
    }
    QString adres() const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(QLatin1String(kStandinYol));
    }

private:
    int bostaKalmaMs() const
    {
        QMutexLocker k(&m_durum.kilit);
        return m_durum.sinirlar.bostaBaglantiMs;
    }

    void baglantiAc(QTcpSocket* s)
    {
        s->setParent(this);
        {
            QMutexLocker k(&m_durum.kilit);
            ++m_durum.acikBaglanti;
        }
        QObject::connect(s, &QObject::destroyed, this, [this] {
            QMutexLocker k(&m_durum.kilit);
            --m_durum.acikBaglanti;
        });
        auto okuyucu = std::make_shared<HttpIstekOkuyucu>();
        auto bitti = std::make_shared<bool>(false);
        // A client that connects and then says nothing holds a connection
        // for ever; every byte it sends restarts the count.
        auto bosta = new QTimer(s);
        bosta->setSingleShot(true);
        QObject::connect(bosta, &QTimer::timeout, s, [s] { s->abort(); });
        bosta->start(bostaKalmaMs());
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, okuyucu, bitti, bosta] {
            if (*bitti) {
                s->readAll();
                if (bosta->isActive())
                    bosta->start();
                return;
            }
            bosta->start();
            const auto durum = okuyucu->ekle(s->readAll());
            if (durum == HttpIstekOkuyucu::Durum::Eksik) {
                if (okuyucu->devamBekleniyor())
                    s->write("HTTP/1.1 100 Continue\r\n\r\n");
                return;
            }
            *bitti = true;
            bosta->stop();
            if (durum == HttpIstekOkuyucu::Durum::Bozuk && okuyucu->cokBuyuk()) {
                // Answered at once; what is still arriving is read and
                // dropped until the client stops or falls idle.
                const StandinYanit y = standinBuyukIstek(m_durum, okuyucu->istek(), HttpIstekOkuyucu::kEnBuyukGovde);
                *okuyucu = HttpIstekOkuyucu();
                s->write(httpYaniti(y.httpDurum, y.neden, y.icerikTuru, y.govde));
                bosta->start();
                return;
            }
            if (durum == HttpIstekOkuyucu::Durum::Bozuk) {
                s->write(httpYaniti(400, "Bad Request", "text/plain", okuyucu->hataNedeni()));
                s->disconnectFromHost();
                return;
            }
            const HttpIstek istek = okuyucu->istek();
            *okuyucu = HttpIstekOkuyucu(); // its buffers go now, not with the connection
            yanitla(s, standinIstegiIsle(m_durum, istek, adres()));
        });
    }

    void yanitla(QTcpSocket* s, const StandinYanit& y)
    {
        if (y.baglantiKopar) {
            s->abort();
            s->deleteLater();
            return;
        }
        if (y.akis.boyut > 0) {
            akit(s, y);
            return;
        }
        const QByteArray veri = httpYaniti(y.httpDurum, y.neden, y.icerikTuru, y.govde);
        auto gonder = [s = QPointer<QTcpSocket>(s), veri] {
            if (!s || s->state() != QAbstractSocket::ConnectedState)
                return;
            s->write(veri);
            s->disconnectFromHost();
        };
        if (y.tutulur)
            m_tutulanlar.push_back(gonder);
        else if (y.gecikmeMs > 0)
            QTimer::singleShot(y.gecikmeMs, s, gonder);
        else
            gonder();
    }

    // A large answer written piece by piece as the socket drains, so that
    // the stand-in never holds it whole.
    static void akit(QTcpSocket* s, const StandinYanit& y)
    {
        const qint64 toplam = y.akis.bas.size() + y.akis.boyut + y.akis.son.size();
        QByteArray baslik = "HTTP/1.1 200 OK\r\nContent-Type: " + y.icerikTuru + "\r\n";
        if (y.akis.uzunlukBildir)
            baslik += "Content-Length: " + QByteArray::number(toplam) + "\r\n";
        baslik += "Connection: close\r\n\r\n";
        s->write(baslik + y.akis.bas);
        auto kalan = std::make_shared<qint64>(y.akis.boyut);
        const QByteArray parca(64 * 1024, 'A');
        const QByteArray son = y.akis.son;
        auto devam = [s, kalan, parca, son] {
            if (*kalan < 0 || s->bytesToWrite() > 4 * parca.size())
                return;
            const qint64 n = std::min<qint64>(*kalan, parca.size());
            if (n > 0) {
                s->write(parca.constData(), n);
                *kalan -= n;
            } else {
                s->write(son);
                *kalan = -1;
                s->disconnectFromHost();
            }
        };
        QObject::connect(s, &QTcpSocket::bytesWritten, s, devam);
        devam();
    }

    StandinDurumu& m_durum;
    QTcpServer* m_server = nullptr;
    std::vector<std::function<void()>> m_tutulanlar;
};

} // namespace

struct IntegratorStandin::Ic {
    StandinDurumu durum;
    QThread thread;
    Sunucu* sunucu = nullptr;
    quint16 port = 0;
};

IntegratorStandin::IntegratorStandin() : d(std::make_unique<Ic>())
{
    auto saat = std::make_shared<QElapsedTimer>();
    saat->start();
    d->durum.saat = [saat] { return saat->elapsed(); };
}

IntegratorStandin::~IntegratorStandin() { durdur(); }

bool IntegratorStandin::baslat(quint16 port)
{
    durdur();
    d->thread.setObjectName(QStringLiteral("integrator-standin"));
    d->thread.start();
    d->sunucu = new Sunucu(d->durum);
    d->sunucu->moveToThread(&d->thread);
    bool ok = false;
    QMetaObject::invokeMethod(d->sunucu, [this, port, &ok] {
        ok = d->sunucu->dinle(port);
        d->port = d->sunucu->port();
    }, Qt::BlockingQueuedConnection);
    if (!ok)
        durdur();
    return ok;
}

void IntegratorStandin::durdur()
{
    if (!d->thread.isRunning())
        return;
    Sunucu* s = d->sunucu;
    QMetaObject::invokeMethod(s, [s] { delete s; }, Qt::BlockingQueuedConnection);
    d->sunucu = nullptr;
    d->thread.quit();
    d->thread.wait();
    d->port = 0;
}

quint16 IntegratorStandin::port() const { return d->port; }

QUrl IntegratorStandin::adres() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(d->port).arg(QLatin1String(kStandinYol)));
}

void IntegratorStandin::hesapEkle(const QString& kullanici, const QString& sifre, qint64 efatura, qint64 earsiv)
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.hesaplar.insert(kullanici, {sifre, efatura, earsiv});
}

void IntegratorStandin::kontorAyarla(const QString& kullanici, qint64 efatura, qint64 earsiv)
{
    QMutexLocker k(&d->durum.kilit);
    auto& h = d->durum.hesaplar[kullanici];
    h.efaturaKontor = efatura;
    h.earsivKontor = earsiv;
}

qint64 IntegratorStandin::efaturaKontor(const QString& kullanici) const
{
    QMutexLocker k(&d->durum.kilit);
    return d->durum.hesaplar.value(kullanici).efaturaKontor;
}

qint64 IntegratorStandin::earsivKontor(const QString& kullanici) const
{
    QMutexLocker k(&d->durum.kilit);
    return d->durum.hesaplar.value(kullanici).earsivKontor;
}

void IntegratorStandin::etiketleriAyarla(const QString& vknTckn, const QStringList& etiketler)
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.etiketler.insert(vknTckn, etiketler);
}

void IntegratorStandin::hataliGirisYaniti(HataliGirisYaniti y)
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.hataliGiris = y;
}

void IntegratorStandin::gonderimSonrasiDurum(qint64 durum)
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.gonderimSonrasiDurum = durum;
}

void IntegratorStandin::sonrakiFaturaId(qint64 id)
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.sonrakiId = id;
}

qint64 IntegratorStandin::faturaEkle(StandinFatura f)
{
    QMutexLocker k(&d->durum.kilit);
    if (f.id <= 0)
        f.id = d->durum.sonrakiId++;
    else
        d->durum.sonrakiId = std::max(d->durum.sonrakiId, f.id + 1);
    d->durum.faturalar.insert(f.id, f);
    return f.id;
}

std::optional<StandinFatura> IntegratorStandin::fatura(qint64 id) const
{
    QMutexLocker k(&d->durum.kilit);
    const auto it = d->durum.faturalar.constFind(id);
    if (it == d->durum.faturalar.constEnd())
        return std::nullopt;
    return *it;
}

QList<StandinFatura> IntegratorStandin::faturalar() const
{
    QMutexLocker k(&d->durum.kilit);
    return d->durum.faturalar.values();
}

void IntegratorStandin::faturaDurumuAyarla(qint64 id, qint64 durum)
{
    QMutexLocker k(&d->durum.kilit);
    auto it = d->durum.faturalar.find(id);
    if (it != d->durum.faturalar.end())
        it->durum = durum;
}

QList<StandinIstekKaydi> IntegratorStandin::istekler() const
{
    QMutexLocker k(&d->durum.kilit);
    return d->durum.istekler;
}

std::optional<StandinIstekKaydi> IntegratorStandin::sonIstek() const
{
    QMutexLocker k(&d->durum.kilit);
    if (d->durum.istekler.isEmpty())
        return std::nullopt;
    return d->durum.istekler.last();
}

void IntegratorStandin::istekleriTemizle()
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.istekler.clear();
}

void IntegratorStandin::arizaEkle(const QString& islem, const StandinArizaTanimi& ariza)
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.arizalar.insert(islem, ariza);
}

void IntegratorStandin::gunlukAyarla(std::function<void(const QString&)> yazici)
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.gunluk = std::move(yazici);
}

void IntegratorStandin::arizalariTemizle()
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.arizalar.clear();
}

void IntegratorStandin::tutulanlariBirak()
{
    if (Sunucu* s = d->sunucu)
        QMetaObject::invokeMethod(s, [s] { s->tutulanlariBirak(); }, Qt::BlockingQueuedConnection);
}

void IntegratorStandin::sinirlariAyarla(const StandinSinirlari& s)
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.sinirlar = s;
}

StandinSinirlari IntegratorStandin::programSinirlari()
{
    StandinSinirlari s;
    s.enFazlaKayit = 100;
    s.govdeleriSakla = false;
    s.enFazlaFatura = 1000;
    s.ekleriSakla = false;
    return s;
}

void IntegratorStandin::saatAyarla(std::function<qint64()> ms)
{
    QMutexLocker k(&d->durum.kilit);
    d->durum.saat = std::move(ms);
}

int IntegratorStandin::oturumSayisi() const
{
    QMutexLocker k(&d->durum.kilit);
    return int(d->durum.tokenlar.size());
}

int IntegratorStandin::acikBaglantiSayisi() const
{
    QMutexLocker k(&d->durum.kilit);
    return d->durum.acikBaglanti;
}

} // namespace kf::standin
