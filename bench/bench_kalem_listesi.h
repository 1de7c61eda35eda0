#pragma once
// The office's item list: a brokerage office bills from a short list of
// services (tens to a few hundred codes), so the item slots of the
// generated invoices take their code and text from here. Slot n of invoice
// id takes the item (id * 31 + n * 7) mod the list's length: the 14 slots of
// one invoice hold 14 different items and every item turns up in the year.
//
// Offices generated before the slots took their items from the list hold a
// text of their own in every slot (hundreds of thousands of codes in a
// year, a pivot no office has): kalemKodlariniDuzelt() rewrites a copy of
// one with a single UPDATE drawing from the same list.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QVariant>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace kf::bench {

struct OfisKalemi {
    QString kod;
    QString ad; // fits the narrowest slot's text (40)
};

inline const std::vector<OfisKalemi>& ofisKalemleri()
{
    static const std::vector<OfisKalemi> liste = [] {
        static const char* const hizmetler[] = {
            "GÜMRÜK MÜŞAVİRLİK ÜCRETİ", "ARDİYE", "NAKLİYE", "TERMİNAL HİZMETİ", "LİMAN HİZMETİ", "ORDİNO",
            "DAMGA VERGİSİ", "TAREKS İŞLEMİ", "TSE KONTROLÜ", "TARIM KONTROLÜ", "SİGORTA", "TERCÜME",
            "NOTER ONAYI", "KONŞİMENTO", "ANTREPO ÜCRETİ", "TAHMİL TAHLİYE", "FORKLİFT", "MUAYENE",
            "LABORATUVAR", "EVRAK TAKİBİ", "KURYE", "BANKA MASRAFI", "KONTEYNER YIKAMA", "ETİKETLEME"};
        static const char* const rejimler[] = {"İTH", "İHR", "TRN", "ANT", "SBÖ"};
        std::vector<OfisKalemi> l;
        for (int r = 0; r < 5; ++r)
            for (int h = 0; h < 24; ++h)
                l.push_back({QStringLiteral("HZ%1%2").arg(r + 1).arg(h + 1, 2, 10, QLatin1Char('0')),
                             QString::fromUtf8(hizmetler[h]) + u' ' + QString::fromUtf8(rejimler[r])});
        return l;
    }();
    return liste;
}

// The item of slot n (1 to 14) of invoice `id`; the same arithmetic as the
// UPDATE of kalemKodlariniDuzelt().
inline const OfisKalemi& faturaKalemi(qint64 id, int n)
{
    const auto& l = ofisKalemleri();
    return l[std::size_t((id * 31 + n * 7) % qint64(l.size()))];
}

// On an office copy (no other connection open): when the first 1 000
// invoices hold more distinct codes in slot 1 than the list has items, the
// codes and texts of all 14 slots of every invoice are rewritten from the
// list (journal off: a throw-away copy, and the disk has no room for a
// journal of the invoice table). Answers what it did, for the benchmark's output.
inline QString kalemKodlariniDuzelt(const QString& dosya)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dosya.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the office copy");
    auto calistir = [db](const QByteArray& sql) {
        char* hata = nullptr;
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &hata) != SQLITE_OK) {
            const std::string m = hata ? hata : "?";
            sqlite3_free(hata);
            throw std::runtime_error(m);
        }
    };
    auto sayi = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        const qint64 n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
        sqlite3_finalize(st);
        return n;
    };
    const qint64 kodlar = sayi("SELECT COUNT(DISTINCT FTSERBEST1KODU) FROM "
                               "(SELECT FTSERBEST1KODU FROM FTFATURA ORDER BY FTFATURAID LIMIT 1000)");
    const qint64 liste = qint64(ofisKalemleri().size());
    if (kodlar <= liste) {
        sqlite3_close(db);
        return QStringLiteral("item codes: %1 in slot 1 of the first 1000 invoices, from the item list").arg(kodlar);
    }
    QElapsedTimer t;
    t.start();
    calistir("PRAGMA journal_mode = DELETE; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
             "CREATE TEMP TABLE OFISKALEMLERI (NO INTEGER PRIMARY KEY, KOD TEXT, AD TEXT)");
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO temp.OFISKALEMLERI VALUES (?1, ?2, ?3)", -1, &st, nullptr);
        for (qint64 i = 0; i < liste; ++i) {
            const QByteArray kod = ofisKalemleri()[std::size_t(i)].kod.toUtf8();
            const QByteArray ad = ofisKalemleri()[std::size_t(i)].ad.toUtf8();
            sqlite3_bind_int64(st, 1, i);
            sqlite3_bind_text(st, 2, kod.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, ad.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    QByteArray sql = "UPDATE FTFATURA SET ";
    for (int n = 1; n <= 14; ++n) {
        const QByteArray no = QByteArray::number(n);
        const QByteArray secim = "FROM temp.OFISKALEMLERI WHERE NO = (FTFATURAID * 31 + " + QByteArray::number(n * 7) +
                                 ") % " + QByteArray::number(liste) + ")";
        sql += QByteArray(n > 1 ? ", " : "") + "FTSERBEST" + no + "KODU = (SELECT KOD " + secim + ", FTSERBEST" + no +
               "STR = (SELECT AD " + secim;
    }
    calistir(sql);
    calistir("PRAGMA journal_mode = WAL");
    sqlite3_close(db);
    return QStringLiteral("item codes: %1 distinct in slot 1 of the first 1000 invoices (an office generated before "
                          "the item list): all 14 slots' codes and texts of this copy rewritten from the list of %2 "
                          "items in %3 s")
        .arg(kodlar)
        .arg(liste)
        .arg(t.elapsed() / 1000.0, 0, 'f', 1);
}

} // namespace kf::bench
