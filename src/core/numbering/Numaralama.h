#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// Number pools of the documents: paper invoices (shared in FTSABIT or local in
// "yerelfaturano.ini"), e-Fatura and e-Arşiv invoices (FTEFATURASIRA, one row per
// year), debit notes, collection and payment receipts (FTSABIT) and transfers
// (highest stored number plus one).
//
// Every routine reads its pool from the database (or the file) at the moment of
// the call. No pool hands out a number a stored document holds: a counter set
// back in the settings goes on after the stored numbers (paper invoices and
// debit notes of the year, receipts of the series whatever their year). Reads and advances take the database's write lock (and the pool
// file's lock), and an advance only writes a counter that still holds the value
// it read, so two workstations never move a pool over each other. A save takes
// its number and advances the pool inside one write transaction: see the
// ...NoAlKaydet routines below.
//
// The overloads without a connection work on the data module's connection.
// They show no message themselves: a pool that cannot be read or advanced
// (missing settings row, unreadable pool file) throws UserError with the
// "HATA: " text, and no number is handed out. The reads run under a guard of
// their own, which a caller's transaction simply joins.

namespace kf {
class Connection;

// False (out values untouched) for a kind that has no pool.
bool SiradakiFaturaNo(Connection& c, int faturaTipi, int yil, QString& seri, int& no);
bool SiradakiFaturaNo(int faturaTipi, int yil, QString& seri, int& no);
// Empty, or a "HATA: " text the user should read although the pool moved on
// (the local pool file had gone and was written anew).
QString FaturaNoIlerlet(Connection& c, int faturaTipi, int yil, const QString& seri, int kullanilan);
QString FaturaNoIlerlet(int faturaTipi, int yil, const QString& seri, int kullanilan);

// "ABC" 2024 7 -> "ABC2024000000007"; a number longer than nine digits keeps
// them all (17 characters and more, which no e-invoice number column holds:
// such a number is refused where it is typed).
QString EFaturaNoOlustur(const QString& seri, quint16 yil, int no);

// First debit-note number of the date's year not yet stored.
int DekontSiraNoGetir(Connection& c, const QDate& tarih);
int DekontSiraNoGetir(const QDate& tarih);
void DekontNoIlerlet(Connection& c, int kullanilan);
void DekontNoIlerlet(int kullanilan);

bool TahsilMakbuzuSeriNoGetir(Connection& c, QString& seri, int& no);
bool TahsilMakbuzuSeriNoGetir(QString& seri, int& no);
void TahsilMakbuzuNoIlerlet(Connection& c, int kullanilan);
void TahsilMakbuzuNoIlerlet(int kullanilan);

bool TediyeMakbuzuSeriNoGetir(Connection& c, QString& seri, int& no);
bool TediyeMakbuzuSeriNoGetir(QString& seri, int& no);
void TediyeMakbuzuNoIlerlet(Connection& c, int kullanilan);
void TediyeMakbuzuNoIlerlet(int kullanilan);

int VirmanSiraNoGetir(Connection& c);
int VirmanSiraNoGetir();

// ---- taking a number for a save ------------------------------------------------
// Takes the pool's next number, runs `kaydet` with it (the caller posts the new
// document on the same connection) and advances the pool past it, all in one
// transaction under the write lock. An exception from `kaydet` rolls everything
// back and leaves the pool as it was. A pool that cannot be read throws
// UserError before `kaydet` runs; nullopt only for an invoice kind without a pool.
// Called outside a transaction, a routine reads its pool before it takes the
// lock, so that a counter set back is walked past the stored numbers while
// other workstations save on; a caller that has the lock already (a document
// write) asks for the proposed number first (...SiraNoGetir, ...SeriNoGetir).
struct AlinanNo {
    QString seri;
    int no = 0;
    QString uyari; // a text to show after the save (see FaturaNoIlerlet)
};
using NoKaydet = std::function<void(const QString& seri, int no)>;

std::optional<AlinanNo> FaturaNoAlKaydet(Connection& c, int faturaTipi, int yil, const NoKaydet& kaydet);
std::optional<AlinanNo> FaturaNoAlKaydet(int faturaTipi, int yil, const NoKaydet& kaydet);
std::optional<AlinanNo> DekontNoAlKaydet(Connection& c, const QDate& tarih, const NoKaydet& kaydet);
std::optional<AlinanNo> DekontNoAlKaydet(const QDate& tarih, const NoKaydet& kaydet);
std::optional<AlinanNo> TahsilMakbuzuNoAlKaydet(Connection& c, const NoKaydet& kaydet);
std::optional<AlinanNo> TahsilMakbuzuNoAlKaydet(const NoKaydet& kaydet);
std::optional<AlinanNo> TediyeMakbuzuNoAlKaydet(Connection& c, const NoKaydet& kaydet);
std::optional<AlinanNo> TediyeMakbuzuNoAlKaydet(const NoKaydet& kaydet);
std::optional<AlinanNo> VirmanNoAlKaydet(Connection& c, const NoKaydet& kaydet);
std::optional<AlinanNo> VirmanNoAlKaydet(const NoKaydet& kaydet);

} // namespace kf
