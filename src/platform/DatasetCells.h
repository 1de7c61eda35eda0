#pragma once
// The dataset's own cell conventions, shared by its fetch and its post (not
// for use outside the dataset layer).
#include <QVariant>
#include "platform/Dataset.h"

namespace kf {

class Dialect;

// A value as the driver handed it over, in the field's canonical form (see Field).
QVariant canonicalCell(FieldType type, QVariant v, const Dialect& dialect);

// Same value and same canonical type; two null cells are the same.
bool sameCell(const QVariant& a, const QVariant& b);

} // namespace kf
