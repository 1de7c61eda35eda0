#pragma once
// A sheet read whole into memory: cell texts by row and column, which cells
// are bold, which hold numbers, and the widths the columns were given. The
// tests read what the program writes through it, and short books may; an
// import reads a row at a time instead (SayfaSatirlari.h).
#include "core/workbook/SayfaSatirlari.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace kf {

// Cells by row and column (from 1), answering for their names ("B2") too.
class HucreKumesi {
public:
    void ekle(int satir, int sutun) { hucreler_.insert(anahtar(satir, sutun)); }
    bool contains(int satir, int sutun) const { return hucreler_.contains(anahtar(satir, sutun)); }
    bool contains(const QString& ad) const;
    qsizetype size() const { return hucreler_.size(); }
    bool isEmpty() const { return hucreler_.isEmpty(); }
    QSet<QString> adlar() const;

private:
    static quint64 anahtar(int satir, int sutun) { return (quint64(quint32(satir)) << 32) | quint32(sutun); }
    QSet<quint64> hucreler_;
};

struct XlsxSayfasi {
    QString ad;
    QList<QStringList> satirlar;         // row 1 first; cells from column A, "" where none
    HucreKumesi kalinHucreler;           // cells with a value whose font is bold
    QMap<int, double> sutunGenislikleri; // column from 0 → width
    HucreKumesi sayiHucreleri;           // cells that hold numbers

    // The last row with a cell, as the sheet's used range counts it.
    int satirSayisi() const { return int(satirlar.size()); }
    // The cell's text; row and column from 1, "" outside the used range.
    QString hucre(int satir, int sutun) const;

    // Puts a cell's text (row and column from 1), making the rows and cells
    // before it; false, and nothing put, once the sheet would keep more than
    // kTutulanSiniri (the empty cells before a far one counted).
    bool hucreKoy(int satir, int sutun, const QString& deger, bool sayi = false, bool kalin = false);
    // What a whole sheet read into memory may keep: a list of tens of
    // thousands of firms. A longer sheet is read a row at a time
    // (SayfaSatirlari.h).
    static constexpr qint64 kTutulanSiniri = 48LL << 20;
    qint64 tutulanBayt = 0;
};

// Keeps every row it is handed in a sheet, within the sheet's allowance.
class SayfaToplayici : public SatirAlicisi {
public:
    explicit SayfaToplayici(XlsxSayfasi& s) : s_(s) {}
    void sayfaAdi(const QString& ad) override { s_.ad = ad; }
    void sutunGenisligi(int sutun, double genislik) override { s_.sutunGenislikleri[sutun - 1] = genislik; }
    Alim satir(const SayfaSatiri& satir) override;

private:
    XlsxSayfasi& s_;
};

// The whole sheet a row reader (`oku`, given the receiver) reads; nullopt
// when it is refused, `hata` (when given) saying why.
template <typename Okuyucu>
std::optional<XlsxSayfasi> SayfaTopla(Okuyucu&& oku, SayfaOkumaHatasi* hata)
{
    XlsxSayfasi s;
    SayfaToplayici toplayici(s);
    if (const std::optional<SayfaOkumaHatasi> h = oku(toplayici)) {
        if (hata)
            *hata = *h;
        return std::nullopt;
    }
    return s;
}

} // namespace kf
