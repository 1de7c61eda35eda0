#include "TdsListener.h"

#include <QMutex>
#include <QRegularExpression>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kf::test {

namespace {

// Packet types of TDS 7.x.
constexpr quint8 kSqlBatch = 0x01;
constexpr quint8 kRpc = 0x03;
constexpr quint8 kReply = 0x04;
constexpr quint8 kAttention = 0x06;
constexpr quint8 kLogin7 = 0x10;
constexpr quint8 kPrelogin = 0x12;
constexpr quint8 kEndOfMessage = 0x01;
constexpr int kPacketSize = 4096; // the client's default; the listener never asks for another

// A session speaks the language its login asks for, else the login's own
// (Turkish here): U.S. English reads numbers month first, Turkish and the
// other languages of an office day first.
QString dateOrderOf(const QString& language)
{
    return language.compare(QLatin1String("us_english"), Qt::CaseInsensitive) == 0 ? QStringLiteral("mdy")
                                                                                   : QStringLiteral("dmy");
}

struct Reader {
    const QByteArray& bytes;
    qsizetype pos = 0;
    bool ok = true;

    bool need(qsizetype n)
    {
        if (n < 0 || pos + n > bytes.size())
            ok = false;
        return ok;
    }
    quint64 little(int n)
    {
        if (!need(n))
            return 0;
        quint64 v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | quint8(bytes[pos + i]);
        pos += n;
        return v;
    }
    quint8 u8() { return quint8(little(1)); }
    quint16 u16() { return quint16(little(2)); }
    quint32 u32() { return quint32(little(4)); }
    quint64 u64() { return little(8); }
    QByteArray take(qsizetype n)
    {
        if (!need(n))
            return {};
        const QByteArray out = bytes.mid(pos, n);
        pos += n;
        return out;
    }
    QString ucs2(qsizetype chars) { return utf16(take(chars * 2)); }
    static QString utf16(const QByteArray& b)
    {
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
    }
    qsizetype left() const { return bytes.size() - pos; }
};

void putLittle(QByteArray& b, quint64 v, int n)
{
    for (int i = 0; i < n; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

void putUcs2(QByteArray& b, const QString& s)
{
    for (const QChar c : s)
        putLittle(b, c.unicode(), 2);
}

// ---- the socket -----------------------------------------------------------

bool receive(int fd, char* to, qsizetype n)
{
    while (n > 0) {
        const ssize_t got = ::recv(fd, to, size_t(n), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        to += got;
        n -= got;
    }
    return true;
}

bool sendAll(int fd, const QByteArray& b)
{
    qsizetype at = 0;
    while (at < b.size()) {
        const ssize_t sent = ::send(fd, b.constData() + at, size_t(b.size() - at), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        at += sent;
    }
    return true;
}

// One message: its packets up to the one that ends it.
bool readMessage(int fd, quint8& type, QByteArray& payload)
{
    payload.clear();
    for (;;) {
        char header[8];
        if (!receive(fd, header, 8))
            return false;
        type = quint8(header[0]);
        const int length = (quint8(header[2]) << 8) | quint8(header[3]);
        if (length < 8)
            return false;
        QByteArray body(length - 8, Qt::Uninitialized);
        if (!receive(fd, body.data(), body.size()))
            return false;
        payload += body;
        if (quint8(header[1]) & kEndOfMessage)
            return true;
    }
}

bool reply(int fd, const QByteArray& payload)
{
    constexpr int room = kPacketSize - 8;
    quint8 id = 1;
    qsizetype at = 0;
    do {
        const qsizetype n = std::min<qsizetype>(room, payload.size() - at);
        const bool last = at + n >= payload.size();
        QByteArray packet;
        packet.append(char(kReply));
        packet.append(char(last ? kEndOfMessage : 0));
        packet.append(char(((n + 8) >> 8) & 0xFF));
        packet.append(char((n + 8) & 0xFF));
        packet.append(char(0)).append(char(55)); // the session's id
        packet.append(char(id++)).append(char(0));
        packet += payload.mid(at, n);
        if (!sendAll(fd, packet))
            return false;
        at += n;
    } while (at < payload.size());
    return true;
}

// ---- answers ----------------------------------------------------------------

QByteArray preloginAnswer()
{
    // Options: version, encryption (not supported), instance, thread id, MARS (off).
    const QByteArray version("\x0A\x00\x06\x40\x00\x00", 6); // 10.0.1600: SQL Server 2008
    const QList<QPair<quint8, QByteArray>> options{{0x00, version},
                                                   {0x01, QByteArray(1, '\x02')},
                                                   {0x02, QByteArray(1, '\x00')},
                                                   {0x03, QByteArray()},
                                                   {0x04, QByteArray(1, '\x00')}};
    QByteArray head, data;
    const int start = int(options.size()) * 5 + 1;
    for (const auto& [token, value] : options) {
        head.append(char(token));
        const int offset = start + int(data.size());
        head.append(char(offset >> 8)).append(char(offset & 0xFF));
        head.append(char(value.size() >> 8)).append(char(value.size() & 0xFF));
        data += value;
    }
    head.append(char(0xFF));
    return head + data;
}

QByteArray done(quint8 token, quint16 status)
{
    QByteArray b;
    b.append(char(token));
    putLittle(b, status, 2);
    putLittle(b, 0, 2); // current command
    putLittle(b, 0, 8); // rows
    return b;
}

// What the server answers a call of sp_prepare or sp_prepexec with besides
// its rows: its status and the prepared statement's handle, the call's
// output parameter @handle (an int), by which the client runs it again
// (sp_execute) and releases it (sp_unprepare).
QByteArray preparedHandle(qint32 handle, quint32 tdsVersion)
{
    QByteArray b;
    b.append(char(0x79)); // RETURNSTATUS
    putLittle(b, 0, 4);
    b.append(char(0xAC)); // RETURNVALUE
    putLittle(b, 0, 2);   // its ordinal
    const QString name = QStringLiteral("@handle");
    b.append(char(name.size()));
    putUcs2(b, name);
    b.append(char(0x01)); // an output parameter
    putLittle(b, 0, tdsVersion >= 0x72000000 ? 4 : 2); // user type
    putLittle(b, 0, 2);   // flags
    b.append(char(0x26)); // INTN
    b.append(char(4));
    b.append(char(4));    // the value's length
    putLittle(b, quint64(quint32(handle)), 4);
    return b;
}

QByteArray envChange(quint8 type, const QByteArray& newValue, const QByteArray& oldValue)
{
    QByteArray body;
    body.append(char(type));
    body += newValue;
    body += oldValue;
    QByteArray b;
    b.append(char(0xE3));
    putLittle(b, quint64(body.size()), 2);
    return b + body;
}

QByteArray bVarchar(const QString& s)
{
    QByteArray b;
    b.append(char(s.size()));
    putUcs2(b, s);
    return b;
}

QByteArray loginAnswer(quint32 tdsVersion, const QString& database)
{
    QByteArray ack;
    ack.append(char(0x01)); // T-SQL
    for (int i = 3; i >= 0; --i)
        ack.append(char((tdsVersion >> (8 * i)) & 0xFF)); // as the client sent it, most significant first
    ack += bVarchar(QStringLiteral("Microsoft SQL Server"));
    ack += QByteArray("\x0A\x00\x06\x40", 4);
    QByteArray b;
    b.append(char(0xAD));
    putLittle(b, quint64(ack.size()), 2);
    b += ack;
    if (!database.isEmpty())
        b += envChange(0x01, bVarchar(database), bVarchar(QStringLiteral("master")));
    // Turkish_CI_AS: locale 0x041F, case, kana and width insensitive.
    const QByteArray collation("\x1F\x04\xD0\x00\x00", 5);
    b += envChange(0x07, QByteArray(1, char(5)) + collation, QByteArray(1, char(0)));
    return b + done(0xFD, 0);
}

// ---- what arrives -----------------------------------------------------------

// The headers a TDS 7.2 (and later) request starts with.
void skipAllHeaders(Reader& r)
{
    const quint32 total = r.u32();
    if (total < 4 || total > quint32(r.bytes.size()))
        r.pos = 0; // none: an older protocol
    else
        r.pos = total;
}

const char* procedureName(quint16 id)
{
    static const char* const names[] = {nullptr,           "sp_cursor",         "sp_cursoropen",    "sp_cursorprepare",
                                        "sp_cursorexecute", "sp_cursorprepexec", "sp_cursorunprepare", "sp_cursorfetch",
                                        "sp_cursoroption",  "sp_cursorclose",    "sp_executesql",    "sp_prepare",
                                        "sp_execute",       "sp_prepexec",       "sp_prepexecrpc",   "sp_unprepare"};
    return id < std::size(names) && names[id] ? names[id] : "sp_?";
}

// Which of a call's parameters is its statement, and where its values start.
struct CallShape {
    const char* procedure;
    int statement;
    int firstValue;
};
constexpr CallShape kCallShapes[] = {
    {"sp_executesql", 0, 2}, {"sp_prepexec", 2, 3},       {"sp_prepare", 2, 4},          {"sp_execute", -1, 1},
    {"sp_cursoropen", 1, 6}, {"sp_cursorprepexec", 3, 7}, {"sp_cursorprepare", 3, 6},
};

qint64 signedLittle(const QByteArray& b)
{
    quint64 v = 0;
    for (qsizetype i = b.size() - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[i]);
    const int bits = int(b.size()) * 8;
    if (bits < 64 && (v >> (bits - 1)) & 1)
        v |= ~quint64(0) << bits;
    return qint64(v);
}

QString dateTimeText(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")); }

// The time part of time, datetime2 and datetimeoffset: units of 10^-scale s.
QTime fractionTime(const QByteArray& b, int scale)
{
    quint64 units = 0;
    for (qsizetype i = b.size() - 1; i >= 0; --i)
        units = (units << 8) | quint8(b[i]);
    for (int i = scale; i > 3; --i)
        units /= 10;
    for (int i = scale; i < 3; ++i)
        units *= 10;
    return QTime(0, 0).addMSecs(qint64(units));
}

QString decimalText(const QByteArray& b, int scale)
{
    if (b.isEmpty())
        return {};
    unsigned __int128 v = 0;
    for (qsizetype i = b.size() - 1; i >= 1; --i)
        v = (v << 8) | quint8(b[i]);
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    } while (v);
    while (digits.size() <= scale)
        digits.prepend(u'0');
    if (scale > 0)
        digits.insert(digits.size() - scale, u'.');
    return (b[0] == 0 ? QStringLiteral("-") : QString()) + digits;
}

// A value of the given type as text.
QString valueText(quint8 type, int scale, const QByteArray& v)
{
    switch (type) {
    case 0x30: case 0x32: case 0x34: case 0x38: case 0x7F: case 0x26: case 0x68:
        return QString::number(signedLittle(v));
    case 0x3B: case 0x3E: case 0x6D:
        if (v.size() == 4) {
            float f;
            memcpy(&f, v.constData(), 4);
            return QString::number(double(f));
        } else {
            double d;
            memcpy(&d, v.constData(), 8);
            return QString::number(d, 'g', 17);
        }
    case 0x3C: case 0x7A: case 0x6E: {
        const qint64 raw = v.size() == 8 ? (signedLittle(v.left(4)) << 32) | qint64(quint32(signedLittle(v.mid(4))))
                                         : signedLittle(v);
        return decimalText(QByteArray(1, char(raw >= 0)) + [&] {
            QByteArray m;
            putLittle(m, quint64(raw >= 0 ? raw : -raw), 8);
            return m;
        }(), 4);
    }
    case 0x3D: case 0x3A: case 0x6F:
        if (v.size() == 8) {
            const qint64 days = signedLittle(v.left(4));
            const qint64 ticks = qint64(quint32(signedLittle(v.mid(4))));
            return dateTimeText(QDateTime(QDate(1900, 1, 1).addDays(days), QTime(0, 0).addMSecs((ticks * 10 + 1) / 3)));
        } else {
            const qint64 days = qint64(quint16(signedLittle(v.left(2))));
            const qint64 minutes = qint64(quint16(signedLittle(v.mid(2))));
            return dateTimeText(QDateTime(QDate(1900, 1, 1).addDays(days), QTime(0, 0).addSecs(int(minutes * 60))));
        }
    case 0x28:
        return QDate(1, 1, 1).addDays(signedLittle(v + QByteArray(1, 0))).toString(Qt::ISODate);
    case 0x29:
        return fractionTime(v, scale).toString(QStringLiteral("HH:mm:ss.zzz"));
    case 0x2A: case 0x2B: {
        const qsizetype timeBytes = v.size() - (type == 0x2B ? 5 : 3);
        const QDate day = QDate(1, 1, 1).addDays(signedLittle(v.mid(timeBytes, 3) + QByteArray(1, 0)));
        return dateTimeText(QDateTime(day, fractionTime(v.left(timeBytes), scale)));
    }
    case 0x6A: case 0x6C: case 0x37: case 0x3F:
        return decimalText(v, scale);
    case 0xE7: case 0xEF: case 0x63:
        return Reader::utf16(v);
    case 0xA7: case 0xAF: case 0x23:
        return QString::fromLatin1(v);
    default:
        return QStringLiteral("0x") + QString::fromLatin1(v.left(32).toHex());
    }
}

// One parameter of a call: its name, type and value. False when the type is
// one this listener does not know (the rest of the call is left unread).
bool readParameter(Reader& r, TdsListener::Parameter& p)
{
    p.name = r.ucs2(r.u8());
    r.u8(); // status: output, default
    const quint8 type = r.u8();
    int scale = 0;
    QByteArray value;
    bool null = false;
    const auto sized = [&](const char* name, int length) {
        p.type = QLatin1String(name);
        value = r.take(length);
    };
    const auto byLength = [&](int length, std::initializer_list<std::pair<int, const char*>> names) {
        for (const auto& [n, name] : names)
            if (n == length)
                return QString::fromLatin1(name);
        return QStringLiteral("?");
    };
    switch (type) {
    case 0x1F: p.type = QStringLiteral("null"); null = true; break;
    case 0x30: sized("tinyint", 1); break;
    case 0x32: sized("bit", 1); break;
    case 0x34: sized("smallint", 2); break;
    case 0x38: sized("int", 4); break;
    case 0x7F: sized("bigint", 8); break;
    case 0x3B: sized("real", 4); break;
    case 0x3E: sized("float", 8); break;
    case 0x3C: sized("money", 8); break;
    case 0x7A: sized("smallmoney", 4); break;
    case 0x3A: sized("smalldatetime", 4); break;
    case 0x3D: sized("datetime", 8); break;
    case 0x26: case 0x68: case 0x6D: case 0x6E: case 0x6F: case 0x24: {
        const int max = r.u8();
        switch (type) {
        case 0x26: p.type = byLength(max, {{1, "tinyint"}, {2, "smallint"}, {4, "int"}, {8, "bigint"}}); break;
        case 0x68: p.type = QStringLiteral("bit"); break;
        case 0x6D: p.type = byLength(max, {{4, "real"}, {8, "float"}}); break;
        case 0x6E: p.type = byLength(max, {{4, "smallmoney"}, {8, "money"}}); break;
        case 0x6F: p.type = byLength(max, {{4, "smalldatetime"}, {8, "datetime"}}); break;
        default: p.type = QStringLiteral("uniqueidentifier"); break;
        }
        const int n = r.u8();
        null = n == 0;
        value = r.take(n);
        break;
    }
    case 0x6A: case 0x6C: case 0x37: case 0x3F: {
        r.u8();
        const int precision = r.u8();
        scale = r.u8();
        p.type = QStringLiteral("%1(%2,%3)").arg(type == 0x6C || type == 0x3F ? u"numeric" : u"decimal").arg(precision).arg(scale);
        const int n = r.u8();
        null = n == 0;
        value = r.take(n);
        break;
    }
    case 0x28: case 0x29: case 0x2A: case 0x2B: {
        if (type != 0x28)
            scale = r.u8();
        p.type = type == 0x28 ? QStringLiteral("date")
                              : QStringLiteral("%1(%2)").arg(type == 0x29 ? u"time" : type == 0x2A ? u"datetime2" : u"datetimeoffset").arg(scale);
        const int n = r.u8();
        null = n == 0;
        value = r.take(n);
        break;
    }
    case 0xA5: case 0xAD: case 0xA7: case 0xAF: case 0xE7: case 0xEF: {
        const quint16 max = r.u16();
        const bool text = type == 0xA7 || type == 0xAF || type == 0xE7 || type == 0xEF;
        if (text)
            r.take(5); // collation
        const bool wide = type == 0xE7 || type == 0xEF;
        const char* name = type == 0xA5 ? "varbinary" : type == 0xAD ? "binary" : type == 0xA7 ? "varchar"
                         : type == 0xAF ? "char" : type == 0xE7 ? "nvarchar" : "nchar";
        p.type = QStringLiteral("%1(%2)").arg(QLatin1String(name), max == 0xFFFF ? QStringLiteral("max") : QString::number(wide ? max / 2 : max));
        if (max == 0xFFFF) {
            // In chunks, as long as the whole.
            const quint64 total = r.u64();
            null = total == ~quint64(0);
            while (!null && r.ok) {
                const quint32 chunk = r.u32();
                if (chunk == 0)
                    break;
                value += r.take(chunk);
            }
        } else {
            const quint16 n = r.u16();
            null = n == 0xFFFF;
            if (!null)
                value = r.take(n);
        }
        break;
    }
    case 0x23: case 0x63: case 0x22: {
        r.u32();
        if (type != 0x22)
            r.take(5);
        p.type = QLatin1String(type == 0x23 ? "text" : type == 0x63 ? "ntext" : "image");
        const quint32 n = r.u32();
        null = n == 0xFFFFFFFF;
        if (!null)
            value = r.take(n);
        break;
    }
    default:
        p.type = QStringLiteral("type 0x%1").arg(type, 2, 16, QChar(u'0'));
        return false;
    }
    p.value = null ? QStringLiteral("NULL") : valueText(type, scale, value);
    return r.ok;
}

// The string literals of a statement, without their quotes.
QStringList literals(const QString& sql)
{
    static const QRegularExpression quoted(QStringLiteral(R"('((?:[^']|'')*)')"));
    QStringList out;
    for (auto it = quoted.globalMatch(sql); it.hasNext();)
        out << it.next().captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
    return out;
}

QString oneLine(QString s)
{
    static const QRegularExpression blanks(QStringLiteral(R"(\s+)"));
    return s.replace(blanks, QStringLiteral(" ")).trimmed();
}

} // namespace

TdsListener::DateText readDateText(const QString& literal, const QString& dateFormat)
{
    // As a datetime reads them: the ISO 8601 form with its "T" and the form
    // without separators whatever the order; numbers with separators, year
    // first, by the order (year-day-month under dmy, ydm and dym).
    static const QString time = QStringLiteral(R"((?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?)?$)");
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,3}))?$)"));
    static const QRegularExpression unseparated(QStringLiteral(R"(^(\d{4})(\d{2})(\d{2}))") + time);
    static const QRegularExpression yearFirst(QStringLiteral(R"(^(\d{4})[-/.](\d{1,2})[-/.](\d{1,2}))") + time);
    TdsListener::DateText t{literal, {}, dateFormat, false};
    QRegularExpressionMatch m = iso.match(literal);
    int month = 2, day = 3;
    if (!m.hasMatch())
        m = unseparated.match(literal);
    if (!m.hasMatch()) {
        m = yearFirst.match(literal);
        if (!m.hasMatch())
            return {};
        t.dependsOnDateFormat = true;
        if (dateFormat == u"dmy" || dateFormat == u"ydm" || dateFormat == u"dym")
            std::swap(month, day);
    }
    const QDate date(m.captured(1).toInt(), m.captured(month).toInt(), m.captured(day).toInt());
    const QTime clock(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                      m.captured(7).leftJustified(3, u'0').toInt());
    if (date.isValid() && clock.isValid())
        t.read = QDateTime(date, clock);
    return t;
}

struct TdsListener::Impl {
    int listening = -1;
    quint16 port = 0;
    std::thread acceptor;
    mutable QMutex lock;
    QList<Message> messages;
    QString dateFormat;
    std::vector<std::thread> sessions;
    std::vector<int> clients;
    std::atomic<bool> stopping{false};

    void accept()
    {
        for (;;) {
            const int fd = ::accept(listening, nullptr, nullptr);
            if (fd < 0) {
                if (errno == EINTR && !stopping)
                    continue;
                return;
            }
            const QMutexLocker hold(&lock);
            if (stopping) {
                ::close(fd);
                return;
            }
            clients.push_back(fd);
            sessions.emplace_back([this, fd] { serve(fd); });
        }
    }

    void record(Message m, const QString& sessionDateFormat)
    {
        const QMutexLocker hold(&lock);
        messages.append(std::move(m));
        dateFormat = sessionDateFormat;
    }

    // The statement's date texts read under `order`; notes them on the line.
    static void readDates(Message& m, const QString& order)
    {
        for (const QString& literal : literals(m.text)) {
            const DateText t = readDateText(literal, order);
            if (t.literal.isEmpty())
                continue;
            m.dates.append(t);
            m.line += QStringLiteral("  -- '%1' read as %2 (DATEFORMAT %3%4)")
                          .arg(literal, t.read.isValid() ? dateTimeText(t.read) : QStringLiteral("nothing: out of range"),
                               order, t.dependsOnDateFormat ? QStringLiteral(", by the order") : QStringLiteral(", under any order"));
        }
    }

    void serve(int fd)
    {
        static const QRegularExpression setDateFormat(QStringLiteral(R"(\bSET\s+DATEFORMAT\s+(\w+))"),
                                                      QRegularExpression::CaseInsensitiveOption);
        QString order = dateOrderOf({});
        quint32 tdsVersion = 0;
        qint32 lastHandle = 0;
        quint8 type = 0;
        QByteArray payload;
        while (readMessage(fd, type, payload)) {
            Message m;
            Reader r{payload};
            QByteArray answer = done(0xFD, 0);
            switch (type) {
            case kPrelogin:
                answer = preloginAnswer();
                m.line = QStringLiteral("PRELOGIN");
                break;
            case kLogin7: {
                Reader head{payload, 4};
                const quint32 version = head.u32();
                tdsVersion = version;
                const auto field = [&](int at) {
                    Reader f{payload, at};
                    const quint16 offset = f.u16(), chars = f.u16();
                    Reader v{payload, offset};
                    return v.ucs2(chars);
                };
                const QString database = field(68);
                const QString language = field(64);
                order = dateOrderOf(language);
                // The password is never logged.
                m.line = QStringLiteral("LOGIN7 user=%1 database=%2 language=%3 (DATEFORMAT %4) tds=0x%5")
                             .arg(field(40), database, language.isEmpty() ? QStringLiteral("the login's own") : language,
                                  order, QString::number(version, 16));
                answer = loginAnswer(version, database);
                break;
            }
            case kSqlBatch: {
                skipAllHeaders(r);
                m.kind = Message::Batch;
                m.text = r.ucs2(r.left() / 2);
                m.line = QStringLiteral("BATCH: ") + oneLine(m.text);
                for (auto it = setDateFormat.globalMatch(m.text); it.hasNext();)
                    order = it.next().captured(1).toLower();
                readDates(m, order);
                break;
            }
            case kRpc: {
                skipAllHeaders(r);
                m.kind = Message::Rpc;
                const quint16 nameLength = r.u16();
                m.procedure = nameLength == 0xFFFF ? QString::fromLatin1(procedureName(r.u16())) : r.ucs2(nameLength);
                r.u16(); // option flags
                QList<Parameter> all;
                while (r.ok && r.left() > 0 && quint8(payload[r.pos]) < 0x80) {
                    Parameter p;
                    const bool known = readParameter(r, p);
                    all.append(p);
                    if (!known)
                        break;
                }
                const CallShape* shape = nullptr;
                for (const CallShape& s : kCallShapes)
                    if (m.procedure == QLatin1String(s.procedure))
                        shape = &s;
                if (shape && shape->statement >= 0 && shape->statement < all.size()) {
                    m.text = all[shape->statement].value;
                }
                m.parameters = shape ? all.mid(shape->firstValue) : all;
                // The driver sends values by position: @P1, @P2 … of the declaration.
                for (qsizetype i = 0; i < m.parameters.size(); ++i)
                    if (m.parameters[i].name.isEmpty())
                        m.parameters[i].name = QStringLiteral("@P%1").arg(i + 1);
                QStringList values;
                for (const Parameter& p : m.parameters) {
                    const bool text = p.value != u"NULL" && (p.type.contains(u"char") || p.type.endsWith(u"text"));
                    values << QStringLiteral("%1 %2 = %3").arg(p.name, p.type, text ? u'\'' + p.value + u'\'' : p.value);
                }
                m.line = QStringLiteral("RPC %1: %2").arg(m.procedure, oneLine(m.text));
                if (!values.isEmpty())
                    m.line += QStringLiteral(" | ") + values.join(QStringLiteral(", "));
                // A SET inside a call holds until the call returns.
                QString inCall = order;
                for (auto it = setDateFormat.globalMatch(m.text); it.hasNext();)
                    inCall = it.next().captured(1).toLower();
                if (inCall != order)
                    m.line += QStringLiteral("  -- DATEFORMAT %1 lapses when the call returns; the session keeps %2").arg(inCall, order);
                readDates(m, inCall);
                answer = done(0xFE, 0);
                if (m.procedure == u"sp_prepexec" || m.procedure == u"sp_prepare") {
                    answer = preparedHandle(++lastHandle, tdsVersion) + answer;
                    m.line += QStringLiteral("  -- handle %1").arg(lastHandle);
                }
                break;
            }
            case kAttention:
                m.line = QStringLiteral("ATTENTION");
                answer = done(0xFD, 0x20);
                break;
            default:
                m.line = QStringLiteral("packet type 0x%1").arg(type, 2, 16, QChar(u'0'));
                break;
            }
            record(std::move(m), order);
            if (!reply(fd, answer))
                return;
        }
    }
};

TdsListener::TdsListener() : d(std::make_unique<Impl>())
{
    d->listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (d->listening < 0 || ::bind(d->listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(d->listening, 8) != 0
        || ::getsockname(d->listening, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return; // port() stays 0
    d->port = ntohs(address.sin_port);
    d->acceptor = std::thread([this] { d->accept(); });
}

TdsListener::~TdsListener()
{
    d->stopping = true;
    if (d->listening >= 0)
        ::shutdown(d->listening, SHUT_RDWR);
    if (d->acceptor.joinable())
        d->acceptor.join();
    {
        const QMutexLocker hold(&d->lock);
        for (const int fd : d->clients)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& t : d->sessions)
        t.join();
    for (const int fd : d->clients)
        ::close(fd);
    if (d->listening >= 0)
        ::close(d->listening);
}

quint16 TdsListener::port() const { return d->port; }

QList<TdsListener::Message> TdsListener::messages() const
{
    const QMutexLocker hold(&d->lock);
    return d->messages;
}

QStringList TdsListener::log() const
{
    QStringList out;
    for (const Message& m : messages())
        out << m.line;
    return out;
}

QString TdsListener::dateFormat() const
{
    const QMutexLocker hold(&d->lock);
    return d->dateFormat;
}

} // namespace kf::test
