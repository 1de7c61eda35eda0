#pragma once
// A controlled firm's documents are expected to carry firm reference numbers:
// the export counts the documents of the period and lists those without one.
#include <QDate>
#include <QString>

namespace kf {
class Connection;

struct BelgeSayimi {
    int fatura = 0;
    int dekont = 0;
    bool kontrollu = false; // the firm has per-firm export settings
    // "Fatura(lar):" CR "A-12, " … CR "Dekont(lar):" CR "15, "; the debit-note
    // heading stands whenever debit notes were counted for a controlled firm.
    QString liste;
    bool eksikVar = false; // at least one document lacks a reference
};

// Counts the chosen kinds of the firm's documents in the period (void ones
// left out) and, for a controlled firm, lists those without a reference; read
// in the export's moment (ReadingMoment.h, on its connection).
BelgeSayimi BelgeleriSay(Connection& an, qint64 firmaId, const QDate& ilkGun, const QDate& sonGun, bool faturalar, bool dekontlar);

// The warning shown over the list: it stops the export (`devamSorusu` false)
// or asks whether to go on.
QString ReferansUyarisi(const QString& firmaAdi, const QString& liste, bool devamSorusu);

// Where the list is kept for "Referans Hatalıları Göster": the program's data folder.
QString ReferansListesiDosyasi();
// Writes the list as the file's only line (UTF-8 with a byte-order mark, the
// parts separated by carriage returns, CR LF at the end), replacing the old file.
bool ReferansListesiYaz(const QString& liste);

} // namespace kf
