#include "core/startup/DerlemeNumarasi.h"

#include <QFile>

namespace kf {

namespace {

const QByteArrayView kIsaret(kDerlemeNoIsareti, sizeof(kDerlemeNoIsareti) - 1);
// 19 digits always fit; a longer run is no mark of ours.
constexpr qsizetype kEnCokHane = 19;
constexpr qsizetype kEnUzunTur = 32;
// The longest mark, from its first byte to the byte that ends its kind.
constexpr qsizetype kEnUzunIsaret = sizeof(kDerlemeNoIsareti) - 1 + kEnCokHane + 1 + kEnUzunTur + 1;

bool turHarfi(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The mark at `konum` (its first byte); false for one without digits.
bool isaretOku(QByteArrayView bytes, qsizetype konum, DerlemeIsareti& isaret)
{
    quint64 sayi = 0;
    qsizetype i = konum + kIsaret.size();
    const qsizetype bas = i;
    while (i < bytes.size() && i - bas <= kEnCokHane && bytes[i] >= '0' && bytes[i] <= '9')
        sayi = sayi * 10 + quint64(bytes[i++] - '0');
    if (i == bas || i - bas > kEnCokHane)
        return false;
    isaret = {sayi, QString()};
    if (i < bytes.size() && bytes[i] == ':') {
        const qsizetype turBasi = ++i;
        while (i < bytes.size() && i - turBasi <= kEnUzunTur && turHarfi(bytes[i]))
            ++i;
        if (i - turBasi <= kEnUzunTur)
            isaret.tur = QString::fromLatin1(bytes.sliced(turBasi, i - turBasi));
    }
    return true;
}

} // namespace

DerlemeIsareti DerlemeIsaretiBul(QByteArrayView bytes)
{
    // The searching code holds the mark's bytes too, followed by no digit:
    // only a mark with digits counts.
    DerlemeIsareti isaret;
    for (qsizetype konum = bytes.indexOf(kIsaret); konum >= 0; konum = bytes.indexOf(kIsaret, konum + 1))
        if (isaretOku(bytes, konum, isaret))
            return isaret;
    return {};
}

void DerlemeIsaretiArayici::ekle(QByteArrayView parca)
{
    if (bulundu_)
        return;
    const QByteArray bolum = kalan_ + parca.toByteArray();
    for (qsizetype konum = bolum.indexOf(kIsaret); konum >= 0; konum = bolum.indexOf(kIsaret, konum + 1)) {
        // A mark near the end may go on in the next part: read it then.
        if (bolum.size() - konum < kEnUzunIsaret) {
            kalan_ = bolum.sliced(konum);
            return;
        }
        if (isaretOku(bolum, konum, isaret_)) {
            bulundu_ = true;
            kalan_.clear();
            return;
        }
    }
    kalan_ = bolum.right(kIsaret.size() - 1);
}

DerlemeIsareti DerlemeIsaretiArayici::sonuc()
{
    if (!bulundu_) {
        isaret_ = DerlemeIsaretiBul(kalan_);
        bulundu_ = true;
        kalan_.clear();
    }
    return isaret_;
}

quint64 DosyaninDerlemeNumarasi(const QString& dosya, const QString& tur)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0)
        return 0;
    // Mapped, not read: the pages are the ones the system holds for the
    // running program anyway, and nothing is copied.
    const uchar* harita = f.map(0, f.size());
    if (!harita)
        return 0;
    const DerlemeIsareti isaret = DerlemeIsaretiBul(QByteArrayView(harita, f.size()));
    f.unmap(const_cast<uchar*>(harita));
    return isaret.tur == tur ? isaret.no : 0;
}

} // namespace kf
