#include "core/mainwindow/ListeSorgusu.h"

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

// The invoice kind radio's conditions: all, paper, e-Fatura, e-Arşiv.
const char* const kFaturaTuruSarti[] = {"", "EFATURATYPE = 0", "EFATURATYPE = 1", "EFATURATYPE = 2"};

ListQuery::Term terim(const SiraTerimi& s, bool azalan)
{
    ListQuery::Term t{.column = QString::fromLatin1(s.sutun), .day = s.gun, .descending = azalan};
    if (s.bagTablo) {
        t.joinTable = QString::fromLatin1(s.bagTablo);
        t.joinKey = QString::fromLatin1(s.bagAnahtar);
        t.joinColumn = QString::fromLatin1(s.bagSutun);
    }
    return t;
}

} // namespace

QString SiralamaMetni(const ListeTanimi& t, const std::vector<SiraTerimi>& terimler, const QString& yon)
{
    const QString tablo = QString::fromLatin1(t.tablo);
    QStringList parcalar;
    bool yonuYazili = false;
    for (const SiraTerimi& s : terimler) {
        QString p = terim(s, false).expression(tablo);
        yonuYazili = true;
        if (s.yon == YonYazimi::Artan)
            p += QStringLiteral(" ASC");
        else if (s.yon == YonYazimi::Secilen && !yon.isEmpty())
            p += u' ' + yon;
        else
            yonuYazili = false;
        parcalar << p;
    }
    return QStringLiteral(" ORDER BY ") + parcalar.join(u',') + (yonuYazili ? QString() : QStringLiteral(" "));
}

QList<ListQuery::Term> SiralamaTerimleri(const std::vector<SiraTerimi>& terimler, bool kucuktenBuyuge, bool yonSatiri)
{
    QList<ListQuery::Term> out;
    for (std::size_t i = 0; i < terimler.size(); ++i) {
        const SiraTerimi& s = terimler[i];
        // The direction line after the order belongs to its last term.
        const bool secilen = s.yon == YonYazimi::Secilen || (s.yon == YonYazimi::Yok && yonSatiri && i + 1 == terimler.size());
        out << terim(s, secilen && !kucuktenBuyuge);
    }
    return out;
}

SorguParcalari SorguParcalariOlustur(const ListeTanimi& t, const ListeFiltresi& f, const QDate& bugun,
                                     const Dialect& dialect)
{
    SorguParcalari p;
    ListQuery& q = p.Sorgu;
    q.table = QString::fromLatin1(t.tablo);
    q.columns = ListeSutunlari(t);
    q.key = QString::fromLatin1(t.anahtar);
    // A period and a kind hold most rows of the file, unlike a search.
    q.conditionHoldsMost = true;
    p.SelectStr = ListeSelectMetni(t);

    q.period.column = QString::fromLatin1(t.tarihAlani);
    if (f.donem == DonemTumYil) {
        q.period.first = QDate(f.yil, 1, 1);
        q.period.last = QDate(f.yil, 12, 31);
    } else {
        q.period.first = bugun.addDays(-GunSayisi(f.donem));
        q.period.last = bugun;
    }
    p.WhereStr = QStringLiteral(" WHERE ") + periodCondition(dialect, q.period.column, q.period.first, q.period.last) +
                 QStringLiteral(" ");
    if (t.liste == Liste::Fatura && f.faturaTuru > 0 && f.faturaTuru < 4) {
        q.conditions << QString::fromLatin1(kFaturaTuruSarti[f.faturaTuru]);
        p.WhereStr += QStringLiteral(" AND ") + q.conditions.last() + QStringLiteral(" ");
    }

    p.YonStr = YonMetni(f.kucuktenBuyuge);
    p.YonSatiri = t.liste != Liste::Fatura;
    const int sira = (f.siralama >= 0 && f.siralama < int(t.siralamalar.size())) ? f.siralama : 0;
    const std::vector<SiraTerimi>& terimler = t.siralamalar[std::size_t(sira)].terimler;
    p.OrderByStr = SiralamaMetni(t, terimler, p.YonStr);
    q.order = SiralamaTerimleri(terimler, f.kucuktenBuyuge, p.YonSatiri);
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
