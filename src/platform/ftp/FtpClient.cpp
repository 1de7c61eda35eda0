#include "platform/ftp/FtpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <curl/curl.h>
#include <memory>
#include <mutex>

Q_LOGGING_CATEGORY(kfFtp, "kf.ftp", QtWarningMsg)

namespace kf::ftp {

namespace {

constexpr char kMask[] = "****";

void curlReady()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using Easy = std::unique_ptr<CURL, EasyFree>;

// Text of the trace or of an error with the password taken out.
QByteArray masked(QByteArray text, const QByteArray& password)
{
    if (text.startsWith("PASS "))
        return QByteArray("PASS ") + kMask + "\r\n";
    if (!password.isEmpty())
        text.replace(password, kMask);
    return text;
}

int trace(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    if (type == CURLINFO_TEXT || type == CURLINFO_HEADER_IN || type == CURLINFO_HEADER_OUT) {
        const auto* password = static_cast<const QByteArray*>(user);
        const QByteArray line = masked(QByteArray(data, qsizetype(size)), *password).trimmed();
        if (!line.isEmpty())
            qCDebug(kfFtp).noquote() << QString::fromUtf8(
                (type == CURLINFO_HEADER_OUT ? "> " : type == CURLINFO_HEADER_IN ? "< " : "* ") + line);
    }
    return 0;
}

// One logged-in session's handle: the server, its login, the time-outs and
// the trace. Nothing of the login goes into an address.
struct Session {
    Easy easy{curl_easy_init()};
    QByteArray base; // "ftp://host:port"
    QByteArray user, password;

    Session(const Server& s, const Timeouts& t)
    {
        QUrl h;
        h.setScheme(QStringLiteral("ftp"));
        h.setHost(s.host.trimmed());
        if (!easy || !h.isValid() || h.host().isEmpty() || s.port < 1 || s.port > 65535) {
            easy.reset();
            return;
        }
        base = h.toEncoded() + ':' + QByteArray::number(s.port);
        user = s.user.toUtf8();
        password = s.password.toUtf8();
        CURL* c = easy.get();
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(t.connect.count()));
        // The read time-out: a reply that does not come, a transfer that stalls,
        // a data connection the server does not open.
        const long readSeconds = std::max(1L, long(t.read.count() / 1000));
        curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, readSeconds);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, readSeconds);
        curl_easy_setopt(c, CURLOPT_ACCEPTTIMEOUT_MS, long(t.read.count()));
        if (kfFtp().isDebugEnabled()) {
            curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, trace);
            curl_easy_setopt(c, CURLOPT_DEBUGDATA, &password);
            curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
        }
    }

    bool ok() const { return bool(easy); }

    bool perform(const QByteArray& url)
    {
        curl_easy_setopt(easy.get(), CURLOPT_URL, url.constData());
        const CURLcode r = curl_easy_perform(easy.get());
        if (r != CURLE_OK) {
            long reply = 0;
            curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &reply);
            qCWarning(kfFtp).noquote() << QStringLiteral("FTP %1: %2 (%3)")
                                              .arg(QString::fromUtf8(base),
                                                   QString::fromUtf8(masked(curl_easy_strerror(r), password)))
                                              .arg(reply);
        }
        return r == CURLE_OK;
    }
};

// A server path as the part of an address after "ftp://host:port/": each
// name encoded; a path from the root begins with an encoded slash.
QByteArray urlPath(QString path)
{
    path.replace(u'\\', u'/');
    QByteArrayList parts;
    if (path.startsWith(u'/'))
        parts << "%2F";
    for (const QString& p : path.split(u'/', Qt::SkipEmptyParts))
        parts << QUrl::toPercentEncoding(p);
    return parts.join('/');
}

// Runs `work` on a thread of its own while the caller's events go on.
void offThread(const std::function<void()>& work)
{
    curlReady();
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create(work));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
}

// The local file as curl reads it, and how much of it was read: the progress
// counts the file's bytes (TYPE A sends a CR before each LF besides).
struct Reading {
    QFile* file = nullptr;
    qint64 done = 0;
    std::function<void(qint64)> report;
};

size_t readFile(char* buffer, size_t size, size_t count, void* user)
{
    auto* r = static_cast<Reading*>(user);
    const qint64 n = r->file->read(buffer, qint64(size * count));
    if (n < 0)
        return CURL_READFUNC_ABORT;
    r->done += n;
    r->report(r->done);
    return size_t(n);
}

} // namespace

namespace {

// The last line of defence: the screens name the field before this is reached.
bool refused(const Server& server, const QString& path)
{
    const UnsafeField f = unsafeField(server, path);
    if (f == UnsafeField::None)
        return false;
    static const char* const names[] = {"", "host", "user", "password", "folder"};
    qCWarning(kfFtp).noquote() << QStringLiteral("FTP: the %1 holds a control character; not connected")
                                      .arg(QLatin1String(names[int(f)]));
    return true;
}

} // namespace

std::optional<int> portNumber(const QString& typed)
{
    bool number = false;
    const int port = typed.trimmed().toInt(&number);
    if (!number || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

bool safeValue(const QString& value)
{
    return std::none_of(value.cbegin(), value.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

UnsafeField unsafeField(const Server& server, const QString& folder)
{
    if (!safeValue(server.host))
        return UnsafeField::Host;
    if (!safeValue(server.user))
        return UnsafeField::User;
    if (!safeValue(server.password))
        return UnsafeField::Password;
    if (!safeValue(folder))
        return UnsafeField::Folder;
    return UnsafeField::None;
}

QString remotePath(const QString& folder, const QString& name)
{
    QString f = folder.trimmed();
    f.replace(u'\\', u'/');
    while (f.endsWith(u'/'))
        f.chop(1);
    return f + u'/' + name;
}

bool testConnection(const Server& server, const QString& folder, const Timeouts& timeouts)
{
    if (refused(server, folder))
        return false;
    bool ok = false;
    offThread([&] {
        Session s(server, timeouts);
        if (!s.ok())
            return;
        // Log in and change to the folder; list nothing.
        curl_easy_setopt(s.easy.get(), CURLOPT_NOBODY, 1L);
        curl_easy_setopt(s.easy.get(), CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_MULTICWD));
        QByteArray path = urlPath(folder.trimmed());
        if (!path.isEmpty())
            path += '/';
        ok = s.perform(s.base + '/' + path);
    });
    return ok;
}

bool upload(const Server& server, const std::vector<Upload>& files,
            const std::function<void(int file, qint64 bytes)>& progress, const Timeouts& timeouts)
{
    if (std::any_of(files.cbegin(), files.cend(), [&](const Upload& u) { return refused(server, u.remotePath); }))
        return false;
    // The worker's progress reaches the caller's thread through this object's queue.
    QObject receiver;
    struct Progress {
        QPointer<QObject> receiver;
        const std::function<void(int, qint64)>* report;
        int file = 0;
        qint64 last = -1;
    } state{&receiver, &progress};
    auto post = [&state](qint64 bytes) {
        if (!*state.report || bytes == state.last)
            return;
        state.last = bytes;
        const int file = state.file;
        QMetaObject::invokeMethod(
            state.receiver.data(), [report = state.report, file, bytes] { (*report)(file, bytes); },
            Qt::QueuedConnection);
    };

    bool ok = false;
    offThread([&] {
        Session s(server, timeouts);
        if (!s.ok())
            return;
        CURL* c = s.easy.get();
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_APPEND, 0L);
        // The full path in one STOR, as the folder was given; no folder is made.
        curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
        curl_easy_setopt(c, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 1L); // TYPE A
        curl_easy_setopt(c, CURLOPT_FTPPORT, "-");      // active mode on the control connection's address
        curl_easy_setopt(c, CURLOPT_READFUNCTION, readFile);
        for (size_t i = 0; i < files.size(); ++i) {
            QFile f(files[i].localFile);
            if (!f.open(QIODevice::ReadOnly)) {
                qCWarning(kfFtp).noquote() << QStringLiteral("FTP: %1 okunamadı").arg(files[i].localFile);
                return;
            }
            state.file = int(i);
            state.last = -1;
            Reading reading{&f, 0, post};
            curl_easy_setopt(c, CURLOPT_READDATA, &reading);
            curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(f.size()));
            if (!s.perform(s.base + '/' + urlPath(files[i].remotePath)))
                return;
        }
        ok = true;
    });
    // What the worker posted last arrives before the answer.
    QCoreApplication::sendPostedEvents(&receiver, QEvent::MetaCall);
    return ok;
}

} // namespace kf::ftp
