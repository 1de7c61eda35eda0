// Every text of the fourteen invoice printouts keeps to its box: an invoice
// whose every column is filled to its declared width (and code names to
// theirs) prints, on both forms of each layout, every amount, number, date
// and code whole (also as a PDF reader gets it back), no text over another
// text, a rule or a picture, and no text beyond the paper.
#include "QtYazdir.h"

#include "DbFixture.h"
#include "DokumDenetimi.h"
#include "SayfaModeli.h"

#include "core/schema/SchemaModel.h"
#include "platform/Connection.h"
#include "platform/MoneyText.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/TextMeasure.h"
#include "reports/invoice/FaturaDokumu.h"

#include <QDir>
#include <QRegularExpression>
#include <stdexcept>

namespace test_fatura_kutulari {
using namespace kf;
using report::Form;

namespace {

// The largest value a column's declared type holds (an amount: the largest
// an edit on it takes), in the form the database takes.
QVariant enGenisDeger(const schema::ColumnType& t)
{
    switch (t.type) {
    case ColType::Varchar:
    case ColType::NVarchar:
    case ColType::Char: return test::genisMetin(t.size);
    case ColType::Text:
    case ColType::NText: return test::genisMetin(400);
    case ColType::Numeric: // the largest an amount edit takes, as the program keeps it
        return largestMoney(t.size, t.scale).toString(std::clamp(t.scale, 0, 4));
    case ColType::Float: return QStringLiteral("99999999.99");
    case ColType::DateTime: return QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59));
    case ColType::Bit: return 1;
    default: return {};
    }
}

// Numbers and enumerations the layouts print as numbers; every other whole
// number column is a key or a kind.
const QVariantMap kSayilar{{"FTFATURANO", 2147483647}, {"FTKAPADETI", 2147483647},
                           {"FTGELENFATURANO", 2147483647}, {"FTLIRATURU", 2},
                           {"EFATURATYPE", 0}, {"FTIPTAL", 0}};

class FaturaKutulari : public test::DbFixture {
protected:
    QMap<QString, schema::ColumnType> kolonlar(const QString& tablo)
    {
        QMap<QString, schema::ColumnType> v;
        for (const CatalogueColumn& k : db().catalogueColumns(tablo)) {
            // The embedded database's spellings of the declared types ("decimal_blob(18,2)", "integer").
            QString tip = k.declaredType.toLower();
            tip.replace(QRegularExpression(QStringLiteral("_[a-z]+")), QString());
            tip.replace(QStringLiteral("decimal"), QStringLiteral("numeric"));
            if (tip == QLatin1String("integer"))
                tip = QStringLiteral("int");
            if (tip == QLatin1String("blob") || tip == QLatin1String("image"))
                continue; // pictures print no text
            try {
                v.insert(k.name.toUpper(), schema::parseColumnType(tip));
            } catch (const std::invalid_argument&) {
                ADD_FAILURE() << "column type " << k.declaredType.toStdString();
            }
        }
        return v;
    }

    // A code row whose name fills its column.
    void kod(const QString& tablo, const QString& kodu)
    {
        if (db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KODU = :K").arg(tablo), {{QStringLiteral("K"), kodu}})
                .toInt() > 0)
            return;
        const auto k = kolonlar(tablo);
        QVariantMap v{{"KODU", kodu}, {"ADI", enGenisDeger(k.value(QStringLiteral("ADI")))}};
        if (k.contains(QStringLiteral("IPTAL")))
            v.insert(QStringLiteral("IPTAL"), 0);
        db().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                      .arg(tablo, v.keys().join(u','), v.keys().join(QStringLiteral(",:"))),
                  v);
    }

    // Invoice `id` in layout `tur`'s printout of form `form`, or null.
    std::unique_ptr<FaturaDokumu> dokum(int tur, Form form, qint64 id)
    {
        auto r = FaturaDokumuYap(dm(), tur, form);
        if (r)
            r->FaturaAc(id);
        return r;
    }
    qint64 fatura(int tur)
    {
        QVariantMap v;
        for (const auto& [ad, tip] : kolonlar(QStringLiteral("FTFATURA")).asKeyValueRange()) {
            if (ad == QStringLiteral("FTFATURAID"))
                continue;
            const bool tamSayi = tip.type == ColType::Int || tip.type == ColType::SmallInt ||
                                 tip.type == ColType::BigInt || tip.type == ColType::TinyInt;
            const QVariant d = tamSayi ? kSayilar.value(ad) : enGenisDeger(tip);
            if (d.isValid())
                v.insert(ad, d);
        }
        v.insert(QStringLiteral("FTFATURATIPKODU"), tur);
        v.insert(QStringLiteral("FTKDV"), QStringLiteral("20"));
        for (const auto& [kolon, tablo] : {std::pair{"FTGUMRUGU", "GUMRUKLER"}, {"FTGELDIGIGITTIGIULKE", "ULKELER"},
                                           {"FTMIKTARBIRIMI", "OLCUBIRIMLERI"}, {"FTKOMISYONTIPIKODU", "KOMISYONTIPI"}}) {
            const QString kodu = QString(std::min(kolonlar(QString::fromLatin1(tablo)).value(QStringLiteral("KODU")).size,
                                                  kolonlar(QStringLiteral("FTFATURA")).value(QString::fromLatin1(kolon)).size),
                                         u'9');
            v.insert(QString::fromLatin1(kolon), kodu);
            kod(QString::fromLatin1(tablo), kodu);
        }
        const qint64 id = db().insert(QStringLiteral("INSERT INTO FTFATURA (%1) VALUES (:%2)")
                                          .arg(v.keys().join(u','), v.keys().join(QStringLiteral(",:"))),
                                      v);
        for (int i = 0; i < 3; ++i)
            db().exec(QStringLiteral("INSERT INTO FTFIRMAREFERANS (FTFATURAID, FIRMAREFERANSNO) VALUES (:F, :R)"),
                      {{QStringLiteral("F"), id},
                       {QStringLiteral("R"), test::genisMetin(kolonlar(QStringLiteral("FTFIRMAREFERANS"))
                                                           .value(QStringLiteral("FIRMAREFERANSNO")).size)}});
        return id;
    }

    void SetUp() override
    {
        DbFixture::SetUp();
        const auto s = kolonlar(QStringLiteral("FTSABIT"));
        QStringList atama;
        QVariantMap v;
        for (const char* k : {"FTUNVAN", "FTADRES1", "FTADRES2", "FTADRES3", "FTADRES4", "FTIL", "FTVERGIDAIRENO"}) {
            atama << QStringLiteral("%1 = :%1").arg(QLatin1String(k));
            v.insert(QString::fromLatin1(k), enGenisDeger(s.value(QString::fromLatin1(k))));
        }
        db().exec(QStringLiteral("UPDATE FTSABIT SET FTADRESBAS = 1, FTILBAS = 1, FTVERGIDAIRENOBAS = 1, "
                                 "FT1BYREFERANSNOYAZ = 1, FT1BYREFERANSNOSTRYAZ = 1, ") +
                      atama.join(QStringLiteral(", ")),
                  v);
    }
};

TEST_F(FaturaKutulari, NoTextPrintsOverAnotherFieldOrOffThePaper)
{
    const QString klasor = QStringLiteral(KF_BINARY_DIR "/fatura-kutulari");
    QDir().mkpath(klasor);
    for (int tur = 0; tur <= 6; ++tur) {
        const qint64 id = fatura(tur);
        for (Form form : {Form::Full, Form::Stationery}) {
            auto r = dokum(tur, form, id);
            ASSERT_TRUE(r);
            const report::PageModel m = report::prepare(*r);
            SCOPED_TRACE(r->SinifAdi().toStdString());
            ASSERT_GE(m.pageCount(), 1);
            EXPECT_EQ(test::dokumSorunlari(m), QStringList());
            EXPECT_EQ(test::pdftenEksikDegerler(m, QStringLiteral("%1/%2-%3.pdf").arg(klasor).arg(tur).arg(r->SinifAdi())),
                      QStringList());
            if (HasFailure())
                test::dokumDosyalariYaz(*r, klasor, QStringLiteral("%1-").arg(tur));
        }
    }
}

// Lines found cramped on the printed page: a customs registration number of its
// real length prints whole in its box (layout 2), and the commission-type line
// keeps clear of the totals' rule under it (layout 1).
TEST_F(FaturaKutulari, CrampedLinesPrintWholeAndClearOfRules)
{
    report::TextMeasure olcu;
    const QString tescilNo = QStringLiteral("26350100IM00001274");
    for (int tur : {0, 1}) {
        const qint64 id = fatura(tur);
        db().exec(QStringLiteral("UPDATE FTFATURA SET FTTESCILNO = :N WHERE FTFATURAID = :I"),
                  {{QStringLiteral("N"), tescilNo}, {QStringLiteral("I"), id}});
        for (Form form : {Form::Full, Form::Stationery}) {
            auto r = dokum(tur, form, id);
            ASSERT_TRUE(r);
            const report::PageModel m = report::prepare(*r);
            SCOPED_TRACE(r->SinifAdi().toStdString());
            const auto& items = m.pages.front().items;
            bool bakildi = false;
            for (const report::Primitive& p : items) {
                if (p.type != report::Primitive::Type::Text)
                    continue;
                if (tur == 1 && p.text == tescilNo) {
                    bakildi = true;
                    const double w = olcu.width(m.fonts[p.font], p.text);
                    EXPECT_LE(w, (p.clipped ? p.clip : p.rect).width()) << "the registration number is cut";
                }
                if (tur == 0 && p.source == QLatin1String("LblKomisyonTipi")) {
                    bakildi = true;
                    for (const report::Primitive& c : items)
                        if (c.type == report::Primitive::Type::Line && qAbs(c.rect.top() - c.rect.bottom()) < 0.01 &&
                            c.rect.left() < p.rect.left() + 10 && c.rect.right() > p.rect.left() + 10 &&
                            c.rect.top() > p.rect.top()) {
                            EXPECT_GE(c.rect.top() - p.rect.bottom(), 0.3)
                                << "rule at " << c.rect.top() << " under the line ending at " << p.rect.bottom();
                        }
                }
            }
            EXPECT_TRUE(bakildi);
            if (HasFailure())
                test::dokumDosyalariYaz(*r, QStringLiteral(KF_BINARY_DIR "/fatura-kutulari"),
                                        QStringLiteral("sikisik-%1-").arg(tur));
        }
    }
}

} // namespace
} // namespace test_fatura_kutulari
