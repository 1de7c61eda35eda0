// The about box and the note viewer of the document screens.
#include "SchemaTestDb.h"

#include "core/DM1.h"
#include "core/about/TfrmBilgi.h"
#include "core/about/TfrmProgramHakkinda.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"
#include "platform/Select.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace test_clock_bilgi {
using namespace kf;

namespace {

TEST(TfrmProgramHakkinda, MetinlerVeKapatma)
{
    TfrmProgramHakkinda h(QStringLiteral("1.0"), QStringLiteral("246"), QStringLiteral("ANKARA"));
    EXPECT_EQ(h.windowTitle(), "Program hakkında");
    EXPECT_EQ(h.LabelUyarlama->text(), "1.0  Derleme: 246");
    EXPECT_EQ(h.LabelLokasyon->text(), "ANKARA");
    EXPECT_TRUE(h.LabelLokasyon->alignment() & Qt::AlignRight);
    h.show();
    QTest::keyClick(&h, Qt::Key_Escape);
    EXPECT_FALSE(h.isVisible());
}

class NotGoruntuleyici : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<TDM1> dm;
    ScriptedMessages mesajlar;

    void SetUp() override
    {
        auto c = test::openProgramDb(dir);
        c->exec(QStringLiteral("INSERT INTO FTFATURA (FTACIKLAMA) VALUES ('eski fatura notu')"));
        c->exec(QStringLiteral("INSERT INTO FTTAHSILMAKBUZU (FTTMACIKLAMA) VALUES ('eski tahsilat notu')"));
        c->exec(QStringLiteral("INSERT INTO FTDEKONT (FTDACIKLAMA) VALUES ('eski dekont notu')"));
        c->exec(QStringLiteral("INSERT INTO FTTEDIYEMAKBUZU (FTTDACIKLAMA) VALUES ('eski tediye notu')"));
        dm = std::make_unique<TDM1>(std::move(c));
    }
};

TEST_F(NotGoruntuleyici, SeciliNotuDuzenlerKaydetmez)
{
    const struct {
        const char* tur;
        Dataset* TDM1::*ds;
        const char* tablo;
        const char* alan;
        const char* eski;
    } durumlar[] = {
        {"FATURA", &TDM1::AQFatura, "FTFATURA", "FTACIKLAMA", "eski fatura notu"},
        {"TAHSİL MAKBUZU", &TDM1::AQTahsilMakbuzu, "FTTAHSILMAKBUZU", "FTTMACIKLAMA", "eski tahsilat notu"},
        {"DEKONT", &TDM1::AQDekont, "FTDEKONT", "FTDACIKLAMA", "eski dekont notu"},
        {"TEDİYE", &TDM1::AQTediyeMakbuzu, "FTTEDIYEMAKBUZU", "FTTDACIKLAMA", "eski tediye notu"},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& d = durumlar[i];
        SCOPED_TRACE(d.tur);
        Dataset* ds = dm.get()->*(d.ds);
        ds->setSql(Select{.from = {QLatin1String(d.tablo)}});
        ds->open();
        ds->edit(); // the document screen keeps its row in edit mode
        TfrmBilgi b(*dm, QString::fromUtf8(d.tur));
        b.show();
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(b.memo(j)->isVisible(), i == j);
            EXPECT_EQ(b.memo(j)->isEnabled(), i == j);
        }
        ASSERT_EQ(b.etkinMemo(), b.memo(i));
        EXPECT_EQ(b.etkinMemo()->toPlainText(), d.eski);

        b.etkinMemo()->setFocus();
        b.etkinMemo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(b.etkinMemo(), " ve ek");
        QTest::keyClick(b.etkinMemo(), Qt::Key_Return); // presses "&Tamam", no new line
        EXPECT_FALSE(b.isVisible());
        EXPECT_EQ(ds->field(d.alan).asString(), QString(d.eski) + " ve ek");
        EXPECT_EQ(ds->state(), Dataset::State::Edit) << "the viewer neither posts nor cancels";
        EXPECT_EQ(dm->ADOConnection1->scalar(QStringLiteral("SELECT %1 FROM %2").arg(d.alan, d.tablo)).toString(),
                  d.eski);
        ds->cancel();
        ds->close();
    }
}

TEST_F(NotGoruntuleyici, BilinmeyenTurBosAcilir)
{
    TfrmBilgi b(*dm, QStringLiteral("İRSALİYE"));
    b.show();
    EXPECT_EQ(b.etkinMemo(), nullptr);
    for (int j = 0; j < 4; ++j)
        EXPECT_FALSE(b.memo(j)->isVisible());
    b.TamamDugmesi->click();
    EXPECT_FALSE(b.isVisible());
}

} // namespace
} // namespace test_clock_bilgi
