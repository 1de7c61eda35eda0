#pragma once
// What the layouts of every stored document compute alike: the currency text
// and the amount in words of a currency kind, the company header of the
// settings row, and the firm references of a document.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/Money.h"
#include "platform/RowReader.h"

namespace kf {
class BelgeDokumu;
class TDM1;

// "TL", "TL", "USD", "EUR" for currency kinds 0 to 3 (`tryYaz`: "TRY" for 1);
// anything else gives nothing.
QString ParaBirimiMetni(int liraTuru, bool tryYaz = false);
// The words of an amount: ending " TL'dır." for kind 0, in the currency's
// own words (" dir") for 1 to 3; nothing for any other kind.
QString TutarYazisiMetni(int liraTuru, Money tutar);

// Amounts of one document to be added up, each with its currency kind. Old
// lira (0) and lira (1) are one currency: with both among them every old-lira
// amount is taken in new lira (÷ 1 000 000, to the cent) before it is added,
// and the sum is in lira. Amounts in other differing currencies are not added
// up: nullopt. The sum's kind is that of the amounts otherwise.
struct ParaTutari {
    int liraTuru = 1;
    Money tutar;
};
std::optional<ParaTutari> AyniParadaTopla(std::initializer_list<ParaTutari> tutarlar);
std::optional<ParaTutari> AyniParadaTopla(const std::vector<ParaTutari>& tutarlar);

// Reads the settings row (the data module's AQSabit): opened, read and closed
// again; a dataset a screen already holds open is read where it stands. A
// missing row is read as a row of nulls.
void AyarSatiriOku(TDM1& dm, const std::function<void(const RowReader&)>& oku);

// The company header of the settings row: FTUNVAN and FTADRES1 to FTADRES4.
struct SirketBasligi {
    QString unvan;
    QStringList adresler{QString(), QString(), QString(), QString()};
};
SirketBasligi SirketBasligiOku(const RowReader& ayar);

// Sets the header labels BelgeCizimi::sirketBasligi drew (LblUnvan,
// LblAdres1 to LblAdres4). With `anahtar` false they stay empty (a
// stationery form whose switch is off).
void SirketBasligiYaz(BelgeDokumu& d, const SirketBasligi& s, bool anahtar = true);

// A document's firm references (`FIRMAREFERANSNO` of `tablo` where
// `anahtar` is `id`), in the order the database returns them, read through
// the data module's scratch query QryGenel.
QStringList FirmaReferanslari(TDM1& dm, const QString& tablo, const QString& idKolonu, const QString& anahtar,
                              qint64 id);

} // namespace kf
