#include "documents/receipt/rules/FaturaSecimSorgusu.h"

#include "core/helpers/TarihSql.h"

#include <QStringList>

namespace kf {

FaturaSecimSorgusu FaturaSecimSorgusuOlustur(const Dialect& d, int firmaId, const QDate& baslangic, const QDate& bitis)
{
    FaturaSecimSorgusu s;
    QStringList satirlar{QStringLiteral("SELECT FTFATURAID,FTFATURASERI,FTFATURANO,FTFATURATARIHI,FTADI,FTTESCILNO,"
                                        "FTTOPLAMTUTAR,FTKAPALI FROM FTFATURA WITH(NOLOCK) WHERE FTIPTAL = 0")};
    if (firmaId > 0) {
        satirlar << QStringLiteral(" AND FTADRESID = :FTADRESID");
        s.parametreler.insert(QStringLiteral("FTADRESID"), firmaId);
    }
    satirlar << QStringLiteral(" AND ") + TarihAraligiSql(d, QStringLiteral("FTFATURATARIHI"), baslangic, bitis);
    satirlar << QStringLiteral("ORDER BY FTFATURATARIHI DESC");
    s.sql = satirlar.join(u'\n');
    return s;
}

} // namespace kf
