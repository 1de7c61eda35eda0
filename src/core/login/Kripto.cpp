#include "core/login/Kripto.h"

#include <QRandomGenerator>

namespace kf {

namespace {

constexpr int kOnEkUzunlugu = 9;
constexpr quint32 kSayacSiniri = 20857;

int Mod95(qint64 x)
{
    const qint64 r = x % 95;
    return int(r < 0 ? r + 95 : r);
}

struct KriptoDurumu {
    quint32 S;
    quint32 n;

    // One step for a printable code c; returns the output code.
    ushort adim(ushort c)
    {
        S = (S & 0x1FFFFFFFu) ^ ((S >> 29) & 0x31u);
        const quint32 f = S / 95;
        const ushort cikis = ushort(32 + Mod95(qint64(f) - (c - 32)));
        n = n + 1;
        if (n == kSayacSiniri)
            n = 0;
        S = 2 * S + ((quint32(cikis) ^ c) & 0xFFu) + n;
        return cikis;
    }
};

bool yazdirilabilir(ushort c) { return c >= 32 && c <= 126; }

} // namespace

QString MetinDonustur(const QString& metin, const QString& anahtar, KriptoBaslangic baslangic)
{
    KriptoDurumu d{baslangic.durum, baslangic.sayac};
    for (QChar k : anahtar)
        if (yazdirilabilir(k.unicode()))
            d.adim(k.unicode());

    QString sonuc = metin;
    for (qsizetype i = 0; i < sonuc.size(); ++i) {
        const ushort c = sonuc.at(i).unicode();
        if (yazdirilabilir(c))
            sonuc[i] = QChar(d.adim(c));
    }
    return sonuc;
}

QString RastgeleOnEk()
{
    const quint32 sayi = QRandomGenerator::global()->bounded(999999999u);
    return QString::number(sayi).leftJustified(kOnEkUzunlugu, QLatin1Char('0'));
}

QString MetinSifrele(const QString& metin, const QString& anahtar, bool sifrele, KriptoBaslangic baslangic)
{
    if (sifrele)
        return MetinDonustur(RastgeleOnEk() + metin, anahtar, baslangic);
    if (metin.size() <= kOnEkUzunlugu)
        return QString();
    return MetinDonustur(metin, anahtar, baslangic).mid(kOnEkUzunlugu);
}

} // namespace kf
