#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace kf {

// Input/output failure of the file helpers; the text names the file.
class DosyaHatasi : public std::runtime_error {
public:
    explicit DosyaHatasi(const QString& mesaj);
    QString mesaj() const { return QString::fromUtf8(what()); }
};

// Creates or replaces the file with the bytes; throws DosyaHatasi.
void ByteDizisiDosyayaYaz(const QByteArray& veri, const QString& dosyaAdi);
// Reads the whole file into one block of its size (nothing is copied on the
// way); throws DosyaHatasi.
void DosyadanByteDizisiOku(const QString& dosyaAdi, QByteArray& veri);

} // namespace kf
