#pragma once
// Workbooks built part by part (or record by record) for the tests and
// benchmarks of the readers: honest ones and hostile ones whose structure,
// not size, would cost a careless reader its memory or time. Header-only,
// so that a benchmark uses it without the test library.
//
//     kitapYaz(dosya, {{"xl/workbook.xml", kKitap}, {"xl/worksheets/sheet1.xml", sayfa}});
//     eskiKitapYaz(dosya, {{1, 1, "REF-1"}}, {65536, 256});   // an .xls declaring a far corner
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>
#include <zip.h>

namespace kf::test {

struct Parca {
    const char* ad;
    QByteArray xml;
};

// A part packed as the archive stores it, with the size it states.
struct PaketliParca {
    const char* ad;
    QByteArray paket;
    qint64 beyanEdilen;
};

inline bool kitapYaz(const QString& dosya, const std::vector<Parca>& parcalar,
                     const std::vector<PaketliParca>& paketliler = {})
{
    zipFile zip = zipOpen64(QFile::encodeName(dosya).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool tamam = true;
    for (const Parca& p : parcalar) {
        tamam = tamam && zipOpenNewFileInZip64(zip, p.ad, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                               Z_DEFAULT_COMPRESSION, 1) == ZIP_OK;
        tamam = tamam && zipWriteInFileInZip(zip, p.xml.constData(), unsigned(p.xml.size())) == ZIP_OK;
        zipCloseFileInZip(zip);
    }
    for (const PaketliParca& p : paketliler) {
        tamam = tamam && zipOpenNewFileInZip2_64(zip, p.ad, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                                 Z_DEFAULT_COMPRESSION, 1, 1) == ZIP_OK;
        zipWriteInFileInZip(zip, p.paket.constData(), unsigned(p.paket.size()));
        zipCloseFileInZipRaw64(zip, ZPOS64_T(p.beyanEdilen), 0);
    }
    zipClose(zip, nullptr);
    return tamam;
}

inline const QByteArray kKitap = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                                 R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                                 R"(<sheets><sheet name="Liste" sheetId="1" r:id="rId1"/></sheets></workbook>)";

inline QByteArray iliskiler(const QString& sayfaHedefi)
{
    return (QStringLiteral(R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target=")")
            + sayfaHedefi + QStringLiteral(R"("/></Relationships>)"))
        .toUtf8();
}

// Letters that pack about as well as a real sheet's markup does (four bits
// each), so that what the parts are made of, not how well they pack, is
// what a reader meets.
class HarfUretici {
public:
    char harf() { return char('a' + ((durum_ = durum_ * 1103515245u + 12345u) >> 16) % 16); }

private:
    quint32 durum_ = 1;
};

// `n` such letters.
inline QByteArray harfler(qint64 n)
{
    HarfUretici u;
    QByteArray x(n, Qt::Uninitialized);
    for (char& c : x)
        c = u.harf();
    return x;
}

// A sheet of `n` elements opened and never closed.
inline QByteArray kapanmayanOgeler(qint64 n)
{
    HarfUretici u;
    QByteArray x = "<worksheet><sheetData>";
    x.reserve(x.size() + n * 3);
    for (qint64 i = 0; i < n; ++i) {
        x += '<';
        x += u.harf();
        x += '>';
    }
    return x;
}

// A string table of `n` short strings, and a sheet that uses the first.
inline QByteArray cokPaylasilanMetin(qint64 n)
{
    HarfUretici u;
    QByteArray x = "<sst>";
    x.reserve(x.size() + n * 18);
    for (qint64 i = 0; i < n; ++i) {
        x += "<si><t>";
        x += u.harf();
        x += u.harf();
        x += "</t></si>";
    }
    return x + "</sst>";
}

// A sheet of `n` number cells, thirteen to a row.
inline QByteArray cokSayiHucresi(qint64 n)
{
    HarfUretici u;
    QByteArray x = "<worksheet><sheetData>";
    x.reserve(x.size() + n * 20);
    for (qint64 i = 0; i < n; i += 13) {
        x += "<row>";
        for (qint64 c = i; c < std::min(n, i + 13); ++c) {
            x += "<c><v>";
            x += char('1' + (u.harf() - 'a') % 9);
            x += char('0' + (u.harf() - 'a') % 10);
            x += "</v></c>";
        }
        x += "</row>";
    }
    return x + "</sheetData></worksheet>";
}

// ---- old-format .xls -------------------------------------------------------

struct EskiHucre {
    quint16 satir; // from 1
    quint16 sutun; // from 1
    QString metin; // a text; a number when `sayi`
    bool sayi = false;
};

namespace detail {

inline void kayitEkle(QByteArray& a, quint16 tur, const QByteArray& veri)
{
    char bas[4];
    qToLittleEndian<quint16>(tur, bas);
    qToLittleEndian<quint16>(quint16(veri.size()), bas + 2);
    a.append(bas, 4);
    a += veri;
}

template <typename T>
void ekle(QByteArray& a, T deger)
{
    char b[sizeof(T)];
    qToLittleEndian<T>(deger, b);
    a.append(b, sizeof(T));
}

// A text as the format stores it: length, a flag, UTF-16 characters.
inline void metinEkle(QByteArray& a, const QString& m)
{
    ekle<quint16>(a, quint16(m.size()));
    a += char(1);
    for (const QChar c : m)
        ekle<quint16>(a, c.unicode());
}

} // namespace detail

// The records of an Excel 97 book (BIFF8) with one sheet holding
// `hucreler`; its dimensions record declares `beyan` (rows, columns), which
// a reader that trusts it sets aside. Texts go as cell-held labels.
inline QByteArray eskiKitapKayitlari(const std::vector<EskiHucre>& hucreler, std::array<quint32, 2> beyan)
{
    using namespace detail;
    QByteArray bof;
    ekle<quint16>(bof, 0x0600);
    ekle<quint16>(bof, 0x0005);
    ekle<quint16>(bof, 0x0DBB);
    ekle<quint16>(bof, 0x07CC);
    ekle<quint32>(bof, 0);
    ekle<quint32>(bof, 0x06);
    QByteArray sayfaBof = bof;
    qToLittleEndian<quint16>(0x0010, sayfaBof.data() + 2);

    QByteArray genel;
    kayitEkle(genel, 0x0809, bof);
    QByteArray kod;
    ekle<quint16>(kod, 1200);
    kayitEkle(genel, 0x0042, kod);
    const qsizetype sayfaYeri = genel.size() + 4; // of the offset inside BOUNDSHEET
    QByteArray sayfa;
    ekle<quint32>(sayfa, 0);
    sayfa += char(0);
    sayfa += char(0);
    sayfa += char(5);
    sayfa += char(0);
    sayfa += "Liste";
    kayitEkle(genel, 0x0085, sayfa);
    kayitEkle(genel, 0x000A, {});
    qToLittleEndian<quint32>(quint32(genel.size()), genel.data() + sayfaYeri);

    kayitEkle(genel, 0x0809, sayfaBof);
    QByteArray boyut;
    ekle<quint32>(boyut, 0);
    ekle<quint32>(boyut, beyan[0]);
    ekle<quint16>(boyut, 0);
    ekle<quint16>(boyut, quint16(beyan[1]));
    ekle<quint16>(boyut, 0);
    kayitEkle(genel, 0x0200, boyut);
    for (const EskiHucre& h : hucreler) {
        QByteArray v;
        ekle<quint16>(v, quint16(h.satir - 1));
        ekle<quint16>(v, quint16(h.sutun - 1));
        ekle<quint16>(v, 0x0F);
        if (h.sayi) {
            const double d = h.metin.toDouble();
            quint64 bitler;
            std::memcpy(&bitler, &d, sizeof d);
            ekle<quint64>(v, bitler);
            kayitEkle(genel, 0x0203, v);
        } else {
            metinEkle(v, h.metin);
            kayitEkle(genel, 0x0204, v);
        }
    }
    kayitEkle(genel, 0x000A, {});
    return genel;
}

// The same book in a compound file: the records as the stream "Workbook".
inline QByteArray eskiKitap(const std::vector<EskiHucre>& hucreler, std::array<quint32, 2> beyan)
{
    using namespace detail;
    QByteArray genel = eskiKitapKayitlari(hucreler, beyan);
    // Below 4 096 bytes a stream would go into the small sectors' stream.
    if (genel.size() < 4096)
        genel.append(4096 - genel.size(), '\0');

    // The compound file: the allocation table, the directory, then the stream.
    constexpr qsizetype kSektor = 512;
    const quint32 akisSektoru = quint32((genel.size() + kSektor - 1) / kSektor);
    quint32 fatSektoru = 1;
    while (fatSektoru * 128 < fatSektoru + 1 + akisSektoru)
        ++fatSektoru;
    QByteArray fat;
    for (quint32 i = 0; i < fatSektoru; ++i)
        ekle<quint32>(fat, 0xFFFFFFFD);
    ekle<quint32>(fat, 0xFFFFFFFE); // the directory
    for (quint32 i = 0; i < akisSektoru; ++i)
        ekle<quint32>(fat, i + 1 == akisSektoru ? 0xFFFFFFFE : fatSektoru + 2 + i);
    fat.append(fatSektoru * kSektor - fat.size(), '\xFF');

    auto girdi = [](const QString& ad, quint8 tur, quint32 cocuk, quint32 bas, quint32 boy) {
        QByteArray g(128, '\0');
        for (int i = 0; i < ad.size(); ++i)
            qToLittleEndian<quint16>(ad[i].unicode(), g.data() + 2 * i);
        qToLittleEndian<quint16>(quint16((ad.size() + 1) * 2), g.data() + 0x40);
        g[0x42] = char(tur);
        g[0x43] = 1;
        qToLittleEndian<quint32>(0xFFFFFFFF, g.data() + 0x44);
        qToLittleEndian<quint32>(0xFFFFFFFF, g.data() + 0x48);
        qToLittleEndian<quint32>(cocuk, g.data() + 0x4C);
        qToLittleEndian<quint32>(bas, g.data() + 0x74);
        qToLittleEndian<quint32>(boy, g.data() + 0x78);
        return g;
    };
    QByteArray dizin = girdi(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0)
        + girdi(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, fatSektoru + 1, quint32(genel.size()));
    for (int i = 0; i < 2; ++i) {
        QByteArray bos(128, '\0');
        std::fill(bos.begin() + 0x44, bos.begin() + 0x50, '\xFF');
        dizin += bos;
    }

    QByteArray bas(512, '\0');
    std::memcpy(bas.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    qToLittleEndian<quint16>(0x003E, bas.data() + 0x18);
    qToLittleEndian<quint16>(3, bas.data() + 0x1A);
    qToLittleEndian<quint16>(0xFFFE, bas.data() + 0x1C);
    qToLittleEndian<quint16>(9, bas.data() + 0x1E);
    qToLittleEndian<quint16>(6, bas.data() + 0x20);
    qToLittleEndian<quint32>(fatSektoru, bas.data() + 0x2C);
    qToLittleEndian<quint32>(fatSektoru, bas.data() + 0x30);
    qToLittleEndian<quint32>(4096, bas.data() + 0x38);
    qToLittleEndian<quint32>(0xFFFFFFFE, bas.data() + 0x3C);
    qToLittleEndian<quint32>(0xFFFFFFFE, bas.data() + 0x44);
    std::fill(bas.begin() + 0x4C, bas.end(), '\xFF');
    for (quint32 i = 0; i < fatSektoru; ++i)
        qToLittleEndian<quint32>(i, bas.data() + 0x4C + 4 * i);
    genel.append(akisSektoru * kSektor - genel.size(), '\0');
    return bas + fat + dizin + genel;
}

// A book's records under 4 096 bytes as the stream "Workbook" in the small
// (64-byte) sectors of the root's stream, in a compound file of 4 096-byte
// sectors, `boyut` bytes in all (free sectors after the book's own). With
// `donguluMiniTablo` the allocation chain of the small sectors' table leads
// from its one sector back to itself.
inline QByteArray kucukAkisliKitap(const QByteArray& kayitlar, qint64 boyut, bool donguluMiniTablo)
{
    using namespace detail;
    constexpr qint64 kSektor = 4096;
    constexpr quint32 kZincirSonu = 0xFFFFFFFE;
    const quint32 sektorler = quint32(boyut / kSektor - 1);
    const quint32 fatSektoru = (sektorler + 1023) / 1024;
    const quint32 dizin = fatSektoru, miniTablo = fatSektoru + 1, miniAkis = fatSektoru + 2;
    const quint32 miniSektorler = quint32((kayitlar.size() + 63) / 64);

    QByteArray fat;
    for (quint32 i = 0; i < sektorler; ++i)
        ekle<quint32>(fat, i < fatSektoru ? 0xFFFFFFFD
                           : i == miniTablo && donguluMiniTablo ? miniTablo
                           : i <= miniAkis ? kZincirSonu
                                           : 0xFFFFFFFF);
    fat.append(qsizetype(fatSektoru) * kSektor - fat.size(), '\xFF');

    auto girdi = [](const QString& ad, quint8 tur, quint32 bas, quint32 boy) {
        QByteArray g(128, '\0');
        for (int i = 0; i < ad.size(); ++i)
            qToLittleEndian<quint16>(ad[i].unicode(), g.data() + 2 * i);
        qToLittleEndian<quint16>(quint16((ad.size() + 1) * 2), g.data() + 0x40);
        g[0x42] = char(tur);
        g[0x43] = 1;
        std::fill(g.begin() + 0x44, g.begin() + 0x50, '\xFF');
        qToLittleEndian<quint32>(bas, g.data() + 0x74);
        qToLittleEndian<quint32>(boy, g.data() + 0x78);
        return g;
    };
    QByteArray dizinSektoru = girdi(QStringLiteral("Root Entry"), 5, miniAkis, miniSektorler * 64)
        + girdi(QStringLiteral("Workbook"), 2, 0, quint32(kayitlar.size()));
    qToLittleEndian<quint32>(1, dizinSektoru.data() + 0x4C); // the root's child
    while (dizinSektoru.size() < kSektor) {
        QByteArray bos(128, '\0');
        std::fill(bos.begin() + 0x44, bos.begin() + 0x50, '\xFF');
        dizinSektoru += bos;
    }
    QByteArray miniFat;
    for (quint32 i = 0; i < miniSektorler; ++i)
        ekle<quint32>(miniFat, i + 1 == miniSektorler ? kZincirSonu : i + 1);
    miniFat.append(kSektor - miniFat.size(), '\xFF');
    QByteArray akis = kayitlar;
    akis.append(kSektor - akis.size(), '\0');

    QByteArray bas(kSektor, '\0');
    std::memcpy(bas.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    qToLittleEndian<quint16>(0x003E, bas.data() + 0x18);
    qToLittleEndian<quint16>(4, bas.data() + 0x1A);
    qToLittleEndian<quint16>(0xFFFE, bas.data() + 0x1C);
    qToLittleEndian<quint16>(12, bas.data() + 0x1E);
    qToLittleEndian<quint16>(6, bas.data() + 0x20);
    qToLittleEndian<quint32>(1, bas.data() + 0x28);
    qToLittleEndian<quint32>(fatSektoru, bas.data() + 0x2C);
    qToLittleEndian<quint32>(dizin, bas.data() + 0x30);
    qToLittleEndian<quint32>(4096, bas.data() + 0x38);
    qToLittleEndian<quint32>(miniTablo, bas.data() + 0x3C);
    qToLittleEndian<quint32>(1, bas.data() + 0x40);
    qToLittleEndian<quint32>(kZincirSonu, bas.data() + 0x44);
    std::fill(bas.begin() + 0x4C, bas.begin() + 512, '\xFF');
    for (quint32 i = 0; i < fatSektoru; ++i)
        qToLittleEndian<quint32>(i, bas.data() + 0x4C + 4 * i);
    QByteArray dosya = bas + fat + dizinSektoru + miniFat + akis;
    dosya.append(boyut - dosya.size(), '\0');
    return dosya;
}

inline bool dosyaYaz(const QString& dosya, const QByteArray& icerik)
{
    QFile f(dosya);
    return f.open(QIODevice::WriteOnly) && f.write(icerik) == icerik.size();
}

} // namespace kf::test
