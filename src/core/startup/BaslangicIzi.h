#pragma once
#include <QLoggingCategory>

namespace kf {

// The start-up's steps, for whoever looks into a workstation's start
// (QT_LOGGING_RULES="kf.baslangic.info=true"): the steps shown in the start-up
// window, the files of the self-update, and the login window once it is up.
Q_DECLARE_LOGGING_CATEGORY(kfBaslangic)

} // namespace kf
