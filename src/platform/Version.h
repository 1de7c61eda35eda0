#pragma once
#include <QString>

namespace kf {
// The program's name as the database rows and the updater know it.
QString programAdi();
QString programSurumu();
}
