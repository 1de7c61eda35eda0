#pragma once
#include <QStringList>

#include "einvoice/object/FaturaSatiri.h"

namespace kf::einvoice {

// The free-text notes the integrator prints on the invoice: the customs
// file's data that its layout shows (registration, customs office, goods,
// values, weights, references), one label and value per note, closed by a
// line of hyphens when there is any. `indirimler` are the descriptions of the
// invoice's discount lines (negative amounts) in line order; layouts 4 to 6
// name them. Reads code tables, the firm references and the commission type.
QStringList FaturaNotlari(const FaturaSatiri& f, const QStringList& indirimler);

inline const QString kNotKapanisi = QStringLiteral("----------------------------------");

} // namespace kf::einvoice
