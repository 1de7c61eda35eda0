#pragma once
// The rules of an invoice's attachments (FTFATURAEK) without the screen: a
// file's size and last-write time, whether the attachments may still change,
// and loading a file into the invoice's rows. Messages go through the message layer.
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kf {
class Dataset;

// The size in bytes, -1 when the file's attributes cannot be read.
qint64 DosyaBoyuOku(const QString& dosya);
// The last-write time in local time; throws DosyaHatasi when it cannot be read.
QDateTime DosyaZamaniOku(const QString& dosya);

// Once the e-invoice has gone to the integrator (a status other than none, -1
// and 10) its attachments are read-only.
bool FaturaEkleriSaltOkunur(const QVariant& efaturaStatus);

// The largest file an invoice takes as an attachment: a scanned document
// comes to a few megabytes, and the file is held in memory whole while it is
// stored.
inline constexpr qint64 kEnBuyukFaturaEki = 50LL << 20;

// Loads the file into a new row of the invoice's attachments and posts it.
// False when nothing was loaded: no such file, a file over
// kEnBuyukFaturaEki, or a row already has the file's name (the message says
// so). Read and database errors are thrown; a row that could not be posted is
// taken back.
bool FaturaEkiYukle(Dataset& ekler, qint64 faturaId, const QString& dosya);

} // namespace kf
