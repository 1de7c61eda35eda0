#pragma once
// A program database with a settings row whose receipt pools stand at
// collection "T" 10 and payment "Y" 20, a logged-in user and two firms, and
// helpers to open the receipt screens on it without their windows' waiting.
#include "DemoVeritabani.h"
#include "EkranSigmasi.h"
#include "LookupFixture.h"
#include "TestEkrani.h"
#include "TestSaati.h"

#include "core/DM1.h"
#include "core/settings/SabitleriYukle.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Money.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// The screens are checked on the smallest screen the office uses.
KF_TEST_EKRANI(1024, 768);

namespace kf::test {

inline const QDate kBugun(2024, 6, 14);

class MakbuzTest : public LookupFixture {
public:
    ScriptedMessages mesajlar;
    qint64 firma = 0;
    qint64 firma2 = 0;

    void SetUp() override
    {
        LookupFixture::SetUp();
        SabitleriYukle();
        dm().Kullanici.KullaniciLOGON = QStringLiteral("AYSE");
        dm().Sabit.LiraTuru = 1;
        db().exec(QStringLiteral("UPDATE FTSABIT SET FTTAHSILMAKBUZUSERINO = 'T', FTTAHSILMAKBUZUBASLANGICNO = 10, "
                                 "FTTEDIYEMAKBUZUSERINO = 'Y', FTTEDIYEMAKBUZUBASLANGICNO = 20"));
        firma = ekle("ADRES", {{"ADRESSAHIBICINSI", 0},
                               {"ADI", QStringLiteral("ÇAĞDAŞ DIŞ TİCARET A.Ş.")},
                               {"CADDE", QStringLiteral("LİMAN CAD. NO:5")},
                               {"POSTAKODU", "35210"},
                               {"ILILCE", QStringLiteral("KONAK / İZMİR")},
                               {"VERGIDAIRESI", QStringLiteral("KONAK")},
                               {"VERGINO", "1234567890"}});
        firma2 = ekle("ADRES", {{"ADRESSAHIBICINSI", 0}, {"ADI", QStringLiteral("ÖZGÜR LOJİSTİK LTD.")}});
    }

    void TearDown() override
    {
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        LookupFixture::TearDown();
    }

    QVariant deger(const QString& sql) { return db().scalar(sql); }
    // A stored amount as "1234.50" ("" when null): the server gives money
    // columns back with their scale, the embedded file as the shortest number.
    QString tutarDegeri(const QString& sql)
    {
        const QVariant v = deger(sql);
        if (v.isNull())
            return {};
        const auto m = Money::parse(v.toString());
        return m ? m->toString(2) : QStringLiteral("?") + v.toString();
    }

    // The list the main window keeps open, positioned on `id` (0: none).
    static void listeAc(Dataset& ds, const char* anahtar, qint64 id)
    {
        ds.close();
        ds.open();
        if (id > 0)
            ds.locate(QString::fromLatin1(anahtar), id);
    }

    template <class Ekran>
    static void ayarla(Ekran& e)
    {
        TestSaati{kBugun, QTime(10, 30)}.kur(e.Pencereler);
    }

    // F4 on screen `e`, shown: with the focus on its firm button it opens the
    // firm's pick list (once; the answer is `firma`); on `bos`, a field
    // without a pick list, it does nothing.
    template <class Ekran>
    void f4FirmaDugmesi(Ekran& e, QWidget* bos)
    {
        e.show();
        e.activateWindow();
        int sorulan = 0;
        e.Pencereler.FirmaSec = [&](const QString&) {
            ++sorulan;
            return QString::number(firma);
        };
        const auto odak = [](QWidget* w) {
            ASSERT_TRUE(w);
            w->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), w);
        };
        odak(e.template findChild<QWidget*>(QStringLiteral("SpeedButtonFirma")));
        EXPECT_TRUE(e.SecimTusu());
        EXPECT_EQ(sorulan, 1);
        odak(bos);
        EXPECT_FALSE(e.SecimTusu());
        EXPECT_EQ(sorulan, 1);
        e.Pencereler.FirmaSec = [](const QString& mevcut) { return mevcut; };
    }

    static void tikla(QWidget& ekran, const QString& grup, int i)
    {
        auto* g = ekran.findChild<QButtonGroup*>(grup);
        ASSERT_TRUE(g) << grup.toStdString();
        g->button(i)->click();
    }

    static void yazdir(QWidget* w, const QString& metin)
    {
        auto* e = qobject_cast<QLineEdit*>(w);
        ASSERT_TRUE(e);
        e->setFocus();
        e->selectAll();
        e->insert(metin);
        emit e->editingFinished();
    }

    // The window at the size the program gives it, grabbed into the build
    // folder; what of it does not fit 1024 x 768 or does not show whole
    // (EkranSigmasi.h), one fault a line, empty when all is well.
    static std::string ekranGoruntusu(QWidget& w, const QString& ad)
    {
        w.show();
        QApplication::processEvents();
        QDir().mkpath(QStringLiteral(KF_BINARY_DIR "/screenshots"));
        w.grab().save(QStringLiteral(KF_BINARY_DIR "/screenshots/%1.png").arg(ad));
        return sigmayanlar(&w).join(u'\n').toStdString();
    }
};

// The demo office, its user logged on and its messages answered by script.
class MakbuzDemo : public ::testing::Test {
protected:
    DemoOfisi ofis;
    ScriptedMessages mesajlar;

    void SetUp() override
    {
        ASSERT_TRUE(ofis.kuruldu());
        dm().Kullanici.KullaniciLOGON = QStringLiteral("DEMO");
    }
    TDM1& dm() { return ofis.dm(); }

    // Whether a row of `l` is dated within the last seven days by `tarih`.
    static bool sonHaftadaVar(Dataset& l, const char* tarih)
    {
        bool var = false;
        for (l.first(); !l.eof(); l.next())
            var = var || l.field(tarih).asDateTime().date().daysTo(QDate::currentDate()) <= 7;
        return var;
    }
};

} // namespace kf::test
