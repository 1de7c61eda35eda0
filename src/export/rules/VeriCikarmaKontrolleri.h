#pragma once
// The checks that come before the export's question, in their order. The
// first that fails ends the command with its message and the focus on the
// control it names.
#include <QString>
#include <optional>

#include "export/rules/VeriCikarmaIstegi.h"

namespace kf {

struct VeriCikarmaHatasi {
    QString mesaj;
    QString odak; // component name of the control that takes the focus
};

std::optional<VeriCikarmaHatasi> VeriCikarmaKontrolu(const VeriCikarmaIstegi& istek);

} // namespace kf
