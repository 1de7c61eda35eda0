#pragma once
// The writing part of the debit-note save: the updater and the time, and for
// a note never saved before its final number, taken again for the date then
// in force (replacing the proposed or typed one), with the post, the pool's
// advance and the total in one write transaction, so that two workstations
// never store the same number and a failing post leaves the pool as it was. A
// stored note keeps its number and is posted with its total; a number (or a
// year) changed by hand that another note of the year holds is refused.
//
//     const int no = DekontKaydet(*DM1->ADOConnection1, *DM1->AQDekont,
//                                 {.yeni = DM1->YeniDekont, .kullanici = DM1->Kullanici.KullaniciLOGON, .simdi = now});
#include <QDateTime>
#include <QString>

#include "core/numbering/NumaraHavuzu.h"
#include "platform/DocumentWrite.h"

namespace kf {
class Connection;
class Dataset;

// The debit note for the document write: the total is FTTUTAR + FTKDV over
// the lines not marked paid (ODENMIS), rounded to the cent, a half to even.
extern const DocumentKind kDekontBelgesi;

// The debit notes' pool: the counter FTDEKONTBASLANGICNO of the settings row
// is where the search for a free number starts; a number counts as used when
// a note of the same year holds it.
extern const NumaraHavuzu kDekontHavuzu;

struct DekontKayitOrtami {
    bool yeni = false; // YeniDekont: the row has never been stored
    QString kullanici;
    QDateTime simdi;
};

// The note's number as stored. A new note without a date cannot be numbered:
// UserError "HATA: Dekont tarihi girilmemiş!" and nothing is written. Nor is
// a note that names its invoice with a year by a number of more than nine
// digits (DekontFaturaNoSigmaz): the printouts show that invoice by its
// e-invoice number, whose sixteen characters hold nine. A number typed over a
// stored note's that is out of range or another note's of the year throws
// UserError naming FTDSIRANO; an exhausted pool its "HATA: … boş numara
// kalmadı!" (for a new note, before anything is written).
// A database error is thrown with the row left in edit mode as it was.
qint64 DekontKaydet(Connection& c, Dataset& dekont, const DekontKayitOrtami& o);

extern const char* const kDekontTarihiYok;
extern const char* const kDekontFaturaNoUzun;
bool DekontFaturaNoSigmaz(Dataset& dekont);

} // namespace kf
