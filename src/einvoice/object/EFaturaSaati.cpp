#include "einvoice/object/EFaturaSaati.h"

namespace kf::einvoice {

EFaturaSaati EFaturaSaati::sistem()
{
    return {Clock(), QTimeZone::systemTimeZone()};
}

QDateTime EFaturaSaati::sabitOfsetli(const QDate& tarih, const QTime& saat, const QDateTime& an) const
{
    const QDateTime yerel(an.date(), an.time(), bolge);
    return QDateTime(tarih, saat, Qt::OffsetFromUTC, bolge.offsetFromUtc(yerel));
}

} // namespace kf::einvoice
