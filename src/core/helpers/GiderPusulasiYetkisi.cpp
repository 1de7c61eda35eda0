#include "core/helpers/GiderPusulasiYetkisi.h"

namespace kf {

bool GiderPusulasiYetkisi(int superKullanici, bool giderPusulasiAcik)
{
    return superKullanici == 1 || giderPusulasiAcik;
}

} // namespace kf
