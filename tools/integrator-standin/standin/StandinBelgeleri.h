#pragma once
#include "standin/IntegratorStandin.h"

namespace kf::standin {

// The UBL-TR text the stand-in keeps for an invoice, one element a line,
// made from the invoice object as it was sent.
QString standinUbl(const StandinFatura& f);
// A one-page PDF naming the invoice; the signed variant says so on the page.
QByteArray standinPdf(const StandinFatura& f, bool imzali);

} // namespace kf::standin
