#pragma once
// The settings screen's query of the integrator's remaining credits, with the
// address, user and password as they stand on screen, saved or not.
#include <QString>

namespace kf {

// The one message the screen shows: the two counts, or what went wrong. The
// password never appears in it.
QString KalanKontorMesaji(const QString& adres, const QString& kullanici, const QString& sifre);

} // namespace kf
