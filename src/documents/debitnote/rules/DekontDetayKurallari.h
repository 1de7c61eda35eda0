#pragma once
// The rules of a debit-note line without a window: VAT by rate kind, the
// net/gross calculator, the document code, the e-Birlik amount text and
// receipt number, and the duplicate question.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "platform/Money.h"

namespace kf {

// FTKDVORANTIPI: -1 "Serbest Rakam" (typed), else the rate in percent.
inline constexpr int kSerbestRakam = -1;
std::span<const int> KdvOranTipleri(); // -1, 0, 1, 10, 20

// amount × rate ÷ 100, two decimals, a half to the even cent; nullopt for
// "Serbest Rakam" (the VAT stays as typed).
std::optional<Money> KdvTutari(Money tutar, int oranTipi);

struct KdvHesabi {
    Money kdvsiz;
    Money kdv;
};
// From a gross amount: net = gross ÷ (100 + rate) × 100 (two decimals, half to
// even), VAT = gross − net.
KdvHesabi KdvDahildenHesapla(Money kdvDahil, int oran);
// The calculator's rate item for a line's rate kind: "Serbest Rakam" gives 0.
int HesapOrani(int oranTipi);

// A document code typed as a whole number; nullopt for anything else ("12,5",
// "ABC"). Blank text is no code at all: check that first.
std::optional<int> BelgeKoduOku(const QString& metin);

// TOTALPAYMENT of an e-Birlik reply: a point or a comma as the decimal mark,
// whatever the locale; a thousands mark as well ("1.234,56") is no amount.
std::optional<Money> EBirlikTutariOku(const QString& metin);
// The last six characters of the reply's TPS (all of a shorter one).
QString EBirlikBelgeNo(const QString& tps);

// One text line per earlier line with the same document number and day.
struct AyniBelgeliDekont {
    qint64 siraNo;
    QDateTime tarih;
};
// The question "… No ve tarihli dekont kalemi daha önceden …"; empty without earlier lines.
QString MukerrerBelgeSorusu(const QString& belgeNo, const QDate& tarih, const QList<AyniBelgeliDekont>& dekontlar);

} // namespace kf
