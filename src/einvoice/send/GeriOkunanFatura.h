#pragma once
// What the program keeps of an invoice the integrator returns (after a send,
// or when a send is looked up by its number): its UUID, status, issue time
// and UBL text, written into the invoice row.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include "integrator/types/InvoiceClasses.h"

namespace kf {
class Dataset;
}

namespace kf::einvoice {

// The issue time the integrator reports, in the office's time zone: the date
// of IssueDate and the time of day of IssueTime (a value written without an
// offset is taken as written). The integrator writes the Turkish clock time
// with its offset, so 14:30+03:00 stays 14:30. Invalid when either is missing.
QDateTime EntegratorFaturaZamani(const integrator::Invoice& fatura, const QTimeZone& bolge);

// The UBL text as EFATURAUBLXML keeps it: UTF-8 after a byte-order mark, its
// lines (split at CR LF, CR or LF) each ended by CR LF, the last one too.
QByteArray UblBaytlari(const QString& xml);

// The answer's UBL text as EFATURAUBLXML keeps it (UblBaytlari), taken out
// of the answer (XMLContent is empty after it); empty when it has none. A
// read-back of tens of megabytes then holds its text twice, as the answer's
// UTF-16 and the column's UTF-8, only while it is turned, never while the
// row is posted.
QByteArray UblMetniniAl(integrator::Invoice& fatura);

// Writes into the edit buffer: EFATURAUUID when the answer has one,
// EFATURASTATUS, FTFATURATARIHI when both dates came, EFATURAUBLXML when the
// answer carries the text (taken out of it: UblMetniniAl); the cached signed
// document (EFATURAFILE, EFATURAFILETYPE) is dropped. Nothing is posted.
void GeriOkunanFaturayiYaz(Dataset& satir, integrator::Invoice& fatura, const QTimeZone& bolge);

} // namespace kf::einvoice
