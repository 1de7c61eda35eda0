#include "reports/statement/rules/CariKaynaklar.h"
#include "reports/run/rules/TeslimKosulu.h"

#include <iterator>

namespace kf {

namespace {

using enum CariEtki;

const CariKaynak kKaynaklar[] = {
    {"FTDEKONT", "FTDFIRMA", "FTDTARIH", "FTDLIRATURU", "FTDTOPLAMTUTAR", "FTDKAPALI", "FTDIPTAL", Belge, true, false},
    {"FTFATURA", "FTADRESID", "FTFATURATARIHI", "FTLIRATURU", "FTTOPLAMTUTAR", "FTKAPALI", "FTIPTAL", Belge, true, true},
    {"FTTEDIYEMAKBUZU", "FTTDFIRMA", "FTTEDIYEMAKBUZUTARIHI", "FTTDLIRATURU", "FTTDTOPLAMTUTAR", nullptr, nullptr, Borc,
     true, false},
    {"FTTAHSILMAKBUZU", "FTTMFIRMA", "FTTAHSILMAKBUZUTARIHI", "FTTMLIRATURU", "FTTMTOPLAMTUTAR", nullptr, nullptr,
     Alacak, true, false},
    {"FTVIRMAN", "FTVAKTARANFIRMAID", "FTVTARIH", "FTVLIRATURU", "FTVTUTAR", nullptr, nullptr, Borc, false, false},
    {"FTVIRMAN", "FTVAKTARILANFIRMAID", "FTVTARIH", "FTVLIRATURU", "FTVTUTAR", nullptr, nullptr, Alacak, false, false},
};

} // namespace

std::span<const CariKaynak> CariKaynaklar() { return kKaynaklar; }

int IkinciDoviz(int doviz) { return doviz == 1 ? 0 : doviz; }

bool EskiLiraSayilir(const CariKaynak& k, int doviz) { return doviz == 1 && k.eskiLira; }

QString EFaturaTeslimKosulu() { return u'(' + TeslimEdilmisFaturaKosulu() + u')'; }

QString BayrakSql(const QString& kolon) { return QStringLiteral("COALESCE(%1, 0)").arg(kolon); }

QString EskiLiraCevirSql(const QString& tutarSql)
{
    // Whole cents k; new cents are k / 10^6 with the remainder deciding the
    // rounding. Integer division and % truncate towards zero on both back
    // ends, so a negative amount mirrors a positive one.
    const QString k = QStringLiteral("CAST(ROUND(%1 * 100, 0) AS BIGINT)").arg(tutarSql);
    const QString q = QStringLiteral("(%1 / 1000000)").arg(k);
    const QString r = QStringLiteral("(%1 % 1000000)").arg(k);
    return QStringLiteral("((%1 + CASE WHEN %2 > 500000 OR (%2 = 500000 AND %1 % 2 <> 0) THEN 1 "
                          "WHEN %2 < -500000 OR (%2 = -500000 AND %1 % 2 <> 0) THEN -1 ELSE 0 END) / 100.0)")
        .arg(q, r);
}

QString CariTutarSql(const CariKaynak& k, int doviz, const QString& onEk)
{
    const QString tutar = onEk + QLatin1String(k.tutar);
    if (doviz != 1)
        return tutar;
    return QStringLiteral("CASE WHEN %1%2 = 0 THEN %3 ELSE %4 END")
        .arg(onEk, QLatin1String(k.doviz), EskiLiraCevirSql(tutar), tutar);
}

} // namespace kf
