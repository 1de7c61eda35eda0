#pragma once
// The office the large benchmarks measure, in the shape of a big customs
// brokerage office: N invoices of one year, N/3 debit notes, N/4 collection
// receipts, N/2 customs files (with their items, invoices, freights,
// answers, taxes, references, project codes, messages and activity notes),
// 5 000 firms, and N/10 each of payment vouchers, transfers, expense
// invoices, expense slips and payment receipts. The documents point at
// customs files and firms the way the program links them (an invoice by the
// file's year and number, a debit note by the file's registration number and
// day, a collection receipt by the invoice it closes). Firm 1 holds 103 401
// of the 1 583 333 invoices, debit notes and receipts of an office of a
// million invoices, the same share at every size. The invoices' item slots
// bill from the office's short item list (bench_kalem_listesi.h).
//
// Every column of every row is filled. A column that the table below names
// takes its value from there; every other one gets a value of its declared
// type, a text to its full declared width. The sort keys of the lists' text
// columns are written at the end, as the upgrade writes them.
//
// ofisiHazirla() keeps a generated office in a folder for the next runs
// (ofis-N.db with a READY-N marker once it is complete) and gives each run a
// copy of its own, since a benchmark writes.
#include "bench_bos_ofis.h"
#include "bench_kalem_listesi.h"

#include "platform/Connection.h"
#include "platform/SortKeys.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace kf::bench {

struct Ofis {
    qint64 fatura = 100000;
    int firma = 5000;
    int yil = QDate::currentDate().year();

    qint64 dekont() const { return fatura / 3; }
    qint64 tahsil() const { return fatura / 4; }
    qint64 dosya() const { return fatura / 2; }
    qint64 digerBelge() const { return fatura / 10; } // each of the other lists' documents
};

// ---- the values the documents share ---------------------------------------

// Firm 1 takes the customs files where 103 401/1 583 333 of them has passed
// another whole one; the rest spread over the other firms.
inline int dosyaFirmasi(const Ofis& o, qint64 dosya)
{
    constexpr qint64 pay = 103401, payda = 1583333;
    if ((dosya + 1) * pay / payda != dosya * pay / payda)
        return 1;
    return 2 + int((dosya * 7919) % (o.firma - 1));
}

inline QString firmaAdi(int firma)
{
    static const char* const ekler[] = {"DIŞ TİCARET A.Ş.", "LOJİSTİK LTD. ŞTİ.", "TEKSTİL SAN. VE TİC. A.Ş.",
                                        "OTOMOTİV A.Ş.", "GIDA İTHALAT İHRACAT LTD."};
    static const char* const adlar[] = {"ÇAĞDAŞ", "ÖZGÜR", "ŞİMŞEK", "IŞIK", "ÜNAL", "AKDENİZ", "İNCE", "ÇELİK", "GÜNEŞ", "ODAK"};
    return QStringLiteral("%1 %2 %3")
        .arg(QString::fromUtf8(adlar[firma % 10]), QString::number(firma), QString::fromUtf8(ekler[(firma / 10) % 5]));
}

// Document i of n, spread over the year in the order of its number.
inline QString belgeTarihi(const Ofis& o, qint64 i, qint64 n)
{
    const QDate ilk(o.yil, 1, 1);
    const qint64 saniye = i * qint64(ilk.daysInYear()) * 86400 / qMax<qint64>(n, 1);
    const QDate gun = ilk.addDays(saniye / 86400);
    const int s = int(saniye % 86400);
    return QStringLiteral("%1 %2:%3:%4")
        .arg(gun.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Every 997th customs file repeats the registration of the one before (the
// same number on the same day: the lowest file id is the one meant).
inline qint64 tescilSahibi(qint64 dosya) { return dosya % 997 == 996 ? dosya - 1 : dosya; }
inline QString tescilNo(const Ofis& o, qint64 dosya)
{
    return QStringLiteral("%1").arg(o.yil % 100, 2, 10, QLatin1Char('0')) + QStringLiteral("340100IM") +
           QStringLiteral("%1").arg(tescilSahibi(dosya) + 1, 8, 10, QLatin1Char('0'));
}
inline QString tescilTarihi(const Ofis& o, qint64 dosya) { return belgeTarihi(o, tescilSahibi(dosya), o.dosya()); }

// Mostly Turkish lira, some old lira and foreign currencies.
inline int liraTuru(qint64 i) { return i % 10 == 3 ? 0 : i % 20 == 9 ? 2 : i % 40 == 19 ? 3 : 1; }

// ---- the description -------------------------------------------------------

using Deger = std::function<QVariant(qint64)>;

struct SutunKurali {
    const char* sutun;
    Deger deger;
};

struct OfisTablosu {
    const char* tablo;
    std::function<qint64(const Ofis&)> adet;
    std::function<std::vector<SutunKurali>(const Ofis&)> kurallar;
};

// The invoice's coded columns, from their code ranges, so that the lists'
// display texts and row colours have every case to show.
inline std::vector<SutunKurali> faturaKodlari()
{
    return {{"EFATURATYPE", [](qint64 i) { return QVariant(int(i % 3)); }},
            {"EFATURASTATUS", [](qint64 i) { return QVariant(int((i * 7) % 17) - 1); }},
            {"EFATURASERVICE", [](qint64 i) { return QVariant(int(i % 3)); }},
            {"FTLIRATURU", [](qint64 i) { return QVariant(liraTuru(i)); }},
            {"FTFATURATIPKODU", [](qint64 i) { return QVariant(int(i % 7)); }},
            {"EFATURAFILETYPE", [](qint64 i) { return QVariant(int(i % 4)); }},
            {"EFATURATEMELTICARI", [](qint64 i) { return QVariant(int(i % 3)); }},
            {"FTIPTAL", [](qint64 i) { return QVariant(int(i % 50 == 0)); }},
            {"FTKAPALI", [](qint64 i) { return QVariant(int(i % 3 == 0)); }},
            {"FTFATURANO", [](qint64 i) { return QVariant(i + 1); }}};
}

inline Deger sabit(const QVariant& v)
{
    return [v](qint64) { return v; };
}

inline const std::vector<OfisTablosu>& ofisTablolari()
{
    using K = std::vector<SutunKurali>;
    auto dosyaBasina = [](qint64 kac) { return [kac](const Ofis& o) { return o.dosya() * kac; }; };
    auto dosyaAnahtari = [](qint64 kac) { return Deger([kac](qint64 i) { return QVariant(i / kac + 1); }); };
    static const std::vector<OfisTablosu> t = {
        {"ADRES", [](const Ofis& o) { return qint64(o.firma); },
         [](const Ofis&) {
             return K{{"ADRESID", [](qint64 i) { return QVariant(i + 1); }},
                      {"ADRESSAHIBICINSI", sabit(0)},
                      {"ADI", [](qint64 i) { return QVariant(firmaAdi(int(i + 1))); }},
                      {"ADITRK", [](qint64 i) { return QVariant(firmaAdi(int(i + 1))); }},
                      {"VERGINO", [](qint64 i) { return QVariant(QString::number(1000000000 + i + 1)); }},
                      {"IPTAL", sabit(0)}};
         }},
        {"DOSYALAR", [](const Ofis& o) { return o.dosya(); },
         [](const Ofis& o) {
             auto firma = [o](qint64 k) { return QVariant(dosyaFirmasi(o, k)); };
             return K{{"DOSYAYIL", sabit(o.yil)},
                      {"DOSYANO", [](qint64 k) { return QVariant(k + 1); }},
                      {"EVRAKTARIHI", [o](qint64 k) { return QVariant(belgeTarihi(o, k, o.dosya())); }},
                      {"TESCILNO", [o](qint64 k) { return QVariant(tescilNo(o, k)); }},
                      {"TESCILTARIHI", [o](qint64 k) { return QVariant(tescilTarihi(o, k)); }},
                      {"BEYANTURU", [](qint64 k) { return QVariant(k % 3 == 0 ? QStringLiteral("EX") : QStringLiteral("IM")); }},
                      {"GONDERICIADRESID", firma},
                      {"ALICIADRESID", firma},
                      {"BEYANSAHIBIADRESID", firma},
                      {"DOSYAKAPATILDI", [](qint64 k) { return QVariant(int(k % 4 == 0)); }},
                      {"BEYANNAMEIPTAL", [](qint64 k) { return QVariant(int(k % 100 == 0)); }},
                      {"FATURADK", sabit(QStringLiteral("USD"))}};
         }},
        {"KALEMLER", dosyaBasina(2),
         [=](const Ofis&) {
             return K{{"DOSYAID", dosyaAnahtari(2)}, {"KALEMSIRANO", [](qint64 i) { return QVariant(i % 2 + 1); }},
                      {"FATURADK", sabit(QStringLiteral("USD"))}};
         }},
        {"TCGBACMA", [](const Ofis& o) { return o.dosya() / 5; },
         [](const Ofis&) { return K{{"KALEMID", [](qint64 i) { return QVariant(i * 10 + 1); }}}; }},
        {"FATURA", dosyaBasina(1), [=](const Ofis&) { return K{{"DOSYAID", dosyaAnahtari(1)}, {"DOVIZCINSI", sabit(QStringLiteral("USD"))}}; }},
        {"NAVLUN", dosyaBasina(1), [=](const Ofis&) { return K{{"DOSYAID", dosyaAnahtari(1)}, {"DOVIZCINSI", sabit(QStringLiteral("EUR"))}}; }},
        {"DOSYACEVAP", dosyaBasina(1), [=](const Ofis&) { return K{{"DOSYAID", dosyaAnahtari(1)}, {"ONAYLI", sabit(1)}}; }},
        {"DOSYAVERGILER", dosyaBasina(2),
         [=](const Ofis&) {
             return K{{"DOSYACEVAPID", dosyaAnahtari(2)},
                      {"VERGIKODU", [](qint64 i) { return QVariant(i % 2 ? QStringLiteral("40") : QStringLiteral("72")); }}};
         }},
        {"FIRMAREFERANS", dosyaBasina(1), [=](const Ofis&) { return K{{"DOSYAID", dosyaAnahtari(1)}}; }},
        {"PROJEKODU", dosyaBasina(1), [=](const Ofis&) { return K{{"DOSYAID", dosyaAnahtari(1)}}; }},
        {"EBIRLIKMESAJ", dosyaBasina(1), [=](const Ofis&) { return K{{"DOSYAID", dosyaAnahtari(1)}}; }},
        {"EBIRLIKMESAJCEVAP", dosyaBasina(1), [=](const Ofis&) { return K{{"EBIRLIKMESAJID", dosyaAnahtari(1)}}; }},
        // Every other customs file has its activity note already, so that an
        // invoice save finds both cases.
        {"FAALIYETRAPOREK", [](const Ofis& o) { return (o.dosya() + 1) / 2; },
         [](const Ofis&) { return K{{"DOSYAID", [](qint64 i) { return QVariant(2 * i + 1); }}}; }},
        {"FTFATURA", [](const Ofis& o) { return o.fatura; },
         [](const Ofis& o) {
             auto dosya = [](qint64 i) { return i / 2; };
             K k = faturaKodlari();
             K ek{{"FTFATURATARIHI", [o](qint64 i) { return QVariant(belgeTarihi(o, i, o.fatura)); }},
                  {"FTDOSYAYIL", sabit(o.yil)},
                  {"FTDOSYANO", [=](qint64 i) { return QVariant(dosya(i) + 1); }},
                  {"FTTESCILNO", [=](qint64 i) { return QVariant(tescilNo(o, dosya(i))); }},
                  {"FTTESCILTARIHI", [=](qint64 i) { return QVariant(tescilTarihi(o, dosya(i))); }},
                  {"FTADRESID", [=](qint64 i) { return QVariant(dosyaFirmasi(o, dosya(i))); }},
                  {"FTADI", [=](qint64 i) { return QVariant(firmaAdi(dosyaFirmasi(o, dosya(i)))); }},
                  {"EFATURAINVOICEID",
                   [o](qint64 i) { return QVariant(QStringLiteral("EFA%1%2").arg(o.yil).arg(i + 1, 9, 10, QLatin1Char('0'))); }}};
             k.insert(k.end(), ek.begin(), ek.end());
             // The item slots bill from the office's item list.
             static const std::vector<QByteArray> slotlar = [] {
                 std::vector<QByteArray> s;
                 for (int n = 1; n <= 14; ++n)
                     for (const char* sutun : {"KODU", "STR"})
                         s.push_back("FTSERBEST" + QByteArray::number(n) + sutun);
                 return s;
             }();
             for (int n = 1; n <= 14; ++n) {
                 k.push_back({slotlar[std::size_t(2 * n - 2)].constData(),
                              [n](qint64 i) { return QVariant(faturaKalemi(i + 1, n).kod); }});
                 k.push_back({slotlar[std::size_t(2 * n - 1)].constData(),
                              [n](qint64 i) { return QVariant(faturaKalemi(i + 1, n).ad); }});
             }
             return k;
         }},
        {"FTFATURAEK", [](const Ofis& o) { return o.fatura; },
         [](const Ofis&) { return K{{"FTFATURAID", [](qint64 i) { return QVariant(i + 1); }}}; }},
        {"FTDEKONT", [](const Ofis& o) { return o.dekont(); },
         [](const Ofis& o) {
             auto dosya = [](qint64 j) { return j * 3 / 2; };
             return K{{"FTDFIRMA", [=](qint64 j) { return QVariant(dosyaFirmasi(o, dosya(j))); }},
                      {"FTDADI", [=](qint64 j) { return QVariant(firmaAdi(dosyaFirmasi(o, dosya(j)))); }},
                      {"FTDSIRANO", [](qint64 j) { return QVariant(j + 1); }},
                      {"FTDTARIH", [o](qint64 j) { return QVariant(belgeTarihi(o, j, o.dekont())); }},
                      {"FTDLIRATURU", [](qint64 j) { return QVariant(liraTuru(j)); }},
                      {"FTDKAPALI", [](qint64 j) { return QVariant(int(j % 3 == 0)); }},
                      {"FTDIPTAL", [](qint64 j) { return QVariant(int(j % 50 == 0)); }},
                      {"FTDTESCILNO", [=](qint64 j) { return QVariant(tescilNo(o, dosya(j))); }},
                      {"FTDTESCILTARIHI", [=](qint64 j) { return QVariant(tescilTarihi(o, dosya(j))); }}};
         }},
        {"FTDEKONTDETAIL", [](const Ofis& o) { return o.dekont() * 2; },
         [](const Ofis&) { return K{{"FTDEKONTID", [](qint64 i) { return QVariant(i / 2 + 1); }}}; }},
        {"FTTAHSILMAKBUZU", [](const Ofis& o) { return o.tahsil(); },
         [](const Ofis& o) {
             auto dosya = [](qint64 t) { return t * 4 / 2; };
             return K{{"FTTAHSILTURU", [](qint64 t) { return QVariant(int(t % 4)); }},
                      {"FTTAHSILMAKBUZUSIRANO", [](qint64 t) { return QVariant(t + 1); }},
                      {"FTTAHSILMAKBUZUTARIHI", [o](qint64 t) { return QVariant(belgeTarihi(o, t, o.tahsil())); }},
                      {"FTTMFIRMA", [=](qint64 t) { return QVariant(dosyaFirmasi(o, dosya(t))); }},
                      {"FTTMADI", [=](qint64 t) { return QVariant(firmaAdi(dosyaFirmasi(o, dosya(t)))); }},
                      {"FTTMLIRATURU", [](qint64 t) { return QVariant(liraTuru(t)); }},
                      {"FTTFATURAID", [](qint64 t) { return QVariant(t * 4 + 1); }},
                      {"FTTKAPATILANFATURASTR", [](qint64 t) { return QVariant(QStringLiteral("A %1").arg(t * 4 + 1)); }}};
         }},
        {"FTTAHSILMAKBUZUDETAIL", [](const Ofis& o) { return o.tahsil(); },
         [](const Ofis&) { return K{{"FTTAHSILMAKBUZUID", [](qint64 i) { return QVariant(i + 1); }}, {"FTTMSIRANO", sabit(1)}}; }},
        {"FTTEDIYEMAKBUZU", [](const Ofis& o) { return o.digerBelge(); },
         [](const Ofis& o) {
             return K{{"FTTEDIYEMAKBUZUSIRANO", [](qint64 i) { return QVariant(i + 1); }},
                      {"FTTEDIYEMAKBUZUTARIHI", [o](qint64 i) { return QVariant(belgeTarihi(o, i, o.digerBelge())); }},
                      {"FTTDFIRMA", [o](qint64 i) { return QVariant(dosyaFirmasi(o, i * 5)); }},
                      {"FTTDADI", [o](qint64 i) { return QVariant(firmaAdi(dosyaFirmasi(o, i * 5))); }},
                      {"FTTDLIRATURU", [](qint64 i) { return QVariant(liraTuru(i)); }}};
         }},
        {"FTVIRMAN", [](const Ofis& o) { return o.digerBelge(); },
         [](const Ofis& o) {
             return K{{"FTVSIRANO", [](qint64 i) { return QVariant(i + 1); }},
                      {"FTVTARIH", [o](qint64 i) { return QVariant(belgeTarihi(o, i, o.digerBelge())); }},
                      {"FTVAKTARANFIRMAID", [o](qint64 i) { return QVariant(dosyaFirmasi(o, i * 5)); }},
                      {"FTVAKTARILANFIRMAID", [o](qint64 i) { return QVariant(dosyaFirmasi(o, i * 5 + 1)); }},
                      {"FTVLIRATURU", [](qint64 i) { return QVariant(liraTuru(i)); }}};
         }},
        {"FTGIDERFATURASI", [](const Ofis& o) { return o.digerBelge(); },
         [](const Ofis& o) {
             return K{{"FATURANO", [](qint64 i) { return QVariant(QStringLiteral("GF%1").arg(i + 1, 8, 10, QLatin1Char('0'))); }},
                      {"FATURATARIHI", [o](qint64 i) { return QVariant(belgeTarihi(o, i, o.digerBelge())); }},
                      {"ADRESID", [o](qint64 i) { return QVariant(dosyaFirmasi(o, i * 5)); }}};
         }},
        {"FTGIDERFISI", [](const Ofis& o) { return o.digerBelge(); },
         [](const Ofis& o) {
             return K{{"FISNO", [](qint64 i) { return QVariant(QStringLiteral("GP%1").arg(i + 1, 8, 10, QLatin1Char('0'))); }},
                      {"FISTARIHI", [o](qint64 i) { return QVariant(belgeTarihi(o, i, o.digerBelge())); }}};
         }},
        {"FTODEMEMAKBUZU", [](const Ofis& o) { return o.digerBelge(); },
         [](const Ofis& o) {
             return K{{"TARIHI", [o](qint64 i) { return QVariant(belgeTarihi(o, i, o.digerBelge())); }},
                      {"ADRESID", [o](qint64 i) { return QVariant(dosyaFirmasi(o, i * 5)); }}};
         }},
    };
    return t;
}

// ---- writing ----------------------------------------------------------------

struct SutunBilgisi {
    QString ad;
    QString tur; // declared type, lower case: "varchar(60)", "numeric(18,2)", "int", ...
    bool anahtar = false;
};

inline QList<SutunBilgisi> sutunlariOku(QSqlDatabase& db, const QString& tablo)
{
    QList<SutunBilgisi> s;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tablo));
    while (q.next())
        s.push_back({q.value(1).toString().toUpper(), q.value(2).toString().toLower(), q.value(5).toInt() > 0});
    return s;
}

inline int turBoyu(const QString& tur)
{
    const int a = tur.indexOf(u'(');
    return a < 0 ? 0 : tur.mid(a + 1).section(u',', 0, 0).section(u')', 0, 0).toInt();
}

// A value of the column's declared type for row i: a text fills the width
// (Turkish letters, the row's number at its end), a number fits the
// precision, a date falls in the year. Made ready once per column: the
// generator writes millions of rows.
class TurDegeri {
public:
    explicit TurDegeri(const SutunBilgisi& s)
    {
        const QString& tur = s.tur;
        if (tur == QLatin1String("bit")) {
            m_tur = Bit;
        } else if (tur.startsWith(QLatin1String("datetime")) || tur.startsWith(QLatin1String("date"))) {
            m_tur = Tarih;
        } else if (tur.startsWith(QLatin1String("numeric")) || tur.startsWith(QLatin1String("decimal")) ||
                   tur.startsWith(QLatin1String("float")) || tur.startsWith(QLatin1String("money"))) {
            m_tur = Ondalik;
            const int hassasiyet = turBoyu(tur) > 0 ? turBoyu(tur) : 18;
            const int ondalik = tur.section(u',', 1, 1).section(u')', 0, 0).toInt();
            for (int k = 0; k < qMin(hassasiyet - ondalik, 6); ++k)
                m_ust *= 10;
        } else if (tur.contains(QLatin1String("int"))) {
            m_tur = TamSayi;
        } else if (tur.contains(QLatin1String("image")) || tur.contains(QLatin1String("blob"))) {
            m_tur = Bos;
        } else {
            m_tur = Metin;
            const int boy = turBoyu(tur) > 0 ? turBoyu(tur) : 255;
            static const QString dolgu = QStringLiteral("ÇĞİÖŞÜ çğıöşü İSTANBUL GÜMRÜK MÜŞAVİRLİĞİ ");
            // The text before the row's number, for each length of the number.
            for (int basamak = 1; basamak <= 19; ++basamak) {
                QString on;
                while (on.size() < boy - basamak)
                    on += dolgu.left(boy - basamak - on.size());
                m_onek[basamak] = on.toUtf8();
            }
            m_boy = boy;
        }
    }

    void bagla(sqlite3_stmt* st, int k, qint64 i, QRandomGenerator& rnd, const QByteArray& tarih) const
    {
        switch (m_tur) {
        case Bit:
            sqlite3_bind_int(st, k + 1, int(i % 2));
            break;
        case Tarih:
            sqlite3_bind_text(st, k + 1, tarih.constData(), int(tarih.size()), SQLITE_TRANSIENT);
            break;
        case Ondalik: {
            char b[40];
            const int n = std::snprintf(b, sizeof b, "%u.%02u", unsigned(rnd.bounded(m_ust)), unsigned(rnd.bounded(100)));
            sqlite3_bind_text(st, k + 1, b, n, SQLITE_TRANSIENT);
            break;
        }
        case TamSayi:
            sqlite3_bind_int(st, k + 1, int(rnd.bounded(1000)));
            break;
        case Bos:
            sqlite3_bind_null(st, k + 1);
            break;
        case Metin: {
            const QByteArray no = QByteArray::number(i);
            QByteArray metin = no.size() < m_boy ? m_onek[no.size()] + no : no.right(m_boy);
            sqlite3_bind_text(st, k + 1, metin.constData(), int(metin.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }

private:
    enum Tur { Bit, Tarih, Ondalik, TamSayi, Bos, Metin } m_tur = Bos;
    quint32 m_ust = 1;
    int m_boy = 0;
    QByteArray m_onek[20];
};

// Binds and steps one INSERT with sqlite's own calls: the generator writes
// millions of rows.
class HamEkleme {
public:
    HamEkleme(sqlite3* db, const QString& sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~HamEkleme() { sqlite3_finalize(m_st); }
    HamEkleme(const HamEkleme&) = delete;
    HamEkleme& operator=(const HamEkleme&) = delete;

    void bagla(int k, const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::UnknownType:
            sqlite3_bind_null(m_st, k + 1);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            sqlite3_bind_int64(m_st, k + 1, v.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(m_st, k + 1, v.toDouble());
            break;
        default: {
            const QByteArray b = v.toString().toUtf8();
            sqlite3_bind_text(m_st, k + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
        }
    }
    sqlite3_stmt* st() const { return m_st; }
    void calistir()
    {
        if (sqlite3_step(m_st) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_reset(m_st);
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};

// Adds `adet` rows to `tablo`: the key column and the sort keys left to the
// file, the columns of `kurallar` from there, every other by its type.
// `tarih(i)` dates row i for the date columns no rule names.
// With `yalniz` only those columns are written.
inline void satirlariUret(Connection& c, const QString& tablo, qint64 adet, const std::vector<SutunKurali>& kurallar,
                          const std::function<QString(qint64)>& tarih, quint32 tohum, const QStringList& yalniz = {})
{
    QStringList anahtarlar;
    for (const SortKeyColumn& k : sortKeyColumns(tablo))
        anahtarlar << k.key.toUpper();
    const QList<SutunBilgisi> tablodakiler = sutunlariOku(c.db(), tablo);
    for (const SutunKurali& k : kurallar) {
        bool var = false;
        for (const SutunBilgisi& s : tablodakiler)
            var |= s.ad == QLatin1String(k.sutun);
        if (!var)
            throw std::runtime_error(QStringLiteral("%1 has no column %2").arg(tablo, QLatin1String(k.sutun)).toStdString());
    }
    QList<SutunBilgisi> sutunlar;
    std::vector<const Deger*> degerler;
    std::vector<TurDegeri> turlar;
    for (const SutunBilgisi& s : tablodakiler) {
        const Deger* d = nullptr;
        for (const SutunKurali& k : kurallar)
            if (s.ad == QLatin1String(k.sutun))
                d = &k.deger;
        if ((s.anahtar && !d) || anahtarlar.contains(s.ad) || (!yalniz.isEmpty() && !yalniz.contains(s.ad)))
            continue;
        sutunlar.push_back(s);
        degerler.push_back(d);
        turlar.emplace_back(s);
    }
    QStringList adlar, yerler;
    for (const SutunBilgisi& s : sutunlar) {
        adlar << s.ad;
        yerler << QStringLiteral("?");
    }
    HamEkleme ekle(c.sqliteHandle(),
                   QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tablo, adlar.join(u','), yerler.join(u',')));
    QRandomGenerator rnd(tohum);
    for (qint64 i = 0; i < adet; ++i) {
        const QByteArray gun = tarih(i).toUtf8();
        for (std::size_t k = 0; k < degerler.size(); ++k) {
            if (degerler[k])
                ekle.bagla(int(k), (*degerler[k])(i));
            else
                turlar[k].bagla(ekle.st(), int(k), i, rnd, gun);
        }
        ekle.calistir();
    }
}

// Writes the whole office into an empty one (see bosOfis), one transaction,
// table by table with its time on the console.
inline void ofisUret(Connection& c, const Ofis& o)
{
    QElapsedTimer hepsi;
    hepsi.start();
    c.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    c.exec(QStringLiteral("PRAGMA cache_size = -262144"));
    // The write lock at once: a transaction that reads first and writes later
    // is refused outright (not waited for) when the second connection has
    // meanwhile copied the log into the file.
    c.exec(QStringLiteral("BEGIN IMMEDIATE"));
    quint32 tohum = 20240310;
    for (const OfisTablosu& t : ofisTablolari()) {
        QElapsedTimer sure;
        sure.start();
        const qint64 adet = t.adet(o);
        satirlariUret(c, QString::fromLatin1(t.tablo), adet, t.kurallar(o),
                      [&o, adet](qint64 i) { return belgeTarihi(o, i, adet); }, ++tohum);
        std::printf("  %-22s %9lld rows in %6.1f s\n", t.tablo, adet, sure.elapsed() / 1000.0);
    }
    QElapsedTimer sure;
    sure.start();
    for (const OfisTablosu& t : ofisTablolari())
        for (const SortKeyColumn& k : sortKeyColumns(QString::fromLatin1(t.tablo)))
            fillMissingSortKeys(c, k);
    std::printf("  sort keys in %.1f s\n", sure.elapsed() / 1000.0);
    c.exec(QStringLiteral("COMMIT"));
    c.exec(QStringLiteral("PRAGMA synchronous = FULL"));
    c.exec(QStringLiteral("ANALYZE"));
    c.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    std::printf("generated an office of %lld invoices in %.1f s\n", o.fatura, hepsi.elapsed() / 1000.0);
}

inline QString ofisDosyasi(const QString& klasor, const Ofis& o)
{
    return QDir(klasor).absoluteFilePath(QStringLiteral("ofis-%1.db").arg(o.fatura));
}
inline QString ofisHazir(const QString& klasor, const Ofis& o)
{
    return QDir(klasor).absoluteFilePath(QStringLiteral("READY-%1").arg(o.fatura));
}

// Makes the office of `o` in `klasor` unless it is there already (complete:
// its READY marker stands). Returns the file's path.
inline QString ofisiSakla(const QString& klasor, const Ofis& o)
{
    const QString dosya = ofisDosyasi(klasor, o);
    if (QFileInfo::exists(ofisHazir(klasor, o)) && QFileInfo::exists(dosya))
        return dosya;
    QDir().mkpath(klasor);
    for (const QString& ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(dosya + ek);
    {
        auto c = bosOfis(dosya);
        ofisUret(*c, o);
    }
    QFile hazir(ofisHazir(klasor, o));
    if (!hazir.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the READY marker");
    hazir.write(QStringLiteral("%1 invoices of %2\n").arg(o.fatura).arg(o.yil).toUtf8());
    return dosya;
}

// The office for one run, in `calisma`: a copy of the one kept in `klasor`
// (made there first when missing), or without a folder a new one. The run
// may write its copy; the kept file stays as generated.
inline std::unique_ptr<Connection> ofisiHazirla(const QTemporaryDir& calisma, const Ofis& o, const QString& klasor = {})
{
    const QString hedef = calisma.filePath(QStringLiteral("ofis.db"));
    if (klasor.isEmpty()) {
        auto c = bosOfis(hedef);
        ofisUret(*c, o);
        return c;
    }
    const QString kaynak = ofisiSakla(klasor, o);
    QElapsedTimer t;
    t.start();
    if (!QFile::copy(kaynak, hedef))
        throw std::runtime_error("cannot copy the kept office");
    std::printf("copied the office of %lld invoices kept in %s in %.1f s\n", o.fatura, qPrintable(kaynak), t.elapsed() / 1000.0);
    auto c = Connection::openSqlite(hedef, false);
    schema::upgradeSchema(*c);
    return c;
}

// ---- limits -------------------------------------------------------------------

// Steps `sql` (the program's SQL as its dialect writes it; parameters bound
// by position) with sqlite's own calls, reading every column of every row:
// what no screen can go below. Returns the milliseconds; the rows in `satir`.
inline double sqliteAdimMs(Connection& c, const QString& sql, const QVariantList& degerler, qint64* satir = nullptr)
{
    QElapsedTimer t;
    t.start();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(c.sqliteHandle(), sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(c.sqliteHandle()));
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant& v = degerler[i];
        if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        else
            sqlite3_bind_text(st, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    qint64 n = 0;
    const int sutun = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int k = 0; k < sutun; ++k)
            (void)sqlite3_column_text(st, k);
        ++n;
    }
    sqlite3_finalize(st);
    if (satir)
        *satir = n;
    return t.nsecsElapsed() / 1e6;
}

// Ends any statement of `c` that runs past `saniye` from now (0: none), so
// that a figure that would take hours is printed as "did not finish".
class SureSiniri {
public:
    SureSiniri(Connection& c, int saniye) : m_c(c)
    {
        if (saniye <= 0)
            return;
        m_son = QDateTime::currentMSecsSinceEpoch() + qint64(saniye) * 1000;
        sqlite3_progress_handler(c.sqliteHandle(), 100000, [](void* p) {
            return int(QDateTime::currentMSecsSinceEpoch() > *static_cast<qint64*>(p)); }, &m_son);
    }
    ~SureSiniri() { sqlite3_progress_handler(m_c.sqliteHandle(), 0, nullptr, nullptr); }
    SureSiniri(const SureSiniri&) = delete;
    SureSiniri& operator=(const SureSiniri&) = delete;

private:
    Connection& m_c;
    qint64 m_son = 0;
};

// The latest year of an office file's invoices, read by sqlite3 alone (no
// Qt application needs to exist yet).
inline int ofisYili(const QString& dosya)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(dosya.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT substr(MAX(FTFATURATARIHI), 1, 4) FROM FTFATURA", -1, &st, nullptr);
    int yil = 0;
    if (sqlite3_step(st) == SQLITE_ROW)
        yil = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return yil;
}

// The first and last moment of the office's year, for the periods of reports.
inline QDate ofisBasi(const Ofis& o) { return QDate(o.yil, 1, 1); }
inline QDate ofisSonu(const Ofis& o) { return QDate(o.yil, 12, 31); }

// What every benchmark on an office starts with, before its QApplication: an
// offscreen display unless one is asked for, unbuffered figures, and the
// office's size and kept folder from the command line (size, folder, ...).
struct OfisKomutu {
    Ofis o;
    QString klasor;
};
inline OfisKomutu ofisKomutu(int argc, char** argv, qint64 varsayilanFatura)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    OfisKomutu k;
    k.o.fatura = argc > 1 ? atoll(argv[1]) : varsayilanFatura;
    k.klasor = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    return k;
}

} // namespace kf::bench
