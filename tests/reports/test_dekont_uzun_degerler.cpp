// Every debit-note layout, both forms, with every column it prints at the
// longest value the column or its edit takes: every amount, number, date and
// code reads back whole from the PDF, and nothing prints over anything else
// (the logo and the rules count). Dates carry their time of day where the
// layout has room for it; the registration number of layouts 2 and 4 prints
// whole beside its date.
#include "DekontOrnekleri.h"
#include "DokumDenetimi.h"

#include "reports/engine/Preparer.h"
#include "reports/engine/TextMeasure.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace test_dekont_uzun_degerler {
using namespace kf;
using report::Form;
using report::PageModel;
using report::Primitive;

namespace {

// A wide logo: it fills the width of its box, where it meets the texts beside it.
QByteArray genisLogo()
{
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

class DekontUzunDegerler : public test::DekontOrnekleri {
protected:
    // The longest note of every column, its six lines, three firm references
    // and its invoice, the settings at their longest with logo and switches on.
    qint64 enUzunDekont(bool adresBas)
    {
        Connection& c = db();
        for (const char* tablo : {"GUMRUKLER", "ULKELER", "OLCUBIRIMLERI"})
            c.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
        for (const auto& [tablo, kod] : {std::pair{"GUMRUKLER", "999999"}, {"ULKELER", "999"}, {"OLCUBIRIMLERI", "KGM"}})
            test::satirEkle(c, QLatin1String(tablo),
                            test::enUzunSatir(c, QLatin1String(tablo), {{"KODU", QLatin1String(kod)}, {"IPTAL", 0}}));
        QVariantMap ayar;
        const QVariantMap uzun = test::enUzunSatir(c, QStringLiteral("FTSABIT"));
        for (const char* k : {"FTUNVAN", "FTADRES1", "FTADRES2", "FTADRES3", "FTADRES4", "FTDEKONTONGORUNTUALTYAZI"})
            ayar.insert(QLatin1String(k), uzun.value(QLatin1String(k)));
        ayar.insert(QStringLiteral("FTDEKONTIMAGE"), genisLogo());
        QStringList atama;
        for (const QString& k : ayar.keys())
            atama << k + QStringLiteral(" = :") + k;
        this->ayar(atama.join(u',') + QStringLiteral(", FTDEKONTNOYAZ = 1, FTADRESDEKONTABAS = %1").arg(adresBas ? 1 : 0),
                   ayar);

        // The note's total and the invoice's make the grand total, the largest amount there is.
        const QString yarisi = test::enBuyukTutarinPayi(2);
        const qint64 id = test::satirEkle(
            c, QStringLiteral("FTDEKONT"),
            test::enUzunSatir(c, QStringLiteral("FTDEKONT"),
                              {{"FTDLIRATURU", 3}, {"FTDGUMRUGU", "999999"}, {"FTDGELDIGIGITTIGIULKE", "999"},
                               {"FTDFATURASERI", "ÇĞŞ"}, {"FTDFATURAYIL", 2024}, {"FTDFATURADK", "EUR"},
                               {"FTDTOPLAMTUTAR", yarisi}, {"FTDKAPALI", 0}, {"FTDIPTAL", 0}, {"FTDTIPKODU", 0}}));
        // Six lines, the most layout 3 holds on a page; their sum is the note's total.
        const QString satirPayi = test::enBuyukTutarinPayi(24);
        for (int i = 0; i < 6; ++i)
            test::satirEkle(c, QStringLiteral("FTDEKONTDETAIL"),
                            test::enUzunSatir(c, QStringLiteral("FTDEKONTDETAIL"),
                                              {{"FTDEKONTID", id}, {"ODENMIS", 1}, {"TABLODANCEKILDI", 0},
                                               {"FTKDVORANTIPI", 20}, {"FTTUTAR", satirPayi}, {"FTKDV", satirPayi}}));
        for (int i = 0; i < 3; ++i)
            test::satirEkle(c, QStringLiteral("FTDFIRMAREFERANS"),
                            test::enUzunSatir(c, QStringLiteral("FTDFIRMAREFERANS"), {{"FTDEKONTID", id}}));
        QVariantMap fatura{{"FTFATURASERI", "ÇĞŞ"}, {"FTFATURANO", 2147483647},
                           {"FTFATURATARIHI", QDateTime(QDate(2024, 6, 30), QTime(0, 0))}, {"FTLIRATURU", 3},
                           {"FTKDV", "99.99"}, {"FTTOPLAMTUTAR", yarisi}};
        const QVariantMap uzunFatura = test::enUzunSatir(c, QStringLiteral("FTFATURA"));
        for (const char* k : {"FTKOMISYONTUTARI", "FTKDVTUTARI"})
            fatura.insert(QLatin1String(k), uzunFatura.value(QLatin1String(k)));
        for (int i = 1; i <= 5; ++i)
            for (const QString& k : {QStringLiteral("FTSERBEST%1STR").arg(i), QStringLiteral("FTSERBEST%1DEGER").arg(i)})
                fatura.insert(k, uzunFatura.value(k));
        test::satirEkle(c, QStringLiteral("FTFATURA"), fatura);
        dm().AQDekontDetay->reopen(QStringLiteral("FTDEKONTID"), id);
        return id;
    }
};

TEST_F(DekontUzunDegerler, EveryValuePrintsWholeAndNothingPrintsOverAnother)
{
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/dekont-uzun-degerler");
    QDir().mkpath(klasor);
    // With the company header on, layout 4's full form prints it in the logo's place.
    for (bool adresBas : {false, true}) {
        const qint64 id = enUzunDekont(adresBas);
        for (int tur = 0; tur <= 4; ++tur)
            for (Form form : {Form::Full, Form::Stationery}) {
                auto d = dokum(tur, form, id);
                SCOPED_TRACE(testing::Message() << d->SinifAdi().toStdString() << (adresBas ? " with header" : ""));
                const PageModel m = report::prepare(*d);
                EXPECT_TRUE(m.texts(0).join(u' ').contains(QStringLiteral("ŞİŞECİLİK"))) << "the long values print";
                EXPECT_EQ(test::dokumSorunlari(m), QStringList());
                const QString pdf = QStringLiteral("%1/%2-%3%4.pdf")
                                        .arg(klasor)
                                        .arg(tur)
                                        .arg(d->SinifAdi(), adresBas ? QStringLiteral("-baslikli") : QString());
                EXPECT_EQ(test::pdftenEksikDegerler(m, pdf), QStringList());
            }
    }
}

TEST_F(DekontUzunDegerler, DatesCarryTheirTimeWhereTheBoxHoldsIt)
{
    const qint64 id = dekont({{"FTDTARIH", QDateTime(QDate(2026, 11, 28), QTime(10, 30))},
                              {"FTDTESCILTARIHI", QDateTime(QDate(2026, 11, 27), QTime(23, 59, 59))},
                              {"FTDTESCILNO", "26340100IM000001"}},
                             {{"ARDİYE", "50", "9"}});
    db().exec(QStringLiteral("UPDATE FTDEKONTDETAIL SET FTBELGETARIHI = :T"),
              {{"T", QDateTime(QDate(2026, 11, 2), QTime(8, 15))}});
    dm().AQDekontDetay->refresh();
    const struct {
        int tur;
        const char* ad;
        const char* metin;
    } tarihler[] = {
        {0, "FTDTARIH", "28.11.2026 10:30:00"},
        {0, "MemoKodlar", "K1 - 02.11.2026 08:15:00"},
        {1, "FTDTARIH", "28.11.2026 10:30:00"},
        {1, "FTDTESCILTARIHI", "27.11.2026 23:59:59"},
        {1, "MemoKodlar", "K1 - 02.11.2026 08:15:00"},
        {2, "FTDTARIH", "28.11.2026 10:30:00"},
        {2, "FTDTESCILTARIHI", "27.11.2026"}, // its box beside the number holds the day alone
        {2, "MemoKodlar", "K1 - 02.11.2026 08:15:00"},
        {3, "FTDTARIH", "28.11.2026"}, // the layout's own date format
        {3, "LblTescil", "26340100IM000001 - 27.11.2026 23:59:59"},
        {3, "FTBELGETARIHI", "02.11.2026"},
        {4, "FTDTARIH", "28.11.2026 10:30:00"},
        {4, "FTDTESCILTARIHI", "27.11.2026"},
        {4, "MemoKodlar", "K1 - 02.11.2026 08:15:00"},
    };
    for (const auto& t : tarihler)
        for (Form form : {Form::Full, Form::Stationery}) {
            SCOPED_TRACE(testing::Message() << t.tur << ' ' << t.ad << (form == Form::Full ? " full" : " stationery"));
            const PageModel m = sayfa(t.tur, form, id);
            EXPECT_EQ(test::dekontYazisi(m, t.ad), QLatin1String(t.metin));
            EXPECT_EQ(test::dokumSorunlari(m), QStringList());
        }
}

// Layouts 2 and 4 print the customs block in Arial 9 (the stationery of
// layout 2 a size larger) and a registration number of 18 characters whole
// from 108.5 mm, clear of its date.
TEST_F(DekontUzunDegerler, RegistrationNumberPrintsWholeBesideItsDate)
{
    const QString no = QStringLiteral("26341700IM00001411");
    const qint64 id = dekont({{"FTDTESCILTARIHI", QDateTime(QDate(2026, 12, 2), QTime(0, 0))}, {"FTDTESCILNO", no},
                              {"FTDVERGINO", "1234567890"}, {"FTDGETIRENVASITA", "34 ABC 123"}},
                             {{"ARDİYE", "50", "9"}});
    report::TextMeasure olcu;
    for (int tur : {2, 4})
        for (Form form : {Form::Full, Form::Stationery}) {
            SCOPED_TRACE(testing::Message() << tur << (form == Form::Full ? " full" : " stationery"));
            const PageModel m = sayfa(tur, form, id);
            const double boy = tur == 2 && form == Form::Stationery ? 10 : 9;
            for (const char* ad : {"FTDADI", "FTDVERGINO", "FTDTARIH", "FTDGETIRENVASITA"}) {
                const auto p = m.from(0, QLatin1String(ad));
                ASSERT_EQ(p.size(), 1u) << ad;
                EXPECT_EQ(m.fonts[p[0]->font].pointSize, boy) << ad;
            }
            const Primitive* tarih = m.from(0, QStringLiteral("FTDTESCILTARIHI")).front();
            const Primitive* numara = m.from(0, QStringLiteral("FTDTESCILNO")).front();
            EXPECT_EQ(tarih->text, QStringLiteral("02.12.2026"));
            EXPECT_EQ(numara->text, no);
            // The day holds the 9 pt of its block (the larger stationery sets it a little smaller).
            if (boy == 9)
                EXPECT_EQ(m.fonts[tarih->font].pointSize, 9);
            EXPECT_NEAR(numara->rect.left() - m.from(0, QStringLiteral("FTDADI")).front()->rect.left(), 108.5 - 19.1,
                        1e-6);
            EXPECT_FALSE(numara->clipped);
            EXPECT_FALSE(tarih->clipped);
            // The date's ink ends before the number begins.
            EXPECT_LT(tarih->rect.left() + olcu.width(m.fonts[tarih->font], tarih->text), numara->rect.left() - 0.3);
            EXPECT_EQ(test::dokumSorunlari(m), QStringList());
        }
}

// Layout 3's invoice number keeps inside the band at its 10 pt, the longest
// e-invoice number too; layout 4's stationery ends its amounts at 192.9 mm,
// its full form at 192.8 mm.
TEST_F(DekontUzunDegerler, BoxesKeepToTheirPlaces)
{
    const qint64 id = dekont({{"FTDFATURASERI", "ÇĞŞ"}, {"FTDFATURANO", 999999999}, {"FTDFATURAYIL", 2024}},
                             {{"ARDİYE", "50", "9"}});
    for (Form form : {Form::Full, Form::Stationery}) {
        auto d = dokum(3, form, id);
        const PageModel m = report::prepare(*d);
        const Primitive* no = m.from(0, QStringLiteral("LblFaturaNo")).front();
        EXPECT_EQ(no->text, QStringLiteral("ÇĞŞ2024999999999"));
        EXPECT_LE(no->rect.right(), d->page.left + d->page.bandWidth() + 1e-6);
        EXPECT_FALSE(no->clipped);
        EXPECT_EQ(m.fonts[no->font].pointSize, 10);
        EXPECT_EQ(test::dokumSorunlari(m), QStringList());
    }
    for (const auto& [form, sag] : {std::pair{Form::Full, 192.8}, {Form::Stationery, 192.9}}) {
        auto d = dokum(4, form, id);
        EXPECT_NEAR(d->label(QStringLiteral("MemoTutarlar")).box.x + d->label(QStringLiteral("MemoTutarlar")).box.w,
                    sag, 1e-6);
    }
}

// Layouts 2 and 4: however long a line's document name, its expense type,
// supplier code and paid mark print whole on the line; the name gives up
// the room (a name of 28 capitals already lost the mark).
TEST_F(DekontUzunDegerler, ALinesCodeAndPaidMarkPrintWholeBesideAnyName)
{
    const QString adlar[] = {QStringLiteral("ARDİYE"), test::genisMetin(28), test::genisMetin(60)};
    const qint64 id = dekont({}, {{"A", "1", "0", true}, {"B", "1", "0", true}, {"C", "1", "0", false}});
    int i = 0;
    for (const QString& ad : adlar)
        db().exec(QStringLiteral("UPDATE FTDEKONTDETAIL SET FTBELGEADI = :A, MASRAFTURU = 'ŞİĞÜÖÇMWMW', "
                                 "MASRAFTEDARIKCIKODU = '999999999999999' WHERE FTBELGEKODU = :K"),
                  {{"A", ad}, {"K", QStringLiteral("K%1").arg(++i)}});
    dm().AQDekontDetay->refresh();
    const QString ek = QStringLiteral("ŞİĞÜÖÇMWMW  999999999999999  ");
    for (int tur : {2, 4})
        for (Form form : {Form::Full, Form::Stationery}) {
            SCOPED_TRACE(testing::Message() << tur << (form == Form::Full ? " full" : " stationery"));
            const PageModel m = sayfa(tur, form, id);
            const QStringList satirlar = test::ogeSatirlari(m, QStringLiteral("MemoAdlar"));
            ASSERT_EQ(satirlar.size(), 3);
            for (int s = 0; s < 3; ++s) {
                EXPECT_TRUE(satirlar[s].startsWith(adlar[s].left(4))) << satirlar[s].toStdString();
                EXPECT_TRUE(satirlar[s].trimmed().endsWith((ek + (s < 2 ? QStringLiteral("Ödendi") : QString())).trimmed()))
                    << satirlar[s].toStdString();
            }
            EXPECT_EQ(satirlar[0], QStringLiteral("ARDİYE  ") + ek + QStringLiteral("Ödendi"));
            for (const Primitive* p : m.from(0, QStringLiteral("MemoAdlar")))
                EXPECT_FALSE(p->clipped) << p->text.toStdString();
            EXPECT_EQ(test::dokumSorunlari(m), QStringList());
        }
}

} // namespace
} // namespace test_dekont_uzun_degerler
