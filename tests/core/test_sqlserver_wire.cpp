// What the program's connection to SQL Server puts on the wire: its own
// connection string and Connection::openOdbc, through Qt's ODBC driver and the
// installed FreeTDS driver, against a loopback listener that logs each batch
// and procedure call as the server receives it (TdsListener.h). FreeTDS takes
// its settings from this test alone: no settings file of the machine, and the
// language the session speaks as one more key of the connection string.
#include "TdsListener.h"

#include "core/helpers/TarihSql.h"
#include "core/startup/BaglantiAyarlari.h"
#include "platform/Connection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace test_sqlserver_wire {
using namespace kf;
using namespace kf::test;

namespace {

class SqlServerWire : public ::testing::TestWithParam<const char*> {
protected:
    QTemporaryDir dir;
    TdsListener server;
    std::unique_ptr<Connection> c;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_NE(server.port(), 0);
        const QString conf = dir.filePath(QStringLiteral("freetds.conf"));
        QFile f(conf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[global]\n");
        f.close();
        qputenv("FREETDSCONF", conf.toLocal8Bit());
        BaglantiAyarlari a;
        a.Surucu = QStringLiteral("SQLSERVER");
        a.Sunucu = QStringLiteral("127.0.0.1,%1").arg(server.port());
        a.Veritabani = QStringLiteral("KELVO");
        a.Kullanici = QStringLiteral("kelvo");
        a.Sifre = QStringLiteral("gizli");
        // FreeTDS asks for U.S. English unless told otherwise; an office's
        // server may still speak the login's own language.
        c = Connection::openOdbc(OdbcBaglantiDizesi(a) + QStringLiteral(";Language=") + QLatin1String(GetParam()),
                                 BackEnd::SqlServer, a.ZamanAsimi);
    }

    void TearDown() override
    {
        c.reset();
        for (const QString& line : server.log())
            std::cout << "[wire] " << line.toStdString() << '\n';
    }

    // The first message that arrived with `text` in its statement.
    TdsListener::Message arrived(const QString& text)
    {
        for (const TdsListener::Message& m : server.messages())
            if (m.text.contains(text))
                return m;
        ADD_FAILURE() << "nothing arrived with " << text.toStdString();
        return {};
    }
};

// The date order holds for the session only when it is set by a batch of
// its own: inside sp_prepexec or a server cursor it lapses when the call returns.
TEST_P(SqlServerWire, SessionSetUpArrivesAsABatch)
{
    const TdsListener::Message m = arrived(QStringLiteral("SET DATEFORMAT"));
    EXPECT_TRUE(m.kind == TdsListener::Message::Batch) << m.line.toStdString();
    EXPECT_EQ(m.text.trimmed().toStdString(), "SET DATEFORMAT ymd");
    EXPECT_EQ(server.dateFormat().toStdString(), "ymd");
}

// A report's period that starts on a day above 12 (13.01.2026–13.02.2026) and
// a day whose month is not above 12 (5 December): the server reads each date
// text as the program meant it, under every date order of any language.
TEST_P(SqlServerWire, DateTextsReadTheSameUnderEveryDateFormat)
{
    const struct {
        QDate ilk, son;
    } donemler[] = {{{2026, 1, 13}, {2026, 2, 13}}, {{2026, 12, 5}, {2026, 12, 5}}};
    for (const auto& d : donemler) {
        const QString kosul = TarihAraligiSql(c->dialect(), QStringLiteral("FTFATURATARIHI"), d.ilk, d.son);
        c->scalar(QStringLiteral("SELECT COUNT(*) FROM FTFATURA WITH(NOLOCK) WHERE ") + kosul);
        const TdsListener::Message m = arrived(d.ilk.toString(Qt::ISODate));
        ASSERT_EQ(m.dates.size(), 2) << m.line.toStdString();
        const QDate beklenen[] = {d.ilk, d.son.addDays(1)};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(m.dates[i].read.toString(Qt::ISODate).toStdString(),
                      beklenen[i].startOfDay().toString(Qt::ISODate).toStdString());
            EXPECT_FALSE(m.dates[i].dependsOnDateFormat) << m.line.toStdString();
        }
    }
}

// A bound date-time reaches the server as a typed value, which no date order
// reads: never as text.
TEST_P(SqlServerWire, BoundDateArrivesTyped)
{
    const QDateTime zaman(QDate(2026, 12, 5), QTime(13, 14, 15));
    c->exec(QStringLiteral("UPDATE FTFATURA SET FTGUNCELLEMEZAMANI = :ZAMAN WHERE FTFATURAID = :ID"),
            {{QStringLiteral("ZAMAN"), zaman}, {QStringLiteral("ID"), 7}});
    const TdsListener::Message m = arrived(QStringLiteral("SET FTGUNCELLEMEZAMANI"));
    EXPECT_TRUE(m.kind == TdsListener::Message::Rpc) << m.line.toStdString();
    ASSERT_EQ(m.parameters.size(), 2) << m.line.toStdString();
    EXPECT_TRUE(m.parameters[0].type.startsWith(QLatin1String("datetime"))) << m.line.toStdString();
    EXPECT_EQ(m.parameters[0].value, QStringLiteral("2026-12-05 13:14:15.000"));
    EXPECT_EQ(m.parameters[1].value, QStringLiteral("7"));
}

// A save of a firm from Łódź on the office's Turkish database (code page
// 1254, which has no Ł and no ź). Into a Unicode column the text goes out as
// nvarchar and keeps every letter; into a column of the code page the
// program says which letters of which field it cannot store, and nothing
// goes out: never the driver's refusal of the whole statement.
TEST_P(SqlServerWire, TextOutsideTheCodePageGoesOutAsUnicodeOrIsNamedFirst)
{
    const QString lodz = QStringLiteral("Łódź");
    c->exec(QStringLiteral("UPDATE FTFATURA SET HESAPACIKLAMA = :HESAPACIKLAMA WHERE FTFATURAID = :ID"),
            {{QStringLiteral("HESAPACIKLAMA"), c->dialect().unicodeValue(lodz)}, {QStringLiteral("ID"), 7}});
    const TdsListener::Message m = arrived(QStringLiteral("SET HESAPACIKLAMA"));
    EXPECT_TRUE(m.kind == TdsListener::Message::Rpc) << m.line.toStdString();
    ASSERT_EQ(m.parameters.size(), 2) << m.line.toStdString();
    EXPECT_TRUE(m.parameters[0].type.startsWith(QLatin1String("nvarchar"))) << m.line.toStdString();
    EXPECT_EQ(m.parameters[0].value, lodz) << m.line.toStdString();
    EXPECT_EQ(m.parameters[1].value, QStringLiteral("7"));

    QString mesaj;
    try {
        c->exec(QStringLiteral("UPDATE FTFATURA SET FTADI = :FTADI WHERE FTFATURAID = :ID"),
                {{QStringLiteral("FTADI"), lodz}, {QStringLiteral("ID"), 7}});
    } catch (const DbError& e) {
        mesaj = e.databaseMessage();
    }
    std::cout << "[wire] refused before it went out: " << mesaj.toStdString() << '\n';
    // The statement's parameter is no name the user knows: the letters are said alone.
    EXPECT_EQ(mesaj, unstorableLettersText(QString(), {QStringLiteral("Ł"), QStringLiteral("ź")}));
    EXPECT_FALSE(mesaj.contains(QStringLiteral("FTADI"))) << mesaj.toStdString();
    for (const TdsListener::Message& g : server.messages())
        EXPECT_FALSE(g.text.contains(QStringLiteral("SET FTADI"))) << g.line.toStdString();
}

// A desk open all day prepares statement after statement: the server returns
// a handle for each (sp_prepexec), and each is released (sp_unprepare) once
// the program is done with it, so that handles never pile up on the server.
TEST_P(SqlServerWire, PreparedStatementsAreReleased)
{
    for (int no = 1; no <= 3; ++no)
        c->exec(QStringLiteral("UPDATE FTFATURA SET FTFATURANO = :NO WHERE FTFATURAID = :ID"),
                {{QStringLiteral("NO"), no}, {QStringLiteral("ID"), 7}});
    c->scalar(QStringLiteral("SELECT FTFATURANO FROM FTFATURA WITH(NOLOCK) WHERE FTFATURAID = :ID"),
              {{QStringLiteral("ID"), 7}});
    // A release the driver put off goes out before the next request.
    c->execBatch(QStringLiteral("SET NOCOUNT OFF"));
    QStringList hazirlanan, birakilan;
    for (const TdsListener::Message& m : server.messages()) {
        if (m.procedure == u"sp_prepexec" || m.procedure == u"sp_prepare") {
            const qsizetype at = m.line.lastIndexOf(QStringLiteral("-- handle "));
            if (at >= 0)
                hazirlanan << m.line.mid(at + 10).trimmed();
        } else if (m.procedure == u"sp_unprepare" && !m.parameters.isEmpty()) {
            birakilan << m.parameters.first().value;
        }
    }
    EXPECT_GE(hazirlanan.size(), 4);
    EXPECT_EQ(birakilan.join(u' ').toStdString(), hazirlanan.join(u' ').toStdString());
}

// The language an office's session speaks: Turkish reads numbers day first,
// U.S. English (what FreeTDS asks for by default) month first.
INSTANTIATE_TEST_SUITE_P(Languages, SqlServerWire, ::testing::Values("Turkish", "us_english"),
                         [](const auto& info) { return std::string(info.param); });

// How the listener reads date texts, which the tests above rely on.
TEST(TdsListenerDates, ReadsDateTextsAsTheServerDoes)
{
    const struct {
        const char* literal;
        const char* order;
        QDateTime read;
        bool dependsOnDateFormat;
    } cases[] = {
        {"2026-12-05 13:14:15", "ymd", {{2026, 12, 5}, {13, 14, 15}}, true},
        {"2026-12-05 13:14:15", "dmy", {{2026, 5, 12}, {13, 14, 15}}, true},
        {"2026-01-13 00:00:00", "dmy", {}, true},
        {"2026-12-05T13:14:15.250", "dmy", {{2026, 12, 5}, {13, 14, 15, 250}}, false},
        {"20261205 13:14:15", "dmy", {{2026, 12, 5}, {13, 14, 15}}, false},
    };
    for (const auto& k : cases) {
        const TdsListener::DateText t = readDateText(QLatin1String(k.literal), QLatin1String(k.order));
        EXPECT_EQ(t.read.toString(Qt::ISODateWithMs).toStdString(), k.read.toString(Qt::ISODateWithMs).toStdString())
            << k.literal << ' ' << k.order;
        EXPECT_EQ(t.dependsOnDateFormat, k.dependsOnDateFormat) << k.literal << ' ' << k.order;
    }
    EXPECT_TRUE(readDateText(QStringLiteral("ABC-12"), QStringLiteral("dmy")).literal.isEmpty());
}

} // namespace
} // namespace test_sqlserver_wire
