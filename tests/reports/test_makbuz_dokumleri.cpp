// The receipt layouts (collection and payment, full form and stationery) on
// the pages they prepare: currency texts, captions and words by currency,
// the breakdown switch, what the stationery leaves out, the line table's
// order and capacity, repeat preparation, the kind label, margins, the long
// values of every box, and the screens' preview and print commands with PDF
// and PNG output, also on the demo office.
#include "../documents/MakbuzTestDb.h"
#include "DemoVeritabani.h"
#include "PdfYazici.h"
#include "QtYazdir.h"
#include "SayfaModeli.h"

#include "documents/receipt/TfrmTahsilMakbuzu.h"
#include "documents/receipt/TfrmTediye.h"
#include "documents/receipt/MakbuzKomutlari.h"
#include "documents/receipt/rules/MakbuzTanimi.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/PreviewWindow.h"
#include "reports/engine/TextMeasure.h"
#include "reports/receipt/MakbuzDokumu.h"
#include "reports/receipt/MakbuzTasarimi.h"
#include "reports/receipt/MakbuzYazdirmaKomutlari.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace test_makbuz_dokumleri {
using namespace kf;
using namespace kf::test;
using report::Form;
using report::PageModel;
using report::Primitive;

namespace {

QStringList satirlar(const PageModel& m, const QString& ad)
{
    return ogeSatirlari(m, ad);
}

QString yazi(const PageModel& m, const char* ad)
{
    return satirlar(m, QLatin1String(ad)).join(u'\n');
}

QVariant para(const char* tutar)
{
    return QVariant::fromValue(*Money::parse(QString::fromLatin1(tutar)));
}

struct Satir {
    int no;
    const char* aciklama;
    const char* mufredat;
    const char* tutar;
};

struct Duzen {
    const MakbuzTanimi* makbuz;
    Form form;
    const char* sinif;
};

const Duzen kDuzenler[] = {
    {&kTahsilMakbuzu, Form::Full, "TQrpTahsilOngoruntu"},
    {&kTahsilMakbuzu, Form::Stationery, "TQrpTahsil"},
    {&kTediyeMakbuzu, Form::Full, "TQrpTediyeOngoruntu"},
    {&kTediyeMakbuzu, Form::Stationery, "TQrpTediye"},
};

const std::vector<Satir> kSatirlar{{1, "C / H MAHSUBEN", "A1", "1000"}, {2, "ARDİYE ÜCRETİ", "B2", "234.56"}};

class MakbuzDokumleri : public MakbuzTest {
protected:
    void SetUp() override
    {
        MakbuzTest::SetUp();
        db().exec(QStringLiteral("UPDATE FTSABIT SET FTUNVAN = :U, FTADRES1 = 'CUMHURİYET BULVARI NO:12', "
                                 "FTADRES2 = 'ALSANCAK', FTADRES3 = 'İZMİR', FTADRES4 = 'TEL 0232 000 00 00', "
                                 "FTMUFREDATBAS = 1, FTADRESMAKBUZABAS = 0, FTADRESTEDIYEYEBAS = 0"),
                  {{"U", QStringLiteral("KELVO GÜMRÜK MÜŞAVİRLİĞİ")}});
    }
    void TearDown() override
    {
        report::PreviewWindow::onOpen = {};
        report::setPrinterFactory({});
        MakbuzTest::TearDown();
    }

    void ayar(const QString& atama) { db().exec(QStringLiteral("UPDATE FTSABIT SET ") + atama); }

    // A stored receipt with its lines, the data module's line dataset open on them.
    qint64 makbuz(const MakbuzTanimi& t, QVariantMap kolonlar, const std::vector<Satir>& kalemler)
    {
        const auto k = [](const char* c) { return QString::fromLatin1(c); };
        const QVariantMap temel{{k(t.seri), "T"},
                                {k(t.no), 42},
                                {k(t.tarih), "2024-06-14 00:00:00"},
                                {k(t.firma), firma},
                                {k(t.firmaSutunlari.adi), QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                                {k(t.firmaSutunlari.cadde), QStringLiteral("LİMAN CAD. NO:5")},
                                {k(t.firmaSutunlari.postaKodu), "35210"},
                                {k(t.firmaSutunlari.ilIlce), QStringLiteral("KONAK / İZMİR")},
                                {k(t.liraTuru), 1},
                                {k(t.toplam), para("1234.56")}};
        for (auto it = temel.cbegin(); it != temel.cend(); ++it)
            if (!kolonlar.contains(it.key()))
                kolonlar.insert(it.key(), it.value());
        const qint64 id = ekle(k(t.tablo), kolonlar);
        for (const Satir& s : kalemler) {
            QVariantMap satir{{k(t.anahtar), id},
                              {k(t.satirNo), s.no},
                              {k(t.satirAciklama), QString::fromUtf8(s.aciklama)},
                              {k(t.satirTutar), para(s.tutar)}};
            if (t.satirMufredat)
                satir.insert(k(t.satirMufredat), QString::fromUtf8(s.mufredat));
            ekle(k(t.satirTablosu), satir);
        }
        Dataset& d = *(dm().*(t.satirlar));
        d.reopen(k(t.anahtar), id);
        return id;
    }

    std::unique_ptr<MakbuzDokumu> dokum(const MakbuzTanimi& t, Form form, qint64 id)
    {
        auto d = MakbuzDokumuYap(dm(), t, form);
        d->clock = [] { return QDateTime(QDate(2024, 6, 14), QTime(17, 5, 9)); };
        d->BelgeAc(id);
        return d;
    }
    PageModel sayfa(const MakbuzTanimi& t, Form form, qint64 id) { return report::prepare(*dokum(t, form, id)); }
};

TEST_F(MakbuzDokumleri, ClassNamesTitlesAndBands)
{
    const qint64 tahsil = makbuz(kTahsilMakbuzu, {}, kSatirlar);
    const qint64 tediye = makbuz(kTediyeMakbuzu, {}, kSatirlar);
    const struct {
        const char* baslik;
        double detay, ozet;
    } beklenen[] = {{"Tahsil Makbuzu Öngörüntü", 55.0, 16.9}, {"Tahsil Makbuzu", 55.0, 16.9}, {"", 59.3, 12.7},
                    {"", 59.3, 12.7}};
    for (int i = 0; i < 4; ++i) {
        const Duzen& u = kDuzenler[i];
        auto d = dokum(*u.makbuz, u.form, u.makbuz == &kTahsilMakbuzu ? tahsil : tediye);
        SCOPED_TRACE(u.sinif);
        EXPECT_EQ(d->SinifAdi(), QLatin1String(u.sinif));
        EXPECT_EQ(d->title, QString::fromUtf8(beklenen[i].baslik));
        EXPECT_EQ(d->page.paper, report::PaperSize::Letter);
        EXPECT_DOUBLE_EQ(d->band(QStringLiteral("PageHeaderBand1"))->height, 41.0);
        EXPECT_DOUBLE_EQ(d->DetailBand1.height, beklenen[i].detay);
        EXPECT_DOUBLE_EQ(d->band(QStringLiteral("SummaryBand1"))->height, beklenen[i].ozet);
        EXPECT_DOUBLE_EQ(d->band(QStringLiteral("PageFooterBand1"))->height, 4.2);
        EXPECT_EQ(d->Sorgu.sql(), QStringLiteral("SELECT * FROM %1 WITH(NOLOCK)\nWHERE %2 = :%2")
                                      .arg(QLatin1String(u.makbuz->tablo), QLatin1String(u.makbuz->anahtar)));
        const PageModel m = report::prepare(*d);
        EXPECT_EQ(m.pageCount(), 1);
        EXPECT_EQ(satirlar(m, QStringLiteral("MemoSiraNo")), (QStringList{"1", "2"}));
    }
}

TEST_F(MakbuzDokumleri, CurrencyTextsCaptionsAndWordsByCurrency)
{
    const struct {
        int lira;
        const char* para;
        const char* tahsilBasligi;
        QStringList yazi; // parts of the words, in order
    } durumlar[] = {
        {0, "TL", "LİRA", {"BİNİKİYÜZOTUZBEŞ TL'dır."}}, // whole liras
        {1, "TL", "LİRA", {"BİNİKİYÜZOTUZDÖRT  TL ", " ve ", "  Kr", " dir"}},
        {2, "USD", "DOLAR", {"BİNİKİYÜZOTUZDÖRT  USD ", "  Cent"}},
        {3, "EUR", "EURO", {"BİNİKİYÜZOTUZDÖRT  EUR "}},
    };
    for (const auto& c : durumlar)
        for (const Duzen& u : kDuzenler) {
            SCOPED_TRACE(testing::Message() << u.sinif << " currency " << c.lira);
            const qint64 id = makbuz(*u.makbuz, {{QLatin1String(u.makbuz->liraTuru), c.lira}}, kSatirlar);
            const PageModel m = sayfa(*u.makbuz, u.form, id);
            const QString p = QString::fromLatin1(c.para);
            EXPECT_EQ(satirlar(m, QStringLiteral("MemoTutar")), (QStringList{"1.000,00 " + p, "234,56 " + p}));
            EXPECT_EQ(yazi(m, "LblPara"), p);
            EXPECT_EQ(yazi(m, "DBToplam"), QStringLiteral("1.234,56"));
            const QString kelimeler = yazi(m, "LblTutarYazi");
            qsizetype at = 0;
            for (const QString& parca : c.yazi) {
                at = kelimeler.indexOf(parca, at);
                ASSERT_GE(at, 0) << parca.toStdString() << " in " << kelimeler.toStdString();
            }
            EXPECT_TRUE(kelimeler.endsWith(c.yazi.last()) || c.lira > 1) << kelimeler.toStdString();
            const QString baslik = u.form == Form::Stationery ? QString()
                                   : u.makbuz == &kTahsilMakbuzu ? QString::fromUtf8(c.tahsilBasligi)
                                                                : QStringLiteral("LİRA");
            EXPECT_EQ(yazi(m, "LblLira"), baslik);
        }
    EXPECT_EQ(LiraBasligi(7), QStringLiteral("LİRA"));
}

TEST_F(MakbuzDokumleri, BreakdownSwitchHidesCaptionValuesAndTheirRuleOnly)
{
    const qint64 id = makbuz(kTahsilMakbuzu, {}, kSatirlar);
    // The full-height rules of the table, by their place on the sheet.
    auto kurallar = [](const PageModel& m) {
        QList<double> x;
        for (const Primitive& p : m.pages[0].items)
            if (p.type == Primitive::Type::Line && p.rect.width() < 0.01 && p.rect.height() > 50)
                x << std::round((p.rect.left() - 10) * 10) / 10;
        std::sort(x.begin(), x.end());
        return x;
    };
    PageModel m = sayfa(kTahsilMakbuzu, Form::Full, id);
    EXPECT_EQ(satirlar(m, QStringLiteral("MemoMufredat")), (QStringList{"A1", "B2"}));
    EXPECT_EQ(yazi(m, "LblMufredat"), QStringLiteral("MÜFREDAT"));
    EXPECT_EQ(kurallar(m), (QList<double>{20.2, 119.7, 153.6}));

    ayar(QStringLiteral("FTMUFREDATBAS = 0"));
    for (Form form : {Form::Full, Form::Stationery}) {
        m = sayfa(kTahsilMakbuzu, form, id);
        EXPECT_TRUE(m.from(0, QStringLiteral("MemoMufredat")).empty());
        EXPECT_TRUE(m.from(0, QStringLiteral("LblMufredat")).empty());
        EXPECT_TRUE(m.from(0, QStringLiteral("CizgiMufredat")).empty());
        EXPECT_EQ(satirlar(m, QStringLiteral("MemoAciklama")).size(), 2);
    }
    EXPECT_EQ(kurallar(sayfa(kTahsilMakbuzu, Form::Full, id)), (QList<double>{20.2, 153.6}));
}

TEST_F(MakbuzDokumleri, StationeryPrintsTheDataAndNothingElse)
{
    const qint64 tahsil = makbuz(kTahsilMakbuzu, {}, kSatirlar);
    const qint64 tediye = makbuz(kTediyeMakbuzu, {}, kSatirlar);
    const QStringList sabitler{"Sayın", "TAHSİL MAKBUZU", "TEDİYE MAKBUZU", "Yalnız", "Tarih:", "Seri:", "Sıra No:",
                               "AÇIKLAMA", "MÜFREDAT", "LİRA"};
    for (const Duzen& u : kDuzenler)
        for (bool anahtar : {false, true}) {
            SCOPED_TRACE(testing::Message() << u.sinif << " switch " << anahtar);
            ayar(QStringLiteral("FTADRESMAKBUZABAS = %1, FTADRESTEDIYEYEBAS = %1").arg(int(anahtar)));
            const PageModel m = sayfa(*u.makbuz, u.form, u.makbuz == &kTahsilMakbuzu ? tahsil : tediye);
            const QStringList t = m.texts(0);
            const bool tam = u.form == Form::Full;
            EXPECT_EQ(t.contains(QStringLiteral("KELVO GÜMRÜK MÜŞAVİRLİĞİ")), tam || anahtar);
            EXPECT_EQ(t.contains(QStringLiteral("TEL 0232 000 00 00")), tam || anahtar);
            bool sekil = false;
            for (const Primitive& p : m.pages[0].items)
                sekil = sekil || p.type != Primitive::Type::Text;
            EXPECT_EQ(sekil, tam);
            bool sabit = false;
            for (const QString& s : t)
                sabit = sabit || sabitler.contains(s) || s.startsWith(QStringLiteral("Yukarıda"));
            EXPECT_EQ(sabit, tam);
            // The data is there either way.
            for (const char* veri : {"ÇAĞDAŞ DIŞ TİCARET A.Ş.", "LİMAN CAD. NO:5", "35210", "KONAK / İZMİR", "T",
                                     "42", "14.06.2024", "1.234,56", "ARDİYE ÜCRETİ"})
                EXPECT_TRUE(t.contains(QString::fromUtf8(veri))) << veri;
        }
    // Only the collection forms carry the closing sentence and the kind label.
    EXPECT_TRUE(sayfa(kTahsilMakbuzu, Form::Full, tahsil).texts(0).contains(
        QStringLiteral("Yukarıda meblağı hesabınıza (") + QString(44, u' ') + ") geçirdiğimizi bildiririz."));
    EXPECT_FALSE(sayfa(kTediyeMakbuzu, Form::Full, tediye).texts(0).join(u'|').contains(QStringLiteral("Yukarıda")));
    EXPECT_TRUE(sayfa(kTediyeMakbuzu, Form::Full, tediye).from(0, QStringLiteral("QRLabelTahsilatTuru")).empty());
}

TEST_F(MakbuzDokumleri, KindLabelInBrackets)
{
    const char* const beklenen[] = {"(Nakit)", "(Banka Havale)", "(Çek)", "(Kredi Kartı)", "()"};
    for (int tur = 0; tur < 5; ++tur)
        for (Form form : {Form::Full, Form::Stationery}) {
            const qint64 id = makbuz(kTahsilMakbuzu, {{"FTTAHSILTURU", tur}}, kSatirlar);
            EXPECT_EQ(yazi(sayfa(kTahsilMakbuzu, form, id), "QRLabelTahsilatTuru"), QString::fromUtf8(beklenen[tur]))
                << tur;
        }
}

TEST_F(MakbuzDokumleri, LinesInNumberOrderCutToTheBoxesOnOnePage)
{
    for (const MakbuzTanimi* t : {&kTahsilMakbuzu, &kTediyeMakbuzu}) {
        SCOPED_TRACE(t->tablo);
        // Entered 3, 1, 2; the data module's dataset holds them as entered.
        const qint64 id = makbuz(*t, {}, {});
        Dataset& d = *(dm().*(t->satirlar));
        for (int no : {3, 1, 2}) {
            d.append();
            d.field(QLatin1String(t->anahtar)).setInteger(id);
            d.field(QLatin1String(t->satirNo)).setInteger(no);
            d.field(QLatin1String(t->satirAciklama)).setString(QStringLiteral("SATIR %1").arg(no));
            d.field(QLatin1String(t->satirTutar)).setMoney(Money::fromInt(no));
            d.post();
        }
        d.last();
        PageModel m = sayfa(*t, Form::Full, id);
        EXPECT_EQ(satirlar(m, QStringLiteral("MemoSiraNo")), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(satirlar(m, QStringLiteral("MemoAciklama")), (QStringList{"SATIR 1", "SATIR 2", "SATIR 3"}));
        EXPECT_EQ(satirlar(m, QStringLiteral("MemoTutar")), (QStringList{"1,00 TL", "2,00 TL", "3,00 TL"}));
        EXPECT_EQ(d.recNo(), 0) << "the lines are left on their first row";

        // More lines than the boxes hold: those that fit, one page.
        const qint64 uzun = makbuz(*t, {}, std::vector<Satir>(30, Satir{1, "KALEM", "X", "10"}));
        auto dk = dokum(*t, Form::Stationery, uzun);
        const int sigan = MakbuzKutuKapasitesi(*dk);
        EXPECT_GE(sigan, 9);
        EXPECT_LT(sigan, 30);
        m = report::prepare(*dk);
        EXPECT_EQ(m.pageCount(), 1);
        for (const char* ad : {"MemoSiraNo", "MemoAciklama", "MemoTutar"})
            EXPECT_EQ(satirlar(m, QLatin1String(ad)).size(), sigan) << ad;
        for (const Primitive* p : m.from(0, QStringLiteral("MemoTutar")))
            EXPECT_FALSE(p->clipped) << "whole lines only";

        // No lines: header, total and words.
        const qint64 bos = makbuz(*t, {}, {});
        m = sayfa(*t, Form::Full, bos);
        EXPECT_TRUE(satirlar(m, QStringLiteral("MemoAciklama")).isEmpty());
        EXPECT_EQ(yazi(m, "DBToplam"), QStringLiteral("1.234,56"));
        EXPECT_FALSE(yazi(m, "LblTutarYazi").isEmpty());
        EXPECT_TRUE(m.texts(0).contains(QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")));
    }
}

TEST_F(MakbuzDokumleri, RepeatedPreparationAndUnsavedEditsPrintTheStoredReceipt)
{
    for (const MakbuzTanimi* t : {&kTahsilMakbuzu, &kTediyeMakbuzu}) {
        SCOPED_TRACE(t->tablo);
        const qint64 id = makbuz(*t, {}, kSatirlar);
        Dataset& belge = *(dm().*(t->belge));
        listeAc(belge, t->anahtar, id);
        auto d = dokum(*t, Form::Full, id);
        const QString ilk = sayfaModeliMetni(report::prepare(*d));
        EXPECT_EQ(sayfaModeliMetni(report::prepare(*d)), ilk);

        // The screen's row edited and not saved: total, words and currency still agree with the stored receipt.
        belge.edit();
        belge.field(QLatin1String(t->toplam)).setMoney(Money::fromInt(99));
        belge.field(QLatin1String(t->liraTuru)).setInteger(2);
        const PageModel m = report::prepare(*d);
        belge.cancel();
        EXPECT_EQ(yazi(m, "DBToplam"), QStringLiteral("1.234,56"));
        EXPECT_TRUE(yazi(m, "LblTutarYazi").startsWith(QStringLiteral("BİNİKİYÜZOTUZDÖRT  TL"))) << yazi(m, "LblTutarYazi").toStdString();
        EXPECT_EQ(yazi(m, "LblPara"), QStringLiteral("TL"));
    }
}

// Every box keeps its text: with the longest values the columns hold, no
// text leaves the box it was designed in and no two boxes of data overlap;
// amounts up to 9.999.999.999,99 print whole.
TEST_F(MakbuzDokumleri, LongestValuesStayInTheirBoxes)
{
    const QString uzun60 = QStringLiteral("ŞİŞLİ ÇAĞLAYAN MAHALLESİ GÜMÜŞSUYU CADDESİ NO:148 KAT:12 D:3");
    ASSERT_EQ(uzun60.size(), 60);
    ayar(QStringLiteral("FTADRESMAKBUZABAS = 1, FTADRESTEDIYEYEBAS = 1"));
    db().exec(QStringLiteral("UPDATE FTSABIT SET FTUNVAN = :U, FTADRES1 = :U"), {{"U", uzun60}});
    report::TextMeasure olcu;
    for (const Duzen& u : kDuzenler) {
        SCOPED_TRACE(u.sinif);
        const MakbuzTanimi& t = *u.makbuz;
        const auto k = [](const char* c) { return QString::fromLatin1(c); };
        const qint64 id = makbuz(t,
                                 {{k(t.seri), "WWW"},
                                  {k(t.no), 999999999},
                                  {k(t.tarih), "2024-12-28 23:59:59"},
                                  {k(t.firmaSutunlari.adi), uzun60},
                                  {k(t.firmaSutunlari.cadde), uzun60},
                                  {k(t.firmaSutunlari.postaKodu), "WWWWWWWWWW"},
                                  {k(t.firmaSutunlari.ilIlce), uzun60.left(35)},
                                  {k(t.liraTuru), 2},
                                  {k(t.toplam), para("9999999999.99")}},
                                 std::vector<Satir>(12, Satir{999, "", "WWWWWWWWWW", "9999999999.99"}));
        Dataset& d = *(dm().*(t.satirlar));
        for (d.first(); !d.eof(); d.next()) {
            d.edit();
            d.field(QLatin1String(t.satirAciklama)).setString(uzun60);
            d.post();
        }
        auto r = dokum(t, u.form, id);
        const PageModel m = report::prepare(*r);
        ASSERT_EQ(m.pageCount(), 1);
        std::map<QString, QRectF> kutular; // each element's place on the sheet
        for (const Primitive& p : m.pages[0].items) {
            if (p.type != Primitive::Type::Text || p.source.isEmpty())
                continue;
            const QRectF gorunen = p.clipped ? p.clip.intersected(p.rect) : p.rect;
            // Amounts up to ten thousand million fit whole, in every currency.
            if (p.source == QLatin1String("MemoTutar") || p.source == QLatin1String("DBToplam")
                || p.source == QLatin1String("LblPara")) {
                EXPECT_LE(olcu.width(m.fonts[p.font], p.text), p.rect.width() + 0.01)
                    << p.source.toStdString() << ": " << p.text.toStdString();
            }
            const double genislik = olcu.width(m.fonts[p.font], p.text);
            double sol = p.rect.left();
            if (p.align & Qt::AlignRight)
                sol = p.rect.right() - genislik;
            else if (p.align & Qt::AlignHCenter)
                sol = p.rect.center().x() - genislik / 2;
            const QRectF yazilan(sol, p.rect.top(), genislik, p.rect.height());
            const QRectF kalan = p.clipped ? yazilan.intersected(p.clip) : yazilan;
            EXPECT_LE(kalan.right(), gorunen.right() + 0.01) << p.source.toStdString() << ": " << p.text.toStdString();
            EXPECT_GE(kalan.left(), gorunen.left() - 0.01) << p.source.toStdString() << ": " << p.text.toStdString();
            const auto* e = dynamic_cast<const report::TextElement*>(r->find(p.source));
            ASSERT_TRUE(e);
            if (!e->autoSize) {
                EXPECT_LE(gorunen.width(), e->box.w + 0.01) << p.source.toStdString() << " grew";
            }
            QRectF& b = kutular[p.source];
            b = b.isNull() ? gorunen : b.united(gorunen);
        }
        for (auto a = kutular.begin(); a != kutular.end(); ++a)
            for (auto b = std::next(a); b != kutular.end(); ++b)
                EXPECT_FALSE(a->second.adjusted(0.05, 0.05, -0.05, -0.05).intersects(b->second))
                    << a->first.toStdString() << " over " << b->first.toStdString();
        dokumDosyalariYaz(*r, QStringLiteral(KF_BINARY_DIR "/makbuz-dokumleri"), QStringLiteral("uzun-"));
    }
}

TEST_F(MakbuzDokumleri, GoldenPagesOfTheFourLayouts)
{
    const qint64 tahsil = makbuz(kTahsilMakbuzu, {{"FTTAHSILTURU", 1}}, kSatirlar);
    const qint64 tediye = makbuz(kTediyeMakbuzu, {}, kSatirlar);
    ayar(QStringLiteral("FTADRESMAKBUZABAS = 1"));
    std::map<QString, QString> modeller;
    for (const Duzen& u : kDuzenler)
        modeller[QLatin1String(u.sinif) + QStringLiteral(".txt")] =
            sayfaModeliMetni(sayfa(*u.makbuz, u.form, u.makbuz == &kTahsilMakbuzu ? tahsil : tediye));
    altinModellerleKarsilastir(modeller, QStringLiteral(KF_FIXTURES_DIR "/makbuz-sayfalari"));
}

// ---- the screens' commands ---------------------------------------------------------

class MakbuzYazdirma : public MakbuzDokumleri {
public:
    QTemporaryDir klasor;
    int yazici = 0;
    std::vector<PageModel> onizlemeler;
    bool tamEkran = true;
    double yakinlik = 1.0;

    void SetUp() override
    {
        MakbuzDokumleri::SetUp();
        MakbuzYazdirmaKomutlariniKaydet();
        pdfYazicisi(pdf(), &yazici);
        report::PreviewWindow::onOpen = [this](report::PreviewWindow& p) {
            onizlemeler.push_back(p.model());
            tamEkran = tamEkran && p.isMaximized();
            yakinlik = p.zoom();
            // The first preview as a picture to look at.
            if (onizlemeler.size() == 1) {
                QDir().mkpath(QStringLiteral(KF_BINARY_DIR "/screenshots"));
                p.grab().save(QStringLiteral(KF_BINARY_DIR "/screenshots/makbuz-onizleme.png"));
            }
            QTimer::singleShot(0, &p, &QDialog::reject);
        };
    }
    void TearDown() override
    {
        for (MakbuzKomutu k : {MakbuzKomutu::Ongoruntu, MakbuzKomutu::Yaz, MakbuzKomutu::MarjinAyar})
            MakbuzKomutlari::remove(k);
        MakbuzDokumleri::TearDown();
    }
    QString pdf() const { return klasor.filePath(QStringLiteral("makbuz.pdf")); }

    template <class Ekran>
    std::unique_ptr<Ekran> kayitliAc(const MakbuzTanimi& t, qint64 id)
    {
        listeAc(*(dm().*(t.belge)), t.anahtar, id);
        dm().*(t.yeniBayragi) = false;
        auto f = std::make_unique<Ekran>(dm());
        ayarla(*f);
        return f;
    }

    void marjin(int no, double sol)
    {
        db().exec(QStringLiteral("DELETE FROM FTMARJIN WHERE FTMARJINNO = :N"), {{"N", no}});
        ekle("FTMARJIN", {{"FTMARJINNO", no}, {"FTWIDTH", 215.9}, {"FTLENGTH", 279.4}, {"FTTOPMARJIN", 10},
                          {"FTLEFTMARJIN", sol}, {"FTRIGHTMARJIN", 10}, {"FTBOTTOMMARJIN", 10}});
    }
};

double solKenar(const PageModel& m, const char* ad)
{
    const auto p = m.from(0, QLatin1String(ad));
    return p.empty() ? -1 : p.front()->rect.left();
}

TEST_F(MakbuzYazdirma, PreviewPrintQuestionAndMarginSets)
{
    struct Durum {
        const MakbuzTanimi* t;
        std::function<std::unique_ptr<MakbuzEkrani>(MakbuzYazdirma&, qint64)> ac;
        const char* soru;
        const char* baslik;
    };
    const Durum durumlar[] = {
        {&kTahsilMakbuzu, [](MakbuzYazdirma& s, qint64 id) -> std::unique_ptr<MakbuzEkrani> {
             return s.kayitliAc<TfrmTahsilMakbuzu>(kTahsilMakbuzu, id);
         }, "Tahsil makbuzu dökümü doğrudan yazıcıya gönderilecektir! Döküm almak istiyor musunuz?", "TAHSİL MAKBUZU"},
        {&kTediyeMakbuzu, [](MakbuzYazdirma& s, qint64 id) -> std::unique_ptr<MakbuzEkrani> {
             return s.kayitliAc<TfrmTediye>(kTediyeMakbuzu, id);
         }, "Tediye makbuzu", "TEDİYE MAKBUZU"},
    };
    db().exec(QStringLiteral("DELETE FROM FTMARJIN WHERE FTMARJINNO IN (3, 4)"));
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.t->tablo);
        onizlemeler.clear();
        yazici = 0;
        const qint64 id = makbuz(*c.t, {}, kSatirlar);
        auto f = c.ac(*this, id);
        ASSERT_TRUE(f->BtnOngoruntu->isEnabled());
        ASSERT_TRUE(f->BtnYaz->isEnabled());

        // Without a stored margin set: the design page.
        f->BtnOngoruntu->click();
        ASSERT_EQ(onizlemeler.size(), 1u);
        EXPECT_TRUE(onizlemeler[0].texts(0).contains(QString::fromUtf8(c.baslik)));
        EXPECT_NEAR(solKenar(onizlemeler[0], "MemoAciklama"), 10 + 23.3, 0.01);
        EXPECT_TRUE(tamEkran);
        EXPECT_DOUBLE_EQ(yakinlik, 1.0);

        // A stored set moves everything by its margins.
        marjin(c.t->marjinId, 25);
        f->BtnOngoruntu->click();
        ASSERT_EQ(onizlemeler.size(), 2u);
        EXPECT_NEAR(solKenar(onizlemeler[1], "MemoAciklama"), 25 + 23.3, 0.01);
        const auto& a = onizlemeler[0].pages[0].items;
        const auto& b = onizlemeler[1].pages[0].items;
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(b[i].rect.left() - a[i].rect.left(), 15, 0.01) << b[i].source.toStdString();
        EXPECT_EQ(onizlemeler[1].paperMm, QSizeF(215.9, 279.4));

        // Print: the question first; declined prints nothing.
        mesajlar.expectQuestion(QString::fromUtf8(c.soru), false);
        f->BtnYaz->click();
        EXPECT_EQ(yazici, 0);
        mesajlar.expectQuestion(QString::fromUtf8(c.soru), true);
        f->BtnYaz->click();
        EXPECT_EQ(yazici, 1);
        EXPECT_EQ(pdfSayfaSayisi(pdf()), 1);
        const QString metin = pdfMetni(pdf());
        EXPECT_TRUE(metin.contains(QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş."))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("1.234,56"))) << metin.toStdString();
        EXPECT_FALSE(metin.contains(QString::fromUtf8(c.baslik))) << "stationery has no title";

        // Through the preview box: no question, no printer.
        f->CheckBoxOngoruntu->setChecked(true);
        f->BtnYaz->click();
        EXPECT_EQ(onizlemeler.size(), 3u);
        EXPECT_EQ(yazici, 1);
        EXPECT_FALSE(onizlemeler.back().texts(0).contains(QString::fromUtf8(c.baslik)));
        f->CheckBoxOngoruntu->setChecked(false);

        // No printer: an error in the program's style, the receipt untouched.
        yaziciYok();
        mesajlar.expectQuestion(QString::fromUtf8(c.soru), true);
        f->BtnYaz->click();
        ASSERT_FALSE(mesajlar.shown().isEmpty());
        EXPECT_TRUE(mesajlar.shown().back().startsWith(QStringLiteral("HATA: "))) << mesajlar.shown().back().toStdString();
        EXPECT_TRUE(f->Belge().isEditing());
        EXPECT_EQ(f->Belge().field(QLatin1String(c.t->anahtar)).asInteger(), id);
        pdfYazicisi(pdf(), &yazici);
        mesajlar.clear();
    }
}

// Each layout as PDF with a receipt in every currency; the text reads back,
// and the PNG of the first currency is left to look at.
TEST_F(MakbuzDokumleri, EveryLayoutWritesAPdfThatReadsBack)
{
    ayar(QStringLiteral("FTADRESMAKBUZABAS = 1, FTADRESTEDIYEYEBAS = 1"));
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/makbuz-dokumleri");
    for (int lira = 0; lira < 4; ++lira)
        for (const Duzen& u : kDuzenler) {
            SCOPED_TRACE(testing::Message() << u.sinif << " currency " << lira);
            QVariantMap kolonlar{{QLatin1String(u.makbuz->liraTuru), lira}};
            if (u.makbuz == &kTahsilMakbuzu)
                kolonlar.insert(QStringLiteral("FTTAHSILTURU"), 2);
            const qint64 id = makbuz(*u.makbuz, kolonlar, kSatirlar);
            auto d = dokum(*u.makbuz, u.form, id);
            const QString onEk = QStringLiteral("%1-").arg(lira);
            const PageModel m = dokumDosyalariYaz(*d, klasor, onEk);
            EXPECT_EQ(m.pageCount(), 1);
            const QString metin = pdfMetni(klasor + u'/' + onEk + d->SinifAdi() + ".pdf")
                                      .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
            QStringList beklenen{"ÇAĞDAŞ DIŞ TİCARET A.Ş.", "1.234,56", "1.000,00", "ARDİYE ÜCRETİ",
                                 "KELVO GÜMRÜK MÜŞAVİRLİĞİ", "BİNİKİYÜZOTUZ"};
            if (u.form == Form::Full)
                beklenen << "Sayın" << "Yalnız"
                         << (u.makbuz == &kTahsilMakbuzu ? "TAHSİL MAKBUZU" : "TEDİYE MAKBUZU");
            if (u.makbuz == &kTahsilMakbuzu)
                beklenen << "(Çek)";
            for (const QString& b : beklenen)
                EXPECT_TRUE(metin.contains(b)) << b.toStdString() << " in " << metin.toStdString();
        }
}

TEST(MakbuzDokumleriDemo, DemoReceiptsOfTheLastWeekPrintFromBothScreens)
{
    DemoOfisi ofis;
    ASSERT_TRUE(ofis.kuruldu());
    ScriptedMessages mesajlar;
    TDM1& dm = ofis.dm();
    dm.Kullanici.KullaniciLOGON = QStringLiteral("DEMO");
    MakbuzYazdirmaKomutlariniKaydet();
    std::vector<PageModel> onizlemeler;
    report::PreviewWindow::onOpen = [&](report::PreviewWindow& p) {
        onizlemeler.push_back(p.model());
        QTimer::singleShot(0, &p, &QDialog::reject);
    };
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/makbuz-dokumleri");
    auto yazdir = [&](const MakbuzTanimi& t, auto ekranYap, const char* baslik) {
        SCOPED_TRACE(t.tablo);
        Dataset& l = *(dm.*(t.belge));
        l.close();
        l.open();
        int son = -1;
        for (int r = 0; r < l.recordCount(); ++r) {
            l.setRecNo(r);
            if (l.field(QLatin1String(t.tarih)).asDateTime().date().daysTo(QDate::currentDate()) <= 7)
                son = r;
        }
        ASSERT_GE(son, 0) << "a receipt of the last week";
        l.setRecNo(son);
        dm.*(t.yeniBayragi) = false;
        auto f = ekranYap();
        const size_t once = onizlemeler.size();
        f->BtnOngoruntu->click();
        f->CheckBoxOngoruntu->setChecked(true);
        f->BtnYaz->click();
        ASSERT_EQ(onizlemeler.size(), once + 2);
        EXPECT_TRUE(onizlemeler[once].texts(0).contains(QString::fromUtf8(baslik)));
        EXPECT_EQ(onizlemeler[once].pageCount(), 1);
        EXPECT_EQ(onizlemeler[once + 1].pageCount(), 1);
        EXPECT_FALSE(satirlar(onizlemeler[once], QStringLiteral("MemoAciklama")).isEmpty());
        auto d = MakbuzDokumuYap(dm, t, Form::Full);
        d->BelgeAc(l.field(QLatin1String(t.anahtar)).asInteger());
        dokumDosyalariYaz(*d, klasor, QStringLiteral("demo-"));
    };
    yazdir(kTahsilMakbuzu, [&] { return std::make_unique<TfrmTahsilMakbuzu>(dm); }, "TAHSİL MAKBUZU");
    yazdir(kTediyeMakbuzu, [&] { return std::make_unique<TfrmTediye>(dm); }, "TEDİYE MAKBUZU");
    report::PreviewWindow::onOpen = {};
    for (MakbuzKomutu k : {MakbuzKomutu::Ongoruntu, MakbuzKomutu::Yaz, MakbuzKomutu::MarjinAyar})
        MakbuzKomutlari::remove(k);
    EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
}

} // namespace
} // namespace test_makbuz_dokumleri
