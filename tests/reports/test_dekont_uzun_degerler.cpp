// Every debit-note layout with every column it prints at the longest value
// the column allows (the widest letter, the largest amount the program
// keeps): each text stays inside its own box, which crosses no other text's
// box and stays on the sheet. A date stored with its time of day prints as
// the day alone, which its box holds.
#include "DekontOrnekleri.h"

#include "platform/Dialect.h"
#include "reports/engine/Preparer.h"

#include <QRegularExpression>

using namespace kf;
using report::Form;
using report::PageModel;
using report::Primitive;

namespace {

// The largest amount of a numeric(18,2) column whose sum over a few lines
// the program's money type still holds.
const char* const kEnBuyukTutar = "9999999999999.99";

class DekontUzunDegerler : public test::DekontOrnekleri {
protected:
    // Every column of `tablo` at its longest: text filled to its length, amounts
    // and whole numbers at their largest, dates at a fixed day; `sabit` wins.
    QVariantMap enUzun(const QString& tablo, const QVariantMap& sabit = {})
    {
        QVariantMap v;
        static const QRegularExpression uzunluk(QStringLiteral("char\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
        for (const CatalogueColumn& c : db().dialect().columns(db(), tablo)) {
            const QString tur = c.declaredType.toLower();
            if (sabit.contains(c.name)) {
                v.insert(c.name, sabit.value(c.name));
            } else if (const auto m = uzunluk.match(tur); m.hasMatch()) {
                v.insert(c.name, QString(m.captured(1).toInt(), u'W'));
            } else if (tur.startsWith(QLatin1String("numeric")) || tur.startsWith(QLatin1String("decimal"))) {
                v.insert(c.name, QString::fromLatin1(kEnBuyukTutar));
            } else if (tur.startsWith(QLatin1String("datetime"))) {
                v.insert(c.name, QDateTime(QDate(2024, 12, 28), QTime(0, 0)));
            } else if (tur == QLatin1String("int")) {
                v.insert(c.name, 2147483647);
            }
        }
        return v;
    }

    void ekle(const QString& tablo, const QVariantMap& v) { satirEkle(tablo, v); }
};

// Texts of different elements whose boxes cross, and texts off the sheet.
QStringList sorunlar(const PageModel& m)
{
    QStringList s;
    for (int sayfa = 0; sayfa < m.pageCount(); ++sayfa) {
        std::vector<const Primitive*> metinler;
        for (const Primitive& p : m.pages[std::size_t(sayfa)].items)
            if (p.type == Primitive::Type::Text)
                metinler.push_back(&p);
        auto kutu = [](const Primitive* p) {
            const QRectF r = p->clipped ? p->rect.intersected(p->clip) : p->rect;
            return r.adjusted(0.05, 0.05, -0.05, -0.05);
        };
        const QRectF kagit(QPointF(0, 0), m.paperMm);
        for (std::size_t i = 0; i < metinler.size(); ++i) {
            if (!kagit.contains(kutu(metinler[i])))
                s << QStringLiteral("%1 off the sheet").arg(metinler[i]->source);
            for (std::size_t j = i + 1; j < metinler.size(); ++j)
                if (metinler[i]->source != metinler[j]->source && kutu(metinler[i]).intersects(kutu(metinler[j])))
                    s << QStringLiteral("%1 / %2").arg(metinler[i]->source, metinler[j]->source);
        }
    }
    s.removeDuplicates();
    return s;
}

TEST_F(DekontUzunDegerler, EveryLayoutKeepsEachTextInItsBox)
{
    const QString w60(60, u'W');
    for (const char* tablo : {"GUMRUKLER", "ULKELER", "OLCUBIRIMLERI"})
        db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)));
    ekle(QStringLiteral("GUMRUKLER"), {{"KODU", "WWWWWW"}, {"ADI", w60}});
    ekle(QStringLiteral("ULKELER"), {{"KODU", "WWW"}, {"ADI", w60}});
    ekle(QStringLiteral("OLCUBIRIMLERI"), {{"KODU", "KGM"}, {"ADI", w60}});
    QVariantMap ayarlar;
    for (const char* k : {"FTUNVAN", "FTADRES1", "FTADRES2", "FTADRES3", "FTADRES4", "FTDEKONTONGORUNTUALTYAZI"})
        ayarlar.insert(QLatin1String(k), enUzun(QStringLiteral("FTSABIT")).value(QLatin1String(k)));
    QStringList atama;
    for (auto it = ayarlar.cbegin(); it != ayarlar.cend(); ++it)
        atama << it.key() + QStringLiteral(" = :") + it.key();
    ayar(atama.join(u',') + QStringLiteral(", FTADRESDEKONTABAS = 1, FTDEKONTNOYAZ = 1"), ayarlar);

    const QVariantMap dekont = enUzun(QStringLiteral("FTDEKONT"),
                                      {{"FTDLIRATURU", 3}, {"FTDGUMRUGU", "WWWWWW"}, {"FTDGELDIGIGITTIGIULKE", "WWW"},
                                       {"FTDFATURAYIL", 2024}, {"FTDFATURADK", "EUR"}, {"FTDKAPALI", 0},
                                       {"FTDIPTAL", 0}});
    QVariantMap kolonlar = dekont;
    kolonlar.remove(QStringLiteral("FTDEKONTID"));
    const qint64 id = satirEkle(QStringLiteral("FTDEKONT"), kolonlar);
    QVariantMap satir = enUzun(QStringLiteral("FTDEKONTDETAIL"), {{"FTDEKONTID", id}, {"ODENMIS", 1},
                                                                   {"TABLODANCEKILDI", 0}, {"FTKDVORANTIPI", 20}});
    satir.remove(QStringLiteral("FTDEKONTDETAILID"));
    for (int i = 0; i < 6; ++i)
        ekle(QStringLiteral("FTDEKONTDETAIL"), satir);
    for (int i = 0; i < 3; ++i)
        ekle(QStringLiteral("FTDFIRMAREFERANS"), {{"FTDEKONTID", id}, {"FIRMAREFERANSNO", QString(40, u'W')}});
    QVariantMap fatura = enUzun(QStringLiteral("FTFATURA"),
                                {{"FTFATURASERI", dekont.value("FTDFATURASERI")},
                                 {"FTFATURANO", dekont.value("FTDFATURANO")},
                                 {"FTFATURATARIHI", QDateTime(QDate(2024, 6, 30), QTime(0, 0))},
                                 {"FTLIRATURU", 3}, {"FTKDV", "99.99"}});
    fatura.remove(QStringLiteral("FTFATURAID"));
    QVariantMap faturaKolonlari;
    for (const QString& k : QStringList{"FTFATURASERI", "FTFATURANO", "FTFATURATARIHI", "FTLIRATURU", "FTKDV",
                                        "FTKOMISYONTUTARI", "FTKDVTUTARI", "FTTOPLAMTUTAR"})
        faturaKolonlari.insert(k, fatura.value(k));
    for (int i = 1; i <= 5; ++i)
        for (const QString& k : {QStringLiteral("FTSERBEST%1STR").arg(i), QStringLiteral("FTSERBEST%1DEGER").arg(i)})
            faturaKolonlari.insert(k, fatura.value(k));
    ekle(QStringLiteral("FTFATURA"), faturaKolonlari);
    Dataset& satirlar = *dm().AQDekontDetay;
    satirlar.reopen(QStringLiteral("FTDEKONTID"), id);

    for (int tur = 0; tur <= 4; ++tur)
        for (Form form : {Form::Full, Form::Stationery}) {
            auto d = dokum(tur, form, id);
            SCOPED_TRACE(d->SinifAdi().toStdString());
            const PageModel m = report::prepare(*d);
            EXPECT_TRUE(m.texts(0).join(u' ').contains(QStringLiteral("WWWW"))) << "the long values are printed";
            EXPECT_EQ(sorunlar(m), QStringList()) << m.texts(0).join(u'|').toStdString();
        }
}

TEST_F(DekontUzunDegerler, DatesStoredWithATimeOfDayPrintTheDayAlone)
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
        {0, "FTDTARIH", "28.11.2026"},
        {0, "MemoKodlar", "K1 - 02.11.2026"},
        {1, "FTDTARIH", "28.11.2026"},
        {1, "FTDTESCILTARIHI", "27.11.2026"},
        {1, "MemoKodlar", "K1 - 02.11.2026"},
        {2, "FTDTARIH", "28.11.2026"},
        {2, "FTDTESCILTARIHI", "27.11.2026"},
        {2, "MemoKodlar", "K1 - 02.11.2026"},
        {3, "FTDTARIH", "28.11.2026"},
        {3, "LblTescil", "26340100IM000001 - 27.11.2026"},
        {3, "FTBELGETARIHI", "02.11.2026"},
        {4, "FTDTARIH", "28.11.2026"},
        {4, "FTDTESCILTARIHI", "27.11.2026"},
        {4, "MemoKodlar", "K1 - 02.11.2026"},
    };
    for (const auto& t : tarihler)
        for (Form form : {Form::Full, Form::Stationery}) {
            SCOPED_TRACE(testing::Message() << t.tur << ' ' << t.ad << (form == Form::Full ? " full" : " stationery"));
            EXPECT_EQ(test::dekontYazisi(sayfa(t.tur, form, id), t.ad), QLatin1String(t.metin));
        }
}

} // namespace
