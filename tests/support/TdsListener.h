#pragma once
// A loopback stand-in for SQL Server at the level of its wire protocol (TDS
// 7.x), for tests that run the program's connection through Qt's ODBC driver
// and the real FreeTDS driver. It takes the pre-login (without encryption)
// and any login, then logs each SQL batch and each remote procedure call
// (sp_prepexec, sp_executesql, sp_prepare …) with its statement text and the
// types of its parameters, and answers every request with "done" and no rows.
//
// It reads the date texts of each statement as the server would, as a
// datetime: a session starts with the date order of the language its login
// asks for ("dmy", day first, for Turkish and for none: the login's own is
// Turkish; "mdy" for us_english); a SET DATEFORMAT sent as a batch changes it
// for the session, one inside a procedure call (sp_prepexec runs like a
// procedure) lapses when the call returns.
//
//     test::TdsListener server;
//     auto c = Connection::openOdbc("DRIVER={FreeTDS};SERVER=127.0.0.1;PORT=" + port …);
//     for (const auto& m : server.messages()) ... m.line ...

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace kf::test {

class TdsListener {
public:
    struct Parameter {
        QString name;
        QString type;  // as the server declares it: "datetime2(3)", "int", "nvarchar(4000)" …
        QString value; // as text (dates "yyyy-MM-dd HH:mm:ss.zzz"); "NULL" for none
    };
    // A date text of a statement, read as the server reads it.
    struct DateText {
        QString literal;           // between its quotes
        QDateTime read;            // invalid: the server refuses it (out of range)
        QString dateFormat;        // the session's order it was read under
        bool dependsOnDateFormat;  // another order could read it differently
    };
    struct Message {
        enum Kind { Batch, Rpc, Other };
        Kind kind = Other;
        QString procedure; // of a call: "sp_prepexec" …
        QString text;      // the statement as it arrived
        QList<Parameter> parameters; // a call's values (not its handle, statement or declaration)
        QList<DateText> dates;
        QString line; // as logged
    };

    // Listens on 127.0.0.1 at a port of the system's choosing.
    TdsListener();
    ~TdsListener();
    TdsListener(const TdsListener&) = delete;
    TdsListener& operator=(const TdsListener&) = delete;

    quint16 port() const;
    QList<Message> messages() const;
    QStringList log() const;
    // The date order of the last session at this moment ("dmy" …).
    QString dateFormat() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// How SQL Server reads a date text under a date order; `dependsOnDateFormat`
// tells whether another order could read it otherwise.
TdsListener::DateText readDateText(const QString& literal, const QString& dateFormat);

} // namespace kf::test
