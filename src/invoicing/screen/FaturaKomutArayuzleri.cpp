#include "invoicing/screen/FaturaKomutArayuzleri.h"

namespace kf {

QString EBelgeTurMetni(int efaturaTuru)
{
    switch (efaturaTuru) {
    case 1: return QStringLiteral("eFatura");
    case 2: return QStringLiteral("eArsiv");
    default: return {};
    }
}

} // namespace kf
