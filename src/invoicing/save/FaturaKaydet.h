#pragma once
// The writing part of the invoice save, once the checks have passed: the
// person's names of a firm that is no person are emptied, a new invoice takes
// its final number from its pool, the row is posted, the pool moves past the
// number, and a paper invoice of a customs file stamps the file's
// service-invoice time in the customs application.
//
// Everything is written in one write transaction: a new invoice takes its
// number through its pool's takeAndSave (FaturaHavuzlari), so two
// workstations saving at the same moment never take the same number, and a
// failure anywhere leaves the database and the pool as they were. A stored
// invoice whose series, number or year was changed by hand is refused when
// another invoice of its pool holds that number (UserError naming FTFATURANO).
//
//     KayitOrtami o{.yeniFatura = DM1->YeniFatura, .kullanici = DM1->Kullanici.KullaniciLOGON,
//                   .simdi = now, .faaliyetDamgasi = FaaliyetRaporEkGuncelle};
//     if (FaturaKaydet(*DM1->ADOConnection1, *DM1->AQFatura, o) == KayitSonucu::Kaydedildi) ...

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "core/numbering/NumaraHavuzu.h"

namespace kf {
class Connection;
class Dataset;

using FaaliyetDamgasi =
    std::function<void(const QString& metin, int dosyaYili, qint64 dosyaNo, const QDateTime& zaman)>;

struct KayitOrtami {
    bool yeniFatura = false; // YeniFatura: the row has never been saved
    QString kullanici;       // the user's login name
    QDateTime simdi;         // the update time and the stamp's time
    // Writes the stamp (FaaliyetRaporEkGuncelle on the same connection);
    // empty: nothing is stamped.
    FaaliyetDamgasi faaliyetDamgasi;
};

enum class KayitSonucu {
    Kaydedildi,
    NumaraAlinamadi, // the invoice kind has no pool; nothing written
};

// Writes the invoice row being edited in `fatura` (a dataset over FTFATURA on
// `c`). A database error throws DbError after everything was rolled back; the
// row stays in edit or insert mode. `alinan`: the number a new invoice took.
KayitSonucu FaturaKaydet(Connection& c, Dataset& fatura, const KayitOrtami& o, AlinanNo* alinan = nullptr);

// The stamp a saved invoice leaves in the customs application: only a paper
// invoice with a customs file (year and number above 0).
struct FaaliyetDamgasiBilgisi {
    QString metin; // FTFATURASERI + "-" + FTFATURANO
    int dosyaYili = 0;
    qint64 dosyaNo = 0;
};
std::optional<FaaliyetDamgasiBilgisi> FaaliyetDamgasiGetir(int efaturaTuru, const QString& seri, qint64 no,
                                                           int dosyaYili, qint64 dosyaNo);

} // namespace kf
