// Letters of foreign firms' names and addresses on both back ends. The
// embedded file keeps every letter. On the office's server (Turkish code page
// 1254) a Unicode column (HESAPACIKLAMA, FTEFGIDENXML) is written as Unicode
// and keeps them too; a column of the code page is refused the letters it
// cannot hold before the statement goes out, by the field's name and the
// letters, and the row stays as it was.
#include "SchemaTestDb.h"
#include "TestBackEnd.h"

#include "platform/Dataset.h"
#include "platform/UnicodeText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace test_kod_sayfasi {
using namespace kf;

namespace {

class KodSayfasi : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<Connection> db = test::openProgramDb(dir);
    std::unique_ptr<Dataset> fatura;
    qint64 id = 0;

    void SetUp() override
    {
        id = test::kayitEkle(*db, QStringLiteral("FTFATURA"),
                             {{QStringLiteral("FTADI"), QStringLiteral("ACME LTD")}, {QStringLiteral("FTFATURANO"), 1}});
        fatura = std::make_unique<Dataset>(db.get(), QStringLiteral("AQFatura"));
        fatura->setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = :ID"));
        fatura->setParam(QStringLiteral("ID"), id);
        fatura->setUpdateTable(QStringLiteral("FTFATURA"), QStringLiteral("FTFATURAID"));
        fatura->open();
        fatura->field(QStringLiteral("FTADI")).setDisplayLabel(QStringLiteral("Firma Adı"));
    }

    QString sakli(const char* sutun)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM FTFATURA WHERE FTFATURAID = :ID").arg(QLatin1String(sutun)),
                          {{QStringLiteral("ID"), id}})
            .toString();
    }

    // Writes `metin` into the column; the refusal's message, or empty.
    QString yaz(const char* sutun, const QString& metin)
    {
        try {
            fatura->edit();
            fatura->field(QString::fromLatin1(sutun)).setString(metin);
            fatura->post();
        } catch (const DbError& e) {
            fatura->cancel();
            return e.databaseMessage();
        }
        return {};
    }
};

TEST_F(KodSayfasi, UnicodeColumnsKeepEveryLetterAndCodePageColumnsNameWhatTheyCannotHold)
{
    const struct {
        QString metin;
        QStringList saklanamayan; // on the server, in a code-page column
    } durumlar[] = {
        {QStringLiteral("Łódź"), {QStringLiteral("Ł"), QStringLiteral("ź")}},
        {QStringLiteral("Timișoara"), {QStringLiteral("ș")}},
        {QStringLiteral("Říčany"), {QStringLiteral("Ř"), QStringLiteral("č")}},
        {QStringLiteral("ЖУК ТРАНС"), {QStringLiteral("Ж"), QStringLiteral("У"), QStringLiteral("К"), QStringLiteral("Т"),
                                       QStringLiteral("Р"), QStringLiteral("А"), QStringLiteral("Н"), QStringLiteral("С")}},
        {QStringLiteral("İSTANBUL → ANKARA 😀"), {QStringLiteral("→"), QStringLiteral("😀")}},
        {QStringLiteral("ŞIĞIR ÇÖĞÜŞ ığüşöç €"), {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        test::forgetRecordedStatements();
        EXPECT_EQ(yaz("HESAPACIKLAMA", d.metin), QString());
        EXPECT_EQ(sakli("HESAPACIKLAMA"), d.metin);
        if (test::sqlServerRun()) {
            // Bound as Unicode, which the server's driver sends as nvarchar.
            bool unicode = false;
            for (const test::ReceivedStatement& s : test::receivedStatements())
                if (s.text.contains(QStringLiteral("HESAPACIKLAMA")))
                    for (const QVariant& v : s.values)
                        unicode = unicode || (isUnicodeText(v) && v.toString() == d.metin);
            EXPECT_TRUE(unicode);
        }

        test::forgetRecordedStatements();
        const QString mesaj = yaz("FTADI", d.metin);
        if (!test::sqlServerRun() || d.saklanamayan.isEmpty()) {
            EXPECT_EQ(mesaj, QString());
            EXPECT_EQ(sakli("FTADI"), d.metin);
            continue;
        }
        EXPECT_EQ(mesaj, unstorableLettersText(QStringLiteral("Firma Adı"), d.saklanamayan));
        EXPECT_TRUE(mesaj.startsWith(QStringLiteral("HATA: 'Firma Adı' alanındaki '%1'").arg(d.saklanamayan[0])))
            << mesaj.toStdString();
        EXPECT_EQ(sakli("FTADI"), QStringLiteral("ACME LTD"));
        for (const test::ReceivedStatement& s : test::receivedStatements())
            EXPECT_FALSE(s.text.startsWith(QStringLiteral("UPDATE"))) << s.text.toStdString();
    }
}

} // namespace
} // namespace test_kod_sayfasi
