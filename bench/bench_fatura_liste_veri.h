#pragma once
// Data generator of the invoice-list benchmark: invoices of one year with
// every column that the main window's invoice list reads filled, by the
// office generator's description of the invoice (bench_ofis_veri.h).

#include "bench_ofis_veri.h"

#include "core/dm/DatasetTanimlari.h"

namespace kf::bench {

// Adds `adet` invoices dated in `yil` (one transaction), only the columns of
// `listeSutunlari` written.
inline void faturalariUret(Connection& baglanti, const QStringList& listeSutunlari, int yil, int adet)
{
    const QStringList firmalar{QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."), QStringLiteral("ÖZGÜR LOJİSTİK LTD."),
                               QStringLiteral("ŞİMŞEK TEKSTİL SAN."), QStringLiteral("IŞIK OTOMOTİV A.Ş."),
                               QStringLiteral("ÜNAL GIDA İTHALAT")};
    Ofis o;
    o.yil = yil;
    o.fatura = adet;
    std::vector<SutunKurali> kurallar = faturaKodlari();
    kurallar.push_back({"FTDOSYAYIL", sabit(yil)});
    kurallar.push_back({"FTADI", [&firmalar](qint64 i) { return QVariant(firmalar[int(i % firmalar.size())]); }});
    kurallar.push_back({"EFATURAINVOICEID", [yil](qint64 i) {
                            return QVariant(QStringLiteral("EFA%1%2").arg(yil).arg(i + 1, 9, 10, QLatin1Char('0')));
                        }});
    // The write lock at once: a transaction that reads first and writes later
    // is refused outright (not waited for) when the second connection has
    // meanwhile copied the log into the file.
    baglanti.exec(QStringLiteral("BEGIN IMMEDIATE"));
    satirlariUret(baglanti, QStringLiteral("FTFATURA"), adet, kurallar,
                  [&o](qint64 i) { return belgeTarihi(o, i, o.fatura); }, 20240310, listeSutunlari);
    for (const SortKeyColumn& k : sortKeyColumns(QStringLiteral("FTFATURA")))
        fillMissingSortKeys(baglanti, k);
    baglanti.exec(QStringLiteral("COMMIT"));
}

// The same with the columns of the main window's invoice list.
inline void faturalariUret(Connection& baglanti, int yil, int adet)
{
    QStringList listeSutunlari;
    for (const char* s : dm::FaturaListeSutunlari())
        listeSutunlari << QString::fromLatin1(s);
    faturalariUret(baglanti, listeSutunlari, yil, adet);
}

} // namespace kf::bench
