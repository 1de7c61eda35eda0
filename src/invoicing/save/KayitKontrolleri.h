#pragma once
// The checks an invoice passes before its save writes anything: the VAT
// exemption, the waybill date of an e-invoice, the payment data and the
// spending unit of a KAMU invoice. One table in the order the checks run,
// each with its message, the column whose edit takes the focus, and the
// condition under which it stops the save.
//
// The screen reads the row (KayitDegerleriOku), asks for the checks that do
// not hold (TutmayanKontroller) and shows them in order: a question lets the
// user go on with OK, an error stops the save on its field.

#include <QString>
#include <functional>
#include <vector>

#include "platform/Decimal.h"
#include "platform/Money.h"

namespace kf {
class Dataset;

// The columns of FTFATURA the checks look at.
struct KayitDegerleri {
    Decimal kdvOrani;         // FTKDV (null counts as 0)
    int islemTipi = 0;        // EFFATURAISLEMTIPI: 1 Satış, 3 İstisna
    QString istisnaKodu;      // EFKDVISTISNAKODU
    int efaturaTuru = 0;      // EFATURATYPE: 0 paper, 1 e-Fatura, 2 e-Arşiv
    int faturaTuru = 0;       // FTFATURATIPKODU: the layout
    QString irsaliyeNo;       // FTIRSALIYENO
    bool irsaliyeTarihiVar = false; // FTIRSALIYETARIHI not null
    int senaryo = 0;          // EFATURATEMELTICARI: 2 KAMU
    QString iban;             // EFIBAN
    int hesapDoviz = 0;       // EFHESAPDOVIZ
    QString odemeSekliKodu;   // EFODEMESEKLIKODU
    QString odemeAracisiAdi;  // EFODEMEARACISIADI
    QString digerAciklama;    // EFODEMESEKLIDIGERACIKLAMA
    QString harcamaBirimiVkn; // EFAKVERGINO
    QString harcamaBirimiUlke; // EFAKULKEKODU
};

KayitDegerleri KayitDegerleriOku(Dataset& fatura);

enum class KontrolTuru {
    Soru, // OK/Cancel: Cancel stops the save
    Hata, // information box: the save stops
};

// The e-invoice country code of a country code of ULKELER (0 when it has none).
using UlkeKoduBul = std::function<int(const QString& ulkeKodu)>;

struct KayitKontrolu {
    int no;
    KontrolTuru tur;
    QString mesaj;
    const char* odakSutunu; // the column whose edit takes the focus
    bool (*tutmaz)(const KayitDegerleri&, const UlkeKoduBul&);
};

// The fourteen checks, in the order they run.
const std::vector<KayitKontrolu>& KayitKontrolleri();

// The checks the row does not pass, in order. The country look-up runs only
// for a KAMU row with a country code.
std::vector<const KayitKontrolu*> TutmayanKontroller(const KayitDegerleri& d, const UlkeKoduBul& ulkeKodu);

} // namespace kf
