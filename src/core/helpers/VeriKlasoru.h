#pragma once
#include <QString>

namespace kf {

// The folder of everything the program writes ($XDG_DATA_HOME/KelvoFatura),
// created when missing.
QString veriKlasoru();

} // namespace kf
