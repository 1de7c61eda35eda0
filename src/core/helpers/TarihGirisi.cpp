#include "core/helpers/TarihGirisi.h"

#include <QList>

#include "core/helpers/YerelAyarlar.h"

namespace kf {
namespace {

QString gunAyPadle(const QString& yazilan, QChar ayirac)
{
    QString s = yazilan;
    if (s.size() == 2 && s.at(1) == ayirac)
        s.prepend(u'0');
    if (s.size() == 5 && s.at(4) == ayirac)
        s.insert(3, u'0');
    return s;
}

// 1-based positions of the first two date separators of a format.
QList<int> tarihAyiracKonumlari(const QString& format, QChar ayirac)
{
    QList<int> konumlar;
    for (int i = 0; i < format.size() && konumlar.size() < 2; ++i)
        if (format.at(i) == ayirac || format.at(i) == u'/')
            konumlar << i + 1;
    return konumlar;
}

QString ayiracEkle(const QString& s, const QList<int>& konumlar, QChar ayirac)
{
    if (!s.isEmpty() && konumlar.contains(int(s.size())) && s.back() != ayirac)
        return s.left(s.size() - 1) + ayirac + s.back();
    return s;
}

} // namespace

QString TarihFormatiGenislet(const QString& format)
{
    QString sonuc;
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i).toLower();
        if (!format.at(i).isLetter()) {
            sonuc += format.at(i++);
            continue;
        }
        int j = i;
        while (j < format.size() && format.at(j).toLower() == c)
            ++j;
        if (c == u'd')
            sonuc += QStringLiteral("dd");
        else if (c == u'm')
            sonuc += QStringLiteral("MM");
        else if (c == u'y')
            sonuc += QStringLiteral("yyyy");
        else
            sonuc += format.mid(i, j - i);
        i = j;
    }
    return sonuc;
}

QString TarihGirisiDuzenle(const QString& yazilan)
{
    const QChar ayirac = tarihAyiraci();
    const QString s = gunAyPadle(yazilan, ayirac);
    return ayiracEkle(s, tarihAyiracKonumlari(TarihFormatiGenislet(kisaTarihFormati()), ayirac), ayirac);
}

QString TarihSaatGirisiDuzenle(const QString& yazilan)
{
    const QChar tarihAy = tarihAyiraci();
    const QChar saatAy = saatAyiraci();
    const QString format = TarihFormatiGenislet(kisaTarihFormati()) + u' ' + uzunSaatFormati();
    const QList<int> tarihKonum = tarihAyiracKonumlari(format, tarihAy);
    QList<int> saatKonum;
    const int baslangic = tarihKonum.size() == 2 ? tarihKonum.at(1) : 0;
    for (int i = baslangic; i < format.size() && saatKonum.size() < 2; ++i)
        if (format.at(i) == saatAy)
            saatKonum << i + 1;

    QString s = gunAyPadle(yazilan, tarihAy);
    s = ayiracEkle(s, tarihKonum, tarihAy);
    return ayiracEkle(s, saatKonum, saatAy);
}

} // namespace kf
