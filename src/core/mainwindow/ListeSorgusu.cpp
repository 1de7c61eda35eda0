#include "core/mainwindow/ListeSorgusu.h"

#include "core/helpers/TarihSql.h"

#include <QStringList>

namespace kf {

int GunSayisi(int donemIndex)
{
    switch (donemIndex) {
    case 0: return 7;
    case 1: return 15;
    case 2: return 30;
    case 3: return 60;
    case 4: return 90;
    default: return 366;
    }
}

QString YonMetni(bool kucuktenBuyuge)
{
    return kucuktenBuyuge ? QStringLiteral(" ASC ") : QStringLiteral(" DESC ");
}

namespace {

const char* const kFaturaTuruSarti[] = {"", " AND EFATURATYPE = 0 ", " AND EFATURATYPE = 1 ",
                                        " AND EFATURATYPE = 2 "};

} // namespace

SorguParcalari SorguParcalariOlustur(const ListeTanimi& t, const ListeFiltresi& f, const QDate& bugun,
                                     const Dialect& dialect)
{
    SorguParcalari p;
    p.SelectStr = ListeSelectMetni(t);

    if (f.donem == DonemTumYil) {
        p.WhereStr = QStringLiteral(" WHERE ") + YilAraligiSql(dialect, QString::fromLatin1(t.tarihAlani), f.yil) +
                     QStringLiteral(" ");
    } else {
        const QDate ilk = bugun.addDays(-GunSayisi(f.donem));
        p.WhereStr = QStringLiteral(" WHERE ") +
                     TarihAraligiSql(dialect, QString::fromLatin1(t.tarihAlani), ilk, bugun) + QStringLiteral(" ");
    }
    if (t.liste == Liste::Fatura && f.faturaTuru > 0 && f.faturaTuru < 4)
        p.WhereStr += QString::fromLatin1(kFaturaTuruSarti[f.faturaTuru]);

    p.YonStr = YonMetni(f.kucuktenBuyuge);
    const int sira = (f.siralama >= 0 && f.siralama < int(t.siralamalar.size())) ? f.siralama : 0;
    p.OrderByStr = QString::fromUtf8(t.siralamalar[std::size_t(sira)].order);
    p.OrderByStr.replace(QStringLiteral("{D}"), p.YonStr);
    p.YonSatiri = t.liste != Liste::Fatura;
    return p;
}

QString SorguMetni(const SorguParcalari& p)
{
    QStringList satirlar{p.SelectStr, p.WhereStr, p.OrderByStr};
    if (p.YonSatiri)
        satirlar << p.YonStr;
    return satirlar.join(QLatin1Char('\n'));
}

} // namespace kf
