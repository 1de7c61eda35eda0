#pragma once
#include <QString>

namespace kf {

// A layout (or any helper object) the report screen creates at most once per
// opening and keeps until it closes.
class RaporNesnesi {
public:
    virtual ~RaporNesnesi() = default;
    QString ad; // the component name RaporAcik looks for
};

} // namespace kf
