#pragma once
// The small windows a document screen opens beside its fields, as values the
// screen keeps in its window set (tests put their own in their place).
#include <QString>
#include <functional>

class QWidget;

namespace kf {

class TDM1;

// The scanned copy's open dialog ("Dosya seçimi": PDF, TIFF, PNG, JPEG and
// BMP files, PDF by default) on the stored path; empty when cancelled.
std::function<QString(const QString& baslangic)> TaramaDosyasiSecimi(QWidget* ekran);

// The shell's "open" of a file (the desktop's program for its kind).
void KabuktaAc(const QString& dosya);

// The note window (TfrmBilgi) on the note of kind `tur` of the screen's document.
std::function<void(const QString& tur)> NotPenceresi(TDM1& dm, QWidget* ekran);

} // namespace kf
