#pragma once
// The design of the receipt layouts, one for both kinds and both forms (the
// kind's MakbuzDuzeni says what differs), and the texts it computes.
#include <QString>

namespace kf {
class Dataset;
class MakbuzDokumu;
struct MakbuzTanimi;

void MakbuzTasarimi(MakbuzDokumu& d);

// The receipt kind as printed: 0 "Nakit", 1 "Banka Havale", 2 "Çek", 3 "Kredi Kartı"; others nothing.
QString MakbuzTahsilTuruMetni(int tur);
// The collection amount caption of a currency kind: "DOLAR" for 2, "EURO" for 3, "LİRA" otherwise.
QString LiraBasligi(int liraTuru);

// The line table: one CR-ended text line per receipt line in each column, in
// line-number order; amounts "%20.2n" then a blank and the currency text.
struct MakbuzSatirMetinleri {
    QString nolar;
    QString aciklamalar;
    QString mufredatlar;
    QString tutarlar;
    int adet = 0;
};
// Walks `satirlar` (closed: no lines) and leaves it on its first row; takes
// the first `enCok` lines by number (the boxes' capacity), 0 every line.
MakbuzSatirMetinleri MakbuzSatirlariOku(Dataset& satirlar, const MakbuzTanimi& t, const QString& paraBirimi,
                                        int enCok = 0);

} // namespace kf
