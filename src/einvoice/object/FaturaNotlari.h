#pragma once
#include <QStringList>

#include "einvoice/object/FaturaSatiri.h"
#include "invoicing/lines/FaturaSatirlari.h"

namespace kf::einvoice {

// The free-text notes the integrator prints on the invoice: the customs
// file's data that its layout shows (registration, customs office, goods,
// values, weights, references), one label and value per note, closed by a
// line of hyphens when there is any. Layouts 4 to 6 name the discount lines
// (below zero) of `satirlar`, the lines the integrator invoice is sent with.
// Reads code tables, the firm references and the commission type.
QStringList FaturaNotlari(const FaturaSatiri& f, const TFaturaLines& satirlar);

inline const QString kNotKapanisi = QStringLiteral("----------------------------------");

} // namespace kf::einvoice
