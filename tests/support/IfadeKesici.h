#pragma once
// Breaks a connection's statements one at a time, from the moment it is made:
// before the statement numbered `an` (from 1) it kills the process with
// SIGKILL (nothing after it runs, nothing is cleaned up, as when the power
// goes or the program is ended by force) or makes that statement fail as a
// busy server's lock time-out would. Until then, and for Say, it only counts.
// On the embedded database it watches through SQLite's own trace (the
// statements of triggers are not counted); on the SQL Server-dialect run
// through the recording stand-in (that connection's statements, not its
// second connection's), where the transaction commands count too.
//
// `herBaglanti`: on the stand-in, the statements of every connection of the
// process (a report's moment reads on one it opens itself).
//
//     IfadeKesici k(db(), IfadeKesici::Ne::Bozdur, 2);   // the second statement fails
//     ... the action ...
//     EXPECT_GE(k.sayi(), 2);
#include <QString>
#include <QStringList>

namespace kf {
class Connection;
}

namespace kf::test {

class IfadeKesici {
public:
    enum class Ne { Say, Oldur, Bozdur };

    IfadeKesici(Connection& c, Ne ne = Ne::Say, int an = 0, bool herBaglanti = false);
    ~IfadeKesici();
    IfadeKesici(const IfadeKesici&) = delete;
    IfadeKesici& operator=(const IfadeKesici&) = delete;

    // Statements seen so far (the broken one included), and their texts.
    int sayi() const { return metinler_.size(); }
    const QStringList& metinler() const { return metinler_; }
    // The error text a broken statement fails with.
    static QString hataMetni();
    // What the command boundary shows when a statement on `c` is broken so:
    // "HATA: " and the database's own words.
    static QString gosterilenMesaj(Connection& c);

private:
    static int izle(unsigned tur, void* self, void* p, void* x);
    static int kes(void* self);
    // True when this statement is to fail.
    bool geldi(const QString& metin);

    Connection& c_;
    Ne ne_;
    int an_;
    QStringList metinler_;
    bool bozuk_ = false; // the statement under way is to fail
};

} // namespace kf::test
