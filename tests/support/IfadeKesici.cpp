#include "IfadeKesici.h"

#include <csignal>
#include <sqlite3.h>

#include "RecordingOdbc.h"
#include "platform/Connection.h"
#include "platform/ui/Command.h"

namespace kf::test {

QString IfadeKesici::hataMetni() { return QStringLiteral("Lock request time out period exceeded."); }

QString IfadeKesici::gosterilenMesaj(Connection& c)
{
    IfadeKesici k(c, Ne::Bozdur, 1);
    try {
        c.scalar(QStringLiteral("SELECT 1"));
    } catch (const std::exception& e) {
        return errorText(e);
    }
    return {};
}

IfadeKesici::IfadeKesici(Connection& c, Ne ne, int an, bool herBaglanti) : c_(c), ne_(ne), an_(an)
{
    if (sqlite3* h = c_.sqliteHandle()) {
        sqlite3_trace_v2(h, SQLITE_TRACE_STMT, &IfadeKesici::izle, this);
        // A statement is made to fail by interrupting it as it starts.
        sqlite3_progress_handler(h, 1, &IfadeKesici::kes, this);
        return;
    }
    // The connection's own statements, not those of its second connection
    // (a list's count) or of another workstation's.
    RecordingServer::instance().intercept = [this, herBaglanti, id = recordedConnection(c_)](const RecordedStatement& s) {
        return (herBaglanti || s.connection == id) && geldi(s.text) ? hataMetni() : QString();
    };
}

IfadeKesici::~IfadeKesici()
{
    if (sqlite3* h = c_.sqliteHandle()) {
        sqlite3_trace_v2(h, 0, nullptr, nullptr);
        sqlite3_progress_handler(h, 0, nullptr, nullptr);
        return;
    }
    RecordingServer::instance().intercept = nullptr;
}

bool IfadeKesici::geldi(const QString& metin)
{
    metinler_ << metin;
    if (sayi() != an_)
        return false;
    if (ne_ == Ne::Oldur)
        ::raise(SIGKILL);
    return ne_ == Ne::Bozdur;
}

int IfadeKesici::izle(unsigned tur, void* self, void*, void* x)
{
    auto* k = static_cast<IfadeKesici*>(self);
    const char* metin = static_cast<const char*>(x);
    // A trigger's statements run inside the one that fired it.
    if (tur != SQLITE_TRACE_STMT || !metin || (metin[0] == '-' && metin[1] == '-'))
        return 0;
    k->bozuk_ = k->geldi(QString::fromUtf8(metin));
    return 0;
}

int IfadeKesici::kes(void* self)
{
    auto* k = static_cast<IfadeKesici*>(self);
    if (!k->bozuk_)
        return 0;
    k->bozuk_ = false;
    return 1;
}

} // namespace kf::test
