#pragma once
// The main window as a clerk has it after logging in, for the benchmarks that
// measure its lists, and the median the figures are given by.
#include "core/DM1.h"
#include "core/mainwindow/TfrmMain.h"

#include <QApplication>
#include <QString>
#include <algorithm>
#include <vector>

namespace kf::bench {

// Logs in without the log-in window, fills the lists and shows the window at a
// fixed size; false when the start failed.
inline bool anaPencereyiAc(TfrmMain& w)
{
    w.GirisEkrani = [](TDM1& d, QWidget*) {
        d.Kullanici.LogonOK = true;
        d.Kullanici.KullaniciADI = QStringLiteral("BENCH");
    };
    if (!w.FormCreate())
        return false;
    w.setWindowState(Qt::WindowNoState);
    w.resize(1280, 900);
    w.show();
    QApplication::processEvents();
    return true;
}

inline double medyan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace kf::bench
