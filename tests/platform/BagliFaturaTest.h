#pragma once
// A small screen bound with the binder over two stored invoice rows: the
// fixture of the tests of the binder and of the edits it binds.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "Bekle.h"
#include "DbFixture.h"
#include "platform/Connection.h"
#include "platform/ui/Binder.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MoneyEdit.h"

namespace kf::test {

struct BagliEkran : QWidget {
    explicit BagliEkran(Dataset& ds) : binder(ds, this)
    {
        auto* l = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{seri, tarih, tutar, kdv, toplam, kapali, tur})
            l->addWidget(w);
        binder.bind(seri, QStringLiteral("FTFATURASERI"));
        binder.bind(tarih, QStringLiteral("FTFATURATARIHI"));
        binder.bind(tutar, QStringLiteral("FTFATURATUTARI"));
        binder.bind(kdv, QStringLiteral("FTKDVTUTARI"));
        binder.bind(toplam, QStringLiteral("FTTOPLAMTUTAR"), Binder::ReadOnly);
        binder.bind(kapali, QStringLiteral("FTKAPALI"));
        binder.bind(tur, QStringLiteral("EFATURATYPE"),
                    {{0, QStringLiteral("Kağıt")}, {1, QStringLiteral("e-Fatura")}, {2, QStringLiteral("e-Arşiv")}});
    }
    QLineEdit* seri = new QLineEdit;
    DateEdit* tarih = new DateEdit;
    MoneyEdit* tutar = new MoneyEdit;
    MoneyEdit* kdv = new MoneyEdit;
    MoneyEdit* toplam = new MoneyEdit;
    QCheckBox* kapali = new QCheckBox(QStringLiteral("Kapalı"));
    QComboBox* tur = new QComboBox;
    Binder binder;
};

class BagliFaturaTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        db().exec(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURATARIHI, FTFATURATUTARI, FTKDVTUTARI, "
                                 "FTTOPLAMTUTAR, FTKAPALI, EFATURATYPE) VALUES "
                                 "('A', :A, 100, 18, 118, 0, 0), ('B', :B, 2000.5, 400.1, 2400.6, 1, 2)"),
                  {{QStringLiteral("A"), QDateTime(QDate(2024, 3, 15), QTime(0, 0))},
                   {QStringLiteral("B"), QDateTime(QDate(2024, 4, 1), QTime(10, 30))}});
        ds().setSql(QStringLiteral("SELECT * FROM FTFATURA ORDER BY FTFATURAID"));
        ds().open();
    }
    Dataset& ds() { return *dm().AQFatura; }
    // Shown and active, so that focus moves as the user moves it.
    static void goster(QWidget& w)
    {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kf::test::kAskiMs));
    }
    static void tikla(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    QString storedTutar(int id)
    {
        return db().dialect()
            .readMoney(db().scalar(QStringLiteral("SELECT FTFATURATUTARI FROM FTFATURA WHERE FTFATURAID = :I"),
                                   {{QStringLiteral("I"), id}}))
            ->toString(4);
    }
};


} // namespace kf::test
