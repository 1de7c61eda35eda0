#include "platform/soap/transport/SoapHttpTransport.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <atomic>
#include <memory>

namespace kf::soap {

namespace {
std::atomic<int> g_defaultTimeoutMs{SoapHttpTransport::kVarsayilanZamanAsimiMs};
std::atomic<qint64> g_defaultAnswerLimit{SoapHttpTransport::kVarsayilanYanitSiniri};
std::atomic<bool> g_loopbackOnly{false};

QNetworkRequest baseRequest(const QUrl& url)
{
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("KelvoFatura SOAP"));
    return req;
}

QString agHatasi(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("Sunucu bağlantıyı reddetti");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("Sunucu adı çözülemedi");
    case QNetworkReply::TimeoutError: return QStringLiteral("Bağlantı zaman aşımına uğradı");
    case QNetworkReply::OperationCanceledError: return QStringLiteral("İstek yarıda kesildi");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("Güvenli bağlantı (TLS) kurulamadı");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError: return QStringLiteral("Ağ bağlantısı yok");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError: return QStringLiteral("Sunucunun yönlendirmesi izlenemedi");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError: return QStringLiteral("Vekil sunucuya (proxy) bağlanılamadı");
    case QNetworkReply::ProtocolUnknownError: return QStringLiteral("Adresin protokolü desteklenmiyor (http veya https olmalı)");
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolFailure: return QStringLiteral("Sunucunun yanıtı HTTP kurallarına uymuyor");
    default: return QStringLiteral("Ağ hatası (kod %1)").arg(int(e));
    }
}

QString adresli(const QString& metin, const QUrl& url)
{
    return QStringLiteral("%1 - URL: %2").arg(metin, adresGosterimi(url));
}

bool yerelAdres(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

HttpResult wait(QNetworkReply* reply, const QUrl& url, int timeoutMs, qint64 limit)
{
    std::unique_ptr<QNetworkReply> guard(reply);
    HttpResult r;
    bool timedOut = false;
    bool tooLarge = false;
    QByteArray body;
    // The reply holds no more than this before it stops reading the
    // socket: a server faster than this loop cannot fill the memory behind it.
    reply->setReadBufferSize(1024 * 1024);
    QEventLoop loop;
    auto tooBig = [&] {
        tooLarge = true;
        reply->abort();
        loop.quit();
    };
    // Read as it arrives, so the reply keeps no second copy, and stop the
    // moment the answer is declared or found larger than the limit.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        bool ok = false;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && declared > limit)
            tooBig();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (tooLarge)
            return;
        if (body.size() + reply->bytesAvailable() > limit)
            tooBig();
        else
            body += reply->readAll();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    if (!reply->isFinished()) {
        timer.start(timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (tooLarge) {
        r.outcome = HttpResult::Outcome::TooLarge;
        r.errorText = adresli(QStringLiteral("Yanıt %1 sınırını aşıyor; okunmadı").arg(boyutMetni(limit)), url);
        return r;
    }
    if (timedOut && !reply->isFinished()) {
        reply->abort();
        r.outcome = HttpResult::Outcome::TimedOut;
        r.errorText = adresli(QStringLiteral("İstek zaman aşımına uğradı (%1 sn)")
                                  .arg(timeoutMs / 1000.0, 0, 'f', timeoutMs % 1000 ? 1 : 0),
                              url);
        return r;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() > 0) {
        r.outcome = HttpResult::Outcome::Answered;
        r.status = status.toInt();
        r.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        if (body.size() + reply->bytesAvailable() > limit) {
            r.outcome = HttpResult::Outcome::TooLarge;
            r.errorText = adresli(QStringLiteral("Yanıt %1 sınırını aşıyor; okunmadı").arg(boyutMetni(limit)), url);
            return r;
        }
        r.body = body + reply->readAll();
        // A connection cut in the middle of the body is not an answer.
        const auto err = reply->error();
        if (err != QNetworkReply::NoError && err < QNetworkReply::ContentAccessDenied
            && err != QNetworkReply::OperationCanceledError) {
            r.outcome = HttpResult::Outcome::TransportError;
            r.errorText = adresli(agHatasi(err), url);
            r.body.clear();
        }
        return r;
    }
    r.outcome = HttpResult::Outcome::TransportError;
    r.errorText = adresli(reply->error() == QNetworkReply::NoError ? QStringLiteral("Bağlantı kurulamadı")
                                                                    : agHatasi(reply->error()),
                          url);
    return r;
}

HttpResult yerelDegil(const QUrl& url)
{
    HttpResult r;
    r.errorText = adresli(QStringLiteral("Bu ortamda yalnız yerel adreslere (127.0.0.1, localhost) bağlanılır"), url);
    return r;
}
} // namespace

int SoapHttpTransport::defaultTimeoutMs() { return g_defaultTimeoutMs.load(); }
void SoapHttpTransport::setDefaultTimeoutMs(int ms) { g_defaultTimeoutMs.store(ms); }
qint64 SoapHttpTransport::defaultAnswerLimit() { return g_defaultAnswerLimit.load(); }
void SoapHttpTransport::setDefaultAnswerLimit(qint64 bytes) { g_defaultAnswerLimit.store(bytes); }
void SoapHttpTransport::setLoopbackOnly(bool on) { g_loopbackOnly.store(on); }
bool SoapHttpTransport::loopbackOnly() { return g_loopbackOnly.load(); }

SoapHttpTransport::SoapHttpTransport() : m_timeoutMs(defaultTimeoutMs()), m_answerLimit(defaultAnswerLimit()) {}

HttpResult SoapHttpTransport::post(const QUrl& url, const QByteArray& body, const QByteArray& soapAction) const
{
    if (loopbackOnly() && !yerelAdres(url))
        return yerelDegil(url);
    QNetworkAccessManager nam;
    QNetworkRequest req = baseRequest(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    req.setRawHeader("SOAPAction", '"' + soapAction + '"');
    return wait(nam.post(req, body), url, m_timeoutMs, m_answerLimit);
}

HttpResult SoapHttpTransport::get(const QUrl& url) const
{
    if (loopbackOnly() && !yerelAdres(url))
        return yerelDegil(url);
    QNetworkAccessManager nam;
    return wait(nam.get(baseRequest(url)), url, m_timeoutMs, m_answerLimit);
}

QString adresGosterimi(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

QString boyutMetni(qint64 bytes)
{
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    constexpr qint64 mb = 1024 * 1024;
    if (bytes >= mb)
        return tr.toString(double(bytes) / mb, 'f', bytes % mb ? 1 : 0) + QStringLiteral(" MB");
    if (bytes >= 1024)
        return tr.toString(double(bytes) / 1024, 'f', bytes % 1024 ? 1 : 0) + QStringLiteral(" KB");
    return tr.toString(bytes) + QStringLiteral(" bayt");
}

} // namespace kf::soap
