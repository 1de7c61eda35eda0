#pragma once
#include <QString>

namespace kf {

// Where the program finds and keeps its files on this system.
// The configuration file ($XDG_CONFIG_HOME/KelvoFatura/KelvoFatura.ini).
QString configFilePath();
// The data folder ($XDG_DATA_HOME/KelvoFatura): everything the program writes
// (the local invoice-number file, logs of calculations, e-invoice documents,
// the embedded database). Created on first use, mode 0700.
QString dataFolder();
// The folder of the running program file (the program itself and the updater).
QString programFolder();

} // namespace kf
