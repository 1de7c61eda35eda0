#pragma once
// The values a new invoice row starts with, by invoice kind (paper, e-Fatura,
// e-Arşiv), scenario and layout.

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "core/dm/SatirAtamalari.h"

namespace kf {

struct OnerilenFaturaNo {
    QString seri;
    int no = 0;
};

struct YeniFaturaGirdisi {
    int efaturaTuru = 0;  // EFATURATYPE: 0 paper, 1 e-Fatura, 2 e-Arşiv
    int senaryo = 0;      // EFATURATEMELTICARI: 0 TEMEL, 1 TİCARİ, 2 KAMU
    int faturaTuru = 0;   // the layout, 0 to 6
    QDateTime simdi;      // date and time of issue, also the audit times
    QString kullanici;    // the user's login name
    int entegrator = 0;   // the configured integrator (EFATURASERVICE of an e-invoice; a paper one has 0)
    // The number the pool proposes for the kind and the year of `simdi`;
    // none when the pool could not be read (the number stays empty).
    std::optional<OnerilenFaturaNo> numara;
    // Settings row values by column: FTKDVSABITI, FTSTOPAJSABITI, FTMSFSABITI,
    // FTGVTEVKIFATSABITI, FTILGISABITI (a missing key is an empty value).
    QVariantMap sabitler;
};

SatirAtamalari YeniFaturaVarsayilanlari(const YeniFaturaGirdisi& g);

// Text of the stamp row of layout 2 on a new invoice.
inline constexpr char16_t PulSatiriMetni[] = u"PUL-BEYANNAME VE FOTOKOPİ";

} // namespace kf
