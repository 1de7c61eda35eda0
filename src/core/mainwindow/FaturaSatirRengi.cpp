#include "core/mainwindow/FaturaSatirRengi.h"

namespace kf {

SatirRengi FaturaSatirRengi(qint64 efaturaType, const QVariant& efaturaStatus, bool iptal)
{
    const bool eFatura = efaturaType > 0;
    const bool durumVar = efaturaStatus.isValid() && !efaturaStatus.isNull() &&
                          !efaturaStatus.toString().trimmed().isEmpty();
    const qint64 durum = durumVar ? efaturaStatus.toLongLong() : 0;
    if (iptal || (eFatura && (durum == 3 || durum == 8 || durum == 9 || durum == 15)))
        return SatirRengi::Kirmizi;
    if (eFatura && (durum == -1 || durum == 0 || durum == 10))
        return SatirRengi::Zeytin;
    return SatirRengi::Normal;
}

bool EFaturaSorgulanabilir(qint64 efaturaType)
{
    return efaturaType == 1 || efaturaType == 2;
}

} // namespace kf
