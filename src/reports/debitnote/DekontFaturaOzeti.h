#pragma once
// The summary of debit-note layout 3: the note's total and, when the note
// names a stored service invoice, that invoice's fee rows, commission, VAT
// and total, and the grand total of both when they are in one currency, each
// total also in words.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/Money.h"

namespace kf {
class TDM1;

// The invoice a debit note accompanies, as the summary prints it.
struct DekontFaturasi {
    struct Ucret {
        QString ad;
        Money tutar;
    };
    int liraTuru = 0;
    Money komisyon;   // FTKOMISYONTUTARI
    QString kdvOrani; // FTKDV as plain text
    Money kdv;        // FTKDVTUTARI
    Money toplam;     // FTTOPLAMTUTAR
    QList<Ucret> ucretler; // FTSERBEST1STR/DEGER to FTSERBEST5STR/DEGER, in order
};

// The first invoice of the series and number, in the year when `yil` is
// above 0. A missing or zero number looks nothing up.
std::optional<DekontFaturasi> DekontFaturasiBul(TDM1& dm, const QString& seri, const QVariant& no, qint64 yil);

// The summary's texts; without an invoice only the note's total and the
// first words line are filled.
struct DekontOzeti {
    QString dekontToplami;
    QString yazi1; // "HARCAMA TOPLAM: YALNIZ: " ...
    bool fatura = false;
    QString ucretAdlari, ucretTutarlari; // CR-ended lines, rows without name and amount left out
    QString komisyon, kdvOrani, kdv, faturaToplami;
    QString yazi2; // "FATURA TUTARI.: YALNIZ: " ...
    bool genelToplamVar = false;
    QString genelToplam;
    QString yazi3; // "GENEL TOPLAM..: YALNIZ: " ...
};

// `dekontToplam` is what the note's total row prints. Old lira beside new
// lira (kinds 0 and 1 both print "TL") is converted to new lira before the
// grand total, whose words then read in TRY.
DekontOzeti DekontOzetiYap(int dekontLiraTuru, Money dekontToplam, const std::optional<DekontFaturasi>& fatura);

// An amount as the layout prints it: "%20.2n", a blank and the currency text, trimmed.
QString DekontTutarMetni(Money tutar, const QString& paraBirimi);

} // namespace kf
