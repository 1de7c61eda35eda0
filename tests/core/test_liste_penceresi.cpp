// The main window's lists read page by page: every list, sort, direction and
// period gives the rows of the whole statement, in its order, whichever way
// the rows are reached (forward, backward, jumps, a key looked up).
#include "AdimSayaci.h"
#include "Bekle.h"
#include "DbFixture.h"
#include "IfadeKesici.h"
#include "SayfaYoluTutucu.h"
#include "TestBackEnd.h"
#include "core/helpers/GridAra.h"
#include "core/lookup/ExceleCikart.h"
#include "core/mainwindow/ListeSorgusu.h"
#include "core/mainwindow/ListeTanimlari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/Select.h"
#include "platform/Transaction.h"
#include "platform/TurkishText.h"
#include "platform/ui/DatasetModel.h"

#include <QSqlQuery>
#include <QTest>
#include <malloc.h>
#include <gtest/gtest.h>

namespace test_liste_penceresi {
using namespace kf;

namespace {

const QDate Bugun(2031, 6, 30);

// The list counted on the second connection, as the main window has it done,
// and every page's first sort values known from that walk.
void sayilsinVeSayfalariBilinsin(Dataset& ds)
{
    QObject ekran;
    int sayildi = 0;
    ds.window()->countInBackground(ds, &ekran, [&] { ++sayildi; });
    KF_BEKLE(sayildi == 1);
    KF_BEKLE(ds.window()->everyPageKnown());
}

class ListePenceresi : public test::DbFixture {
protected:
    // Rows of the list's table: dates over the year (several on one day, a
    // few in the year before), numbers and texts with ties and nulls, texts
    // that differ in letter case, accents, Turkish letters or trailing blanks
    // only, marks and digits, an empty text. Written as another program would:
    // no stored sort key.
    void satirlariEkle(const ListeTanimi& t)
    {
        // Firms the rows name by id (0 and 6 missing): names, and one without.
        if (db().scalar(QStringLiteral("SELECT COUNT(*) FROM ADRES")).toInt() == 0)
            for (const auto& [id, ad] : std::initializer_list<std::pair<int, const char*>>{
                     {1, "Çelik"}, {2, "Cem"}, {3, nullptr}, {4, "İnci"}, {5, "Ilgaz"}})
                db().exec(QStringLiteral("INSERT INTO ADRES (ADRESID, ADI) VALUES (:I, :A)"),
                          {{QStringLiteral("I"), id}, {QStringLiteral("A"), ad ? QVariant(QString::fromUtf8(ad)) : QVariant(QMetaType::fromType<QString>())}});
        static const char* const adlar[] = {"ışık", "IŞIK", "Çelik", "çelik ", "Zafer", "ahmet", "İnci", "inci", "Ömer",
                                            "omer", "Élif", "elif", "A.Ş.", "3M", "", "  ", "Uğur"};
        constexpr int adSayisi = int(std::size(adlar));
        const QString tablo = QString::fromLatin1(t.tablo);
        const QString tarih = QString::fromLatin1(t.tarihAlani);
        QStringList sutunlar{tarih};
        for (const SiralamaTanimi& s : t.siralamalar)
            for (const SiraTerimi& terim : s.terimler)
                if (!sutunlar.contains(QString::fromLatin1(terim.sutun), Qt::CaseInsensitive) &&
                    QString::fromLatin1(terim.sutun).compare(QString::fromLatin1(t.anahtar), Qt::CaseInsensitive) != 0)
                    sutunlar << QString::fromLatin1(terim.sutun);
        QHash<QString, QString> turler;
        for (const auto& [ad, tur] : db().tableColumns(tablo))
            turler.insert(ad.toUpper(), tur.toLower());
        QStringList yerler;
        for (int i = 0; i < sutunlar.size(); ++i)
            yerler << QStringLiteral(":P%1").arg(i);
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tablo, sutunlar.join(u','), yerler.join(u','));
        for (int i = 0; i < 45; ++i) {
            QVariantMap p;
            const QDate gun = i < 4 ? QDate(2030, 12, 20 + i) : Bugun.addDays(-((i * 7) % 170));
            p.insert(QStringLiteral("P0"), QDateTime(gun, QTime(i % 3 * 5, 0)));
            for (int k = 1; k < sutunlar.size(); ++k) {
                const QString tur = turler.value(sutunlar[k].toUpper());
                QVariant v;
                if (i % 11 == 5)
                    v = QVariant();
                else if (tur.contains(u"char") || tur.contains(u"text"))
                    v = QString::fromUtf8(adlar[(i * 3 + k) % adSayisi]);
                else if (tur.contains(u"date"))
                    v = QDateTime(Bugun.addDays(-(i % 9)), QTime(9, 0));
                else
                    v = (i * 13 + k) % 7;
                p.insert(QStringLiteral("P%1").arg(k), v);
            }
            db().exec(sql, p);
        }
    }

    // The list as the main window opens one built from its boxes, in pages of 4.
    static void pencereyleAc(Dataset& ds, const SorguParcalari& parcalar, int sayfa = 4)
    {
        ds.close();
        ds.setSql(SorguMetni(parcalar, ds.connection()->dialect()));
        ds.setWindow(DatasetWindow::forQuery(parcalar.Sorgu, sayfa));
        ds.open();
    }

    // The list's rows in its first order, ascending, over the year, opened as
    // above; the keys of its rows in that order.
    QList<qint64> ilkSiradaAc(Dataset& ds, Liste liste)
    {
        const ListeTanimi& t = ListeTanimiGetir(liste);
        satirlariEkle(t);
        const QString anahtar = QString::fromLatin1(t.anahtar);
        const ListeFiltresi f{.yil = 2031, .siralama = 0, .kucuktenBuyuge = true, .donem = DonemTumYil};
        const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
        pencereyleAc(ds, parcalar);
        return anahtarlar(anahtarSonda(parcalar, anahtar, false), anahtar);
    }

    // The list's statement with its key as the last sort term, read at once.
    QString anahtarSonda(const SorguParcalari& parcalar, const QString& anahtar, bool azalan)
    {
        ListQuery q = parcalar.Sorgu;
        q.order << ListQuery::Term{.column = anahtar, .descending = azalan};
        return q.sql(db().dialect());
    }

    QList<qint64> anahtarlar(const QString& sql, const QString& anahtar)
    {
        QList<qint64> out;
        QSqlQuery q = db().query(sql);
        while (q.next())
            out << q.value(anahtar).toLongLong();
        return out;
    }
};

TEST_F(ListePenceresi, HerListeSiralamaVeDonemdeTumSatirlarSirasiyla)
{
    int bakilan = 0;
    for (const ListeTanimi& t : ListeTanimlari()) {
        satirlariEkle(t);
        const QString anahtar = QString::fromLatin1(t.anahtar);
        for (int s = 0; s < int(t.siralamalar.size()); ++s)
            for (const bool artan : {false, true})
                for (const int donem : {DonemTumYil, 3}) {
                    const ListeFiltresi f{.yil = 2031, .siralama = s, .kucuktenBuyuge = artan, .donem = donem};
                    const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
                    const QString sql = SorguMetni(parcalar, db().dialect());
                    auto pencere = DatasetWindow::forQuery(parcalar.Sorgu, 4);
                    ASSERT_TRUE(pencere) << sql.toStdString();
                    const bool anahtarSirada = pencere->order().size() == 1 ||
                                               sql.section(QStringLiteral("ORDER BY"), -1).contains(anahtar);
                    QString tamSql = anahtarSirada ? sql : anahtarSonda(parcalar, anahtar, pencere->order().last().descending);
                    if (const DatasetWindow::Term& ilk = pencere->order().first(); ilk.joined()) {
                        // A name looked up in another table sorts by its column's
                        // collation on the server, which the dialect run's stand-in
                        // gives a column only: the same order, written as a join.
                        const QString tablo = QString::fromLatin1(t.tablo);
                        Select tam{.columns = tablo + QStringLiteral(".*"), .from = {tablo}};
                        tam.joins = {{Join::Left, {ilk.joinTable}, QStringLiteral("%1.%2 = %3.%4").arg(ilk.joinTable, ilk.joinKey, tablo, ilk.column)}};
                        tam.where = {parcalar.Sorgu.condition(db().dialect())};
                        tam.orderBy = {OrderTerm::byText(ilk.expression, ilk.descending), {anahtar, ilk.descending}};
                        tamSql = tam.sql(db().dialect());
                    }
                    const QList<qint64> beklenen = anahtarlar(tamSql, anahtar);
                    const std::string ne = (QString::fromLatin1(t.ad) + u'/' + QString::number(s) +
                                            (artan ? QStringLiteral("/artan/") : QStringLiteral("/azalan/")) +
                                            QString::number(donem)).toStdString();
                    ASSERT_GT(beklenen.size(), donem == DonemTumYil ? 30 : 5) << ne;

                    Dataset ds(&db(), QStringLiteral("Liste"));
                    auto ac = [&] {
                        pencereyleAc(ds, parcalar);
                        ASSERT_TRUE(ds.isWindowed()) << ne;
                    };
                    auto satirda = [&](int r) { return ds.cell(r, ds.field(anahtar).index()).toLongLong(); };

                    ac();
                    EXPECT_EQ(ds.knownRecordCount(), 4) << ne;
                    ASSERT_EQ(ds.recordCount(), beklenen.size()) << ne;
                    QList<qint64> ileri;
                    for (int r = 0; r < ds.recordCount(); ++r)
                        ileri << satirda(r);
                    EXPECT_EQ(ileri, beklenen) << ne;

                    ac();
                    ds.last();
                    QList<qint64> geri;
                    for (int r = ds.recNo(); r >= 0; --r)
                        geri.prepend(satirda(r));
                    EXPECT_EQ(geri, beklenen) << ne;

                    ac();
                    const int n = ds.recordCount();
                    for (const int r : {n / 2, n - 1, 1, n / 3, n / 2 + 5, 0})
                        EXPECT_EQ(satirda(r), beklenen[r]) << ne << " row " << r;

                    ac();
                    for (const int r : {n - 2, n / 2, 3}) {
                        ASSERT_TRUE(ds.locate(anahtar, beklenen[r])) << ne;
                        EXPECT_EQ(ds.recNo(), r) << ne;
                        EXPECT_EQ(ds.field(anahtar).asInteger(), beklenen[r]) << ne;
                    }
                    EXPECT_FALSE(ds.locate(anahtar, 999999)) << ne;
                    ++bakilan;
                }
    }
    EXPECT_GT(bakilan, 70);
}

// A number order follows the number index only when the period holds many
// rows; a few are found by the date index and sorted (reading the number
// index from its start up to a week's receipts would read the whole file).
TEST_F(ListePenceresi, SayiSirasiYalnizcaKalabalikDonemdeSiraIndeksiniIzler)
{
    const ListeTanimi& t = ListeTanimiGetir(Liste::Fatura);
    satirlariEkle(t);
    for (const int donem : {DonemTumYil, 3}) {
        const ListeFiltresi f{.yil = 2031, .siralama = 1, .kucuktenBuyuge = true, .donem = donem};
        const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
        const QString sql = SorguMetni(parcalar, db().dialect());
        ASSERT_TRUE(sql.contains(QStringLiteral("ORDER BY FTFATURANO")));
        const int satir = db().scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) AS L").arg(sql.section(QStringLiteral(" ORDER BY"), 0, 0))).toInt();
        Dataset ds(&db(), QStringLiteral("Liste"));
        pencereyleAc(ds, parcalar);
        ASSERT_TRUE(ds.isWindowed());
        const bool izler = ds.window()->firstPageSql().contains(QStringLiteral("CASE WHEN"));
        EXPECT_EQ(izler, satir >= 40) << donem << ": " << satir << " rows";
        EXPECT_EQ(izler, donem == DonemTumYil) << satir << " rows";
    }
}

// Where no index holds the days (the server), the first page of the day
// order reads the period's days from its end a few at a time, so that it
// sorts about a page of rows, not the whole period; the rows are the same.
TEST_F(ListePenceresi, GunSirasininIlkSayfasiGunIndeksiYoksaGunGunOkunur)
{
    const ListeTanimi& t = ListeTanimiGetir(Liste::Fatura);
    satirlariEkle(t);
    for (const bool artan : {false, true}) {
        const ListeFiltresi f{.yil = 2031, .siralama = 0, .kucuktenBuyuge = artan, .donem = DonemTumYil};
        const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
        const QString sql = SorguMetni(parcalar, db().dialect());
        Dataset tam(&db(), QStringLiteral("Tam"));
        tam.setSql(sql + (artan ? QStringLiteral(", FTFATURAID ASC") : QStringLiteral(", FTFATURAID DESC")));
        tam.open();
        Dataset ds(&db(), QStringLiteral("Liste"));
        pencereyleAc(ds, parcalar);
        ASSERT_TRUE(ds.isWindowed());
        const auto ilk = ds.window()->firstPageStatements();
        EXPECT_EQ(ilk.size() > 1, !db().dialect().indexesDays()) << ilk.first().sql.toStdString();
        ASSERT_EQ(ds.knownRecordCount(), 4);
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(ds.cell(r, ds.field(QStringLiteral("FTFATURAID")).index()),
                      tam.cell(r, tam.field(QStringLiteral("FTFATURAID")).index())) << artan << " row " << r;
    }
}

TEST_F(ListePenceresi, AramaVeDisaAktarmaSayfalarArasindaTumSatirlariGezer)
{
    const ListeTanimi& t = ListeTanimiGetir(Liste::Fatura);
    satirlariEkle(t);
    const ListeFiltresi f{.yil = 2031, .siralama = 0, .kucuktenBuyuge = false, .donem = DonemTumYil};
    const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
    const QString sql = SorguMetni(parcalar, db().dialect());
    Dataset tam(&db(), QStringLiteral("Tam"));
    tam.setSql(sql + QStringLiteral(", FTFATURAID DESC"));
    tam.open();
    Dataset ds(&db(), QStringLiteral("Liste"));
    ds.setSql(sql);
    ds.setWindow(DatasetWindow::forQuery(parcalar.Sorgu, 4));
    ds.open();
    ASSERT_TRUE(ds.isWindowed());

    // The forward search goes on past the first page, and from a match to the next.
    QList<int> zaferler;
    for (int r = 0; r < tam.recordCount(); ++r)
        if (tam.cellText(r, tam.field(QStringLiteral("FTADI")).index()) == QStringLiteral("Zafer"))
            zaferler << r;
    ASSERT_GE(zaferler.size(), 2);
    ASSERT_GT(zaferler[0], 4);
    GridAra(ds, QStringLiteral("FTADI"), QStringLiteral("ZAFER"), QChar(), QString(), QString(), QChar(), true, false);
    EXPECT_EQ(ds.recNo(), zaferler[0]);
    GridAra(ds, QStringLiteral("FTADI"), QStringLiteral("ZAFER"), QChar(), QString(), QString(), QChar(), false, false);
    EXPECT_EQ(ds.recNo(), zaferler[1]);

    // The export writes every row, as a list read whole does.
    EXPECT_EQ(ExceleCikartSatirlari(ds, QStringLiteral("Faturalar"), QString()),
              ExceleCikartSatirlari(tam, QStringLiteral("Faturalar"), QString()));
}

// A long list: after its count the sort values of every page's first row
// come from the second connection, and a jump far down then reads its page
// alone; before they came (or without them) it walks the sort values of the
// rows it passes on the window's own connection.
TEST_F(ListePenceresi, UzunListedeSicramaSayfaBasiDegerleriyleTekSayfaOkur)
{
    const ListeTanimi& t = ListeTanimiGetir(Liste::Fatura);
    satirlariEkle(t);
    const QString anahtar = QStringLiteral("FTFATURAID");
    for (int s = 0; s < int(t.siralamalar.size()); ++s) {
        const ListeFiltresi f{.yil = 2031, .siralama = s, .kucuktenBuyuge = false, .donem = DonemTumYil};
        const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
        const QString sql = SorguMetni(parcalar, db().dialect());
        const std::string ne = t.siralamalar[std::size_t(s)].baslik;
        auto ac = [&](Dataset& ds) {
            ds.setSql(sql);
            ds.setWindow(DatasetWindow::forQuery(parcalar.Sorgu, 2));
            ds.open();
        };
        // What a jump to a row near the end reads: true when it walked.
        auto yurudu = [&](Dataset& ds, int satir, qint64 beklenen) {
            test::IfadeKesici sayac(db());
            EXPECT_EQ(ds.cell(satir, ds.field(anahtar).index()).toLongLong(), beklenen) << ne;
            for (const QString& ifade : sayac.metinler())
                if (!ifade.contains(QLatin1String("EARSIVEPOSTA")))
                    return true; // the sort values only, not the rows
            return false;
        };

        Dataset tam(&db(), QStringLiteral("Tam"));
        tam.setSql(sql + QStringLiteral(", FTFATURAID DESC"));
        tam.open();
        const int n = tam.recordCount();
        ASSERT_GT(n, 30) << ne;
        auto beklenen = [&](int r) { return tam.cell(r, tam.field(anahtar).index()).toLongLong(); };

        Dataset yuruyen(&db(), QStringLiteral("Yuruyen"));
        ac(yuruyen);
        ASSERT_EQ(yuruyen.recordCount(), n) << ne;
        EXPECT_TRUE(yurudu(yuruyen, n - 5, beklenen(n - 5))) << ne;

        Dataset ds(&db(), QStringLiteral("Liste"));
        ac(ds);
        ASSERT_NO_FATAL_FAILURE(sayilsinVeSayfalariBilinsin(ds));
        EXPECT_FALSE(yurudu(ds, n - 3, beklenen(n - 3))) << ne;
        ds.close();
    }
}

// A view's row whose page is not in memory is read on the second connection:
// the window's own connection reads nothing for it (on a busy machine a page
// that waits for the disk would hold the window still), the row shows empty
// meanwhile, and it comes in with its page, in the list's order.
TEST_F(ListePenceresi, GorunumunSayfasiPencereninBaglantisindaOkunmaz)
{
    Dataset ds(&db(), QStringLiteral("Liste"));
    const QString anahtar = QString::fromLatin1(ListeTanimiGetir(Liste::Tahsilat).anahtar);
    const QList<qint64> beklenen = ilkSiradaAc(ds, Liste::Tahsilat);
    const int n = int(beklenen.size());
    ASSERT_GT(n, 30);
    ASSERT_NO_FATAL_FAILURE(sayilsinVeSayfalariBilinsin(ds));
    DatasetModel model(&ds);
    model.setColumns({anahtar});
    const int uzak = n - 6;
    ASSERT_FALSE(DatasetWindow::isRowInMemory(ds, uzak));
    test::IfadeKesici pencereninBaglantisi(db());
    EXPECT_FALSE(model.data(model.index(uzak, 0)).isValid());
    EXPECT_FALSE(model.data(model.index(uzak + 1, 0)).isValid());
    KF_BEKLE(DatasetWindow::isRowInMemory(ds, uzak) && DatasetWindow::isRowInMemory(ds, uzak + 1));
    EXPECT_EQ(pencereninBaglantisi.sayi(), 0) << pencereninBaglantisi.metinler().join(u'\n').toStdString();
    for (const int r : {uzak, uzak + 1})
        EXPECT_EQ(model.data(model.index(r, 0)).toString(), QString::number(beklenen[r])) << "row " << r;
    EXPECT_EQ(pencereninBaglantisi.sayi(), 0);
}

// A far row (a jump, the scroll bar dragged) of a list in the order of its
// firm's name, a value of the address book, counted at once (no sort values
// of the pages known): its page and the look-up of the sort value it is read
// from are both left to the pages' connection. While that connection is held (a disk that
// does not answer) the window's own connection reads nothing and the rows
// show empty; released, they come in with their page, in the list's order.
TEST_F(ListePenceresi, UzakSatirSayfasiBeklerkenPencereninBaglantisiOkumaz)
{
    const ListeTanimi& t = ListeTanimiGetir(Liste::GiderFaturasi);
    satirlariEkle(t);
    int firma = -1;
    for (int s = 0; s < int(t.siralamalar.size()); ++s)
        if (QString::fromUtf8(t.siralamalar[std::size_t(s)].baslik) == QStringLiteral("Firma"))
            firma = s;
    ASSERT_GE(firma, 0);
    const QString anahtar = QString::fromLatin1(t.anahtar);
    const ListeFiltresi f{.yil = 2031, .siralama = firma, .kucuktenBuyuge = true, .donem = DonemTumYil};
    const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);

    Dataset tam(&db(), QStringLiteral("Tam"));
    tam.setSql(anahtarSonda(parcalar, anahtar, false));
    tam.open();
    const int n = tam.recordCount();
    ASSERT_GT(n, 30);

    Dataset ds(&db(), QStringLiteral("Liste"));
    pencereyleAc(ds, parcalar);
    ASSERT_EQ(ds.recordCount(), n); // counted at once: no sort values of the pages walked

    DatasetModel model(&ds);
    model.setColumns({anahtar});
    // A jump to the middle, then the scroll bar to the end.
    for (const int r : {n / 2, n - 1}) {
        ASSERT_FALSE(DatasetWindow::isRowInMemory(ds, r));
        test::SayfaYoluTutucu tutucu(db());
        ASSERT_TRUE(tutucu.tutuyor());
        test::IfadeKesici pencereninBaglantisi(db());
        EXPECT_FALSE(model.data(model.index(r, 0)).isValid()) << "row " << r;
        EXPECT_EQ(pencereninBaglantisi.sayi(), 0) << pencereninBaglantisi.metinler().join(u'\n').toStdString();
        EXPECT_TRUE(tutucu.tutuyor());
        tutucu.birak();
        KF_BEKLE(DatasetWindow::isRowInMemory(ds, r));
        EXPECT_EQ(model.data(model.index(r, 0)).toString(), tam.cell(r, tam.field(anahtar).index()).toString()) << "row " << r;
        EXPECT_EQ(pencereninBaglantisi.sayi(), 0) << pencereninBaglantisi.metinler().join(u'\n').toStdString();
    }
}

// A far row nearer the end than any row read is read from the end back: its
// page still holds the rows a view shows below it, so that they come in with
// it instead of each with a reading of its own.
TEST_F(ListePenceresi, SondanOkunanUzakSatirinSayfasiAltindakiSatirlariTutar)
{
    Dataset ds(&db(), QStringLiteral("Liste"));
    const QString anahtar = QString::fromLatin1(ListeTanimiGetir(Liste::GiderFaturasi).anahtar);
    const QList<qint64> beklenen = ilkSiradaAc(ds, Liste::GiderFaturasi);
    const int n = int(beklenen.size());
    ASSERT_GT(n, 30);
    ASSERT_EQ(ds.recordCount(), n);
    DatasetModel model(&ds);
    model.setColumns({anahtar});
    const int r = n - 10;
    test::SayfaYoluTutucu tutucu(db());
    EXPECT_FALSE(model.data(model.index(r, 0)).isValid());
    tutucu.birak();
    ASSERT_TRUE(tutucu.bosalmasiniBekle());
    for (int alti = r; alti < r + 4; ++alti) {
        EXPECT_TRUE(DatasetWindow::isRowInMemory(ds, alti)) << "row " << r << " read without row " << alti;
        EXPECT_EQ(model.data(model.index(alti, 0)).toString(), QString::number(beklenen[alti])) << "row " << alti;
    }
}

// The expense invoices and payment vouchers carry only their firm's id and are
// listed in the order of the firm's name in the address book: page by page as
// every other order (no statement reads the whole list, at the start or on a
// jump), in the Turkish order, and with the rows whose firm is missing or has
// no name kept (first when ascending, last when descending).
TEST_F(ListePenceresi, FirmaAdiSirasiAdresDefterindenSayfaSayfaOkunur)
{
    // By id; 99 names no firm, and 4 has no name.
    const QMap<int, QString> firmalar{{1, QStringLiteral("Zafer")}, {2, QStringLiteral("İnci")}, {3, QStringLiteral("Cem")},
                                      {4, QString()},                {5, QStringLiteral("Ilgaz")}, {6, QStringLiteral("Çelik")},
                                      {7, QStringLiteral("ahmet")},  {8, QStringLiteral("Işık")}};
    const QStringList turkceSira{QStringLiteral("ahmet"), QStringLiteral("Cem"),   QStringLiteral("Çelik"), QStringLiteral("Ilgaz"),
                                 QStringLiteral("Işık"),  QStringLiteral("İnci"), QStringLiteral("Zafer")};
    for (auto it = firmalar.cbegin(); it != firmalar.cend(); ++it)
        db().exec(QStringLiteral("INSERT INTO ADRES (ADRESID, ADI) VALUES (:I, :A)"),
                  {{QStringLiteral("I"), it.key()}, {QStringLiteral("A"), it.value().isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(it.value())}});
    const QList<QVariant> firmaIdleri{1, 2, 3, 4, 5, 6, 7, 8, 99, QVariant()};

    for (const Liste liste : {Liste::GiderFaturasi, Liste::OdemeMakbuzu}) {
        const ListeTanimi& t = ListeTanimiGetir(liste);
        const QString tablo = QString::fromLatin1(t.tablo);
        const QString anahtar = QString::fromLatin1(t.anahtar);
        int siralama = -1;
        for (int s = 0; s < int(t.siralamalar.size()); ++s)
            if (QString::fromUtf8(t.siralamalar[std::size_t(s)].baslik) == QStringLiteral("Firma"))
                siralama = s;
        ASSERT_GE(siralama, 0);
        // Rank of a row's firm in the Turkish order; -1 for no name.
        QMap<qint64, int> sirasi;
        for (int i = 0; i < 40; ++i) {
            const QVariant firma = firmaIdleri[(i * 7) % firmaIdleri.size()];
            db().exec(QStringLiteral("INSERT INTO %1 (%2, ADRESID) VALUES (:T, :F)").arg(tablo, QString::fromLatin1(t.tarihAlani)),
                      {{QStringLiteral("T"), QDateTime(Bugun.addDays(-i), QTime(10, 0))},
                       {QStringLiteral("F"), firma.isValid() ? firma : QVariant(QMetaType::fromType<int>())}});
            const qint64 id = db().scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(anahtar, tablo)).toLongLong();
            sirasi.insert(id, firma.isValid() ? int(turkceSira.indexOf(firmalar.value(firma.toInt()))) : -1);
        }
        QList<qint64> artan = sirasi.keys();
        std::stable_sort(artan.begin(), artan.end(), [&](qint64 a, qint64 b) { return sirasi[a] < sirasi[b]; });
        ASSERT_EQ(sirasi[artan.first()], -1);

        for (const bool kucuktenBuyuge : {true, false}) {
            const std::string ne = (tablo + (kucuktenBuyuge ? QStringLiteral(" artan") : QStringLiteral(" azalan"))).toStdString();
            QList<qint64> beklenen = artan;
            if (!kucuktenBuyuge)
                std::reverse(beklenen.begin(), beklenen.end());
            const ListeFiltresi f{.yil = 2031, .siralama = siralama, .kucuktenBuyuge = kucuktenBuyuge, .donem = DonemTumYil};
            const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
            const QString sql = SorguMetni(parcalar, db().dialect());
            // Every statement that reads the list's rows reads a page or less.
            auto sayfaSayfa = [&](const test::IfadeKesici& sayac) {
                for (const QString& ifade : sayac.metinler()) {
                    if (ifade.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) && ifade.contains(tablo) &&
                        !ifade.contains(QLatin1String("COUNT("))) {
                        EXPECT_TRUE(ifade.contains(QLatin1String("TOP ")) || ifade.contains(QLatin1String("LIMIT ")))
                            << ne << ": " << ifade.toStdString();
                    }
                }
            };

            Dataset ds(&db(), QStringLiteral("Liste"));
            {
                test::IfadeKesici sayac(db());
                pencereyleAc(ds, parcalar);
                sayfaSayfa(sayac);
            }
            ASSERT_TRUE(ds.isWindowed()) << ne;
            auto satirda = [&](int r) { return ds.cell(r, ds.field(anahtar).index()).toLongLong(); };
            ASSERT_NO_FATAL_FAILURE(sayilsinVeSayfalariBilinsin(ds));
            ASSERT_EQ(ds.recordCount(), beklenen.size()) << ne;
            {
                test::IfadeKesici sayac(db());
                for (const int r : {int(beklenen.size()) - 3, 21, 2})
                    EXPECT_EQ(satirda(r), beklenen[r]) << ne << " row " << r;
                sayfaSayfa(sayac);
            }
            QList<qint64> hepsi;
            for (int r = 0; r < ds.recordCount(); ++r)
                hepsi << satirda(r);
            EXPECT_EQ(hepsi, beklenen) << ne;
            // Back from the end, and a row found by its key.
            pencereyleAc(ds, parcalar);
            ds.last();
            QList<qint64> geri;
            for (int r = ds.recNo(); r >= 0; --r)
                geri.prepend(satirda(r));
            EXPECT_EQ(geri, beklenen) << ne;
            for (const int r : {30, 1}) {
                ASSERT_TRUE(ds.locate(anahtar, beklenen[r])) << ne;
                EXPECT_EQ(ds.recNo(), r) << ne;
            }
            ds.close();
        }
    }
}

using test::AdimSayaci;

// A list ordered by the very date its period bounds: a jump far from the
// period's edge seeks to its row and reads about a page, in either direction,
// rather than reading the date index from the period's edge up to the row.
TEST_F(ListePenceresi, TarihSirasindaSicramaDonemBasindanDegilSatirdanOkur)
{
    KF_SKIP_ON_SQLSERVER("counts the embedded database's own steps; the server's plan takes the tighter bound itself");
    const ListeTanimi& t = ListeTanimiGetir(Liste::Fatura);
    int siralama = -1;
    for (int s = 0; s < int(t.siralamalar.size()); ++s)
        if (const auto& terimler = t.siralamalar[std::size_t(s)].terimler;
            terimler.size() == 1 && !terimler[0].gun && QLatin1String(terimler[0].sutun) == QLatin1String("FTFATURATARIHI"))
            siralama = s;
    ASSERT_GE(siralama, 0);
    constexpr int Satir = 3000;
    {
        Transaction tx(db(), true);
        for (int i = 0; i < Satir; ++i)
            db().exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, EFATURATYPE) "
                                     "VALUES ('A', :N, :T, 0)"),
                      {{QStringLiteral("N"), i + 1}, {QStringLiteral("T"), QDateTime(QDate(2031, 1, 1), QTime(0, 0)).addSecs(qint64(i) * 9000)}});
        tx.commit();
    }
    for (const bool artan : {false, true}) {
        const ListeFiltresi f{.yil = 2031, .siralama = siralama, .kucuktenBuyuge = artan, .donem = DonemTumYil};
        const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
        const QString sql = SorguMetni(parcalar, db().dialect());
        Dataset ds(&db(), QStringLiteral("Liste"));
        ds.setSql(sql);
        ds.setWindow(DatasetWindow::forQuery(parcalar.Sorgu, 4));
        ds.open();
        ASSERT_NO_FATAL_FAILURE(sayilsinVeSayfalariBilinsin(ds));
        ASSERT_EQ(ds.recordCount(), Satir);
        // Rows far from both ends and a step back from each, as the scroll bar
        // and the arrow keys reach them. A page of 4 full rows is some 400
        // steps; reading the index from the period's edge, thousands.
        for (const int r : {Satir - 7, Satir / 2 + 1, 9}) {
            AdimSayaci sayac(db());
            const int no = ds.cell(r, ds.field(QStringLiteral("FTFATURANO")).index()).toInt();
            EXPECT_EQ(no, artan ? r + 1 : Satir - r) << artan << " row " << r;
            EXPECT_EQ(ds.cell(r - 3, ds.field(QStringLiteral("FTFATURANO")).index()).toInt(), artan ? r - 2 : Satir - r + 3);
            EXPECT_LT(sayac.enCok, 2000) << artan << " row " << r << ": " << sayac.enUzunu.toStdString();
        }
        ds.close();
    }
}

// The firm's-name order of the expense invoices reads the address book's index
// of the name and each firm's rows by the index of the firm's id: a jump far
// into the list reads about a page, as in the list's own orders, instead of
// sorting the whole period for every page.
TEST_F(ListePenceresi, FirmaAdiSirasindaSicramaBirSayfaKadarAdimAtar)
{
    KF_SKIP_ON_SQLSERVER("counts the embedded database's own steps; the server plans the join itself");
    const ListeTanimi& t = ListeTanimiGetir(Liste::GiderFaturasi);
    int siralama = -1;
    for (int s = 0; s < int(t.siralamalar.size()); ++s)
        if (QString::fromUtf8(t.siralamalar[std::size_t(s)].baslik) == QStringLiteral("Firma"))
            siralama = s;
    ASSERT_GE(siralama, 0);
    constexpr int Satir = 3000;
    {
        Transaction tx(db(), true);
        for (int f = 1; f <= 300; ++f)
            db().exec(QStringLiteral("INSERT INTO ADRES (ADRESID, ADI) VALUES (:I, :A)"),
                      {{QStringLiteral("I"), f}, {QStringLiteral("A"), QStringLiteral("FİRMA %1").arg((f * 37) % 300)}});
        for (int i = 0; i < Satir; ++i)
            db().exec(QStringLiteral("INSERT INTO FTGIDERFATURASI (FATURATARIHI, ADRESID) VALUES (:T, :F)"),
                      {{QStringLiteral("T"), QDateTime(QDate(2031, 1, 1), QTime(0, 0)).addSecs(qint64(i) * 9000)},
                       {QStringLiteral("F"), i % 500 == 0 ? 999 : 1 + (i * 7) % 300}});
        tx.commit();
    }
    for (const bool artan : {false, true}) {
        const ListeFiltresi f{.yil = 2031, .siralama = siralama, .kucuktenBuyuge = artan, .donem = DonemTumYil};
        const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
        const QString sql = SorguMetni(parcalar, db().dialect());
        Dataset tam(&db(), QStringLiteral("Tam"));
        tam.setSql(sql + (artan ? QStringLiteral(", GIDERFATURASIID ASC") : QStringLiteral(", GIDERFATURASIID DESC")));
        tam.open();
        ASSERT_EQ(tam.recordCount(), Satir);
        Dataset ds(&db(), QStringLiteral("Liste"));
        {
            // (Ascending, the rows without a firm's name come first: they are
            // found by one pass over the index of the firm ids.)
            pencereyleAc(ds, parcalar); // the firms' keys written, as at a first start
            AdimSayaci sayac(db());
            pencereyleAc(ds, parcalar);
            if (!artan) {
                EXPECT_LT(sayac.enCok, 2000) << "first page: " << sayac.enUzunu.toStdString();
            }
        }
        ASSERT_TRUE(ds.isWindowed());
        ASSERT_NO_FATAL_FAILURE(sayilsinVeSayfalariBilinsin(ds));
        ASSERT_EQ(ds.recordCount(), Satir);
        const int id = ds.field(QStringLiteral("GIDERFATURASIID")).index();
        for (const int r : {Satir - 20, Satir / 2 + 1, 20}) {
            AdimSayaci sayac(db());
            EXPECT_EQ(ds.cell(r, id), tam.cell(r, id)) << artan << " row " << r;
            EXPECT_EQ(ds.cell(r - 3, id), tam.cell(r - 3, id)) << artan << " row " << r - 3;
            EXPECT_LT(sayac.enCok, 2000) << artan << " row " << r << ": " << sayac.enUzunu.toStdString();
        }
        ds.close();
    }
}

// The embedded file sorts a firm's name by a key stored beside it: every save
// keeps the key, and a row written without one (by another program) still
// takes its place in the list.
TEST_F(ListePenceresi, SiralamaAnahtariHerKayittaYazilirEksigiListedenOnceTamamlanir)
{
    KF_SKIP_ON_SQLSERVER("the stored sort keys are the embedded file's; the server orders the column itself");
    const QString anahtarSql = QStringLiteral("SELECT FTTMADI_SIRA FROM FTTAHSILMAKBUZU WHERE FTTAHSILMAKBUZUID = :I");
    auto anahtari = [&](const QVariant& id) { return db().scalar(anahtarSql, {{QStringLiteral("I"), id}}); };
    const QDateTime tarih(Bugun, QTime(10, 0));

    Dataset ds(&db(), QStringLiteral("Makbuz"));
    ds.setSql(QStringLiteral("SELECT * FROM FTTAHSILMAKBUZU"));
    ds.setUpdateTable(QStringLiteral("FTTAHSILMAKBUZU"), QStringLiteral("FTTAHSILMAKBUZUID"), true);
    ds.open();
    ds.append();
    ds.field(QStringLiteral("FTTAHSILMAKBUZUTARIHI")).setDateTime(tarih);
    ds.field(QStringLiteral("FTTMADI")).setString(QStringLiteral("İnci"));
    // A stale key the row brought along (a copied row) is not what is written.
    ds.field(QStringLiteral("FTTMADI_SIRA")).setBytes(turkishSortKey(QStringLiteral("Zafer")));
    ds.post();
    const QVariant id = ds.field(QStringLiteral("FTTAHSILMAKBUZUID")).value();
    EXPECT_EQ(anahtari(id).toByteArray(), turkishSortKey(QStringLiteral("inci")));
    ds.edit();
    ds.field(QStringLiteral("FTTMADI")).setString(QStringLiteral("ışık"));
    ds.post();
    EXPECT_EQ(anahtari(id).toByteArray(), turkishSortKey(QStringLiteral("IŞIK")));
    ds.edit();
    ds.field(QStringLiteral("FTTMADI")).clear();
    ds.post();
    EXPECT_TRUE(anahtari(id).isNull());
    ds.edit();
    ds.field(QStringLiteral("FTTMADI")).setString(QStringLiteral("Çelik"));
    ds.post();

    // Rows of another program: no key.
    for (const char* ad : {"ahmet", "Zafer", "çelik ", "Ömer"})
        db().exec(QStringLiteral("INSERT INTO FTTAHSILMAKBUZU (FTTAHSILMAKBUZUTARIHI, FTTMADI) VALUES (:T, :A)"),
                  {{QStringLiteral("T"), tarih}, {QStringLiteral("A"), QString::fromUtf8(ad)}});
    const ListeTanimi& t = ListeTanimiGetir(Liste::Tahsilat);
    const ListeFiltresi f{.yil = 2031, .siralama = 2, .kucuktenBuyuge = true, .donem = DonemTumYil};
    ASSERT_EQ(QString::fromUtf8(t.siralamalar[2].baslik), QStringLiteral("Firma"));
    const SorguParcalari parcalar = SorguParcalariOlustur(t, f, Bugun);
    const QString sql = SorguMetni(parcalar, db().dialect());
    Dataset liste(&db(), QStringLiteral("Liste"));
    liste.setSql(sql);
    liste.setWindow(DatasetWindow::forQuery(parcalar.Sorgu, 2));
    liste.open();
    ASSERT_TRUE(liste.isWindowed());
    QStringList adlar;
    for (int r = 0; r < liste.recordCount(); ++r)
        adlar << liste.cellText(r, liste.field(QStringLiteral("FTTMADI")).index()).trimmed();
    EXPECT_EQ(adlar.size(), 5);
    EXPECT_EQ(adlar[0], QStringLiteral("ahmet"));
    EXPECT_EQ(adlar.mid(1, 2), (QStringList{QStringLiteral("Çelik"), QStringLiteral("çelik")})); // tied: by key
    EXPECT_EQ(adlar.mid(3), (QStringList{QStringLiteral("Ömer"), QStringLiteral("Zafer")}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTTAHSILMAKBUZU WHERE FTTMADI_SIRA IS NULL AND FTTMADI IS NOT NULL")).toInt(), 0);
}


// Bytes the process's allocator holds (every arena and the blocks mapped apart).
std::size_t ayrilanBellek()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A count of millions of rows placed after the first page costs the window's
// thread next to nothing: the rows past the page hold no memory in the
// dataset or its model until they are read. The list then reads, edits and
// deletes rows as before.
TEST_F(ListePenceresi, SayimYerlesmesiSatirBasinaBellekAyirmaz)
{
    Dataset ds(&db(), QStringLiteral("Liste"));
    const QString anahtar = QString::fromLatin1(ListeTanimiGetir(Liste::Tahsilat).anahtar);
    const QList<qint64> beklenen = ilkSiradaAc(ds, Liste::Tahsilat);
    ASSERT_GT(beklenen.size(), 30);
    ASSERT_TRUE(ds.window()->countPending());
    DatasetModel model(&ds);
    model.setColumns({anahtar});

    constexpr int Satir = 5'000'000;
    const std::size_t once = ayrilanBellek();
    ds.window()->countKnown(ds, Satir);
    const std::size_t sonra = ayrilanBellek();
    ASSERT_EQ(ds.recordCount(), Satir);
    EXPECT_EQ(model.rowCount(), Satir);
    EXPECT_LT(sonra > once ? sonra - once : 0, std::size_t(2) << 20) << "bytes for " << Satir << " rows";

    // Rows of the list read after the count, in its order, beyond the first page.
    const int kolon = ds.field(anahtar).index();
    for (const int r : {9, 3, 25})
        EXPECT_EQ(ds.cell(r, kolon).toLongLong(), beklenen[r]) << "row " << r;
    // A row edited and one deleted: the rows after them stay in their places.
    ds.setUpdateTable(QString::fromLatin1(ListeTanimiGetir(Liste::Tahsilat).tablo), anahtar);
    ds.setRecNo(9);
    ds.edit();
    ds.field(QStringLiteral("FTTMADI")).setString(QStringLiteral("Yeni ad"));
    ds.post();
    EXPECT_EQ(ds.cellText(9, ds.field(QStringLiteral("FTTMADI")).index()), QStringLiteral("Yeni ad"));
    ds.setRecNo(2);
    ds.remove();
    EXPECT_EQ(ds.recordCount(), Satir - 1);
    EXPECT_EQ(ds.cell(2, kolon).toLongLong(), beklenen[3]);
    EXPECT_EQ(ds.cell(24, kolon).toLongLong(), beklenen[25]);
    EXPECT_EQ(model.rowCount(), Satir - 1);
}

} // namespace
} // namespace test_liste_penceresi
