/*
 * Writes a fixed set of account documents through any Connection and returns the ids that the
 * statement and balance-list tests look them up by. Each helper in cari_ornekleri starts from a
 * default column map for one table, lets the caller's extra map overwrite any column, and inserts
 * the row with ekle. CariOrnekleriniYaz writes the three firms first because every document row
 * refers to a firm id. It then writes the documents in date groups around the period ilk..son.
 */
#pragma once
// Account documents for the statement and balance-list tests, written
// through any connection (the embedded database or the recording SQL Server
// driver). Firm A (TRY) has before March 2024: an open invoice 1 000,00, a
// settled one 500,00, an open debit note 200,00, a settled one 300,00, a void
// invoice, a TÜRKKEP invoice in status 8 (111,00), an integrator-1 invoice
// (222,00), a payment receipt 50,00, transfers debiting 70,00 and crediting
// 30,00, a collection receipt 400,00 and a USD invoice 77,00; in March the
// documents listed in `donem`. Firm B holds the old-lira cases.

#include <QDateTime>
#include <QVariantMap>

#include "../export/PaketOrnekleri.h"
#include "platform/Connection.h"
#include "platform/Money.h"

namespace kf::test {

// Ids stay 0 until CariOrnekleriniYaz fills them; ilk and son bound March 2024 inclusively, so a
// document dated 1 April lies just outside.
struct CariOrnekleri {
    int firmaA = 0;
    int firmaB = 0;
    int digerFirma = 0; // transfers' other side
    QDate ilk{2024, 3, 1};
    QDate son{2024, 3, 31};
    qint64 kapatilanFatura = 0; // the invoice the bank collection closes
};

namespace cari_ornekleri {

// The optional returned by Money::parse is dereferenced without a check, so only well-formed
// literals such as "1000" or "120.5" may be passed.
inline QVariant tl(const char* metin) { return QVariant::fromValue(*Money::parse(QString::fromLatin1(metin))); }
// Builds a timestamp in 2024, at midnight unless hour and minute are given; 2024 is a leap year,
// so an(2, 29, ...) is a valid date.
inline QVariant an(int ay, int gun, int saat = 0, int dakika = 0) { return QDateTime(QDate(2024, ay, gun), QTime(saat, dakika)); }

using paket_ornekleri::ekle;

// Defaults to a TRY invoice of series A, number 1, open, not void and outside e-invoicing; returns
// the id that ekle reports for the new row.
inline qint64 fatura(Connection& c, int firma, const QVariant& tarih, const char* tutar, QVariantMap ek = {})
{
    QVariantMap v{{"FTADRESID", firma}, {"FTFATURASERI", "A"}, {"FTFATURANO", 1}, {"FTFATURATARIHI", tarih},
                  {"FTTOPLAMTUTAR", tl(tutar)}, {"FTLIRATURU", 1}, {"FTKAPALI", 0}, {"FTIPTAL", 0},
                  {"EFATURASERVICE", 0}, {"EFATURATYPE", 0}};
    // Keys in ek replace the defaults one by one; an empty QVariant stores NULL, as the settled
    // flag of the 333,00 and 444,00 invoices does.
    for (auto it = ek.cbegin(); it != ek.cend(); ++it) v[it.key()] = it.value();
    return ekle(c, "FTFATURA", v);
}

// Debit note with the same default-then-override pattern: sequence 1, currency 1, open and not
// void.
inline qint64 dekont(Connection& c, int firma, const QVariant& tarih, const char* tutar, QVariantMap ek = {})
{
    QVariantMap v{{"FTDFIRMA", firma}, {"FTDSIRANO", 1}, {"FTDTARIH", tarih}, {"FTDTOPLAMTUTAR", tl(tutar)},
                  {"FTDLIRATURU", 1}, {"FTDKAPALI", 0}, {"FTDIPTAL", 0}};
    for (auto it = ek.cbegin(); it != ek.cend(); ++it) v[it.key()] = it.value();
    return ekle(c, "FTDEKONT", v);
}

// Takes no override map; only the sequence number and the currency code can vary, with series
// fixed at "Y".
inline qint64 tediye(Connection& c, int firma, const QVariant& tarih, const char* tutar, int no = 1, int doviz = 1)
{
    return ekle(c, "FTTEDIYEMAKBUZU", {{"FTTDFIRMA", firma}, {"FTTEDIYEMAKBUZUSERINO", "Y"}, {"FTTEDIYEMAKBUZUSIRANO", no},
                                       {"FTTEDIYEMAKBUZUTARIHI", tarih}, {"FTTDTOPLAMTUTAR", tl(tutar)},
                                       {"FTTDLIRATURU", doviz}});
}

// Collection receipt of type 0 and series "T" by default; the period's receipts override the type,
// number, currency or linked invoice.
inline qint64 tahsilat(Connection& c, int firma, const QVariant& tarih, const char* tutar, QVariantMap ek = {})
{
    QVariantMap v{{"FTTMFIRMA", firma}, {"FTTAHSILTURU", 0}, {"FTTAHSILMAKBUZUSERINO", "T"},
                  {"FTTAHSILMAKBUZUSIRANO", 1}, {"FTTAHSILMAKBUZUTARIHI", tarih}, {"FTTMTOPLAMTUTAR", tl(tutar)},
                  {"FTTMLIRATURU", 1}};
    for (auto it = ek.cbegin(); it != ek.cend(); ++it) v[it.key()] = it.value();
    return ekle(c, "FTTAHSILMAKBUZU", v);
}

// Transfer from aktaran to aktarilan; with firm A as aktaran it is the 70,00 side, and with firm A
// as aktarilan it is the 30,00 side.
inline qint64 virman(Connection& c, int aktaran, int aktarilan, const QVariant& tarih, const char* tutar, int no = 1,
                     int doviz = 1)
{
    return ekle(c, "FTVIRMAN", {{"FTVAKTARANFIRMAID", aktaran}, {"FTVAKTARILANFIRMAID", aktarilan}, {"FTVSIRANO", no},
                                {"FTVTARIH", tarih}, {"FTVTUTAR", tl(tutar)}, {"FTVLIRATURU", doviz}});
}

} // namespace cari_ornekleri

// Returns the ids the tests need; documents are written in date groups, but their insertion order
// is not relied on by the dates themselves.
inline CariOrnekleri CariOrnekleriniYaz(Connection& c)
{
    using namespace cari_ornekleri;
    CariOrnekleri o;
    o.firmaA = int(ekle(c, "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("ÇAĞ DIŞ TİC. A.Ş.")}, {"IPTAL", 0},
                                     {"VERGINO", "1234567890"}}));
    o.firmaB = int(ekle(c, "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("ESKİ LİRA LTD.")}, {"IPTAL", 0}}));
    o.digerFirma = int(ekle(c, "ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("KARŞI FİRMA")}, {"IPTAL", 0}}));
    const int a = o.firmaA;

    // Before the period.
    fatura(c, a, an(2, 10, 14, 5), "1000");
    fatura(c, a, an(2, 11), "500", {{"FTKAPALI", 1}});
    dekont(c, a, an(2, 12), "200");
    dekont(c, a, an(2, 13), "300", {{"FTDKAPALI", 1}});
    fatura(c, a, an(2, 14), "9999", {{"FTIPTAL", 1}});
    fatura(c, a, an(2, 15), "111", {{"EFATURASERVICE", 2}, {"EFATURASTATUS", 8}, {"EFATURATYPE", 1}});
    fatura(c, a, an(2, 16), "222", {{"EFATURASERVICE", 1}, {"EFATURASTATUS", 1300}, {"EFATURATYPE", 1}});
    fatura(c, a, an(2, 17), "333", {{"FTKAPALI", QVariant()}}); // settled flag never set: open, carried over
    tediye(c, a, an(2, 18), "50");
    virman(c, a, o.digerFirma, an(2, 19), "70");
    virman(c, o.digerFirma, a, an(2, 20), "30");
    // The last minute of 29 February, the day before ilk, so a start bound that compares full
    // timestamps must still leave this receipt before the period.
    tahsilat(c, a, an(2, 29, 23, 59), "400");
    fatura(c, a, an(2, 21), "77", {{"FTLIRATURU", 2}});

    // The period.
    o.kapatilanFatura = fatura(c, a, an(3, 5, 9, 15), "600", {{"FTKAPALI", 1}, {"FTFATURANO", 5}, {"FTDOSYAYIL", 2024},
                                                              {"FTDOSYANO", 15}, {"FTTESCILNO", "24340100IM001137"},
                                                              {"FTTESCILTARIHI", an(3, 4, 10, 30)}});
    // The last day of the period at 18:30; an end bound taken as midnight of son would drop this
    // invoice.
    fatura(c, a, an(3, 31, 18, 30), "250", {{"FTFATURASERI", "ABC"}, {"FTFATURANO", 12}, {"EFATURATYPE", 1},
                                            {"EFATURASERVICE", 2}, {"EFATURASTATUS", 1300}});
    // A second invoice with a NULL settled flag, this time inside the period.
    fatura(c, a, an(3, 20), "444", {{"FTKAPALI", QVariant()}, {"FTFATURANO", 6}});
    fatura(c, a, an(3, 21), "555", {{"FTIPTAL", 1}, {"FTFATURANO", 7}});
    fatura(c, a, an(3, 22), "666", {{"EFATURASERVICE", 2}, {"EFATURASTATUS", 15}, {"FTFATURANO", 8}});
    // Dated 1 April, one day after son, so it must stay out of every period total.
    fatura(c, a, an(4, 1), "888", {{"FTFATURANO", 9}});
    // Three customs files share the registration number that the debit note at 31 carries; only
    // this row and the 2024/43 row share its registration day of 6 March.
    ekle(c, "DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 42}, {"TESCILNO", "24340100IM000777"},
                         {"TESCILTARIHI", an(3, 6, 11, 45)}});
    ekle(c, "DOSYALAR", {{"DOSYAYIL", 2023}, {"DOSYANO", 99}, {"TESCILNO", "24340100IM000777"},
                         {"TESCILTARIHI", an(3, 7, 11, 45)}}); // same number, another day
    ekle(c, "DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 43}, {"TESCILNO", "24340100IM000777"},
                         {"TESCILTARIHI", an(3, 6, 15, 0)}}); // same number and day, a later file
    // Its registration date is two days before its own date, and its amount has one decimal place.
    dekont(c, a, an(3, 8, 16, 0), "120.5", {{"FTDSIRANO", 31}, {"FTDTESCILNO", "24340100IM000777"},
                                            {"FTDTESCILTARIHI", an(3, 6)}});
    // A settled note whose registration number matches no DOSYALAR row.
    dekont(c, a, an(3, 9), "80", {{"FTDSIRANO", 32}, {"FTDKAPALI", 1}, {"FTDTESCILNO", "YOK' OR ''='"},
                                  {"FTDTESCILTARIHI", an(3, 6)}});
    tediye(c, a, an(3, 10), "45", 7);
    // Closes kapatilanFatura by id, and also by the text "A-5": series A comes from fatura's
    // default and number 5 from the override above.
    tahsilat(c, a, an(3, 11), "600", {{"FTTAHSILTURU", 1}, {"FTTAHSILMAKBUZUSIRANO", 8},
                                      {"FTTFATURAID", o.kapatilanFatura}, {"FTTKAPATILANFATURASTR", "A-5"}});
    tahsilat(c, a, an(3, 12), "10", {{"FTTAHSILTURU", 2}, {"FTTAHSILMAKBUZUSIRANO", 9}});
    tahsilat(c, a, an(3, 13), "20", {{"FTTAHSILTURU", 3}, {"FTTAHSILMAKBUZUSIRANO", 10}});
    virman(c, a, o.digerFirma, an(3, 14), "15", 4);
    virman(c, o.digerFirma, a, an(3, 15), "25", 5);
    // A collection receipt in currency 2, unlike the TRY default.
    tahsilat(c, a, an(3, 16), "33", {{"FTTMLIRATURU", 2}, {"FTTAHSILMAKBUZUSIRANO", 11}});

    // Firm B: old lira before and in the period, and TRY beside it.
    const int b = o.firmaB;
    // Firm B's old-lira notes (currency 0): two before the period and two inside it.
    dekont(c, b, an(1, 10), "1005000", {{"FTDLIRATURU", 0}});
    dekont(c, b, an(1, 11), "1005000", {{"FTDLIRATURU", 0}});
    dekont(c, b, an(3, 10), "1005000", {{"FTDLIRATURU", 0}, {"FTDSIRANO", 41}});
    dekont(c, b, an(3, 11), "1005000", {{"FTDLIRATURU", 0}, {"FTDSIRANO", 42}});
    // An old-lira invoice beside firm B's notes, inside the period.
    fatura(c, b, an(3, 12), "1234567890", {{"FTLIRATURU", 0}, {"FTFATURANO", 43}});
    virman(c, b, o.digerFirma, an(1, 12), "5000000", 6, 0); // old-lira transfer: never carried over
    virman(c, b, o.digerFirma, an(3, 13), "2505000", 8, 0); // in the period: listed as 2,50 (half to even)
    return o;
}

} // namespace kf::test
