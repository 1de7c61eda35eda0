#include "documents/debitnote/rules/DekontKaydet.h"

#include "core/numbering/Numaralama.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"
#include "platform/UserError.h"

namespace kf {

const char* const kDekontTarihiYok = "HATA: Dekont tarihi girilmemiş!";

qint64 DekontKaydet(Connection& c, Dataset& dekont, const DekontKayitOrtami& o)
{
    Field& tarih = dekont.field(QStringLiteral("FTDTARIH"));
    if (o.yeni && !tarih.asDateTime().isValid())
        throw UserError(QString::fromUtf8(kDekontTarihiYok));
    if (!dekont.isEditing())
        dekont.edit();
    dekont.field(QStringLiteral("FTDGUNCELLEYEN")).setString(o.kullanici);
    dekont.field(QStringLiteral("FTDGUNCELLEMEZAMANI")).setDateTime(o.simdi);
    Field& no = dekont.field(QStringLiteral("FTDSIRANO"));
    if (!o.yeni) {
        Transaction t(c, true);
        dekont.post();
        t.commit();
        return no.asInteger();
    }
    DekontNoAlKaydet(c, tarih.asDateTime().date(), [&](const QString&, int alinan) {
        no.setInteger(alinan);
        dekont.post();
    });
    return no.asInteger();
}

} // namespace kf
