#include "reports/statement/rules/CariDokumMetinleri.h"

#include "reports/engine/NumberText.h"

namespace kf {

QString CariParaBirimi(int doviz, int dokumLiraTuru)
{
    switch (doviz) {
    case 1: return dokumLiraTuru != 0 ? QStringLiteral("TRY") : QStringLiteral("TL");
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return {};
    }
}

QString CariHesapTuru(int doviz)
{
    switch (doviz) {
    case 2: return QStringLiteral("Hesap Türü: USD");
    case 3: return QStringLiteral("Hesap Türü: EUR");
    case 1: return QStringLiteral("Hesap Türü: TRY");
    default: return QStringLiteral("Hesap Türü: YTL");
    }
}

QString CariTutar(Money tutar) { return report::formatN(QStringLiteral("%20.2n"), tutar).trimmed(); }

} // namespace kf
