#include "reports/coverletter/rules/UstYaziKaydi.h"

#include "platform/Dataset.h"
#include "platform/UserError.h"

#include <QDateTime>

namespace kf {

bool UstYaziAc(Dataset& ustYazi, qint64 dekontId, Money dekontToplami, QDate bugun)
{
    // Without a stored debit note the letter would only fail later, on the foreign key.
    if (dekontId < 1)
        throw UserError(QStringLiteral("HATA: Dekont kaydedilmeden üst yazı girilemez!"));
    ustYazi.reopen(QStringLiteral("FTDEKONTID"), dekontId);
    if (!ustYazi.isEmpty()) {
        ustYazi.first();
        ustYazi.edit();
        return false;
    }
    ustYazi.append();
    ustYazi.field(QStringLiteral("FTDEKONTID")).setInteger(dekontId);
    ustYazi.field(QStringLiteral("ISEMRITARIHI")).setDateTime(QDateTime(bugun, QTime(0, 0)));
    for (const char* s : kUstYaziIsaretleri)
        ustYazi.field(QString::fromLatin1(s)).setBoolean(false);
    ustYazi.field(QStringLiteral("DEKONTTOPLAM")).setMoney(dekontToplami);
    return true;
}

} // namespace kf
