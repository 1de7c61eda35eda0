// Layouts over the data layer's datasets.
#include "QtYazdir.h"

#include "DbFixture.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "reports/engine/Preparer.h"
#include "reports/engine/Report.h"

namespace test_report_dataset {
using namespace kf;
using namespace kf::report;

namespace {

// Each test starts from two invoices: number 1 carries a date, bound through the :T parameter, and
// number 2 gives no value for FTFATURATARIHI.
class ReportDataset : public test::DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURANO, FTADI, FTTOPLAMTUTAR, FTFATURATARIHI) "
                                 "VALUES (1, 'BİR', 1234.5, :T)"),
                  {{QStringLiteral("T"), QDateTime(QDate(2024, 3, 5), QTime(0, 0))}});
        db().exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURANO, FTADI, FTTOPLAMTUTAR) VALUES (2, 'İKİ', 0.25)"));
    }
};

TEST_F(ReportDataset, RunsOverTheRowsWithTheirDisplayFormatsAndSums)
{
    Dataset q(&db());
    q.setSql(QStringLiteral("SELECT * FROM FTFATURA ORDER BY FTFATURANO"));
    q.open();
    // The detail's FTTOPLAMTUTAR field is given no mask of its own, so it prints with this format:
    // 1234.5 becomes "1.234,50". The summary's sum uses its own mask instead.
    q.field(QStringLiteral("FTTOPLAMTUTAR")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
    Report r;
    r.setRows(q);
    Band& d = r.addBand(BandType::Detail, 6);
    d.field({0, 0, 20, 5}, QStringLiteral("FTADI"));
    d.field({30, 0, 30, 5}, QStringLiteral("FTTOPLAMTUTAR"), {}, Qt::AlignRight);
    d.field({70, 0, 30, 5}, QStringLiteral("FTFATURATARIHI"));
    r.addBand(BandType::Summary, 6).sum({30, 0, 30, 5}, QStringLiteral("FTTOPLAMTUTAR"), QStringLiteral("#,##0.00"));
    // Six texts come back, not seven, because invoice 2 has no date and that field prints nothing.
    // The sum is 1234.5 + 0.25 = 1.234,75.
    EXPECT_EQ(prepare(r).texts(0), (QStringList{"BİR", "1.234,50", "05.03.2024", "İKİ", "0,25", "1.234,75"}));
    // After the report has walked both rows, the dataset's cursor is found at record 1.
    EXPECT_EQ(q.recNo(), 1);
}

TEST_F(ReportDataset, ADatasetBeingEditedIsReadWhereItStandsAndNothingIsPosted)
{
    Dataset ekran(&db());
    ekran.setSql(QStringLiteral("SELECT * FROM FTFATURA ORDER BY FTFATURANO"));
    ekran.open();
    ekran.last();
    ekran.edit();
    ekran.field(QStringLiteral("FTADI")).setString(QStringLiteral("DÜZELTİLDİ"));

    TableRows satirlar({QStringLiteral("N")}, {{1}, {2}, {3}});
    Report r;
    r.setRows(&satirlar);
    // The band runs over the three TableRows rows, but its FTADI field reads through rowsOf from
    // the dataset. Each of the three rows therefore prints the unposted value of the record being
    // edited.
    r.addBand(BandType::Detail, 6).field({0, 0, 40, 5}, QStringLiteral("FTADI")).source = r.rowsOf(ekran);
    EXPECT_EQ(prepare(r).texts(0), QStringList(3, QStringLiteral("DÜZELTİLDİ")));
    // Preparing the report does not post or cancel the edit. The state and the modified flag
    // survive, and the table still holds the old name of invoice 2.
    EXPECT_EQ(ekran.state(), Dataset::State::Edit);
    EXPECT_TRUE(ekran.isModified());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT FTADI FROM FTFATURA WHERE FTFATURANO = 2")).toString(), "İKİ");

    // A new row not stored yet prints from its buffer.
    ekran.cancel();
    // After cancel, append opens an insert buffer that has not been stored. The report reads the
    // name from that buffer.
    ekran.append();
    ekran.field(QStringLiteral("FTADI")).setString(QStringLiteral("YENİ"));
    EXPECT_EQ(prepare(r).texts(0), QStringList(3, QStringLiteral("YENİ")));
    EXPECT_EQ(ekran.state(), Dataset::State::Insert);
}

} // namespace
} // namespace test_report_dataset
