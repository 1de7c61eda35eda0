#pragma once
#include <QChar>
#include <QString>

// Text helpers shared by every screen: Turkish upper case of typed keys,
// clean-ups for file names and free texts, padding of numbers.
namespace kf {

QChar TurkceBuyukHarf(QChar c);
QString TurkceBuyukHarfeCevir(const QString& metin);
// The inverse: I becomes ı, İ becomes i, Ç Ğ Ö Ş Ü their small letters.
QChar TurkceKucukHarf(QChar c);
QString TurkceKucukHarfeCevir(const QString& metin);

// Line feeds dropped; CR, apostrophe, plus, colon and semicolon become blanks.
QString MetinTemizle(const QString& metin);
// Turkish letters replaced by their plain Latin look-alikes (file names).
QString TurkceKarakterTemizle(const QString& metin);
QString NoktaVirgulSil(const QString& metin);
QString BoslukSil(const QString& metin);

// Left-padded with zeros to the width; a longer number keeps all its digits.
QString SifirDoldur(qint64 sayi, quint8 genislik);
QString BoslukDoldur(const QString& metin, quint8 genislik);

// "2024/000015"; a number longer than six digits stays whole, all cut to 16.
QString DosyaNoStrOlustur(int dosyaYili, qint64 dosyaNo);

// "{XXXXXXXX-XXXX-...}" upper-case hexadecimal; empty when no GUID can be made.
QString GuidOlustur();

} // namespace kf
