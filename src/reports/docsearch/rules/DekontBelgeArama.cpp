#include "reports/docsearch/rules/DekontBelgeArama.h"

#include <QStringList>

#include "platform/Dataset.h"
#include "platform/UserError.h"
#include "reports/screen/rules/RaporEkrani.h"

namespace kf {

void DekontBelgeAra(Dataset& ds, const QString& belgeNo, const std::optional<QDate>& belgeTarihi)
{
    const bool noVar = !belgeNo.trimmed().isEmpty();
    if (!noVar && !belgeTarihi)
        throw UserError(QStringLiteral("HATA: Belge numarası ve belge tarihi boş geçilemez!"));
    QStringList kosullar;
    if (noVar) kosullar << QStringLiteral("FTDD.FTBELGEKODU = :BELGEKODU");
    if (belgeTarihi) kosullar << QStringLiteral("FTDD.FTBELGETARIHI BETWEEN :TARIH1 AND :TARIH2");
    ds.close();
    ds.clearParams();
    ds.setSql(QStringLiteral("SELECT FTDD.FTBELGEKODU AS BELGEKODU,FTDD.FTBELGETARIHI AS BELGETARIHI,"
                             "FTDD.FTBELGEADI AS BELGEADI,FTDD.FTTUTAR,FTD.FTDSIRANO AS DEKONTSIRANO,"
                             "FTD.FTDTARIH AS DEKONTTARIHI,FTD.FTDADI AS DEKONTFIRMA\n"
                             "FROM FTDEKONTDETAIL FTDD WITH(NOLOCK)\n"
                             "LEFT JOIN FTDEKONT FTD WITH(NOLOCK) ON FTDD.FTDEKONTID = FTD.FTDEKONTID\n"
                             "WHERE ") +
              kosullar.join(QStringLiteral(" AND ")));
    if (noVar) ds.setParam(QStringLiteral("BELGEKODU"), belgeNo);
    if (belgeTarihi) {
        ds.setParam(QStringLiteral("TARIH1"), RaporBaslangici(*belgeTarihi));
        ds.setParam(QStringLiteral("TARIH2"), RaporBitisi(*belgeTarihi));
    }
    ds.open();
}

} // namespace kf
