#include "documents/receipt/rules/FaturaSecimSorgusu.h"

#include "core/helpers/TarihSql.h"
#include "platform/Select.h"

namespace kf {

FaturaSecimSorgusu FaturaSecimSorgusuOlustur(const Dialect& d, int firmaId, const QDate& baslangic, const QDate& bitis)
{
    FaturaSecimSorgusu s;
    Select secim{.columns = QStringLiteral("FTFATURAID,FTFATURASERI,FTFATURANO,FTFATURATARIHI,FTADI,FTTESCILNO,"
                                           "FTTOPLAMTUTAR,FTKAPALI"),
                 .from = {QStringLiteral("FTFATURA")},
                 .where = {QStringLiteral("FTIPTAL = 0")},
                 .orderBy = {{QStringLiteral("FTFATURATARIHI"), true}}};
    if (firmaId > 0) {
        secim.where << QStringLiteral("FTADRESID = :FTADRESID");
        s.parametreler.insert(QStringLiteral("FTADRESID"), firmaId);
    }
    secim.where << TarihAraligiSql(d, QStringLiteral("FTFATURATARIHI"), baslangic, bitis);
    s.sql = secim.sql(d);
    return s;
}

} // namespace kf
