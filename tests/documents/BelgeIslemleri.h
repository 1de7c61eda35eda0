#pragma once
// The actions of the document screens that write – add, change and delete a
// line, save a new document, delete a document – on the debit note, both
// receipts and the payment voucher, run as a user runs them (the screens'
// own commands and line windows, the main window's delete) on a small office
// database; and what must hold of that database wherever an action stopped:
// every header's total is the sum of its lines, no line or side row is
// without its header, and the numbers agree with their pools.
//
//     kucukOfisKur(db);                         // once, on a program database
//     IslemOrtami o{dm, mesajlar};
//     belgeIslemleri()[i].hazirla(o);           // opens the screens
//     o.calistir();                             // the action itself
//     EXPECT_TRUE(tutarsizliklar(db).isEmpty());

#include <QAbstractButton>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/DM1.h"
#include "core/mainwindow/BelgeSilme.h"
#include "core/settings/SabitleriYukle.h"
#include "documents/debitnote/DekontKomutlari.h"
#include "documents/debitnote/TfrmDekont.h"
#include "documents/debitnote/lines/TfrmDekontDetay.h"
#include "documents/receipt/MakbuzDetay.h"
#include "documents/receipt/TfrmTahsilMakbuzu.h"
#include "documents/receipt/TfrmTediye.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "documents/voucher/TfrmOdemeMakbuzu.h"
#include "documents/voucher/TfrmOdemeMakbuzuDetail.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScreenRegistry.h"

#include "SchemaTestDb.h"
#include "TestBackEnd.h"
#include "TestSaati.h"

namespace kf::test {

inline const QDate kIslemGunu(2024, 6, 15);
inline const QDateTime kIslemAni(kIslemGunu, QTime(10, 30));
inline const TestSaati kIslemSaati{kIslemGunu, kIslemAni.time()};

// ---- the small office ------------------------------------------------------------------

// The first document of each kind is the one the actions work on; every pool
// stands just past its stored numbers.
inline void kucukOfisKur(Connection& c)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM FTSABIT")).toInt() == 0)
        c.exec(QStringLiteral("INSERT INTO FTSABIT (FTDEKONTTIPI) VALUES (0)"));
    c.exec(QStringLiteral("UPDATE FTSABIT SET FTDEKONTTIPI = 0, FTDEKONTBASLANGICNO = 8, "
                          "FTTAHSILMAKBUZUSERINO = 'T', FTTAHSILMAKBUZUBASLANGICNO = 5, "
                          "FTTEDIYEMAKBUZUSERINO = 'Y', FTTEDIYEMAKBUZUBASLANGICNO = 5"));
    const qint64 firma = kayitEkle(c, QStringLiteral("ADRES"),
                                  {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")}});
    auto dekont = [&](int no, const char* tarih, const char* toplam) {
        return kayitEkle(c, QStringLiteral("FTDEKONT"),
                        {{"FTDSIRANO", no}, {"FTDTARIH", tarih}, {"FTDFIRMA", firma},
                         {"FTDADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")}, {"FTDLIRATURU", 1}, {"FTDKAPALI", 0},
                         {"FTDIPTAL", 0}, {"FTDTIPKODU", 0}, {"FTDTOPLAMTUTAR", toplam}, {"FTDOLUSTURAN", "MEHMET"}});
    };
    auto dekontSatiri = [&](qint64 id, const QString& ad, const char* tutar, const QVariant& kdv, int odenmis) {
        kayitEkle(c, QStringLiteral("FTDEKONTDETAIL"), {{"FTDEKONTID", id}, {"FTBELGEADI", ad}, {"FTTUTAR", tutar},
                                                       {"FTKDV", kdv}, {"ODENMIS", odenmis}, {"FTKDVORANTIPI", -1}});
    };
    const qint64 d1 = dekont(7, "2024-03-05 00:00:00", "354.00");
    dekontSatiri(d1, QStringLiteral("ARDİYE"), "100.00", "18.00", 0);
    dekontSatiri(d1, QStringLiteral("LİMAN HİZMETİ"), "50.00", QVariant(), 1);
    dekontSatiri(d1, QStringLiteral("NAVLUN"), "200.00", "36.00", 0);
    kayitEkle(c, QStringLiteral("FTDPROJEKODU"), {{"FTDEKONTID", d1}, {"KODU", "PRJ-1"}});
    kayitEkle(c, QStringLiteral("FTDFIRMAREFERANS"), {{"FTDEKONTID", d1}, {"FIRMAREFERANSNO", "REF-1"}});
    dekontSatiri(dekont(6, "2024-02-01 00:00:00", "10.00"), QStringLiteral("PUL"), "10.00", QVariant(), 0);

    struct Makbuz {
        const char* tablo;
        const char* onek; // of the header's columns
        const char* satirTablosu;
        const char* satirOnek;
        const char* seri;
    };
    const Makbuz makbuzlar[] = {{"FTTAHSILMAKBUZU", "FTTM", "FTTAHSILMAKBUZUDETAIL", "FTTM", "T"},
                                {"FTTEDIYEMAKBUZU", "FTTD", "FTTEDIYEMAKBUZUDETAIL", "FTTD", "Y"}};
    for (const Makbuz& m : makbuzlar) {
        const QString t = QString::fromLatin1(m.tablo);
        const QString o = QString::fromLatin1(m.onek);
        const QString so = QString::fromLatin1(m.satirOnek);
        const bool tahsil = t == u"FTTAHSILMAKBUZU";
        auto makbuz = [&](int no, const char* toplam) {
            QVariantMap d{{t + QStringLiteral("SERINO"), m.seri},
                          {t + QStringLiteral("SIRANO"), no},
                          {t + QStringLiteral("TARIHI"), "2024-06-01 00:00:00"},
                          {o + QStringLiteral("LIRATURU"), 1},
                          {o + QStringLiteral("TOPLAMTUTAR"), toplam},
                          {(tahsil ? QStringLiteral("FTT") : o) + QStringLiteral("OLUSTURAN"), "MEHMET"}};
            d.insert(tahsil ? QStringLiteral("FTTMFIRMA") : QStringLiteral("FTTDFIRMA"), firma);
            if (tahsil)
                d.insert(QStringLiteral("FTTAHSILTURU"), 0);
            return kayitEkle(c, t, d);
        };
        auto satir = [&](qint64 id, int sira, const QString& aciklama, const QVariant& tutar) {
            kayitEkle(c, QString::fromLatin1(m.satirTablosu),
                     {{t + QStringLiteral("ID"), id}, {so + QStringLiteral("SIRANO"), sira}, {so + QStringLiteral("ACIKLAMA"), aciklama}, {so + QStringLiteral("TUTAR"), tutar}});
        };
        const qint64 m1 = makbuz(4, "250.00");
        satir(m1, 1, QStringLiteral("C / H MAHSUBEN"), QVariant());
        satir(m1, 2, QStringLiteral("AVANS"), "250.00");
        satir(makbuz(3, "100.00"), 1, QStringLiteral("C / H MAHSUBEN"), "100.00");
    }

    auto odeme = [&](const char* toplam) {
        return kayitEkle(c, QStringLiteral("FTODEMEMAKBUZU"), {{"TARIHI", "2024-06-01 00:00:00"}, {"ADRESID", firma},
                                                              {"TUTAR", toplam}, {"OLUSTURAN", "MEHMET"}});
    };
    auto odemeSatiri = [&](qint64 id, const char* tutar) {
        kayitEkle(c, QStringLiteral("FTODEMEMAKBUZUDETAIL"), {{"FTODEMEMAKBUZUID", id}, {"ODEMETURU", 0}, {"TUTAR", tutar}});
    };
    const qint64 o1 = odeme("150.00");
    odemeSatiri(o1, "100.00");
    odemeSatiri(o1, "50.00");
    odemeSatiri(odeme("70.00"), "70.00");
}

// ---- the kinds of documents ----------------------------------------------------------------

// A kind of document as this check reads it, written here on its own.
struct BelgeTuruTanimi {
    const char* ad;
    const char* tablo;
    const char* anahtar; // also the lines' column naming their header
    const char* toplam;
    const char* satirTablosu;
    const char* tutar;
    const char* kdv;     // added to the amount, or nullptr
    const char* odenmis; // a line marked so counts nothing, or nullptr
    Dataset* TDM1::*baslik; // the main window's list, which the screen edits
    Dataset* TDM1::*satirlar;
    Liste liste;
};

inline const std::vector<BelgeTuruTanimi>& belgeTurleri()
{
    static const std::vector<BelgeTuruTanimi> t = {
        {"dekont", "FTDEKONT", "FTDEKONTID", "FTDTOPLAMTUTAR", "FTDEKONTDETAIL", "FTTUTAR", "FTKDV", "ODENMIS",
         &TDM1::AQDekont, &TDM1::AQDekontDetay, Liste::Dekont},
        {"tahsil makbuzu", "FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUID", "FTTMTOPLAMTUTAR", "FTTAHSILMAKBUZUDETAIL",
         "FTTMTUTAR", nullptr, nullptr, &TDM1::AQTahsilMakbuzu, &TDM1::AQTahsilMakbuzuDetay, Liste::Tahsilat},
        {"tediye makbuzu", "FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUID", "FTTDTOPLAMTUTAR", "FTTEDIYEMAKBUZUDETAIL",
         "FTTDTUTAR", nullptr, nullptr, &TDM1::AQTediyeMakbuzu, &TDM1::AQTediyeMakbuzuDetail, Liste::Tediye},
        {"ödeme makbuzu", "FTODEMEMAKBUZU", "FTODEMEMAKBUZUID", "TUTAR", "FTODEMEMAKBUZUDETAIL", "TUTAR", nullptr,
         nullptr, &TDM1::AQOdemeMakbuzu, &TDM1::AQOdemeMakbuzuDetail, Liste::OdemeMakbuzu},
    };
    return t;
}

// The main window's list of a kind, on its first document (or on none).
inline void listeyiAc(TDM1& dm, const BelgeTuruTanimi& b, bool ilkBelgede = true)
{
    Dataset& l = *(dm.*(b.baslik));
    l.close();
    l.setSql(QStringLiteral("SELECT * FROM %1 WITH(NOLOCK) ORDER BY %2")
                 .arg(QString::fromLatin1(b.tablo), QString::fromLatin1(b.anahtar)));
    l.open();
    if (ilkBelgede)
        l.first();
}

// ---- the actions ---------------------------------------------------------------------------

// What an action's screens need while it runs.
struct IslemOrtami {
    TDM1& dm;
    ScriptedMessages& mesajlar;
    std::vector<std::unique_ptr<QWidget>> ekranlar;
    std::unique_ptr<ScreenRegistration> satirPenceresi;
    std::function<void()> calistir; // the action itself, set by hazirla
};

struct BelgeIslemi {
    QString ad;
    const BelgeTuruTanimi* belge;
    // Opens the screens, scripts the questions and sets `calistir`.
    std::function<void(IslemOrtami&)> hazirla;
};

enum class Eylem { SatirEkle, SatirDegistir, SatirSil, YeniBelge, BelgeSil };

inline QString eylemAdi(Eylem e)
{
    switch (e) {
    case Eylem::SatirEkle: return QStringLiteral("satır ekle");
    case Eylem::SatirDegistir: return QStringLiteral("satır değiştir");
    case Eylem::SatirSil: return QStringLiteral("satır sil");
    case Eylem::YeniBelge: return QStringLiteral("yeni belge kaydet");
    case Eylem::BelgeSil: return QStringLiteral("belge sil");
    }
    return {};
}

namespace islem {

// The command as the user gives it: its button, through the command boundary.
inline void tikla(QWidget* ekran, const char* ad)
{
    auto* b = ekran->findChild<QAbstractButton*>(QString::fromLatin1(ad));
    if (!b || !b->isEnabled())
        ADD_FAILURE() << "no button to press: " << ad;
    else
        b->click();
}

// A screen's buttons of the line commands and its delete question.
struct Dugmeler {
    const char* yeni;
    const char* degistir;
    const char* sil;
    const char* silSorusu;
};

// The action `e` as the press of its button on the screen.
inline void dugmeyeBagla(IslemOrtami& o, QWidget* ekran, Eylem e, const Dugmeler& d)
{
    const char* dugme = e == Eylem::SatirEkle       ? d.yeni
                        : e == Eylem::SatirDegistir ? d.degistir
                        : e == Eylem::SatirSil      ? d.sil
                                                    : "BitBtnKaydet";
    if (e == Eylem::SatirSil)
        o.mesajlar.expectQuestion(QString::fromUtf8(d.silSorusu), true);
    o.calistir = [ekran, dugme] { tikla(ekran, dugme); };
}

// The main window's delete of the list's first document.
inline void belgeSil(IslemOrtami& o, const BelgeTuruTanimi& b)
{
    listeyiAc(o.dm, b);
    o.mesajlar.expectQuestion(QStringLiteral("silmek istiyor musunuz?"), true);
    o.calistir = [&o, &b] { runCommand([&] { BelgeSil(o.dm, b.liste); }); };
}

inline void dekont(IslemOrtami& o, const BelgeTuruTanimi& b, Eylem e)
{
    // The line window, filled as a user fills it, saved through its own button.
    o.satirPenceresi = std::make_unique<ScreenRegistration>(
        QString::fromLatin1(kDekontDetayEkrani), [&o](QWidget* ust, QVariantMap&) {
            TfrmDekontDetay f(o.dm, ust);
            Dataset& d = f.Detay();
            if (o.dm.YeniDekontDetay) {
                d.field(QStringLiteral("FTBELGEADI")).setString(QStringLiteral("ARDİYE FARKI"));
                d.field(QStringLiteral("FTKDV")).setMoney(*Money::parse(u"8.00"));
            }
            d.field(QStringLiteral("FTTUTAR")).setMoney(*Money::parse(o.dm.YeniDekontDetay ? u"40.00" : u"120.00"));
            if (f.Kaydet())
                f.accept();
            else
                f.reject();
            return 1;
        });
    listeyiAc(o.dm, b, e != Eylem::YeniBelge);
    o.dm.YeniDekont = e == Eylem::YeniBelge;
    auto f = std::make_unique<TfrmDekont>(o.dm);
    kIslemSaati.kur(f->Pencereler);
    dugmeyeBagla(o, f.get(), e,
                 {"BitBtnYeni", "BitBtnGuncelle", "BitBtnSil", "Dekonta ait belgeyi silmek istiyor musunuz?"});
    o.ekranlar.push_back(std::move(f));
}

template <class Ekran>
inline void makbuz(IslemOrtami& o, const BelgeTuruTanimi& b, Eylem e, bool TDM1::*yeniBayragi)
{
    listeyiAc(o.dm, b, e != Eylem::YeniBelge);
    o.dm.*yeniBayragi = e == Eylem::YeniBelge;
    auto f = std::make_unique<Ekran>(o.dm);
    Ekran* ekran = f.get();
    kIslemSaati.kur(ekran->Pencereler);
    ekran->Pencereler.SatirGir = [&o, ekran](bool yeni) {
        MakbuzDetay d(o.dm, ekran->Tanim(), ekran->EkranTanimi(), yeni, ekran);
        const MakbuzTanimi& t = ekran->Tanim();
        Dataset& s = ekran->Satirlar();
        if (yeni) {
            s.field(QString::fromLatin1(t.satirNo)).setInteger(3);
            s.field(QString::fromLatin1(t.satirAciklama)).setString(QStringLiteral("EK ÖDEME"));
        }
        s.field(QString::fromLatin1(t.satirTutar)).setMoney(*Money::parse(yeni ? u"75.50" : u"260.00"));
        if (d.Kaydet())
            d.accept();
        else
            d.reject();
    };
    // A change or a delete works on the line with the amount, the second.
    if (e == Eylem::SatirDegistir || e == Eylem::SatirSil)
        ekran->Satirlar().last();
    dugmeyeBagla(o, ekran, e,
                 {"BtnSatirYeni", "BtnSatirDegistir", "BtnSatirSil", "Makbuza ait detayı silmek istiyor musunuz?"});
    o.ekranlar.push_back(std::move(f));
}

inline void odeme(IslemOrtami& o, const BelgeTuruTanimi& b, Eylem e)
{
    listeyiAc(o.dm, b, e != Eylem::YeniBelge);
    o.dm.YeniOdemeMakbuzu = e == Eylem::YeniBelge;
    auto f = std::make_unique<TfrmOdemeMakbuzu>(o.dm);
    TfrmOdemeMakbuzu* ekran = f.get();
    kIslemSaati.kur(ekran->Pencereler);
    ekran->Pencereler.SatirGir = [&o, ekran](bool yeni) {
        TfrmOdemeMakbuzuDetail d(o.dm, yeni, ekran);
        o.dm.AQOdemeMakbuzuDetail->field(QStringLiteral("TUTAR")).setMoney(*Money::parse(yeni ? u"25.00" : u"90.00"));
        if (d.Kaydet())
            d.accept();
        else
            d.reject();
    };
    dugmeyeBagla(o, ekran, e, {"BtnSatirYeni", "BtnSatirDuzenle", "BtnSatirSil", "Kayıt silinsin mi?"});
    o.ekranlar.push_back(std::move(f));
}

} // namespace islem

// Every action on every kind, in a fixed order (a child process is told its number).
inline const std::vector<BelgeIslemi>& belgeIslemleri()
{
    static const std::vector<BelgeIslemi> hepsi = [] {
        std::vector<BelgeIslemi> v;
        const auto& turler = belgeTurleri();
        for (std::size_t i = 0; i < turler.size(); ++i) {
            const BelgeTuruTanimi* b = &turler[i];
            for (Eylem e : {Eylem::SatirEkle, Eylem::SatirDegistir, Eylem::SatirSil, Eylem::YeniBelge, Eylem::BelgeSil}) {
                v.push_back({QString::fromUtf8(b->ad) + QStringLiteral(": ") + eylemAdi(e), b, [b, e, i](IslemOrtami& o) {
                                 o.dm.Kullanici.KullaniciLOGON = QStringLiteral("AYSE");
                                 o.dm.Sabit.LiraTuru = 1;
                                 if (e == Eylem::BelgeSil)
                                     return islem::belgeSil(o, *b);
                                 switch (i) {
                                 case 0: return islem::dekont(o, *b, e);
                                 case 1: return islem::makbuz<TfrmTahsilMakbuzu>(o, *b, e, &TDM1::YeniTahsilMakbuzu);
                                 case 2: return islem::makbuz<TfrmTediye>(o, *b, e, &TDM1::YeniTediyeMakbuzu);
                                 default: return islem::odeme(o, *b, e);
                                 }
                             }});
            }
        }
        return v;
    }();
    return hepsi;
}

// ---- what must hold --------------------------------------------------------------------------

inline QString metinOlarak(const QVariant& v)
{
    return !v.isValid() || v.isNull() ? QStringLiteral("-") : v.toString();
}

// The faults of the database, one text each; empty when everything holds.
inline QStringList tutarsizliklar(Connection& c)
{
    QStringList h;
    auto para = [&](const QVariant& v) { return v.isNull() ? Money() : c.dialect().readMoney(v).value_or(Money()); };
    for (const BelgeTuruTanimi& b : belgeTurleri()) {
        const QString tablo = QString::fromLatin1(b.tablo);
        const QString anahtar = QString::fromLatin1(b.anahtar);
        const QString satirTablosu = QString::fromLatin1(b.satirTablosu);
        // Each line's share, summed here on its own.
        QMap<qint64, Money> toplamlar;
        QSqlQuery s = c.query(QStringLiteral("SELECT %1, %2, %3, %4 FROM %5")
                                  .arg(anahtar, QString::fromLatin1(b.tutar),
                                       b.kdv ? QString::fromLatin1(b.kdv) : QStringLiteral("NULL"),
                                       b.odenmis ? QString::fromLatin1(b.odenmis) : QStringLiteral("0"),
                                       satirTablosu));
        while (s.next())
            if (!s.value(3).toBool())
                toplamlar[s.value(0).toLongLong()] += para(s.value(1)) + para(s.value(2));
        QSqlQuery d = c.query(QStringLiteral("SELECT %1, %2 FROM %3").arg(anahtar, QString::fromLatin1(b.toplam), tablo));
        QSet<qint64> basliklar;
        while (d.next()) {
            const qint64 id = d.value(0).toLongLong();
            basliklar.insert(id);
            const Money toplam = toplamlar.value(id).rounded(Cents);
            const bool tutuyor = d.value(1).isNull() ? toplam.isZero() : para(d.value(1)) == toplam;
            if (!tutuyor)
                h << QStringLiteral("%1 %2: toplam %3, satırlar %4")
                         .arg(tablo).arg(id).arg(metinOlarak(d.value(1)), toplam.toString(2));
        }
        QStringList bagliTablolar{satirTablosu};
        if (tablo == u"FTDEKONT")
            bagliTablolar << QStringLiteral("FTDPROJEKODU") << QStringLiteral("FTDFIRMAREFERANS");
        for (const QString& bagli : bagliTablolar) {
            QSqlQuery q = c.query(QStringLiteral("SELECT %1 FROM %2").arg(anahtar, bagli));
            while (q.next())
                if (!basliklar.contains(q.value(0).toLongLong()))
                    h << QStringLiteral("%1: başlığı olmayan satır (%2)").arg(bagli).arg(q.value(0).toLongLong());
        }
    }
    // Every pool stands past the highest number stored, and no number is stored twice.
    struct Havuz {
        const char* sayac;
        const char* tablo;
        const char* no;
    };
    const Havuz havuzlar[] = {{"FTDEKONTBASLANGICNO", "FTDEKONT", "FTDSIRANO"},
                              {"FTTAHSILMAKBUZUBASLANGICNO", "FTTAHSILMAKBUZU", "FTTAHSILMAKBUZUSIRANO"},
                              {"FTTEDIYEMAKBUZUBASLANGICNO", "FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUSIRANO"}};
    for (const Havuz& p : havuzlar) {
        const QString no = QString::fromLatin1(p.no);
        const QString tablo = QString::fromLatin1(p.tablo);
        const int sayac = c.scalar(QStringLiteral("SELECT %1 FROM FTSABIT").arg(QString::fromLatin1(p.sayac))).toInt();
        const int enBuyuk = c.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(no, tablo)).toInt();
        if (sayac <= enBuyuk)
            h << QStringLiteral("%1: sayaç %2, en büyük numara %3").arg(tablo).arg(sayac).arg(enBuyuk);
        const int cift = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN (SELECT %2 FROM %1 GROUP BY %2 "
                                                 "HAVING COUNT(*) > 1)").arg(tablo, no)).toInt();
        if (cift > 0)
            h << QStringLiteral("%1: iki kez verilmiş numara").arg(tablo);
    }
    return h;
}

// The documents' tables and the pools as text, without the times of day, to
// compare the states before and after an action.
inline QString belgeDokumu(Connection& c)
{
    QStringList satirlar;
    const char* tablolar[] = {"FTDEKONT", "FTDEKONTDETAIL", "FTDPROJEKODU", "FTDFIRMAREFERANS", "FTTAHSILMAKBUZU",
                              "FTTAHSILMAKBUZUDETAIL", "FTTEDIYEMAKBUZU", "FTTEDIYEMAKBUZUDETAIL", "FTODEMEMAKBUZU",
                              "FTODEMEMAKBUZUDETAIL"};
    for (const char* t : tablolar) {
        QSqlQuery q = c.query(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QString::fromLatin1(t)));
        while (q.next()) {
            QStringList hucreler{QString::fromLatin1(t)};
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                if (!r.fieldName(i).endsWith(QLatin1String("ZAMANI")))
                    hucreler << r.fieldName(i) + u'=' + metinOlarak(q.value(i));
            satirlar << hucreler.join(u' ');
        }
    }
    QSqlQuery s = c.query(QStringLiteral("SELECT FTDEKONTBASLANGICNO, FTTAHSILMAKBUZUBASLANGICNO, "
                                         "FTTEDIYEMAKBUZUBASLANGICNO FROM FTSABIT"));
    while (s.next())
        satirlar << QStringLiteral("FTSABIT %1 %2 %3").arg(s.value(0).toString(), s.value(1).toString(),
                                                          s.value(2).toString());
    return satirlar.join(u'\n');
}

// The small office in a folder of its own, and fresh copies of it.
class KucukOfis {
public:
    KucukOfis()
    {
        auto c = openProgramDb(klasor_, QStringLiteral("ofis.db"));
        kucukOfisKur(*c);
        once_ = belgeDokumu(*c);
    }
    const QTemporaryDir& klasor() const { return klasor_; }
    // The documents as the office holds them before any action.
    const QString& once() const { return once_; }
    // A fresh copy under `ad` in the folder (what an earlier run left there goes first).
    QString kopyala(const QString& ad) const
    {
        const QString dosya = klasor_.filePath(ad);
        for (const char* ek : {"", "-journal", "-wal", "-shm"})
            QFile::remove(dosya + QLatin1String(ek));
        EXPECT_TRUE(QFile::copy(klasor_.filePath(QStringLiteral("ofis.db")), dosya));
        return dosya;
    }

private:
    QTemporaryDir klasor_;
    QString once_;
};

// A copy of the office opened as the program opens it: a data module on it
// (the global DM1 while it lives), the settings loaded, the action's screens
// prepared and its questions scripted.
class OfisKopyasi {
public:
    OfisKopyasi(const QString& dosya, const BelgeIslemi& islem) : onceki_(DM1)
    {
        DM1 = nullptr; // the data module takes the global only when it is free
        dm_ = std::make_unique<TDM1>(openTestConnection(dosya, false));
        SabitleriYukle();
        o_ = std::make_unique<IslemOrtami>(IslemOrtami{*dm_, mesajlar_, {}, {}, {}});
        islem.hazirla(*o_);
    }
    ~OfisKopyasi()
    {
        o_.reset();
        dm_.reset();
        DM1 = onceki_;
    }
    OfisKopyasi(const OfisKopyasi&) = delete;
    OfisKopyasi& operator=(const OfisKopyasi&) = delete;

    TDM1& dm() { return *dm_; }
    Connection& db() { return *dm_->ADOConnection1; }
    const QStringList& mesajlar() const { return mesajlar_.shown(); }
    void calistir() { o_->calistir(); }

private:
    TDM1* onceki_;
    ScriptedMessages mesajlar_;
    std::unique_ptr<TDM1> dm_;
    std::unique_ptr<IslemOrtami> o_;
};

} // namespace kf::test
