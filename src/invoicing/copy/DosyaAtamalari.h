#pragma once
// What the copy of a customs file writes into the invoice row, as column and
// value pairs, from the file and what was looked up for it. The billed
// firm's address (the firm copy), the references and project codes of layout
// 0 and the names beside codes are the screen's part.

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "invoicing/copy/KelvoDosyasi.h"
#include "core/dm/SatirAtamalari.h"
#include "platform/Money.h"

namespace kf {

struct DosyaAktarimGirdisi {
    KelvoDosyasi dosya;
    int faturaTuru = 0;              // the invoice's layout, 0 to 6
    QStringList gtipler;             // the items' tariff codes, in the order they were read
    QString gondericiAdi;            // names of the file's sender and receiver
    QString aliciAdi;
    QString tasimaAraciAdi;          // the kind of the vehicle at exit, by name
    QString gumrukAdi;               // the customs office, by name (layout 2's subject)
    std::optional<int> aracSayisi;   // layout 4: the trucks of the file's activity row
    std::optional<Money> beyannameKdv; // the VAT ("40") of the chosen customs answer
};

// The two tariff-code lines: codes 1 to 3 and 4 to 6, joined by "-"; the
// seventh and later codes are not used.
std::pair<QString, QString> GtipSatirlari(const QStringList& gtipler);

// The firm billed for the file: its receiver for an import, its sender otherwise.
qint64 FaturalananFirma(const KelvoDosyasi& dosya);

// Every value the copy writes, in the order it writes them; a value that is
// absent (an invalid QVariant) empties its column.
SatirAtamalari DosyaAtamalari(const DosyaAktarimGirdisi& g);

} // namespace kf
