#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace kf::soap {

// What came back from one HTTP exchange. The caller decides what a status or
// a body means; the transport only says whether an answer arrived at all.
struct HttpResult {
    // Redirected: the server answered 301, 302, 303, 307 or 308; the
    // redirect was not followed and errorText names where it pointed.
    enum class Outcome { Answered, TransportError, TimedOut, TooLarge, Redirected };
    Outcome outcome = Outcome::TransportError;
    int status = 0;            // HTTP status code when answered
    QByteArray reason;         // HTTP reason phrase
    QByteArray contentType;
    QByteArray body;
    QString errorText;         // failure description in Turkish with the address (no request data in it)

    bool answered() const { return outcome == Outcome::Answered; }
};

// HTTP(S) exchange for SOAP calls, waited synchronously on the calling thread.
// The wait keeps windows painting but takes no user input, so a screen cannot
// be used while its call is in flight. Certificates are always verified; a TLS
// problem is a transport failure.
//
// One call is one request on the wire: each exchange opens a connection of its
// own and never repeats the request, nor follows a redirect. A connection that drops before the answer
// is a transport error for the caller to judge (the server may have acted on
// the request), never a reason to send it again.
class SoapHttpTransport {
public:
    static constexpr int kDefaultTimeoutMs = 60000;
    // Enough for a signed PDF; a larger answer is refused while it arrives,
    // before it can fill the memory.
    static constexpr qint64 kDefaultAnswerLimit = 64LL * 1024 * 1024;

    // Process-wide defaults, for programs and tests that cannot reach the
    // client object the call goes through.
    static int defaultTimeoutMs();
    static void setDefaultTimeoutMs(int ms);
    static qint64 defaultAnswerLimit();
    static void setDefaultAnswerLimit(qint64 bytes);

    // With this set, the process talks only to 127.0.0.1, ::1 and localhost:
    // any other host fails at once, before a name is looked up. The tests set
    // it, so a client left without an address can never reach a real host.
    static void setLoopbackOnly(bool on);
    static bool loopbackOnly();

    SoapHttpTransport();
    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    qint64 answerLimit() const { return m_answerLimit; }
    void setAnswerLimit(qint64 bytes) { m_answerLimit = bytes; }

    HttpResult post(const QUrl& url, const QByteArray& body, const QByteArray& soapAction) const;
    HttpResult get(const QUrl& url) const;

private:
    int m_timeoutMs;
    qint64 m_answerLimit;
};

// The address as it may appear in a message: without any user name or password.
QString displayAddress(const QUrl& url);

// "64 MB", "1,5 MB", "900 bayt": a size as messages give it.
QString sizeText(qint64 bytes);

} // namespace kf::soap
