#include "platform/soap/transport/SoapHttpTransport.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <atomic>
#include <memory>

namespace kf::soap {

namespace {
std::atomic<int> g_defaultTimeoutMs{SoapHttpTransport::kVarsayilanZamanAsimiMs};

QNetworkRequest baseRequest(const QUrl& url)
{
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("KelvoFatura SOAP"));
    return req;
}

HttpResult wait(QNetworkAccessManager& nam, QNetworkReply* reply, const QUrl& url, int timeoutMs)
{
    std::unique_ptr<QNetworkReply> guard(reply);
    HttpResult r;
    bool timedOut = false;
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        timer.start(timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (timedOut && !reply->isFinished()) {
        reply->abort();
        r.outcome = HttpResult::Outcome::TimedOut;
        r.errorText = QStringLiteral("İstek zaman aşımına uğradı (%1 sn) - URL: %2")
                          .arg(timeoutMs / 1000.0, 0, 'f', timeoutMs % 1000 ? 1 : 0)
                          .arg(adresGosterimi(url));
        return r;
    }
    Q_UNUSED(nam);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() > 0) {
        r.outcome = HttpResult::Outcome::Answered;
        r.status = status.toInt();
        r.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        r.body = reply->readAll();
        // A connection cut in the middle of the body is not an answer.
        const auto err = reply->error();
        if (err != QNetworkReply::NoError && err < QNetworkReply::ContentAccessDenied
            && err != QNetworkReply::OperationCanceledError) {
            r.outcome = HttpResult::Outcome::TransportError;
            r.errorText = reply->errorString();
        }
        return r;
    }
    r.outcome = HttpResult::Outcome::TransportError;
    r.errorText = reply->errorString();
    if (r.errorText.isEmpty())
        r.errorText = QStringLiteral("Bağlantı kurulamadı - URL: %1").arg(adresGosterimi(url));
    return r;
}
} // namespace

int SoapHttpTransport::defaultTimeoutMs() { return g_defaultTimeoutMs.load(); }
void SoapHttpTransport::setDefaultTimeoutMs(int ms) { g_defaultTimeoutMs.store(ms); }

SoapHttpTransport::SoapHttpTransport() : m_timeoutMs(defaultTimeoutMs()) {}

HttpResult SoapHttpTransport::post(const QUrl& url, const QByteArray& body, const QByteArray& soapAction) const
{
    QNetworkAccessManager nam;
    QNetworkRequest req = baseRequest(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    req.setRawHeader("SOAPAction", '"' + soapAction + '"');
    return wait(nam, nam.post(req, body), url, m_timeoutMs);
}

HttpResult SoapHttpTransport::get(const QUrl& url) const
{
    QNetworkAccessManager nam;
    return wait(nam, nam.get(baseRequest(url)), url, m_timeoutMs);
}

QString adresGosterimi(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

} // namespace kf::soap
