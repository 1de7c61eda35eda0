#include "reports/docsearch/rules/DekontBelgeArama.h"

#include <QStringList>

#include "platform/Dataset.h"
#include "platform/TurkishText.h"
#include "platform/UserError.h"
#include "core/helpers/TarihSql.h"

namespace kf {

void DekontBelgeAra(Dataset& ds, const QString& belgeNo, const std::optional<QDate>& belgeTarihi)
{
    const bool noVar = !belgeNo.trimmed().isEmpty();
    if (!noVar && !belgeTarihi)
        throw UserError(QStringLiteral("HATA: Belge numarası ve belge tarihi boş geçilemez!"));
    QStringList kosullar;
    // Typed in Turkish capitals like every search; compared as the shared
    // database compares text, so that both back ends find the same lines.
    if (noVar) kosullar << QStringLiteral("FTDD.FTBELGEKODU = :BELGEKODU COLLATE Turkish_CI_AS");
    if (belgeTarihi) kosullar << TarihAraligiKosulu(QStringLiteral("FTDD.FTBELGETARIHI"));
    ds.close();
    ds.clearParams();
    ds.setSql(QStringLiteral("SELECT FTDD.FTBELGEKODU AS BELGEKODU,FTDD.FTBELGETARIHI AS BELGETARIHI,"
                             "FTDD.FTBELGEADI AS BELGEADI,FTDD.FTTUTAR,FTD.FTDSIRANO AS DEKONTSIRANO,"
                             "FTD.FTDTARIH AS DEKONTTARIHI,FTD.FTDADI AS DEKONTFIRMA\n"
                             "FROM FTDEKONTDETAIL FTDD WITH(NOLOCK)\n"
                             "LEFT JOIN FTDEKONT FTD WITH(NOLOCK) ON FTDD.FTDEKONTID = FTD.FTDEKONTID\n"
                             "WHERE ") +
              kosullar.join(QStringLiteral(" AND ")));
    if (noVar) ds.setParam(QStringLiteral("BELGEKODU"), turkishUpper(belgeNo));
    if (belgeTarihi) ds.setParams(TarihAraligiParametreleri(*belgeTarihi, *belgeTarihi));
    ds.open();
}

} // namespace kf
