#pragma once
// A sheet read a row at a time: the readers of .xlsx and .xls hand each row
// to a receiver as soon as it is whole and keep nothing of it, so a sheet of
// any row count the formats allow (1 048 576 rows in .xlsx, 65 536 in .xls)
// is read in the same memory. What stays bounded is what no honest book has:
// one text or cell beyond its limit, markup nested too deep, a row of more
// text than kEnUzunSatir, a declared size or chain that does not fit the file.
//
//     struct Sayici : SatirAlicisi {
//         int sutunSiniri() const override { return 13; }   // cells further right are passed over
//         Alim satir(const SayfaSatiri& s) override { ... s.no, s.hucreler ...; return Alim::Devam; }
//     } a;
//     if (const auto hata = CalismaSayfasiSatirlari(dosya, a)) ...   // CalismaSayfasiOkuyucu.h
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kf {

// A sheet's own limits: this many rows and columns.
inline constexpr int kEnFazlaSatir = 1048576;
inline constexpr int kEnFazlaSutun = 16384;
// The characters one row's cells may hold together: 128 cells of a cell's
// 32 767, far past any list an office keeps in a row.
inline constexpr qint64 kEnUzunSatir = 4LL << 20;

// Why a book was not read; CalismaSayfasiHatasi words each for the user.
enum class SayfaOkumaHatasi {
    Okunamadi,   // no workbook, or a damaged one
    SinirAsildi, // a part inflates beyond its bound
    DerinIcIce,  // its elements nest deeper than a workbook's
    AsiriIsaret, // a tag or text, or an element's attributes or namespaces, beyond a workbook's
    AsiriIcerik, // a row, or what its receiver keeps of the sheet, beyond what a reader allows
    YabanciKodlama, // a part declares an encoding besides UTF-8
};

// "AB12" → column 28 (from 1), and where the row's digits begin in *son; 0
// for a name without letters, -1 for a column past a sheet's last.
int sutunNumarasi(QStringView ad, qsizetype* son = nullptr);

// A row with at least one cell, as the readers hand it on.
struct SayfaSatiri {
    int no = 0;                // from 1, rising from one row to the next
    QStringList hucreler;      // from column A, "" where none, up to the last cell kept
    QList<int> sayiSutunlari;  // columns (from 1) of the cells that hold numbers
    QList<int> kalinSutunlari; // of the cells with a value whose font is bold (.xlsx)
};

// What the receiver answers to each row.
enum class Alim {
    Devam, // read on
    Yeter, // the receiver has what it wants: reading ends, the sheet counts as read
    Asildi, // it keeps more than it allows: the book is refused (AsiriIcerik)
};

class SatirAlicisi {
public:
    virtual ~SatirAlicisi() = default;
    // The last column (from 1) the receiver looks at.
    virtual int sutunSiniri() const { return kEnFazlaSutun; }
    virtual void sayfaAdi(const QString&) {}
    // A width the sheet gives a column (.xlsx): column from 1.
    virtual void sutunGenisligi(int, double) {}
    // The next row. A receiver may throw to end the reading with its error.
    virtual Alim satir(const SayfaSatiri& satir) = 0;
    // How far the reading is (bytes of the sheet read, and in all), after each row.
    virtual void ilerleme(qint64, qint64) {}
};

// Builds each row from its cells as a reader meets them; the readers' shared
// part. A cell of a row before the one under way is a damaged book (rows
// come in rising order in both formats).
class SatirKurucu {
public:
    explicit SatirKurucu(SatirAlicisi& alici) : alici_(alici), sutunSiniri_(alici.sutunSiniri()) {}

    // A cell's text (an empty one is no cell); false when the book is to be
    // refused or the receiver has had enough (sonuc() says which).
    bool hucre(int satir, int sutun, const QString& metin, bool sayi = false, bool kalin = false);
    // The row under way goes to the receiver (at the sheet's end, or at the
    // end of a row the format marks).
    bool satirBitti();
    // Nothing when reading may go on or the receiver had enough; else why not.
    std::optional<SayfaOkumaHatasi> hata() const { return hata_; }
    bool yeter() const { return yeter_; }
    bool durdu() const { return yeter_ || hata_.has_value(); }
    SatirAlicisi& alici() { return alici_; }

private:
    bool reddet(SayfaOkumaHatasi neden);

    SatirAlicisi& alici_;
    const int sutunSiniri_;
    SayfaSatiri satir_;
    int sonSatir_ = 0;  // the last row handed on
    qint64 karakter_ = 0;
    bool yeter_ = false;
    std::optional<SayfaOkumaHatasi> hata_;
};

} // namespace kf
