/*
 * Posts the invoice row in a write transaction of its own and returns it to edit mode. It also
 * tells from the database catalogue whether EFATURAPROVIDERID is declared with a 64-bit type.
 */
#include "einvoice/send/FaturaSatiriYazimi.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"

namespace kf::einvoice {

const QString kSaglayiciNoSutunuDar = QStringLiteral(
    "HATA: Veritabanındaki FTFATURA.EFATURAPROVIDERID sütunu entegratörün 64 bitlik fatura numarasını tutamıyor! "
    "Fatura gönderilmedi. Programı yeniden başlatarak veritabanı güncellemesinin tamamlanmasını sağlayınız.");

void FaturaSatiriniKaydet(Dataset& fatura)
{
    {
        // If post or commit throws, edit is skipped and the uncommitted transaction ends with the
        // block.
        Transaction t(*fatura.connection(), true);
        fatura.post();
        t.commit();
    }
    fatura.edit();
}

bool SaglayiciNoSutunuGenis(Connection& c)
{
    for (const CatalogueColumn& s : c.catalogueColumns(QStringLiteral("FTFATURA")))
        if (s.name.compare(QLatin1String("EFATURAPROVIDERID"), Qt::CaseInsensitive) == 0)
            return c.dialect().holdsInt64(s.declaredType);
    // A table without the column counts as narrow.
    return false;
}

} // namespace kf::einvoice
