#include "core/mainwindow/ListeSorgusu.h"

#include "platform/Dialect.h"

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

namespace {

// The invoice kind radio's conditions: all, paper, e-Fatura, e-Arşiv.
const char* const kFaturaTuruSarti[] = {"", "EFATURATYPE = 0", "EFATURATYPE = 1", "EFATURATYPE = 2"};

ListQuery::Term terim(const SiraTerimi& s, bool azalan)
{
    ListQuery::Term t{.column = QString::fromLatin1(s.sutun), .day = s.gun, .descending = azalan, .text = s.metin};
    if (s.bagTablo) {
        t.joinTable = QString::fromLatin1(s.bagTablo);
        t.joinKey = QString::fromLatin1(s.bagAnahtar);
        t.joinColumn = QString::fromLatin1(s.bagSutun);
    }
    return t;
}

} // namespace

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

SorguParcalari SorguParcalariOlustur(const ListeTanimi& t, const ListeFiltresi& f, const QDate& bugun)
{
    SorguParcalari p;
    ListQuery& q = p.Sorgu;
    q.table = QString::fromLatin1(t.tablo);
    q.columns = ListeSutunlari(t);
    q.key = QString::fromLatin1(t.anahtar);
    // A period and a kind hold most rows of the file, unlike a search.
    q.conditionHoldsMost = true;
    q.period.column = QString::fromLatin1(t.tarihAlani);
    if (f.donem == DonemTumYil) {
        q.period.first = QDate(f.yil, 1, 1);
        q.period.last = QDate(f.yil, 12, 31);
    } else {
        q.period.first = bugun.addDays(-GunSayisi(f.donem));
        q.period.last = bugun;
    }
    if (t.liste == Liste::Fatura && f.faturaTuru > 0 && f.faturaTuru < 4)
        q.conditions << QString::fromLatin1(kFaturaTuruSarti[f.faturaTuru]);
    const int sira = (f.siralama >= 0 && f.siralama < int(t.siralamalar.size())) ? f.siralama : 0;
    q.order = SiralamaTerimleri(t.siralamalar[std::size_t(sira)].terimler, f.kucuktenBuyuge, t.liste != Liste::Fatura);
    return p;
}

QString SorguMetni(const SorguParcalari& p, const Dialect& dialect) { return p.Sorgu.sql(dialect); }

} // namespace kf
