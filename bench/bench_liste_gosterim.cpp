// How long a document list takes to show: a list of 10 000 rows is opened
// and every cell's display text is read, as a grid does when it paints all
// rows; the statements run against the database are counted.
//
//   bench_liste_gosterim [rows]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "bench_bos_ofis.h"
#include "core/DM1.h"
#include "platform/Connection.h"
#include "platform/Select.h"

using namespace kf;

namespace {

int g_ifadeSayisi = 0;

int izle(unsigned, void*, void*, void*)
{
    ++g_ifadeSayisi;
    return 0;
}

void sayaciKur(Connection& c)
{
    QVariant h = c.db().driver()->handle();
    sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, izle, nullptr);
}

void veriUret(Connection& c, int satir)
{
    Transaction t(c, true);
    const int firmaSayisi = 1000;
    for (int i = 1; i <= firmaSayisi; ++i)
        c.exec("INSERT INTO ADRES (ADRESID, ADI, VERGINO, ADRESSAHIBICINSI) VALUES (:I, :A, :V, 0)",
               {{"I", i}, {"A", QStringLiteral("FİRMA %1 DIŞ TİCARET A.Ş.").arg(i)}, {"V", 1000000 + i}});
    for (int i = 1; i <= satir; ++i) {
        const int firma = i % firmaSayisi + 1;
        c.exec("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, FTADRESID, FTADI, FTDOSYAYIL, "
               "FTDOSYANO, FTTOPLAMTUTAR, FTLIRATURU, FTKAPALI, FTIPTAL, FTFATURATIPKODU, EFATURATYPE, "
               "EFATURASERVICE, EFATURASTATUS, EFATURAFILETYPE) VALUES ('A', :N, '2024-03-01 10:00:00', :F, :AD, "
               "2024, :N, :T, :L, :K, 0, 1, :ET, 2, :S, :FT)",
               {{"N", i}, {"F", firma}, {"AD", QStringLiteral("FİRMA %1 DIŞ TİCARET A.Ş.").arg(firma)},
                {"T", QStringLiteral("%1.%2").arg(i * 13).arg(i % 100, 2, 10, QChar('0'))}, {"L", i % 4},
                {"K", i % 2}, {"ET", i % 3}, {"S", i % 12 - 1}, {"FT", i % 2}});
        c.exec("INSERT INTO FTTAHSILMAKBUZU (FTTAHSILMAKBUZUSIRANO, FTTFATURAID, FTTAHSILTURU, FTTMLIRATURU, "
               "FTTMTOPLAMTUTAR, FTTMFIRMA, FTTMADI) VALUES (:N, :N, :TT, 1, '100.00', :F, 'X')",
               {{"N", i}, {"TT", i % 4}, {"F", firma}});
        c.exec("INSERT INTO DOSYALAR (DOSYAYIL, DOSYANO, GONDERICIADRESID, ALICIADRESID) VALUES (2024, :N, :G, :A)",
               {{"N", i}, {"G", firma}, {"A", (i * 7) % firmaSayisi + 1}});
    }
    t.commit();
}

void olc(const char* ad, Dataset& ds)
{
    const int ifadeOnce = g_ifadeSayisi;
    QElapsedTimer sure;
    sure.start();
    ds.open();
    const qint64 acma = sure.elapsed();
    if (ds.recordCount() > 0)
        ds.cellText(0, ds.fieldCount() - 1);
    const qint64 ilkSatir = sure.elapsed() - acma;
    qint64 uzunluk = 0;
    for (int r = 0; r < ds.recordCount(); ++r)
        for (int k = 0; k < ds.fieldCount(); ++k)
            uzunluk += ds.cellText(r, k).size();
    const qint64 toplam = sure.elapsed();
    std::printf("%-18s rows %6d  columns %3d  open %5lld ms  first row's texts %5lld ms  open+all texts %5lld ms  "
                "statements %d  (%lld chars)\n",
                ad, ds.recordCount(), ds.fieldCount(), static_cast<long long>(acma), static_cast<long long>(ilkSatir),
                static_cast<long long>(toplam), g_ifadeSayisi - ifadeOnce, static_cast<long long>(uzunluk));
    ds.close();
}

// The same receipt texts read the naive way, one statement per row, to
// show what the per-refresh look-up saves.
void satirBasinaSorgu(Connection& c, int satir)
{
    const int ifadeOnce = g_ifadeSayisi;
    QElapsedTimer sure;
    sure.start();
    qint64 uzunluk = 0;
    for (int i = 1; i <= satir; ++i) {
        QSqlQuery q = c.query(Select{.columns = QStringLiteral("FTFATURAID,FTFATURASERI,FTFATURANO"),
                                     .from = {QStringLiteral("FTFATURA")},
                                     .where = {QStringLiteral("FTFATURAID = ") + QString::number(i)}});
        if (q.next())
            uzunluk += q.value(1).toString().size() + q.value(2).toString().size();
    }
    std::printf("%-18s one statement per row for comparison: %6lld ms  statements %d\n", "(receipt invoices)",
                static_cast<long long>(sure.elapsed()), g_ifadeSayisi - ifadeOnce);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const int satir = argc > 1 ? std::atoi(argv[1]) : 10000;

    QTemporaryDir klasor;
    auto baglanti = bench::bosOfis(klasor);
    QElapsedTimer uretim;
    uretim.start();
    veriUret(*baglanti, satir);
    std::printf("generated %d invoices, receipts and customs files in %lld ms\n", satir,
                static_cast<long long>(uretim.elapsed()));

    TDM1 dm(std::move(baglanti));
    sayaciKur(*dm.ADOConnection1);
    olc("AQFaturaListe", *dm.AQFaturaListe);
    olc("AQTahsilMakbuzu", *dm.AQTahsilMakbuzu);
    olc("AQKelvoDosya", *dm.AQKelvoDosya);
    satirBasinaSorgu(*dm.ADOConnection1, satir);
    return 0;
}
