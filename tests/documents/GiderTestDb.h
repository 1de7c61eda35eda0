#pragma once
// A program database with a logged-in user, a supplier and expense types, for
// the expense screens and their code tables.
#include "LookupFixture.h"

#include "platform/ui/Messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace kf::test {

class GiderTestDb : public LookupFixture {
protected:
    ScriptedMessages mesajlar;
    qint64 tedarikci = 0;

    void SetUp() override
    {
        LookupFixture::SetUp();
        dm().Kullanici.KullaniciLOGON = QStringLiteral("AYSE");
        tedarikci = ekle("ADRES", {{"ADRESSAHIBICINSI", 7},
                                   {"ADI", QStringLiteral("ÖZGÜR KIRTASİYE LTD. ŞTİ.")},
                                   {"VERGINO", "4440001112"}});
        for (const auto& [kodu, adi, iptal] : {std::tuple{"KRT", "KIRTASİYE", 0}, {"YMK", "YEMEK", 0},
                                               {"YKT", "AKARYAKIT", 1}})
            ekle("FTGIDERFISITURU", {{"KODU", kodu}, {"ADI", QString::fromUtf8(adi)}, {"IPTAL", iptal}});
    }

    void TearDown() override
    {
        QCoreApplication::processEvents();
        EXPECT_TRUE(mesajlar.unexpected().isEmpty()) << mesajlar.unexpected().join(" | ").toStdString();
        EXPECT_TRUE(mesajlar.unusedAnswers().isEmpty()) << mesajlar.unusedAnswers().join(" | ").toStdString();
        LookupFixture::TearDown();
    }

    QVariant deger(const QString& sql) { return db().scalar(sql); }

    // Typing as the keyboard does, Turkish letters included.
    static void yaz(QWidget* w, const QString& metin)
    {
        for (const QChar c : metin) {
            QKeyEvent basma(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &basma);
            QKeyEvent birakma(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &birakma);
        }
    }
    // The user types into an edit and leaves it.
    static void yazVeAyril(QWidget* w, const QString& metin)
    {
        QFocusEvent giris(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &giris);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
        yaz(w, metin);
        QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &cikis);
    }
};

} // namespace kf::test
