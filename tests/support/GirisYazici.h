#pragma once
// The login window that a main window's start shows, answered as a user
// would: the name and password typed, "&Tamam" pressed.

#include "core/login/TfrmLogon.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kf::test {

// Types into the login window as soon as it shows and presses "&Tamam";
// with `sonraVazgec` then also "&Vazgeç". Call it before the start.
inline void GirisiYaz(const QString& kullanici, const QString& sifre, bool sonraVazgec = false)
{
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, [=] {
        auto* giris = qobject_cast<TfrmLogon*>(QApplication::activeModalWidget());
        if (!giris)
            return;
        zamanlayici->stop();
        zamanlayici->deleteLater();
        QTest::keyClicks(giris->kullaniciEdit(), kullanici);
        QTest::keyClicks(giris->sifreEdit(), sifre);
        giris->tamamDugmesi()->click();
        if (sonraVazgec)
            giris->vazgecDugmesi()->click();
    });
    zamanlayici->start();
}

} // namespace kf::test
