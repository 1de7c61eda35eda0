#include "core/workbook/BilesikBelge.h"

#include "core/workbook/KucukSonlu.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace kf {

namespace {

constexpr quint32 kBos = 0xFFFFFFFF;
constexpr quint32 kZincirSonu = 0xFFFFFFFE;
constexpr quint32 kEnBuyukSektor = 0xFFFFFFFA;
constexpr qint64 kMiniSektor = 64;
constexpr int kGirdiBoyu = 128;

using kucukSonlu::u16;
using kucukSonlu::u32;

qint64 birimSayisi(qint64 boyut, qint64 birim)
{
    return (boyut + birim - 1) / birim;
}

} // namespace

bool BelgeAkisi::konumla(qint64 konum)
{
    if (konum < 0 || konum > boyut_)
        return false;
    konum_ = konum;
    return true;
}

bool BelgeAkisi::oku(char* hedef, qint64 n)
{
    if (n < 0 || n > boyut_ - konum_)
        return false;
    while (n > 0) {
        const std::size_t i = std::size_t(konum_ / birimBoyu_);
        const qint64 ic = konum_ % birimBoyu_;
        qint64 k = std::min(n, birimBoyu_ - ic);
        // Sectors that follow each other in the file are read at once.
        for (std::size_t j = i; k < n && j + 1 < birimler_.size() && birimler_[j + 1] == birimler_[j] + birimBoyu_; ++j)
            k = std::min(n, qint64(j + 2 - i) * birimBoyu_ - ic);
        if (!dosya_->seek(birimler_[i] + ic) || dosya_->read(hedef, k) != k)
            return false;
        hedef += k;
        n -= k;
        konum_ += k;
    }
    return true;
}

bool BilesikBelge::sektorOku(quint32 sektor, char* hedef)
{
    return sektor < sektorSayisi_ && dosya_->seek(sektorKonumu(sektor))
        && dosya_->read(hedef, sektorBoyu_) == sektorBoyu_;
}

bool BilesikBelge::zincir(quint32 bas, const std::vector<quint32>& tablo, qint64 enFazla,
                          std::vector<quint32>& sonuc) const
{
    sonuc.clear();
    // The chain is walked to its end (no further than the table has
    // sectors, each marked once), though only its first sectors are kept.
    std::vector<bool> gecilen(tablo.size());
    for (quint32 s = bas; s != kZincirSonu; s = tablo[s]) {
        if (s >= tablo.size() || gecilen[s])
            return false;
        gecilen[s] = true;
        if (qint64(sonuc.size()) < enFazla)
            sonuc.push_back(s);
    }
    return true;
}

bool BilesikBelge::ac(const QString& yol)
{
    dosya_ = std::make_unique<QFile>(yol);
    if (!dosya_->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    char bas[512];
    static const char kImza[8] = {'\xD0', '\xCF', '\x11', '\xE0', '\xA1', '\xB1', '\x1A', '\xE1'};
    if (dosya_->read(bas, sizeof bas) != qint64(sizeof bas) || std::memcmp(bas, kImza, 8) != 0
        || u16(bas + 0x1C) != 0xFFFE || u16(bas + 0x20) != 6)
        return false;
    const int kaydirma = u16(bas + 0x1E);
    if (kaydirma != 9 && kaydirma != 12)
        return false;
    sektorBoyu_ = qint64(1) << kaydirma;
    sektorSayisi_ = quint32(std::clamp<qint64>(dosya_->size() / sektorBoyu_ - 1, 0, kEnBuyukSektor));
    // The format fixes where small streams end; a file that says otherwise is damaged.
    if (u32(bas + 0x38) != miniEsik_)
        return false;
    miniFatBasi_ = u32(bas + 0x3C);
    dizinBasi_ = u32(bas + 0x30);
    eskiSurum_ = kaydirma == 9;

    // The sectors of the allocation table: 109 named in the header, the
    // rest in a chain of their own, each sector ending with the next's number.
    std::vector<quint32> fatSektorleri;
    auto fatSektoru = [&](quint32 s) {
        if (s == kBos)
            return true;
        if (s >= sektorSayisi_ || fatSektorleri.size() >= sektorSayisi_)
            return false;
        fatSektorleri.push_back(s);
        return true;
    };
    for (int i = 0; i < 109; ++i)
        if (!fatSektoru(u32(bas + 0x4C + 4 * i)))
            return false;
    std::vector<char> sektor(static_cast<std::size_t>(sektorBoyu_));
    const int sektorGirdisi = int(sektorBoyu_ / 4);
    quint32 difat = u32(bas + 0x44);
    for (quint32 adim = 0; difat != kZincirSonu && difat != kBos; ++adim) {
        if (adim >= sektorSayisi_ || !sektorOku(difat, sektor.data()))
            return false;
        for (int i = 0; i + 1 < sektorGirdisi; ++i)
            if (!fatSektoru(u32(sektor.data() + 4 * i)))
                return false;
        difat = u32(sektor.data() + 4 * (sektorGirdisi - 1));
    }
    // Entries for sectors the file does not hold are no chain's.
    fat_.clear();
    fat_.reserve(std::min<std::size_t>(fatSektorleri.size() * std::size_t(sektorGirdisi), sektorSayisi_));
    for (const quint32 s : fatSektorleri) {
        if (!sektorOku(s, sektor.data()))
            return false;
        for (int i = 0; i < sektorGirdisi && fat_.size() < sektorSayisi_; ++i)
            fat_.push_back(u32(sektor.data() + 4 * i));
    }
    return true;
}

std::optional<BelgeAkisi> BilesikBelge::akis(QStringView ad)
{
    // The directory is walked for the name, nothing of it kept: its
    // entries could be as many as the file has room for.
    std::vector<quint32> dizin;
    if (!zincir(dizinBasi_, fat_, sektorSayisi_, dizin))
        return std::nullopt;
    std::vector<char> sektor(static_cast<std::size_t>(sektorBoyu_));
    Girdi kok, aranan;
    bool kokVar = false, bulundu = false;
    for (const quint32 s : dizin) {
        if (!sektorOku(s, sektor.data()))
            return std::nullopt;
        for (qint64 k = 0; k < sektorBoyu_ && !bulundu; k += kGirdiBoyu) {
            const char* g = sektor.data() + k;
            const int tur = uchar(g[0x42]);
            if (tur != 2 && tur != 5)
                continue;
            Girdi girdi;
            girdi.tur = tur;
            girdi.bas = u32(g + 0x74);
            // Version 3 files leave the upper half of the size undefined.
            girdi.boyut = qint64(u32(g + 0x78)) | (eskiSurum_ ? 0 : qint64(u32(g + 0x7C) & 0x7FFFFFFF) << 32);
            const int uzunluk = std::min<int>(u16(g + 0x40), 64) / 2 - 1;
            for (int i = 0; i < uzunluk; ++i)
                girdi.ad += QChar(u16(g + 2 * i));
            if (tur == 5 && !kokVar) {
                kok = girdi;
                kokVar = true;
            } else if (tur == 2 && girdi.ad.compare(ad, Qt::CaseInsensitive) == 0) {
                aranan = girdi;
                bulundu = true;
            }
        }
        if (bulundu)
            break;
    }
    if (!bulundu)
        return std::nullopt;

    BelgeAkisi a;
    a.dosya_ = dosya_.get();
    a.boyut_ = aranan.boyut;
    std::vector<quint32> sektorler;
    if (aranan.boyut >= miniEsik_) {
        const qint64 gereken = birimSayisi(aranan.boyut, sektorBoyu_);
        if (gereken > sektorSayisi_ || !zincir(aranan.bas, fat_, gereken, sektorler) || qint64(sektorler.size()) < gereken)
            return std::nullopt;
        a.birimBoyu_ = sektorBoyu_;
        for (const quint32 s : sektorler)
            a.birimler_.push_back(sektorKonumu(s));
        return a;
    }
    // A small stream lies in 64-byte sectors of the root's own stream,
    // chained through the mini allocation table.
    if (!kokVar)
        return std::nullopt;
    std::vector<quint32> kokSektorleri, miniFatSektorleri, miniFat;
    const qint64 kokGereken = birimSayisi(kok.boyut, sektorBoyu_);
    // The mini table needs an entry for each small sector of the root's
    // stream, and no more.
    const qint64 miniFatGereken = birimSayisi(birimSayisi(kokGereken * sektorBoyu_, kMiniSektor) * 4, sektorBoyu_);
    if (kokGereken > sektorSayisi_ || !zincir(kok.bas, fat_, kokGereken, kokSektorleri)
        || qint64(kokSektorleri.size()) < kokGereken || !zincir(miniFatBasi_, fat_, miniFatGereken, miniFatSektorleri))
        return std::nullopt;
    for (const quint32 s : miniFatSektorleri) {
        if (!sektorOku(s, sektor.data()))
            return std::nullopt;
        for (qint64 i = 0; i < sektorBoyu_; i += 4)
            miniFat.push_back(u32(sektor.data() + i));
    }
    const qint64 gereken = birimSayisi(aranan.boyut, kMiniSektor);
    if (!zincir(aranan.bas, miniFat, gereken, sektorler) || qint64(sektorler.size()) < gereken)
        return std::nullopt;
    a.birimBoyu_ = kMiniSektor;
    for (const quint32 m : sektorler) {
        const qint64 yer = qint64(m) * kMiniSektor;
        if (yer + kMiniSektor > kokGereken * sektorBoyu_)
            return std::nullopt;
        a.birimler_.push_back(sektorKonumu(kokSektorleri[std::size_t(yer / sektorBoyu_)]) + yer % sektorBoyu_);
    }
    return a;
}

} // namespace kf
