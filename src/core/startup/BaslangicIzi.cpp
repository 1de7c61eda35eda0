#include "core/startup/BaslangicIzi.h"

namespace kf {

Q_LOGGING_CATEGORY(kfBaslangic, "kf.baslangic", QtWarningMsg)

} // namespace kf
