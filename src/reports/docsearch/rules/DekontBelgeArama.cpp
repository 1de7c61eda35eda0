#include "reports/docsearch/rules/DekontBelgeArama.h"

#include <QStringList>

#include "platform/Dataset.h"
#include "platform/Select.h"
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
    if (noVar) kosullar << QStringLiteral("FTDD.FTBELGEKODU = :BELGEKODU") + ds.connection()->dialect().textCollation();
    if (belgeTarihi) kosullar << TarihAraligiKosulu(QStringLiteral("FTDD.FTBELGETARIHI"));
    ds.close();
    ds.clearParams();
    ds.setSql(Select{.columns = QStringLiteral("FTDD.FTBELGEKODU AS BELGEKODU,FTDD.FTBELGETARIHI AS BELGETARIHI,"
                                               "FTDD.FTBELGEADI AS BELGEADI,FTDD.FTTUTAR,FTD.FTDSIRANO AS DEKONTSIRANO,"
                                               "FTD.FTDTARIH AS DEKONTTARIHI,FTD.FTDADI AS DEKONTFIRMA"),
                     .from = {QStringLiteral("FTDEKONTDETAIL"), QStringLiteral("FTDD")},
                     .joins = {{Join::Left, {QStringLiteral("FTDEKONT"), QStringLiteral("FTD")},
                                QStringLiteral("FTDD.FTDEKONTID = FTD.FTDEKONTID")}},
                     .where = kosullar});
    if (noVar) ds.setParam(QStringLiteral("BELGEKODU"), turkishUpper(belgeNo));
    if (belgeTarihi) ds.setParams(TarihAraligiParametreleri(*belgeTarihi, *belgeTarihi));
    ds.open();
}

} // namespace kf
