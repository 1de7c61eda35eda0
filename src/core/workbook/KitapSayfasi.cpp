#include "core/workbook/KitapSayfasi.h"

#include <algorithm>
#include <vector>

namespace kf {

namespace {

// A heap block's header (the list's or string's own and the allocator's).
constexpr qint64 kBlokBasligi = 32;
// A cell's mark of bold or number, in its set.
constexpr qint64 kIsaretBedeli = 32;

// What a string kept by itself costs, its heap block with it.
qint64 metinBedeli(const QString& s)
{
    return s.isEmpty() ? 0 : kBlokBasligi + 2 * (qint64(s.capacity()) + 1);
}

} // namespace

bool HucreKumesi::contains(const QString& ad) const
{
    qsizetype son = 0;
    const int sutun = sutunNumarasi(ad, &son);
    bool sayi = false;
    const int satir = QStringView(ad).mid(son).toInt(&sayi);
    return sutun > 0 && sayi && contains(satir, sutun);
}

QSet<QString> HucreKumesi::adlar() const
{
    QSet<QString> adlar;
    for (const quint64 a : hucreler_) {
        QString harfler;
        for (quint32 s = quint32(a); s > 0; s = (s - 1) / 26)
            harfler.prepend(QChar(u'A' + (s - 1) % 26));
        adlar.insert(harfler + QString::number(quint32(a >> 32)));
    }
    return adlar;
}

QString XlsxSayfasi::hucre(int satir, int sutun) const
{
    if (satir < 1 || satir > satirlar.size())
        return {};
    return satirlar[satir - 1].value(sutun - 1);
}

bool XlsxSayfasi::hucreKoy(int satir, int sutun, const QString& deger, bool sayi, bool kalin)
{
    // What the cell brings is counted before any of it is made: the rows
    // and the places before it (a cell far to the right or down costs every
    // empty one before it), its text and its marks.
    qint64 bedel = metinBedeli(deger) + (int(sayi) + int(kalin)) * kIsaretBedeli;
    qsizetype satirKapasitesi = satirlar.capacity();
    if (satir > satirKapasitesi) {
        const qsizetype yeni = std::max<qsizetype>(satir, satirKapasitesi + satirKapasitesi / 2);
        bedel += kBlokBasligi + qint64(yeni - satirKapasitesi) * qint64(sizeof(QStringList));
        satirKapasitesi = yeni;
    }
    const qsizetype hucreKapasitesi = satir <= satirlar.size() ? std::as_const(satirlar)[satir - 1].capacity() : 0;
    qsizetype yeniHucreKapasitesi = hucreKapasitesi;
    if (sutun > hucreKapasitesi) {
        yeniHucreKapasitesi = std::max<qsizetype>(sutun, hucreKapasitesi + hucreKapasitesi / 2);
        bedel += kBlokBasligi + qint64(yeniHucreKapasitesi - hucreKapasitesi) * qint64(sizeof(QString));
    }
    if (tutulanBayt + bedel > kTutulanSiniri)
        return false;
    tutulanBayt += bedel;
    satirlar.reserve(satirKapasitesi);
    while (satirlar.size() < satir)
        satirlar.emplace_back();
    QStringList& hucreler = satirlar[satir - 1];
    hucreler.reserve(yeniHucreKapasitesi);
    while (hucreler.size() < sutun)
        hucreler.emplace_back();
    hucreler[sutun - 1] = deger;
    if (sayi)
        sayiHucreleri.ekle(satir, sutun);
    if (kalin)
        kalinHucreler.ekle(satir, sutun);
    return true;
}

Alim SayfaToplayici::satir(const SayfaSatiri& satir)
{
    enum : char { Sayi = 1, Kalin = 2 };
    std::vector<char> isaret(std::size_t(satir.hucreler.size()));
    for (const int c : satir.sayiSutunlari)
        isaret[std::size_t(c - 1)] |= Sayi;
    for (const int c : satir.kalinSutunlari)
        isaret[std::size_t(c - 1)] |= Kalin;
    for (qsizetype c = 0; c < satir.hucreler.size(); ++c) {
        const QString& metin = satir.hucreler[c];
        const char i = isaret[std::size_t(c)];
        if (!metin.isEmpty() && !s_.hucreKoy(satir.no, int(c) + 1, metin, i & Sayi, i & Kalin))
            return Alim::Asildi;
    }
    return Alim::Devam;
}

} // namespace kf
