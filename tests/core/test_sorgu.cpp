#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestBackEnd.h"

#include "core/DM1.h"
#include "core/dm/SorguAc.h"
#include "core/helpers/Sorgu.h"
#include "platform/ui/Messages.h"

namespace test_sorgu {
using namespace kf;

namespace {

class SorguTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto c = test::openTestConnection(dir.filePath(u"s.db"_qs));
        c->exec(u"CREATE TABLE ANA (ID INTEGER PRIMARY KEY, ADI VARCHAR(20))"_qs);
        c->exec(u"CREATE TABLE COCUK (ID INTEGER PRIMARY KEY, ANAID INT REFERENCES [ANA] ([ID]))"_qs);
        c->exec(u"INSERT INTO ANA VALUES (1, 'BİR'), (2, 'İKİ')"_qs);
        c->exec(u"INSERT INTO COCUK VALUES (1, 2)"_qs);
        dm = std::make_unique<TDM1>(std::move(c));
    }
    int anaSayisi() { return dm->ADOConnection1->scalar(u"SELECT COUNT(*) FROM ANA"_qs).toInt(); }

    QTemporaryDir dir;
    std::unique_ptr<TDM1> dm;
    ScriptedMessages mesajlar;
};

TEST_F(SorguTest, AcVeKapat)
{
    std::unique_ptr<Dataset> q;
    ASSERT_TRUE(SorguAc(q, u"SELECT ADI FROM ANA ORDER BY ID"_qs));
    EXPECT_EQ(q->field(u"ADI"_qs).asString(), u"BİR"_qs);
    SorguKapat(q);
    EXPECT_EQ(q, nullptr);

    EXPECT_FALSE(SorguAc(q, u"SELECT * FROM YOKTABLO"_qs));
    ASSERT_NE(q, nullptr); // exists either way
    EXPECT_FALSE(q->isOpen());
    SorguKapat(q);
    EXPECT_TRUE(mesajlar.shown().isEmpty());
}

TEST_F(SorguTest, KayitSilOnayli)
{
    Dataset ds(dm->ADOConnection1);
    ds.setSql(u"SELECT * FROM ANA ORDER BY ID"_qs);
    ds.setUpdateTable(u"ANA"_qs, u"ID"_qs, false);
    ds.open();

    mesajlar.expectQuestion(u"Kayıtı silmek istiyor musunuz?"_qs, false);
    EXPECT_FALSE(KayitSilOnayli(ds));
    EXPECT_EQ(anaSayisi(), 2);

    ds.setRecNo(1); // has a child row: the delete fails
    mesajlar.expectQuestion(u"Kayıtı silmek istiyor musunuz?"_qs, true);
    EXPECT_FALSE(KayitSilOnayli(ds));
    EXPECT_EQ(mesajlar.shown().last(), u"HATA : Kayıt silinemedi!"_qs);
    EXPECT_EQ(anaSayisi(), 2);

    ds.setRecNo(0);
    mesajlar.expectQuestion(u"Kayıtı silmek istiyor musunuz?"_qs, true);
    EXPECT_TRUE(KayitSilOnayli(ds));
    EXPECT_EQ(anaSayisi(), 1);

    Dataset bos(dm->ADOConnection1);
    bos.setSql(u"SELECT * FROM ANA WHERE ID = 0"_qs);
    bos.open();
    mesajlar.clear();
    EXPECT_FALSE(KayitSilOnayli(bos));
    EXPECT_TRUE(mesajlar.shown().isEmpty()); // nothing to ask about
    EXPECT_TRUE(mesajlar.unexpected().isEmpty());
}

} // namespace
} // namespace test_sorgu
