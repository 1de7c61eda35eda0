#include <gtest/gtest.h>
#include <QSignalSpy>
#include "TestDb.h"
#include "platform/Connection.h"
#include "platform/Select.h"
#include "platform/Dataset.h"

namespace test_dataset {
using namespace kf;
using kf::test::Db;

namespace {

Money money(const char* t) { return *Money::parse(QString::fromLatin1(t)); }

// One column of every kind the program's tables use.
void createTable(Connection& c)
{
    const Dialect& d = c.dialect();
    c.exec(QStringLiteral("CREATE TABLE TUMU (%1, TAMSAYI %2, METIN %3, TUTAR %4, TUTAR4 %5, ORAN %6, TARIH %7, "
                          "EVET %8, RESIM %9, NOTLAR %10, GENISNOT %11)")
               .arg(d.identityColumn(QStringLiteral("TUMUID")), d.columnType(ColType::Int), d.columnType(ColType::Varchar, 20),
                    d.columnType(ColType::Numeric, 18, 2), d.columnType(ColType::Numeric, 18, 4), d.columnType(ColType::Numeric, 18, 6),
                    d.columnType(ColType::DateTime), d.columnType(ColType::Bit), d.columnType(ColType::Image))
               .arg(d.columnType(ColType::Text), d.columnType(ColType::NText)));
}

class DatasetTest : public ::testing::TestWithParam<Db> {
protected:
    void SetUp() override
    {
        db = std::make_unique<test::TempDb>(GetParam());
        createTable(c());
        ds = std::make_unique<Dataset>(&c(), QStringLiteral("AQTumu"));
        ds->setSql(Select{.from = {QStringLiteral("TUMU")}, .orderBy = {{QStringLiteral("TUMUID")}}});
        ds->setUpdateTable(QStringLiteral("TUMU"), QStringLiteral("TUMUID"));
    }
    Connection& c() { return db->c(); }
    qint64 addRow(const QString& text, const char* amount)
    {
        return c().insert(QStringLiteral("INSERT INTO TUMU (METIN, TUTAR) VALUES (:M, :T)"),
                          {{QStringLiteral("M"), text}, {QStringLiteral("T"), QVariant::fromValue(money(amount))}});
    }
    std::unique_ptr<test::TempDb> db;
    std::unique_ptr<Dataset> ds;
};

} // namespace

TEST_P(DatasetTest, EveryColumnTypeRoundTrips)
{
    ds->open();
    // Types come from the table's declarations on both drivers.
    const std::pair<const char*, FieldType> types[] = {
        {"TUMUID", FieldType::Integer}, {"TAMSAYI", FieldType::Integer}, {"METIN", FieldType::String},
        {"TUTAR", FieldType::Money},    {"TUTAR4", FieldType::Money},    {"ORAN", FieldType::Decimal},
        {"TARIH", FieldType::DateTime}, {"EVET", FieldType::Boolean},    {"RESIM", FieldType::Blob},
        {"NOTLAR", FieldType::Memo},    {"GENISNOT", FieldType::WideMemo},
    };
    for (const auto& [name, type] : types)
        EXPECT_EQ(int(ds->field(QString::fromLatin1(name)).type()), int(type)) << name;
    EXPECT_EQ(ds->field(QStringLiteral("metin")).size(), 20);

    const QByteArray blob("\x00\x01\xff\x00zz", 6);
    const QString longText(70000, u'ş');
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 59));
    ds->append();
    ds->field(QStringLiteral("TAMSAYI")).setInteger(-2147483647);
    ds->field(QStringLiteral("METIN")).setString(QStringLiteral("İĞÜŞÖÇ ığüşöç'\""));
    ds->field(QStringLiteral("TUTAR")).setMoney(money("99999999999999.99"));
    ds->field(QStringLiteral("TUTAR4")).setMoney(money("-0.0001"));
    ds->field(QStringLiteral("ORAN")).setDecimal(38.123456L);
    ds->field(QStringLiteral("TARIH")).setDateTime(when);
    ds->field(QStringLiteral("EVET")).setBoolean(true);
    ds->field(QStringLiteral("RESIM")).setBytes(blob);
    ds->field(QStringLiteral("NOTLAR")).setString(longText);
    ds->field(QStringLiteral("GENISNOT")).setString(QStringLiteral("Türkçe ğ ı İ"));
    ds->post();
    const qint64 id = ds->field(QStringLiteral("TUMUID")).asInteger();
    EXPECT_GT(id, 0);
    EXPECT_EQ(id, c().scalar(QStringLiteral("SELECT MAX(TUMUID) FROM TUMU")).toLongLong());

    Dataset again(&c(), QStringLiteral("again"));
    again.setSql(QStringLiteral("SELECT * FROM TUMU WHERE TUMUID = :ID"));
    again.setUpdateTable(QStringLiteral("TUMU"), QStringLiteral("TUMUID"));
    again.setParam(QStringLiteral("ID"), id);
    again.open();
    ASSERT_EQ(again.recordCount(), 1);
    EXPECT_EQ(again.field(QStringLiteral("TAMSAYI")).asInteger(), -2147483647);
    EXPECT_EQ(again.field(QStringLiteral("METIN")).asString(), QStringLiteral("İĞÜŞÖÇ ığüşöç'\""));
    EXPECT_EQ(again.field(QStringLiteral("TUTAR")).asMoney(), money("99999999999999.99"));
    EXPECT_EQ(again.field(QStringLiteral("TUTAR4")).asMoney(), money("-0.0001"));
    EXPECT_DOUBLE_EQ(double(again.field(QStringLiteral("ORAN")).asDecimal()), 38.123456);
    EXPECT_EQ(again.field(QStringLiteral("TARIH")).asDateTime(), when);
    EXPECT_EQ(again.field(QStringLiteral("TARIH")).value().toDateTime().timeSpec(), Qt::LocalTime);
    EXPECT_TRUE(again.locate(QStringLiteral("TARIH"), when));
    EXPECT_FALSE(again.locate(QStringLiteral("TARIH"), when.addSecs(1)));
    EXPECT_TRUE(again.field(QStringLiteral("EVET")).asBoolean());
    EXPECT_EQ(again.field(QStringLiteral("RESIM")).asBytes(), blob);
    EXPECT_EQ(again.field(QStringLiteral("NOTLAR")).asString(), longText);
    EXPECT_EQ(again.field(QStringLiteral("GENISNOT")).asString(), QStringLiteral("Türkçe ğ ı İ"));

    // Clearing writes nulls.
    again.edit();
    for (const char* n : {"TAMSAYI", "METIN", "TUTAR", "ORAN", "TARIH", "EVET", "RESIM", "NOTLAR"})
        again.field(QString::fromLatin1(n)).clear();
    again.post();
    again.refresh();
    for (const char* n : {"TAMSAYI", "METIN", "TUTAR", "ORAN", "TARIH", "EVET", "RESIM", "NOTLAR"})
        EXPECT_TRUE(again.field(QString::fromLatin1(n)).isNull()) << n;
    EXPECT_FALSE(again.field(QStringLiteral("GENISNOT")).isNull());
}

TEST_P(DatasetTest, AmountsReadBackExactly)
{
    const char* amounts[] = {"0", "-0.01", "0.01", "0.1", "99999999999999.99", "-99999999999999.99", "12345678901.23", "1234.5"};
    ds->open();
    for (const char* a : amounts) {
        ds->append();
        ds->field(QStringLiteral("TUTAR")).setMoney(money(a));
        ds->post();
    }
    // Edit keeps exactness too.
    ds->first();
    ds->edit();
    ds->field(QStringLiteral("TUTAR4")).setValue(QStringLiteral("-1.234,5678"));
    ds->post();
    ds->close();
    ds->open();
    ASSERT_EQ(ds->recordCount(), int(std::size(amounts)));
    for (const char* a : amounts) {
        EXPECT_EQ(ds->field(QStringLiteral("TUTAR")).asMoney(), money(a)) << a;
        ds->next();
    }
    ds->first();
    EXPECT_EQ(ds->field(QStringLiteral("TUTAR4")).asMoney(), money("-1234.5678"));
}

TEST_P(DatasetTest, UpdateWritesOnlyWhatChangedAndByKey)
{
    addRow(QStringLiteral("bir"), "1");
    const qint64 two = addRow(QStringLiteral("iki"), "2");
    ds->open();
    ASSERT_TRUE(ds->locate(QStringLiteral("METIN"), QStringLiteral("iki")));
    EXPECT_EQ(ds->field(QStringLiteral("TUMUID")).asInteger(), two);
    // Another workstation changes the amount meanwhile.
    auto other = db->another();
    other->exec(QStringLiteral("UPDATE TUMU SET TUTAR = 5 WHERE TUMUID = :K"), {{QStringLiteral("K"), two}});
    ds->edit();
    ds->field(QStringLiteral("METIN")).setString(QStringLiteral("iki+"));
    ds->post();
    EXPECT_EQ(c().dialect().readMoney(c().scalar(QStringLiteral("SELECT TUTAR FROM TUMU WHERE TUMUID = :K"), {{QStringLiteral("K"), two}})),
              Money::fromInt(5));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT METIN FROM TUMU WHERE TUMUID = :K"), {{QStringLiteral("K"), two}}).toString(), QStringLiteral("iki+"));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT METIN FROM TUMU WHERE METIN = 'bir'")).toString(), QStringLiteral("bir"));

    // A row deleted elsewhere cannot be saved silently.
    other->exec(QStringLiteral("DELETE FROM TUMU WHERE TUMUID = :K"), {{QStringLiteral("K"), two}});
    ds->edit();
    ds->field(QStringLiteral("METIN")).setString(QStringLiteral("kayıp"));
    EXPECT_THROW(ds->post(), DbError);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    ds->cancel();
    EXPECT_EQ(ds->field(QStringLiteral("METIN")).asString(), QStringLiteral("iki+"));
}

TEST_P(DatasetTest, NavigationRemoveAndRefreshKeepingTheCurrentRow)
{
    for (int i = 1; i <= 5; ++i)
        addRow(QStringLiteral("s%1").arg(i), "1");
    ds->open();
    EXPECT_TRUE(ds->bof());
    EXPECT_FALSE(ds->eof());
    QStringList seen;
    for (ds->first(); !ds->eof(); ds->next())
        seen << ds->field(QStringLiteral("METIN")).asString();
    EXPECT_EQ(seen, (QStringList{"s1", "s2", "s3", "s4", "s5"}));
    ds->prior();
    EXPECT_EQ(ds->recNo(), 3);
    ds->first();
    ds->prior();
    EXPECT_TRUE(ds->bof());

    ASSERT_TRUE(ds->locate(QStringLiteral("METIN"), QStringLiteral("s3")));
    ds->remove();
    EXPECT_EQ(ds->recordCount(), 4);
    EXPECT_EQ(ds->field(QStringLiteral("METIN")).asString(), QStringLiteral("s4"));
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM TUMU")).toInt(), 4);
    EXPECT_FALSE(ds->locate(QStringLiteral("METIN"), QStringLiteral("s3")));
    EXPECT_FALSE(ds->locate(QStringLiteral("METIN"), QStringLiteral("S4"))); // exact, case and all

    // Rows before the current one went away elsewhere: refresh stays on the same record.
    ASSERT_TRUE(ds->locate(QStringLiteral("METIN"), QStringLiteral("s4")));
    EXPECT_EQ(ds->recNo(), 2);
    db->another()->exec(QStringLiteral("DELETE FROM TUMU WHERE METIN = 's1'"));
    addRow(QStringLiteral("yeni"), "1");
    ds->refresh();
    EXPECT_EQ(ds->recordCount(), 4);
    EXPECT_EQ(ds->recNo(), 1);
    EXPECT_EQ(ds->field(QStringLiteral("METIN")).asString(), QStringLiteral("s4"));

    ds->close();
    EXPECT_FALSE(ds->isOpen());
    EXPECT_TRUE(ds->field(QStringLiteral("METIN")).isNull());
}

TEST_P(DatasetTest, EditingRules)
{
    addRow(QStringLiteral("a"), "1");
    ds->open();
    // Writing outside edit mode, or a value that is no number, changes nothing.
    EXPECT_THROW(ds->field(QStringLiteral("METIN")).setString(QStringLiteral("x")), DbError);
    ds->edit();
    EXPECT_THROW(ds->field(QStringLiteral("TUTAR")).setValue(QStringLiteral("on iki")), DbError);
    EXPECT_THROW(ds->field(QStringLiteral("TARIH")).setValue(QStringLiteral("31.02.2024")), DbError);
    EXPECT_EQ(ds->field(QStringLiteral("TUTAR")).asMoney(), Money::fromInt(1));
    EXPECT_THROW(ds->field(QStringLiteral("YOKBOYLE")), DbError);
    // Over-long text is cut to the column's size.
    ds->field(QStringLiteral("METIN")).setString(QString(25, u'x'));
    EXPECT_EQ(ds->field(QStringLiteral("METIN")).asString().size(), 20);
    // The cut falls between characters, counted in the database's own units:
    // where a character of two UTF-16 units counts as two, one at the limit
    // goes whole, and no half of it is stored.
    const bool ikiBirim = c().dialect().textUnits(u"😀") == 2;
    ds->field(QStringLiteral("METIN")).setString(QString(19, u'x') + QStringLiteral("😀ab"));
    EXPECT_EQ(ds->field(QStringLiteral("METIN")).asString(), QString(19, u'x') + (ikiBirim ? QString() : QStringLiteral("😀")));
    ds->field(QStringLiteral("METIN")).setString(QString(18, u'x') + QStringLiteral("😀ab"));
    EXPECT_EQ(ds->field(QStringLiteral("METIN")).asString(),
              QString(18, u'x') + QStringLiteral("😀") + (ikiBirim ? QString() : QStringLiteral("a")));
    ds->field(QStringLiteral("TUTAR")).setValue(QStringLiteral("12,5"));
    ds->cancel();
    EXPECT_EQ(ds->field(QStringLiteral("TUTAR")).asMoney(), Money::fromInt(1));

    // Nothing is written behind the screen's back: moving away from a change
    // is refused and keeps it; an unchanged buffer is dropped on the way.
    ds->edit();
    ds->field(QStringLiteral("TUTAR")).setValue(12.5);
    EXPECT_THROW(ds->first(), DbError);
    EXPECT_THROW(ds->append(), DbError);
    EXPECT_EQ(ds->state(), Dataset::State::Edit);
    EXPECT_EQ(ds->field(QStringLiteral("TUTAR")).asMoney(), money("12.5"));
    EXPECT_EQ(c().dialect().readMoney(c().scalar(QStringLiteral("SELECT TUTAR FROM TUMU"))), money("1"));
    ds->post();
    EXPECT_EQ(c().dialect().readMoney(c().scalar(QStringLiteral("SELECT TUTAR FROM TUMU"))), money("12.5"));
    ds->edit();
    ds->first();
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    // Cancelling an append leaves nothing.
    ds->append();
    ds->field(QStringLiteral("METIN")).setString(QStringLiteral("vazgeç"));
    ds->cancel();
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM TUMU")).toInt(), 1);
    // edit() on an empty dataset appends.
    Dataset empty(&c(), QStringLiteral("bos"));
    empty.setSql(QStringLiteral("SELECT * FROM TUMU WHERE 1 = 0"));
    empty.setUpdateTable(QStringLiteral("TUMU"), QStringLiteral("TUMUID"));
    empty.open();
    empty.edit();
    EXPECT_EQ(empty.state(), Dataset::State::Insert);
    // Without an update table of its own a dataset is read-only, even over one table.
    Dataset view(&c(), QStringLiteral("gorunum"));
    view.setSql(QStringLiteral("SELECT * FROM TUMU"));
    view.open();
    view.edit();
    view.field(QStringLiteral("METIN")).setString(QStringLiteral("yazılmaz"));
    EXPECT_THROW(view.post(), DbError);
    EXPECT_THROW(view.remove(), DbError);
    EXPECT_EQ(c().scalar(QStringLiteral("SELECT COUNT(*) FROM TUMU WHERE METIN = 'a'")).toInt(), 1);
}

TEST_P(DatasetTest, DeclaredFieldsAndParameters)
{
    addRow(QStringLiteral("a"), "1");
    c().exec(QStringLiteral("INSERT INTO TUMU (METIN, TARIH) VALUES ('gün', :T)"),
             {{QStringLiteral("T"), QDateTime(QDate(2024, 5, 6), QTime(0, 0))}});
    Dataset d(&c(), QStringLiteral("AQDovizKuru"));
    d.setSql(Select{.columns = QStringLiteral("TUMUID, METIN, TUTAR"), .from = {QStringLiteral("TUMU")},
                    .where = {QStringLiteral("TARIH = :TARIH")}});
    d.addField(QStringLiteral("TUMUID"), FieldType::Integer);
    d.addField(QStringLiteral("METIN"), FieldType::String, 10);
    d.setParam(QStringLiteral("tarih"), QDateTime(QDate(2024, 5, 6), QTime(0, 0))); // names match in any case
    d.setParam(QStringLiteral("KULLANILMAYAN"), 1);
    d.open();
    ASSERT_EQ(d.recordCount(), 1);
    EXPECT_EQ(d.fieldCount(), 2);
    EXPECT_FALSE(d.hasField(QStringLiteral("TUTAR")));
    EXPECT_EQ(d.field(QStringLiteral("METIN")).asString(), QStringLiteral("gün"));
    d.close();
    d.addField(QStringLiteral("EKSIK"), FieldType::Integer);
    EXPECT_THROW(d.open(), DbError);
    EXPECT_FALSE(d.isOpen());
}

// Columns without a declared type take the type of their first value, and
// both ways of reading rows (the embedded database's own, and the driver's)
// hand over the same cells.
TEST_P(DatasetTest, ExpressionColumnsAndStoredFormsReadTheSameOnBothRoads)
{
    const qint64 id = addRow(QStringLiteral("a"), "12.35");
    addRow(QStringLiteral("b"), "7");
    c().exec(QStringLiteral("UPDATE TUMU SET METIN = '', TARIH = '2024-05-06 07:08:09.120' WHERE TUMUID = :ID"),
             {{QStringLiteral("ID"), id}});
    Dataset d(&c(), QStringLiteral("ifadeler"));
    d.setSql(QStringLiteral("SELECT TUMUID, 1 + 1 AS IKI, 2.5 AS BUCUK, 'yazı' AS YAZI, METIN, TUTAR, TARIH, "
                            "NULL AS BOS FROM TUMU ORDER BY TUMUID"));
    d.open();
    ASSERT_EQ(d.recordCount(), 2);
    EXPECT_EQ(int(d.field(QStringLiteral("IKI")).type()), int(FieldType::Integer));
    EXPECT_EQ(int(d.field(QStringLiteral("BUCUK")).type()), int(FieldType::Decimal));
    EXPECT_EQ(int(d.field(QStringLiteral("YAZI")).type()), int(FieldType::String));
    EXPECT_EQ(d.field(QStringLiteral("IKI")).asInteger(), 2);
    EXPECT_DOUBLE_EQ(double(d.field(QStringLiteral("BUCUK")).asDecimal()), 2.5);
    EXPECT_EQ(d.field(QStringLiteral("YAZI")).asString(), QStringLiteral("yazı"));
    EXPECT_TRUE(d.field(QStringLiteral("BOS")).isNull());
    // An empty text is not a missing one.
    EXPECT_FALSE(d.field(QStringLiteral("METIN")).isNull());
    EXPECT_EQ(d.field(QStringLiteral("TUTAR")).asMoney(), money("12.35"));
    EXPECT_EQ(d.field(QStringLiteral("TARIH")).asDateTime(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 120)));
    d.next();
    EXPECT_TRUE(d.field(QStringLiteral("TARIH")).isNull());
    EXPECT_EQ(d.field(QStringLiteral("TUTAR")).asMoney(), money("7"));
    EXPECT_EQ(d.cellText(1, d.field(QStringLiteral("METIN")).index()), QStringLiteral("b"));

    // A statement the database refuses leaves the dataset closed.
    Dataset bad(&c(), QStringLiteral("hatali"));
    bad.setSql(QStringLiteral("SELECT * FROM OLMAYAN_TABLO"));
    EXPECT_THROW(bad.open(), DbError);
    EXPECT_FALSE(bad.isOpen());
}

INSTANTIATE_TEST_SUITE_P(BackEnds, DatasetTest, ::testing::Values(Db::Sqlite, Db::OdbcSqlite),
                         [](const ::testing::TestParamInfo<Db>& i) { return test::dbName(i.param); });

// A list of thousands of rows with a calculated column is painted again and
// again; the handler must run once per row, not once per paint.
TEST(DatasetCalc, CalculatedFieldsAreCachedPerRow)
{
    test::TempDb db(Db::Sqlite);
    createTable(db.c());
    {
        Transaction t(db.c());
        for (int i = 0; i < 2000; ++i)
            db.c().exec(QStringLiteral("INSERT INTO TUMU (TAMSAYI, TUTAR) VALUES (:I, :T)"),
                        {{QStringLiteral("I"), i}, {QStringLiteral("T"), QVariant::fromValue(Money::fromInt(i))}});
        t.commit();
    }
    Dataset ds(&db.c(), QStringLiteral("liste"));
    ds.setSql(QStringLiteral("SELECT * FROM TUMU ORDER BY TAMSAYI"));
    ds.setUpdateTable(QStringLiteral("TUMU"), QStringLiteral("TUMUID"));
    Field& kdv = ds.addCalcField(QStringLiteral("KDVSTR"), FieldType::String, 20);
    int calls = 0;
    ds.setCalcHandler([&](Dataset& d) {
        ++calls;
        const Money vat = Money::fromDouble(roundHalfEven(d.field(QStringLiteral("TUTAR")).asMoney().toLongDouble() * 0.2L, 2));
        d.field(QStringLiteral("KDVSTR")).setString(vat.toString());
    });
    ds.open();
    EXPECT_EQ(calls, 0); // nothing computed until someone looks
    const int col = kdv.index();
    for (int paint = 0; paint < 3; ++paint)
        for (int r = 0; r < ds.recordCount(); ++r)
            ASSERT_EQ(ds.cellText(r, col), Money::fromDouble(roundHalfEven(r * 0.2L, 2)).toString());
    EXPECT_EQ(calls, 2000);
    EXPECT_EQ(kdv.asString(), QStringLiteral("0.00"));

    // A changed row is computed again, and only that row.
    ds.setRecNo(10);
    ds.edit();
    ds.field(QStringLiteral("TUTAR")).setMoney(Money::fromInt(100));
    EXPECT_EQ(kdv.asString(), QStringLiteral("20.00"));
    ds.post();
    EXPECT_EQ(ds.cellText(10, col), QStringLiteral("20.00"));
    EXPECT_EQ(calls, 2002);
    // Calculated fields cannot change data fields.
    ds.setCalcHandler([](Dataset& d) { d.field(QStringLiteral("TUTAR")).setMoney(Money()); });
    EXPECT_THROW(ds.cellText(3, col), DbError);
    EXPECT_FALSE(ds.isCalculating());
}

// Rows of a long list are unpacked only while they are read and let go again;
// what the user sees and edits must not depend on which rows are unpacked.
TEST(DatasetCalc, LongListPagedThroughEditedAndTrimmed)
{
    test::TempDb db(Db::Sqlite);
    createTable(db.c());
    const int rows = 5000;
    {
        Transaction t(db.c());
        for (int i = 0; i < rows; ++i)
            db.c().exec(QStringLiteral("INSERT INTO TUMU (TAMSAYI, METIN) VALUES (:I, :M)"),
                        {{QStringLiteral("I"), i}, {QStringLiteral("M"), QStringLiteral("satır %1").arg(i)}});
        t.commit();
    }
    Dataset ds(&db.c(), QStringLiteral("uzun"));
    ds.setSql(QStringLiteral("SELECT * FROM TUMU ORDER BY TAMSAYI"));
    ds.setUpdateTable(QStringLiteral("TUMU"), QStringLiteral("TUMUID"));
    Field& kopya = ds.addCalcField(QStringLiteral("KOPYA"), FieldType::String, 40);
    int calls = 0;
    ds.setCalcHandler([&](Dataset& d) {
        ++calls;
        d.field(QStringLiteral("KOPYA")).setString(d.field(QStringLiteral("METIN")).asString() + u'!');
    });
    ds.open();
    const int metin = ds.field(QStringLiteral("METIN")).index();
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < rows; ++r)
            ASSERT_EQ(ds.cellText(r, kopya.index()), QStringLiteral("satır %1!").arg(r));
    EXPECT_GT(calls, rows); // rows let go were computed again

    // Walk with the cursor, edit an early row long since let go, remove one.
    ds.first();
    int seen = 0;
    while (!ds.eof()) {
        ASSERT_EQ(ds.field(QStringLiteral("TAMSAYI")).asInteger(), seen);
        ++seen;
        ds.next();
    }
    EXPECT_EQ(seen, rows);
    ds.setRecNo(3);
    ds.edit();
    ds.field(QStringLiteral("METIN")).setString(QStringLiteral("yeni"));
    ds.post();
    EXPECT_EQ(kopya.asString(), QStringLiteral("yeni!"));
    ds.setRecNo(2);
    ds.remove();
    EXPECT_EQ(ds.recordCount(), rows - 1);
    EXPECT_EQ(ds.cellText(2, metin), QStringLiteral("yeni"));
    EXPECT_EQ(ds.cellText(2, kopya.index()), QStringLiteral("yeni!"));
    EXPECT_EQ(ds.cellText(rows - 2, kopya.index()), QStringLiteral("satır %1!").arg(rows - 1));
    ds.refresh();
    EXPECT_EQ(ds.field(QStringLiteral("METIN")).asString(), QStringLiteral("yeni"));
    EXPECT_EQ(db.c().scalar(QStringLiteral("SELECT COUNT(*) FROM TUMU")).toInt(), rows - 1);
}

TEST(DatasetFormats, DisplayTextFollowsTheMasks)
{
    test::TempDb db(Db::Sqlite);
    createTable(db.c());
    db.c().exec(QStringLiteral("INSERT INTO TUMU (TUTAR, TUTAR4, ORAN, TARIH, EVET) VALUES (:A, :B, 0.1234567, :T, 1)"),
                {{QStringLiteral("A"), QVariant::fromValue(money("1234567.5"))},
                 {QStringLiteral("B"), QVariant::fromValue(money("0"))},
                 {QStringLiteral("T"), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))}});
    Dataset ds(&db.c(), QStringLiteral("AQFatura"));
    ds.setSql(QStringLiteral("SELECT * FROM TUMU"));
    ds.open();
    Field& a = ds.field(QStringLiteral("TUTAR"));
    Field& b = ds.field(QStringLiteral("TUTAR4"));
    Field& t = ds.field(QStringLiteral("TARIH"));
    // No mask: the shortest number, Turkish decimal comma, no grouping.
    EXPECT_EQ(a.displayText(), QStringLiteral("1234567,5"));
    EXPECT_EQ(t.displayText(), QStringLiteral("05.03.2024 14:07:09"));
    EXPECT_EQ(ds.field(QStringLiteral("ORAN")).displayText(), QStringLiteral("0,1234567"));
    a.setDisplayFormat(QStringLiteral("###,###,###,###,###,###.##"));
    b.setDisplayFormat(QStringLiteral("###,###,###,###,###,###.##"));
    EXPECT_EQ(a.displayText(), QStringLiteral("1.234.567,5"));
    EXPECT_EQ(b.displayText(), QString());
    a.setDisplayFormat(QStringLiteral("###,###,###,###,###,###.00"));
    EXPECT_EQ(a.displayText(), QStringLiteral("1.234.567,50"));
    t.setDisplayFormat(QStringLiteral("dd.mm.yyyy hh:mm:ss"));
    EXPECT_EQ(t.displayText(), QStringLiteral("05.03.2024 14:07:09"));
    t.setDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(t.displayText(), QStringLiteral("05.03.2024"));
    EXPECT_TRUE(ds.field(QStringLiteral("METIN")).displayText().isEmpty());
    // Formats survive a refresh.
    ds.refresh();
    EXPECT_EQ(t.displayText(), QStringLiteral("05.03.2024"));
}

} // namespace test_dataset
