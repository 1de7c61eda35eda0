#include "platform/soap/transport/SoapHttpTransport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QLocale>
#include <atomic>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace kf::soap {

namespace {
std::atomic<int> g_defaultTimeoutMs{SoapHttpTransport::kDefaultTimeoutMs};
std::atomic<qint64> g_defaultAnswerLimit{SoapHttpTransport::kDefaultAnswerLimit};
std::atomic<bool> g_loopbackOnly{false};

QString networkErrorText(CURLcode e, bool answerBegan)
{
    switch (e) {
    case CURLE_COULDNT_CONNECT: return QStringLiteral("Sunucu bağlantıyı reddetti");
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("Sunucu adı çözülemedi");
    case CURLE_COULDNT_RESOLVE_PROXY: return QStringLiteral("Vekil sunucuya (proxy) bağlanılamadı");
    case CURLE_GOT_NOTHING: return QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı");
    case CURLE_PARTIAL_FILE: return QStringLiteral("Sunucunun yanıtı yarıda kesildi");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return answerBegan ? QStringLiteral("Sunucunun yanıtı yarıda kesildi")
                            : QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return QStringLiteral("Güvenli bağlantı (TLS) kurulamadı");
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return QStringLiteral("Adresin protokolü desteklenmiyor (http veya https olmalı)");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_BAD_CONTENT_ENCODING: return QStringLiteral("Sunucunun yanıtı HTTP kurallarına uymuyor");
    case CURLE_ABORTED_BY_CALLBACK: return QStringLiteral("İstek yarıda kesildi");
    default: return QStringLiteral("Ağ hatası (kod %1)").arg(int(e));
    }
}

QString withAddress(const QString& text, const QUrl& url)
{
    return QStringLiteral("%1 - URL: %2").arg(text, displayAddress(url));
}

bool isLoopback(const QUrl& url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Where the server pointed, resolved against the address asked, without a
// user name or password.
QString redirectText(int status, const QByteArray& location, const QUrl& url)
{
    const QString target = location.isEmpty() ? QStringLiteral("(adres bildirilmedi)")
                                          : displayAddress(url.resolved(QUrl::fromEncoded(location)));
    return withAddress(QStringLiteral("Sunucu isteği başka bir adrese yönlendirdi (HTTP %1): %2. Yönlendirme izlenmez; "
                                  "istek yeniden gönderilmedi. Ayarlardaki servis adresini kontrol ediniz")
                       .arg(status)
                       .arg(target),
                   url);
}

void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// CURL and CURLM are the same type to the compiler: one deleter each.
struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// What arrives of one exchange. The header lines of every response pass
// (a redirect's too); the last status line starts the answer's own.
struct Received {
    qint64 limit = 0;
    bool tooLarge = false;
    bool headersEnded = false;
    QByteArray reason;
    QByteArray contentType;
    QByteArray location;
    QByteArray body;
    CURL* easy = nullptr;
};

size_t writeHeader(char* data, size_t size, size_t count, void* user)
{
    auto& a = *static_cast<Received*>(user);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        a.headersEnded = false;
        a.contentType.clear();
        a.location.clear();
        const qsizetype code = line.indexOf(' ');
        const qsizetype reason = code < 0 ? -1 : line.indexOf(' ', code + 1);
        a.reason = reason < 0 ? QByteArray() : line.mid(reason + 1);
    } else if (line.toLower().startsWith("content-type:")) {
        a.contentType = line.mid(13).trimmed();
    } else if (line.toLower().startsWith("location:")) {
        a.location = line.mid(9).trimmed();
    } else if (line.isEmpty()) {
        a.headersEnded = true;
        // A declared size over the limit ends the exchange before the body;
        // a declared size under it is the body's one allocation.
        curl_off_t declared = -1;
        curl_easy_getinfo(a.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
        if (declared > a.limit) {
            a.tooLarge = true;
            return 0;
        }
        if (declared > 0)
            a.body.reserve(qsizetype(declared));
    }
    return size * count;
}

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto& a = *static_cast<Received*>(user);
    const qint64 n = qint64(size * count);
    if (a.body.size() + n > a.limit) {
        a.tooLarge = true;
        return 0;
    }
    a.body.append(data, qsizetype(n));
    return size_t(n);
}

// Runs the exchange to its end, serving the event loop (timers, painting;
// no user input) while it waits.
CURLcode perform(CURL* easy)
{
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi.get(), easy);
    int running = 1;
    CURLcode result = CURLE_OK;
    while (running > 0) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK)
            break;
        if (running > 0)
            curl_multi_poll(multi.get(), nullptr, 0, 10, nullptr);
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi.get(), &left))
        if (m->msg == CURLMSG_DONE && m->easy_handle == easy)
            result = m->data.result;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResult exchange(const QUrl& url, const QByteArray* postBody, const QByteArray& soapAction, int timeoutMs,
                    qint64 limit)
{
    initCurl();
    HttpResult r;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        r.errorText = withAddress(QStringLiteral("Bağlantı kurulamadı"), url);
        return r;
    }
    CURL* c = easy.get();
    Received a;
    a.limit = limit;
    a.easy = c;
    const QByteArray address = url.toEncoded();
    curl_easy_setopt(c, CURLOPT_URL, address.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is never followed: following one posts the request again
    // (a FaturaGonder the integrator may already have taken), and where it
    // leads is not the address the settings name.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // A connection of its own, closed afterwards: no request ever waits on,
    // or is repeated over, a connection that an earlier call left open.
    curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limit));
    curl_easy_setopt(c, CURLOPT_USERAGENT, "KelvoFatura SOAP");
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &writeHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &a);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &a);
    std::unique_ptr<curl_slist, ListDeleter> headers;
    if (postBody) {
        curl_slist* l = curl_slist_append(nullptr, "Content-Type: text/xml; charset=utf-8");
        l = curl_slist_append(l, QByteArray("SOAPAction: \"" + soapAction + '"').constData());
        // The body goes with the request, without a round trip first.
        l = curl_slist_append(l, "Expect:");
        headers.reset(l);
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, l);
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody->constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(postBody->size()));
    }
    const CURLcode result = perform(c);

    if (a.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.outcome = HttpResult::Outcome::TooLarge;
        r.errorText = withAddress(QStringLiteral("Yanıt %1 sınırını aşıyor; okunmadı").arg(sizeText(limit)), url);
        return r;
    }
    if (result == CURLE_OPERATION_TIMEDOUT) {
        r.outcome = HttpResult::Outcome::TimedOut;
        r.errorText = withAddress(QStringLiteral("İstek zaman aşımına uğradı (%1 sn)")
                                  .arg(timeoutMs / 1000.0, 0, 'f', timeoutMs % 1000 ? 1 : 0),
                              url);
        return r;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK) {
        // A connection cut in the middle of the body is not an answer.
        r.outcome = HttpResult::Outcome::TransportError;
        r.errorText = withAddress(networkErrorText(result, status > 0), url);
        return r;
    }
    if (isRedirect(int(status))) {
        r.outcome = HttpResult::Outcome::Redirected;
        r.status = int(status);
        r.errorText = redirectText(int(status), a.location, url);
        return r;
    }
    r.outcome = HttpResult::Outcome::Answered;
    r.status = int(status);
    r.reason = a.reason;
    r.contentType = a.contentType;
    r.body = std::move(a.body);
    return r;
}

HttpResult notLoopback(const QUrl& url)
{
    HttpResult r;
    r.errorText = withAddress(QStringLiteral("Bu ortamda yalnız yerel adreslere (127.0.0.1, localhost) bağlanılır"), url);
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
    if (loopbackOnly() && !isLoopback(url))
        return notLoopback(url);
    return exchange(url, &body, soapAction, m_timeoutMs, m_answerLimit);
}

HttpResult SoapHttpTransport::get(const QUrl& url) const
{
    if (loopbackOnly() && !isLoopback(url))
        return notLoopback(url);
    return exchange(url, nullptr, {}, m_timeoutMs, m_answerLimit);
}

QString displayAddress(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

QString sizeText(qint64 bytes)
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
