#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace kf::soap {

// What came back from one HTTP exchange. The caller decides what a status or
// a body means; the transport only says whether an answer arrived at all.
struct HttpResult {
    enum class Outcome { Answered, TransportError, TimedOut };
    Outcome outcome = Outcome::TransportError;
    int status = 0;            // HTTP status code when answered
    QByteArray reason;         // HTTP reason phrase
    QByteArray contentType;
    QByteArray body;
    QString errorText;         // transport failure description (no request data in it)

    bool answered() const { return outcome == Outcome::Answered; }
};

// HTTP(S) exchange for SOAP calls, waited synchronously on the calling thread.
// The wait runs a local event loop that keeps windows painting but takes no
// user input, so a screen cannot be used while its call is in flight.
// Certificates are always verified; a TLS problem is a transport failure.
class SoapHttpTransport {
public:
    static constexpr int kVarsayilanZamanAsimiMs = 60000;

    // Process-wide default, for programs and tests that cannot reach the
    // client object the call goes through.
    static int defaultTimeoutMs();
    static void setDefaultTimeoutMs(int ms);

    SoapHttpTransport();
    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    HttpResult post(const QUrl& url, const QByteArray& body, const QByteArray& soapAction) const;
    HttpResult get(const QUrl& url) const;

private:
    int m_timeoutMs;
};

// The address as it may appear in a message: without any user name or password.
QString adresGosterimi(const QUrl& url);

} // namespace kf::soap
