#pragma once
// Temporary: the list search and Turkish upper case until the shared helper
// routines are available; then the pick list calls those instead.
#include <QString>

namespace kf {
class Dataset;
namespace secim_yedek {

QChar TurkceBuyukHarf(QChar c);
QString TurkceBuyukHarfeCevir(const QString& metin);
void GridAra(Dataset& ds, const QString& alan, QString aranan, QChar tus, bool bastan, bool icinde);

} // namespace secim_yedek
} // namespace kf
