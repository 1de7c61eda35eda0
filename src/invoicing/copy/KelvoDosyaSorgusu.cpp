#include "invoicing/copy/KelvoDosyaSorgusu.h"

#include "platform/Dialect.h"

namespace kf {

KelvoDosyaSorgusu SorguOlustur(const KelvoDosyaAramasi& a, const Dialect& dialect)
{
    KelvoDosyaSorgusu s;
    s.sql = QStringLiteral("SELECT * FROM DOSYALAR WITH(NOLOCK)");
    if (!a.tescilNo.isEmpty() && !a.tumTescilNolar) {
        s.yilGorunur = false;
        s.sql += QStringLiteral(" WHERE (") + dialect.likeIgnoringCase(QStringLiteral("TESCILNO"), QStringLiteral(":TESCILNO"))
                 + u')';
        s.parametreler.insert(QStringLiteral("TESCILNO"), Dialect::likePattern(a.tescilNo, LikeMatch::Whole));
    } else {
        s.sql += QStringLiteral(" WHERE DOSYAYIL = :DOSYAYIL");
        s.parametreler.insert(QStringLiteral("DOSYAYIL"), a.yil);
        if (a.tescilNo.isEmpty() && !a.tumFirmalar) {
            s.sql += QStringLiteral(" AND (GONDERICIADRESID = :GONDERICI OR ALICIADRESID = :ALICI)");
            s.parametreler.insert(QStringLiteral("GONDERICI"), a.firmaId);
            s.parametreler.insert(QStringLiteral("ALICI"), a.firmaId);
        }
    }
    s.sql += QStringLiteral(" ORDER BY DOSYAYIL,DOSYANO DESC");
    return s;
}

} // namespace kf
