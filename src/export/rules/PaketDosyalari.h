#pragma once
// Names and writing of the package files.
#include <QByteArray>
#include <QDate>
#include <QString>

#include "export/packages/VeriPaketi.h"

namespace kf {

// "FT_" or "DK_", the firm's name without blanks and with the Turkish letters
// folded, "_", the first and the last day in the locale's short date without
// "." and ",", ".xml": FT_CAGDISTIC.A.S._01032024_31032024.xml. A character
// no file name may hold (/ \ : * ? " < > |) becomes "_".
QString PaketDosyaAdi(PaketTuru tur, const QString& firma, const QDate& ilkGun, const QDate& sonGun);

// The folder as typed and the name, with one separator between them even
// when the folder was typed without its trailing one.
QString KlasordekiDosya(const QString& klasor, const QString& ad);

// Writes the file whole or not at all: a temporary file beside it, renamed
// over the old one at the end. False when the folder refuses it.
bool DosyaYaz(const QString& yol, const QByteArray& icerik);
// Copies a file the same way, a piece at a time. False when either side refuses.
bool DosyaKopyala(const QString& kaynak, const QString& hedef);

} // namespace kf
