#pragma once
// Where the e-invoice documents and the viewers' copies go, below the data
// folder. Every file is named after the invoice's e-invoice number
// (EFATURAINVOICEID), which comes from the row and so from the user or the
// integrator: the name is cleaned first, so that it cannot lead out of its
// folder.

#include <QDate>
#include <QString>

namespace kf::einvoice {

// ".pdf", ".html" or ".jpg" for the document kinds 1, 2 and 3; empty otherwise.
QString EBelgeUzantisi(qint64 dosyaTuru);

// The invoice number as a file name: path separators and control characters
// are dropped, and a name of dots alone (".", "..") gets a "_" in front.
QString EBelgeDosyaAdi(const QString& faturaNo);

// <kok>/<tipi>/<yyyy>.<m>/<no><ext>: the kind's folder ("eFatura" or
// "eArsiv"), the invoice date's year and month without a leading zero.
QString EBelgeTarihliYol(const QString& kok, const QString& tipi, const QDate& faturaTarihi,
                         const QString& faturaNo, qint64 dosyaTuru);

// The viewers' folders below the data folder.
inline const QString kUblXmlKlasoru = QStringLiteral("UBLXML");
inline const QString kGidenXmlKlasoru = QStringLiteral("EFATURAXML");

// Writes the bytes to the path, creating the missing folders; throws
// DosyaHatasi when a folder or the file cannot be made.
void EBelgeDosyasiYaz(const QString& yol, const QByteArray& veri);

} // namespace kf::einvoice
