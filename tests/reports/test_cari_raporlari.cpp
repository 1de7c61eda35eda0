// Building a statement or a balance list from a request as the report button
// does: the message for an empty report, the preview or the file, what the
// layouts are handed, and what stays in the work tables whatever the ending.
#include "CariOrnekleri.h"
#include "DbFixture.h"
#include "IfadeKesici.h"
#include "TestBackEnd.h"

#include "core/DM1.h"
#include "core/helpers/AnsiMetin.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"
#include "platform/UserError.h"
#include "platform/ui/Messages.h"
#include "reports/balance/CariGenelRaporu.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/run/GunParcalari.h"
#include "reports/statement/CariHareketRaporu.h"
#include "reports/statement/TQrpCariHareket.h"
#include "reports/statement/rules/CariDevir.h"
#include "reports/statement/rules/CariHareketSatirlari.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace test_cari_raporlari {
using namespace kf;
using namespace kf::test;

namespace {

Money tl(const char* s) { return *Money::parse(QString::fromLatin1(s)); }

// The spreadsheet text as written: UTF-8 after its mark, else the office's code page.
QString dosyaMetni(const QByteArray& b)
{
    return b.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(b.mid(3)) : ansiCoz(b);
}

class CariRaporlari : public DbFixture {
protected:
    CariOrnekleri o;
    ScriptedMessages mesajlar;
    QTemporaryDir klasor;
    std::unique_ptr<RaporOrtami> ortam;
    int onizleme = 0;
    report::PageModel sonModel; // the last preview's pages
    CariDevirTutarlari sonDevir; // what the last statement preview was handed
    int sonLiraTuru = -1;
    QString dosya;              // what the save dialog answers (null: never asked)
    QList<int> dosyaTurleri;    // the kinds the save dialog was asked for

    void SetUp() override
    {
        DbFixture::SetUp();
        o = CariOrnekleriniYaz(db());
        dm().Kullanici.KullaniciId = 6;
        ortam = std::make_unique<RaporOrtami>(dm());
        ortam->dosyaAdiAl = [this](int tur) {
            dosyaTurleri << tur;
            return dosya;
        };
        ortam->onizle = [this](report::Report& r) {
            ++onizleme;
            if (auto* d = dynamic_cast<CariHareketDokumu*>(&r)) {
                EXPECT_GT(okunanSatir(), 0) << "rows are there while previewed";
                sonDevir = d->Devir();
                sonLiraTuru = d->DokumLiraTuru();
            }
            sonModel = report::prepare(r);
        };
    }

    // The user's statement rows where the statement reads them (its moment's
    // connection, ReadingMoment.h), while it is previewed.
    int okunanSatir()
    {
        return dm().AQCariHareket->connection()
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM FTCARIHAREKET WHERE FTUSERID = 6"))
            .toInt();
    }

    int satirSayisi(const char* tablo, const char* kolon)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 6").arg(QLatin1String(tablo), QLatin1String(kolon))).toInt();
    }

    // Firm A's statement (kinds 5 and 6) or the balance list (7) of March
    // 2024 in TRY; with `yol` not null a file there, else the preview.
    RaporIstegi istek(int tur, const QString& yol = {})
    {
        dosya = yol;
        RaporIstegi i;
        i.tur = tur;
        i.ilk = o.ilk;
        i.son = o.son;
        i.firma = tur == 7 ? 0 : o.firmaA;
        i.dovizCinsi = 1;
        i.excel = !yol.isNull();
        return i;
    }

    // Firm A's statement (kind 5) over 120 days of April to July 2024, 20
    // documents a day: about 70 pages.
    RaporIstegi uzunDonem()
    {
        using namespace cari_ornekleri;
        RaporIstegi uzun = istek(5);
        uzun.ilk = QDate(2024, 4, 1);
        uzun.son = uzun.ilk.addDays(119);
        Transaction t(db(), true);
        for (int g = 0; g < 120; ++g)
            for (int i = 0; i < 20; ++i) {
                const QVariant tarih = QDateTime(uzun.ilk.addDays(g), QTime(9, i));
                if (i % 4 == 3)
                    tahsilat(db(), o.firmaA, tarih, "75.25");
                else
                    fatura(db(), o.firmaA, tarih, "120.50", {{"FTFATURANO", g * 20 + i}, {"FTKAPALI", int(i % 4 == 1)}});
            }
        t.commit();
        return uzun;
    }

    // The text of an element on the last preview's page `sayfa` (-1: the last).
    QString basilan(const char* ad, int sayfa = 0) const
    {
        const int p = sayfa < 0 ? sonModel.pageCount() - 1 : sayfa;
        const auto ogeler = sonModel.from(p, QLatin1String(ad));
        return ogeler.empty() ? QString() : ogeler.front()->text;
    }
};

TEST_F(CariRaporlari, StatementPreviewLeavesNoRowsBehind)
{
    // The progress: the carry-over, the six sources and the reading of the rows.
    int adimlar = 0;
    QList<int> adimlarGorulen;
    ortam->sureBaslat = [&](int n) { adimlar = n; };
    ortam->sureAdim = [&](int a) { adimlarGorulen << a; };
    CariHareketCalistir(*ortam, istek(5));
    EXPECT_EQ(adimlar, 8);
    EXPECT_EQ(adimlarGorulen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(sonDevir.borc, tl("1653"));
    EXPECT_EQ(sonDevir.alacak, tl("430"));
    // 1 223 + 600 + 250 + 444 + 120,50 + 80 + 45 + 15 − 600 − 80 − 600 − 10 − 20 − 25
    EXPECT_EQ(basilan("LblToplamBakiye", -1), QStringLiteral("1.442,50"));
    EXPECT_EQ(sonLiraTuru, 1);
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
    EXPECT_FALSE(dm().AQCariHareket->isOpen());

    // The same instance again: the same totals.
    ortam->sureAdim = nullptr;
    CariHareketCalistir(*ortam, istek(5));
    EXPECT_EQ(onizleme, 2);
    EXPECT_EQ(basilan("LblToplamBakiye", -1), QStringLiteral("1.442,50"));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

// A long statement's preview shows its first page once the first days'
// rows are there: the later days are written and read while it is open, and
// every page, carried-forward line and total is that of the whole statement.
TEST_F(CariRaporlari, ThePreviewShowsItsFirstPageBeforeTheLaterDaysAreRead)
{
    const RaporIstegi uzun = uzunDonem();

    // The whole statement as the file has it: every row read first.
    const int butun = CariHareketYaz(db(), 6, uzun);
    ASSERT_GE(butun, 120 * 20);
    dm().AQCariHareket->reopen(QStringLiteral("FTUSERID"), 6);
    TQrpCariHareket butunu(dm());
    butunu.Ayarla(uzun, CariDevirHesapla(db(), uzun), dm().RG_TL_YTL);
    const report::PageModel beklenen = report::prepare(butunu);
    dm().AQCariHareket->close();
    CariHareketSil(db(), 6);
    ASSERT_GE(beklenen.pageCount(), 40);

    int okunan = -1, yazilan = -1;
    report::PageModel gosterilen;
    ortam->onizle = [&](report::Report& r) {
        report::PreviewWindow w(r, nullptr, report::Preparing::FirstPageFirst);
        okunan = dm().AQCariHareket->recordCount();
        yazilan = okunanSatir();
        EXPECT_EQ(w.model().pageCount(), 1);
        EXPECT_EQ(w.model().texts(0), beklenen.texts(0));
        ASSERT_TRUE(w.finishPreparing());
        gosterilen = w.model();
    };
    CariHareketCalistir(*ortam, uzun);
    // The server writes the whole statement at the click (its moment).
    if (!sqlServerRun()) {
        EXPECT_LT(okunan, butun / 2) << "rows read before the first page";
        EXPECT_LT(yazilan, butun / 2) << "rows written before the first page";
    }
    ASSERT_EQ(gosterilen.pageCount(), beklenen.pageCount());
    for (int p = 0; p < beklenen.pageCount(); ++p)
        EXPECT_EQ(gosterilen.texts(p), beklenen.texts(p)) << "page " << p + 1;
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
    EXPECT_TRUE(mesajlar.shown().isEmpty()) << mesajlar.shown().join(u'|').toStdString();
}

// A firm whose documents fall on a few days of the year (a burst at each
// end): the preview crosses the stretches without documents in parts that
// grow, not a day at a time (each a part written and read while the window
// waits, a walk of the whole year in one ask).
TEST_F(CariRaporlari, ThePreviewSkipsTheDaysWithoutDocuments)
{
    using namespace cari_ornekleri;
    RaporIstegi yil = istek(5);
    yil.ilk = QDate(2024, 1, 1);
    yil.son = QDate(2024, 12, 31);
    {
        Transaction t(db(), true);
        for (const QDate gun : {QDate(2024, 1, 2), QDate(2024, 12, 30)})
            for (int i = 0; i < 30; ++i)
                fatura(db(), o.firmaA, QDateTime(gun, QTime(9, i)), "10", {{"FTFATURANO", 1000 + i}});
        t.commit();
    }
    // The days of the year with a document of the firm.
    QSet<QDate> gunler;
    for (const char* sql : {"SELECT FTFATURATARIHI FROM FTFATURA WHERE FTADRESID = :F",
                            "SELECT FTDTARIH FROM FTDEKONT WHERE FTDFIRMA = :F",
                            "SELECT FTTEDIYEMAKBUZUTARIHI FROM FTTEDIYEMAKBUZU WHERE FTTDFIRMA = :F",
                            "SELECT FTTAHSILMAKBUZUTARIHI FROM FTTAHSILMAKBUZU WHERE FTTMFIRMA = :F",
                            "SELECT FTVTARIH FROM FTVIRMAN WHERE FTVAKTARANFIRMAID = :F OR FTVAKTARILANFIRMAID = :F"}) {
        QSqlQuery q = db().query(QLatin1String(sql), {{QStringLiteral("F"), o.firmaA}});
        while (q.next())
            gunler.insert(db().dialect().readDateTime(q.value(0)).date());
    }
    const int hedef = GunParcalari::hedefSiniri(1); // a day a part
    int parcalar = -1, okunan = 0;
    ortam->onizle = [&](report::Report& r) {
        report::Preparation p(r);
        IfadeKesici k(*dm().AQCariHareket->connection());
        p.advance();
        parcalar = int(k.metinler().filter(QStringLiteral("INSERT INTO FTCARIHAREKET")).size()) / 6;
        okunan = r.rows()->rowCount();
    };
    CariHareketCalistir(*ortam, yil);
    GunParcalari::hedefSiniri(hedef);
    EXPECT_GE(okunan, 60);
    // A day a part where there are documents; the stretches without any
    // crossed in parts that grow, not walked a day at a time.
    EXPECT_LT(parcalar, gunler.size() + 366 / 4) << "parts after the first";
}

// A part that fails while the preview is open: its message, the preview
// closed (no half statement stays on screen), and no rows left behind.
TEST_F(CariRaporlari, APartFailingWhileThePreviewIsOpenClosesItWithTheMessage)
{
    KF_SKIP_ON_SQLSERVER("the server's statement is written whole at the click");
    const RaporIstegi uzun = uzunDonem();
    bool bitti = true;
    int sonuc = -1;
    ortam->onizle = [&](report::Report& r) {
        report::PreviewWindow w(r, nullptr, report::Preparing::FirstPageFirst);
        ASSERT_TRUE(w.preparing());
        // The next part's rows cannot be written (a full disk).
        dm().AQCariHareket->connection()->exec(
            QStringLiteral("CREATE TEMP TRIGGER ARIZA BEFORE INSERT ON FTCARIHAREKET BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
        bitti = w.finishPreparing();
        sonuc = w.result();
    };
    CariHareketCalistir(*ortam, uzun);
    EXPECT_FALSE(bitti);
    EXPECT_EQ(sonuc, QDialog::Rejected);
    ASSERT_EQ(mesajlar.shown().size(), 1);
    EXPECT_TRUE(mesajlar.shown().front().startsWith(QStringLiteral("HATA: "))) << mesajlar.shown().front().toStdString();
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
}

TEST_F(CariRaporlari, BadInputIsRefusedBeforeAnythingChanges)
{
    for (int tur : {5, 6}) {
        RaporIstegi firmasiz = istek(tur);
        firmasiz.firma = 0;
        try {
            CariHareketCalistir(*ortam, firmasiz);
            ADD_FAILURE() << "kind " << tur << " without a firm";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("HATA: Firma seçimi yapılmamış! Rapor alınamaz..."));
        }
    }
    for (int tur : {5, 7}) {
        RaporIstegi ters = istek(tur);
        std::swap(ters.ilk, ters.son);
        EXPECT_THROW(tur == 7 ? CariGenelCalistir(*ortam, ters) : CariHareketCalistir(*ortam, ters), UserError) << tur;
    }
    EXPECT_EQ(onizleme, 0);
}

// A kind hands its layout the request: the preview's titles and totals and
// the file's lines are the request's.
TEST_F(CariRaporlari, TheLayoutAndTheFilePrintTheRequest)
{
    const auto dosyaBasi = [](const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? dosyaMetni(f.readAll()).split(QStringLiteral("\r\n")).mid(0, 2) : QStringList();
    };
    const QString aralik = QStringLiteral("01.03.2024 - 31.03.2024");
    struct Durum {
        int tur;
        bool dosyaya;
        QStringList beklenen; // the preview's currency label and total or period; the file's first two lines
    };
    const Durum durumlar[] = {
        {5, false, {QStringLiteral("Hesap Türü: TRY"), QStringLiteral("1.442,50")}},
        {6, false, {QStringLiteral("Hesap Türü: TRY"), QStringLiteral("1.442,50")}},
        {7, false, {QStringLiteral("Hesap Türü: TRY"), QStringLiteral("01.03.2024  -  31.03.2024")}},
        {5, true, {QStringLiteral("CARİ HAREKET DÖKÜMÜ -  TARİH ARALIĞI: ") + aralik,
                   QStringLiteral("FİRMA ADI: ÇAĞ DIŞ TİC. A.Ş. - Hesap Türü: TRY")}},
        {7, true, {QStringLiteral("TÜM FİRMALAR BORÇ,ALACAK,BAKİYE LİSTESİ"),
                   QStringLiteral("Hesap Türü: TRY  TARİH ARALIĞI: ") + aralik}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << "kind " << d.tur << (d.dosyaya ? " file" : " preview"));
        onizleme = 0;
        const QString yol = klasor.filePath(QStringLiteral("istek-%1.xls").arg(d.tur));
        const RaporIstegi i = istek(d.tur, d.dosyaya ? yol : QString());
        if (d.tur == 7)
            CariGenelCalistir(*ortam, i);
        else
            CariHareketCalistir(*ortam, i);
        if (d.dosyaya) {
            EXPECT_EQ(dosyaBasi(yol), d.beklenen);
            continue;
        }
        ASSERT_EQ(onizleme, 1);
        EXPECT_EQ((QStringList{basilan("LblHesapTuru"),
                               d.tur == 7 ? basilan("LblRaporTarihAraligi") : basilan("LblToplamBakiye", -1)}),
                  d.beklenen);
    }
    EXPECT_TRUE(mesajlar.shown().filter(QStringLiteral("HATA")).isEmpty()) << mesajlar.shown().join(u'\n').toStdString();
}

TEST_F(CariRaporlari, EmptyPeriodShowsTheMessageWithoutThePreview)
{
    RaporIstegi bos = istek(5);
    bos.ilk = QDate(2024, 3, 2);
    bos.son = QDate(2024, 3, 3);
    CariHareketCalistir(*ortam, bos);
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("Döküme esas kayıt bulunamadı!")});
    EXPECT_EQ(onizleme, 0);
}

TEST_F(CariRaporlari, StatementFilesForBothKinds)
{
    const QString dosya5 = klasor.filePath(QStringLiteral("cari5.xls"));
    const QString dosya6 = klasor.filePath(QStringLiteral("cari6.xls"));
    CariHareketCalistir(*ortam, istek(5, dosya5));
    CariHareketCalistir(*ortam, istek(6, dosya6));
    EXPECT_EQ(dosyaTurleri, (QList<int>{5, 6}));
    EXPECT_EQ(onizleme, 0);
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
    auto oku = [](const QString& yol) {
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
        return f.readAll();
    };
    const QByteArray b5 = oku(dosya5);
    const QByteArray b6 = oku(dosya6);
    EXPECT_TRUE(b5.endsWith("\r\n"));
    const QString t5 = dosyaMetni(b5);
    const QString t6 = dosyaMetni(b6);
    const QStringList s5 = t5.split(QStringLiteral("\r\n"));
    const QStringList s6 = t6.split(QStringLiteral("\r\n"));
    EXPECT_EQ(s5.value(0), QStringLiteral("CARİ HAREKET DÖKÜMÜ -  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"));
    EXPECT_EQ(s6.value(0), QStringLiteral("CARİ HAREKET DÖKÜMÜ (DETAYLI) -  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"));
    EXPECT_EQ(s5.value(1), QStringLiteral("FİRMA ADI: ÇAĞ DIŞ TİC. A.Ş. - Hesap Türü: TRY"));
    EXPECT_EQ(s5.value(2), QStringLiteral("Tarih\tSeri\tSeri No\tTürü\tBorç\tAlacak\tBakiye\tFTKAPATILANFATURASTR\tFTEFATURATYPE\t"));
    EXPECT_EQ(s6.value(2), QStringLiteral("Tarih\tSeri\tSeri No\tTürü\tDosya No\tTescil No\tTescil Tarihi\tBorç\tAlacak\tBakiye\t"
                                          "FTKAPATILANFATURASTR\tFTEFATURATYPE\t"));
    EXPECT_EQ(s5.size(), 3 + 11 + 1);
    EXPECT_TRUE(s6.contains(QStringLiteral("11.03.2024\tT\t0000000008\tBANKA HAVALE\tFt: A-5\tA-5\t\t,00\t600,00\t,00\tA-5\t0\t")))
        << t6.toStdString();

    // A failing file leaves the work table empty too.
    CariHareketCalistir(*ortam, istek(5, klasor.filePath(QStringLiteral("yok/yok/cari.xls"))));
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
    ASSERT_FALSE(mesajlar.shown().isEmpty());
    EXPECT_TRUE(mesajlar.shown().last().startsWith(QStringLiteral("HATA: "))) << mesajlar.shown().last().toStdString();

    // A cancelled save dialog writes nothing and shows nothing.
    mesajlar.clear();
    CariHareketCalistir(*ortam, istek(5, QStringLiteral("")));
    EXPECT_TRUE(mesajlar.shown().isEmpty());
    EXPECT_EQ(onizleme, 0);
}

TEST_F(CariRaporlari, FailingPreviewLeavesNoRowsBehind)
{
    ortam->onizle = [](report::Report&) { throw std::runtime_error("printer on fire"); };
    EXPECT_THROW(CariHareketCalistir(*ortam, istek(6)), std::runtime_error);
    EXPECT_EQ(satirSayisi("FTCARIHAREKET", "FTUSERID"), 0);
}

TEST_F(CariRaporlari, BalanceListButtonsComeBackOnEveryEnding)
{
    QStringList butonlar;
    ortam->dugmeler = [&](bool acik) { butonlar << (acik ? QStringLiteral("on") : QStringLiteral("off")); };
    CariGenelCalistir(*ortam, istek(7));
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(butonlar, (QStringList{"off", "on"}));
    EXPECT_EQ(satirSayisi("FTCARIGENEL", "FTCGUSERID"), 3) << "rows stay until the next list";
    EXPECT_EQ(basilan("LblRaporTarihAraligi"), QStringLiteral("01.03.2024  -  31.03.2024"));
    EXPECT_FALSE(dm().AQCariGenel->isOpen());

    // A database error half way: buttons back on, no rows of this run.
    butonlar.clear();
    RaporIstegi birFirma = istek(7);
    birFirma.firma = o.firmaB;
    ortam->sureAdim = [](int adim) {
        if (adim == 3) throw DbError(QStringLiteral("bağlantı koptu"), QString());
    };
    EXPECT_THROW(CariGenelCalistir(*ortam, birFirma), DbError);
    EXPECT_EQ(butonlar, (QStringList{"off", "on"}));
    EXPECT_EQ(satirSayisi("FTCARIGENEL", "FTCGUSERID"), 3) << "the previous list's rows, not half of this one";
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM FTCARIGENEL WHERE FTCGUSERID = 6 AND FTCGFIRMAKODU = :F"),
                          {{QStringLiteral("F"), o.firmaA}}).toInt(), 1);

    // No firm with a balance: the message, no preview.
    butonlar.clear();
    ortam->sureAdim = nullptr;
    RaporIstegi euro = istek(7);
    euro.dovizCinsi = 3;
    CariGenelCalistir(*ortam, euro);
    EXPECT_EQ(mesajlar.shown(), QStringList{QStringLiteral("Rapora esas kayıt bulunamadı!")});
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(butonlar, (QStringList{"off", "on"}));
}

// The list's rows are written and committed on the second connection: the
// window's own connection only reads them (their statements and commit held
// the window still for half a second in a large office).
TEST_F(CariRaporlari, BalanceListRowsAreWrittenBesideTheWindow)
{
    test::IfadeKesici pencere(db());
    CariGenelCalistir(*ortam, istek(7));
    const QRegularExpression yazan(QStringLiteral(R"(^\s*(INSERT|DELETE|UPDATE|BEGIN|COMMIT)\b)"),
                                   QRegularExpression::CaseInsensitiveOption);
    for (const QString& m : pencere.metinler())
        EXPECT_FALSE(yazan.match(m).hasMatch()) << m.toStdString();
    EXPECT_FALSE(pencere.metinler().filter(QStringLiteral("FROM FTCARIGENEL")).isEmpty()) << "the window reads the rows";
    EXPECT_EQ(onizleme, 1);
    EXPECT_EQ(satirSayisi("FTCARIGENEL", "FTCGUSERID"), 3);
}

TEST_F(CariRaporlari, BalanceListFile)
{
    const QString yol = klasor.filePath(QStringLiteral("genel.xls"));
    CariGenelCalistir(*ortam, istek(7, yol));
    EXPECT_EQ(dosyaTurleri, QList<int>{7});
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList s = dosyaMetni(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(s.value(0), QStringLiteral("TÜM FİRMALAR BORÇ,ALACAK,BAKİYE LİSTESİ"));
    EXPECT_EQ(s.value(1), QStringLiteral("Hesap Türü: TRY  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"));
    EXPECT_EQ(s.value(2), QStringLiteral("Firma Adı\tVergi No\tDevreden Bakiye\tDönem Borç\tDönem Alacak\tBorç Bakiye\tAlacak Bakiye\t"));
    EXPECT_EQ(s.size(), 3 + 3 + 1);
}

} // namespace

namespace {

QByteArray dosyaBaytlari(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray beklenenDosya(const QStringList& satirlar)
{
    QByteArray b("\xEF\xBB\xBF");
    for (const QString& s : satirlar)
        b += s.toUtf8() + "\r\n";
    return b;
}

TEST_F(CariRaporlari, FilesByteForByte)
{
    // Firm B: two old-lira debit notes (1,00 each), an old-lira invoice
    // (1 234,57) and an old-lira transfer (2,50).
    const QString d5 = klasor.filePath(QStringLiteral("b5.xls")), d6 = klasor.filePath(QStringLiteral("b6.xls"));
    for (const auto& [tur, yol] : {std::pair{5, d5}, std::pair{6, d6}}) {
        RaporIstegi b = istek(tur, yol);
        b.firma = o.firmaB;
        CariHareketCalistir(*ortam, b);
    }
    const QString alt = QStringLiteral("FİRMA ADI: ESKİ LİRA LTD. - Hesap Türü: TRY");
    // The work table's e-invoice kind is 0 where a row is no invoice, as on
    // a database the upgrade list gave the column.
    EXPECT_EQ(dosyaBaytlari(d5),
              beklenenDosya({QStringLiteral("CARİ HAREKET DÖKÜMÜ -  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"), alt,
                             QStringLiteral("Tarih\tSeri\tSeri No\tTürü\tBorç\tAlacak\tBakiye\tFTKAPATILANFATURASTR\tFTEFATURATYPE\t"),
                             QStringLiteral("10.03.2024\t\t0000000041\tDEKONT\t1,00\t,00\t1,00\t\t0\t"),
                             QStringLiteral("11.03.2024\t\t0000000042\tDEKONT\t1,00\t,00\t1,00\t\t0\t"),
                             QStringLiteral("12.03.2024\tA\t0000000043\tFATURA\t1.234,57\t,00\t1.234,57\t\t0\t"),
                             QStringLiteral("13.03.2024\t\t0000000008\tVİRMAN(F.BORÇ)\t2,50\t,00\t2,50\t\t0\t")}));
    EXPECT_EQ(dosyaBaytlari(d6),
              beklenenDosya({QStringLiteral("CARİ HAREKET DÖKÜMÜ (DETAYLI) -  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"), alt,
                             QStringLiteral("Tarih\tSeri\tSeri No\tTürü\tDosya No\tTescil No\tTescil Tarihi\tBorç\tAlacak\tBakiye\t"
                                            "FTKAPATILANFATURASTR\tFTEFATURATYPE\t"),
                             QStringLiteral("10.03.2024\t\t0000000041\tDEKONT\t\t\t\t1,00\t,00\t1,00\t\t0\t"),
                             QStringLiteral("11.03.2024\t\t0000000042\tDEKONT\t\t\t\t1,00\t,00\t1,00\t\t0\t"),
                             QStringLiteral("12.03.2024\tA\t0000000043\tFATURA\t\t\t\t1.234,57\t,00\t1.234,57\t\t0\t"),
                             QStringLiteral("13.03.2024\t\t0000000008\tVİRMAN(F.BORÇ)\t\t\t\t2,50\t,00\t2,50\t\t0\t")}));
}

} // namespace

namespace {

TEST_F(CariRaporlari, BalanceListFileByteForByte)
{
    const QString yol = klasor.filePath(QStringLiteral("genel.xls"));
    CariGenelCalistir(*ortam, istek(7, yol));
    // Ordered by name the Turkish way; amounts in the data module's display formats (the
    // balance columns in the locale's currency format); "x" for a firm without a tax number.
    EXPECT_EQ(dosyaBaytlari(yol),
              beklenenDosya({QStringLiteral("TÜM FİRMALAR BORÇ,ALACAK,BAKİYE LİSTESİ"),
                             QStringLiteral("Hesap Türü: TRY  TARİH ARALIĞI: 01.03.2024 - 31.03.2024"),
                             QStringLiteral("Firma Adı\tVergi No\tDevreden Bakiye\tDönem Borç\tDönem Alacak\tBorç Bakiye\t"
                                            "Alacak Bakiye\t"),
                             QStringLiteral("ÇAĞ DIŞ TİC. A.Ş.\t1234567890\t1.223\t1.554,5\t1.335\t₺1.442,50\t₺0,00\t"),
                             QStringLiteral("ESKİ LİRA LTD.\tx\t2,01\t1.239,07\t\t₺1.241,08\t₺0,00\t"),
                             QStringLiteral("KARŞI FİRMA\tx\t-40\t25\t17,5\t₺0,00\t(₺32,50)\t")}));
}

} // namespace
} // namespace test_cari_raporlari
