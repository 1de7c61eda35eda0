#pragma once
// Temporary: the list search until the shared one is available.
#include <QString>

namespace kf {
class Dataset;
namespace secim_yedek {

void GridAra(Dataset& ds, const QString& alan, QString aranan, QChar tus, bool bastan, bool icinde);

} // namespace secim_yedek
} // namespace kf
