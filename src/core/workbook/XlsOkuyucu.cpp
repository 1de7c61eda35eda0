#include "core/workbook/XlsOkuyucu.h"

#include "core/workbook/BilesikBelge.h"
#include "core/workbook/KitapHucresi.h"
#include "core/workbook/KucukSonlu.h"
#include "core/workbook/PaylasilanMetinler.h"

#include <QByteArray>
#include <QLocale>
#include <QtEndian>

#include <iconv.h>

#include <cmath>
#include <cstring>

namespace kf {

namespace {

// The records of a book (Excel 5 to 2003), by their type numbers.
enum Kayit : quint16 {
    kBof = 0x0809,
    kEof = 0x000A,
    kSifre = 0x002F,     // FILEPASS: the book is encrypted
    kKodSayfasi = 0x0042,
    kSayfa = 0x0085,     // BOUNDSHEET: a sheet's name and where its records begin
    kMetinler = 0x00FC,  // SST: the shared strings
    kDevam = 0x003C,     // CONTINUE: more of the record before
    kMetinHucresi = 0x00FD, // LABELSST
    kEtiket = 0x0204,    // LABEL: a text in the cell itself
    kZenginEtiket = 0x00D6, // RSTRING
    kSayi = 0x0203,
    kRk = 0x027E,        // a number packed in 32 bits
    kCokluRk = 0x00BD,   // MULRK: several of them in one row
    kMantiksal = 0x0205, // BOOLERR: a truth value or an error
    kFormul = 0x0006,
    kFormulMetni = 0x0207, // STRING: the text a formula came to
};

constexpr qsizetype kEnBuyukKayit = 8224; // the body of one record

// The fewest bytes each record the reader takes holds (BIFF5 and BIFF8
// alike): a shorter one is damaged, refused before any of its fields is read.
struct EnKisaKayit {
    quint16 tur;
    qsizetype bayt;
};
constexpr EnKisaKayit kEnKisaKayitlar[] = {
    {kBof, 4},       {kKodSayfasi, 2},     {kSayfa, 8}, {kMetinler, 8}, {kMetinHucresi, 10},
    {kEtiket, 8},    {kZenginEtiket, 8},   {kSayi, 14}, {kRk, 10},      {kCokluRk, 6},
    {kMantiksal, 8}, {kFormul, 14},        {kFormulMetni, 2},
};

qsizetype enKisa(quint16 tur)
{
    for (const EnKisaKayit& k : kEnKisaKayitlar)
        if (k.tur == tur)
            return k.bayt;
    return 0;
}

using kucukSonlu::u16;
using kucukSonlu::u32;

double f64(const char* p)
{
    const quint64 bitler = qFromLittleEndian<quint64>(p);
    double d;
    std::memcpy(&d, &bitler, sizeof d);
    return d;
}

// A number as packed into 32 bits: an integer or the upper half of a
// double, either of them possibly a hundredth of what it says.
double rkSayisi(quint32 rk)
{
    double d;
    if (rk & 2) {
        d = double(qint32(rk) >> 2);
    } else {
        const quint64 bitler = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&d, &bitler, sizeof d);
    }
    return rk & 1 ? d / 100 : d;
}

// A number as a spreadsheet writes it into .xlsx: whole values without a
// fraction or exponent, others in their shortest exact form. Dates and
// times are such numbers too (the day serial the book stores).
QString sayiMetni(double d)
{
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

QString hataMetni(quint8 kod)
{
    switch (kod) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

// The records of one stream in order, each read whole; a record may be
// put back to be read again. The stream is read a block at a time.
class KayitOkuyucu {
public:
    explicit KayitOkuyucu(BelgeAkisi& akis) : akis_(akis) {}
    // False at the end of the stream or at a record that runs past it.
    bool sonraki()
    {
        if (geri_) {
            geri_ = false;
            return true;
        }
        char bas[4];
        if (!al(bas, 4))
            return false;
        tur_ = u16(bas);
        const quint16 uzunluk = u16(bas + 2);
        if (uzunluk > kEnBuyukKayit || uzunluk < enKisa(tur_))
            return bozuk();
        veri_.resize(uzunluk);
        return al(veri_.data(), uzunluk) || bozuk();
    }
    void geriKoy() { geri_ = true; }
    bool konumla(qint64 konum)
    {
        geri_ = false;
        blok_.clear();
        okunan_ = 0;
        return akis_.konumla(konum) || bozuk();
    }
    quint16 tur() const { return tur_; }
    // How far into the stream, and its size (for a progress).
    qint64 konum() const { return akis_.konum(); }
    qint64 boyut() const { return akis_.boyut(); }
    const QByteArray& veri() const { return veri_; }
    bool hasarli() const { return hasarli_; }

private:
    bool al(char* hedef, qsizetype n)
    {
        while (n > 0) {
            if (okunan_ == blok_.size()) {
                const qint64 k = std::min<qint64>(64 * 1024, akis_.boyut() - akis_.konum());
                if (k <= 0)
                    return false;
                blok_.resize(qsizetype(k));
                okunan_ = 0;
                if (!akis_.oku(blok_.data(), k))
                    return bozuk();
            }
            const qsizetype m = std::min(n, blok_.size() - okunan_);
            std::memcpy(hedef, blok_.constData() + okunan_, std::size_t(m));
            hedef += m;
            okunan_ += m;
            n -= m;
        }
        return true;
    }
    bool bozuk()
    {
        hasarli_ = true;
        return false;
    }
    BelgeAkisi& akis_;
    QByteArray blok_;
    qsizetype okunan_ = 0;
    quint16 tur_ = 0;
    QByteArray veri_;
    bool geri_ = false;
    bool hasarli_ = false;
};

// Text in the book's code page (Excel 5 books; later ones keep UTF-16).
class KodSayfasi {
public:
    ~KodSayfasi()
    {
        if (cevirici_ != iconv_t(-1))
            iconv_close(cevirici_);
    }
    void ayarla(int kod)
    {
        if (cevirici_ != iconv_t(-1))
            iconv_close(cevirici_);
        const QByteArray ad = kod == 367 ? QByteArray("ASCII")
            : kod == 10000 || kod == 0x8000 ? QByteArray("MACINTOSH")
                                             : "CP" + QByteArray::number(kod);
        cevirici_ = iconv_open("UTF-16LE", ad.constData());
    }
    QString coz(const char* bayt, qsizetype n) const
    {
        if (cevirici_ == iconv_t(-1))
            return QString::fromLatin1(bayt, n);
        QString metin(n, Qt::Uninitialized); // single-byte pages: a character each
        char* giris = const_cast<char*>(bayt);
        std::size_t kalan = std::size_t(n), yer = std::size_t(n) * 2;
        char* cikis = reinterpret_cast<char*>(metin.data());
        iconv(cevirici_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cevirici_, &giris, &kalan, &cikis, &yer) == std::size_t(-1))
            return QString::fromLatin1(bayt, n);
        metin.truncate(metin.size() - qsizetype(yer / 2));
        return metin;
    }

private:
    iconv_t cevirici_ = iconv_t(-1);
};

// UTF-16 characters, or their low bytes alone where the high ones are all 0.
QString karakterler(const char* p, qsizetype n, bool genis)
{
    if (!genis)
        return QString::fromLatin1(p, n);
    QString metin(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        metin[i] = QChar(u16(p + 2 * i));
    return metin;
}

class KitapOkuyucu {
public:
    KitapOkuyucu(KayitOkuyucu& k, SatirAlicisi& alici) : k_(k), kurucu_(alici) {}

    std::optional<SayfaOkumaHatasi> oku()
    {
        if (!k_.sonraki() || k_.tur() != kBof || k_.veri().size() < 4)
            return SayfaOkumaHatasi::Okunamadi;
        const quint16 surum = u16(k_.veri().constData());
        if (surum != 0x0600 && surum != 0x0500)
            return SayfaOkumaHatasi::Okunamadi;
        biff8_ = surum == 0x0600;
        if (!biff8_)
            kodSayfasi_.ayarla(1252);
        if (const auto h = genelKayitlar())
            return h;
        if (sayfaKonumu_ < 0 || !k_.konumla(sayfaKonumu_))
            return SayfaOkumaHatasi::Okunamadi;
        return sayfaKayitlari();
    }

private:
    // The book's own records up to their end: the first sheet's name and
    // place, the code page, the shared strings. An encrypted book ends here.
    std::optional<SayfaOkumaHatasi> genelKayitlar()
    {
        while (k_.sonraki()) {
            const QByteArray& v = k_.veri();
            switch (k_.tur()) {
            case kEof:
                return std::nullopt;
            case kSifre:
                return SayfaOkumaHatasi::Okunamadi;
            case kKodSayfasi:
                if (v.size() >= 2 && !biff8_)
                    kodSayfasi_.ayarla(u16(v.constData()));
                break;
            case kSayfa:
                if (sayfaKonumu_ < 0 && v.size() >= 8) {
                    sayfaKonumu_ = u32(v.constData());
                    kurucu_.alici().sayfaAdi(biff8_ ? birimMetni(v, 6, 1)
                                                    : kodSayfasi_.coz(v.constData() + 7,
                                                                      std::min<qsizetype>(uchar(v[6]), v.size() - 7)));
                }
                break;
            case kMetinler:
                if (biff8_)
                    if (const auto h = paylasilanMetinler())
                        return h;
                break;
            default:
                break;
            }
        }
        return SayfaOkumaHatasi::Okunamadi;
    }

    // The first sheet's records up to its end (a chart's within it passed
    // over), each row to the receiver as the next one begins.
    std::optional<SayfaOkumaHatasi> sayfaKayitlari()
    {
        if (!k_.sonraki() || k_.tur() != kBof)
            return SayfaOkumaHatasi::Okunamadi;
        int ic = 0;
        int formulSatiri = -1, formulSutunu = -1;
        qint64 kayit = 0;
        while (k_.sonraki()) {
            if (++kayit % 1024 == 0)
                kurucu_.alici().ilerleme(k_.konum(), k_.boyut());
            const QByteArray& v = k_.veri();
            const char* d = v.constData();
            const quint16 tur = k_.tur();
            if (tur == kBof) {
                ++ic;
                continue;
            }
            if (tur == kEof) {
                if (ic-- == 0) {
                    kurucu_.satirBitti();
                    return kurucu_.hata();
                }
                continue;
            }
            if (ic > 0)
                continue;
            if (tur == kFormulMetni) {
                // The text of the formula just before, when it came to one.
                if (formulSatiri > 0 && !metinKoy(formulSatiri, formulSutunu,
                                                  biff8_ ? birimMetni(v, 0, 2) : kodluMetin(v, 0)))
                    return kurucu_.hata();
                formulSatiri = -1;
                continue;
            }
            if (v.size() < 6)
                continue;
            const int satir = u16(d) + 1, sutun = u16(d + 2) + 1;
            bool tamam = true;
            switch (tur) {
            case kMetinHucresi:
                tamam = kurucu_.hucre(satir, sutun, paylasilan_.al(u32(d + 6)));
                break;
            case kEtiket:
            case kZenginEtiket:
                tamam = metinKoy(satir, sutun, biff8_ ? birimMetni(v, 6, 2) : kodluMetin(v, 6));
                break;
            case kSayi:
                tamam = kurucu_.hucre(satir, sutun, sayiMetni(f64(d + 6)), true);
                break;
            case kRk:
                tamam = kurucu_.hucre(satir, sutun, sayiMetni(rkSayisi(u32(d + 6))), true);
                break;
            case kCokluRk:
                for (qsizetype i = 4, c = sutun; tamam && i + 6 <= v.size() - 2; i += 6, ++c)
                    tamam = kurucu_.hucre(satir, int(c), sayiMetni(rkSayisi(u32(d + i + 2))), true);
                break;
            case kMantiksal:
                tamam = d[7] ? metinKoy(satir, sutun, hataMetni(uchar(d[6])))
                             : kurucu_.hucre(satir, sutun, QString::number(uchar(d[6]) ? 1 : 0));
                break;
            case kFormul:
                formulSatiri = -1;
                if (u16(d + 12) != 0xFFFF) {
                    tamam = kurucu_.hucre(satir, sutun, sayiMetni(f64(d + 6)), true);
                } else if (d[6] == 0) { // the text follows in its own record
                    formulSatiri = satir;
                    formulSutunu = sutun;
                } else if (d[6] == 1) {
                    tamam = kurucu_.hucre(satir, sutun, QString::number(uchar(d[8]) ? 1 : 0));
                } else if (d[6] == 2) {
                    tamam = metinKoy(satir, sutun, hataMetni(uchar(d[8])));
                }
                break;
            default:
                break;
            }
            if (!tamam)
                return kurucu_.hata();
        }
        return SayfaOkumaHatasi::Okunamadi;
    }

    bool metinKoy(int satir, int sutun, const QString& ham)
    {
        return kurucu_.hucre(satir, sutun, HucreMetni(ham));
    }

    // A text whose length (of `uzunlukBayti` bytes) stands at `bas`, then
    // its flags, then its characters.
    QString birimMetni(const QByteArray& v, qsizetype bas, int uzunlukBayti) const
    {
        if (bas + uzunlukBayti + 1 > v.size())
            return {};
        const qsizetype n = uzunlukBayti == 1 ? uchar(v[bas]) : u16(v.constData() + bas);
        const bool genis = v[bas + uzunlukBayti] & 1;
        const qsizetype ilk = bas + uzunlukBayti + 1;
        return karakterler(v.constData() + ilk, std::min(n, (v.size() - ilk) / (genis ? 2 : 1)), genis);
    }
    QString kodluMetin(const QByteArray& v, qsizetype bas) const
    {
        if (bas + 2 > v.size())
            return {};
        return kodSayfasi_.coz(v.constData() + bas + 2, std::min<qsizetype>(u16(v.constData() + bas), v.size() - bas - 2));
    }

    // The shared strings, read across the records that continue them: a
    // string's characters may break into the next record, which then begins
    // with the flag that says how wide they are from there on.
    std::optional<SayfaOkumaHatasi> paylasilanMetinler()
    {
        constexpr auto bozuk = SayfaOkumaHatasi::Okunamadi;
        qsizetype i = 8;
        auto devam = [&]() {
            if (!k_.sonraki())
                return false;
            if (k_.tur() != kDevam) {
                k_.geriKoy();
                return false;
            }
            i = 0;
            return true;
        };
        // `n` bytes that may run on into the next record.
        auto atla = [&](qint64 n, char* hedef) {
            while (n > 0) {
                if (i == k_.veri().size() && !devam())
                    return false;
                const qsizetype k = qsizetype(std::min<qint64>(n, k_.veri().size() - i));
                if (hedef) {
                    std::memcpy(hedef, k_.veri().constData() + i, std::size_t(k));
                    hedef += k;
                }
                i += k;
                n -= k;
            }
            return true;
        };
        while (true) {
            if (i == k_.veri().size() && !devam())
                return k_.hasarli() ? std::optional(bozuk) : std::nullopt;
            char bas[3];
            if (!atla(3, bas))
                return bozuk;
            const quint8 bayrak = quint8(bas[2]);
            qsizetype kalan = u16(bas);
            bool genis = bayrak & 1;
            char ek[4] = {};
            quint16 bicimler = 0;
            quint32 uzakDoguBilgisi = 0;
            if (bayrak & 8) {
                if (!atla(2, ek))
                    return bozuk;
                bicimler = u16(ek);
            }
            if (bayrak & 4) {
                if (!atla(4, ek))
                    return bozuk;
                uzakDoguBilgisi = u32(ek);
            }
            QString metin;
            while (kalan > 0) {
                if (i == k_.veri().size()) {
                    if (!devam() || i == k_.veri().size())
                        return bozuk;
                    genis = k_.veri()[i++] & 1;
                }
                const qsizetype n = std::min(kalan, (k_.veri().size() - i) / (genis ? 2 : 1));
                if (n == 0)
                    return bozuk;
                metin += karakterler(k_.veri().constData() + i, n, genis);
                i += n * (genis ? 2 : 1);
                kalan -= n;
            }
            if (!atla(qint64(bicimler) * 4 + uzakDoguBilgisi, nullptr))
                return bozuk;
            if (!paylasilan_.ekle(HucreMetni(metin)))
                return SayfaOkumaHatasi::AsiriIcerik;
        }
    }

    KayitOkuyucu& k_;
    SatirKurucu kurucu_;
    bool biff8_ = true;
    KodSayfasi kodSayfasi_;
    qint64 sayfaKonumu_ = -1;
    PaylasilanMetinler paylasilan_;
};

} // namespace

std::optional<SayfaOkumaHatasi> XlsSatirlari(const QString& dosya, SatirAlicisi& alici)
{
    BilesikBelge belge;
    if (!belge.ac(dosya))
        return SayfaOkumaHatasi::Okunamadi;
    // Excel 97 and later name the stream "Workbook", Excel 5 "Book".
    std::optional<BelgeAkisi> akis = belge.akis(u"Workbook");
    if (!akis)
        akis = belge.akis(u"Book");
    if (!akis)
        return SayfaOkumaHatasi::Okunamadi;
    KayitOkuyucu kayitlar(*akis);
    KitapOkuyucu okuyucu(kayitlar, alici);
    return okuyucu.oku();
}

std::optional<XlsxSayfasi> XlsOku(const QString& dosya, SayfaOkumaHatasi* hata)
{
    return SayfaTopla([&](SatirAlicisi& a) { return XlsSatirlari(dosya, a); }, hata);
}

} // namespace kf
