#include "invoicing/copy/KelvoDosyaSorgusu.h"

#include "platform/Dialect.h"
#include "platform/Select.h"

namespace kf {

KelvoDosyaSorgusu SorguOlustur(const KelvoDosyaAramasi& a, const Dialect& dialect)
{
    KelvoDosyaSorgusu s;
    Select secim{.from = {QStringLiteral("DOSYALAR")},
                 .orderBy = {{QStringLiteral("DOSYAYIL")}, {QStringLiteral("DOSYANO"), true}}};
    if (!a.tescilNo.isEmpty() && !a.tumTescilNolar) {
        s.yilGorunur = false;
        secim.where << dialect.likeIgnoringCase(QStringLiteral("TESCILNO"), QStringLiteral(":TESCILNO"));
        s.parametreler.insert(QStringLiteral("TESCILNO"), Dialect::likePattern(a.tescilNo, LikeMatch::Whole));
    } else {
        secim.where << QStringLiteral("DOSYAYIL = :DOSYAYIL");
        s.parametreler.insert(QStringLiteral("DOSYAYIL"), a.yil);
        if (a.tescilNo.isEmpty() && !a.tumFirmalar) {
            secim.where << QStringLiteral("(GONDERICIADRESID = :GONDERICI OR ALICIADRESID = :ALICI)");
            s.parametreler.insert(QStringLiteral("GONDERICI"), a.firmaId);
            s.parametreler.insert(QStringLiteral("ALICI"), a.firmaId);
        }
    }
    s.sql = secim.sql(dialect);
    return s;
}

} // namespace kf
