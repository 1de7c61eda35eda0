#include "invoicing/screen/DurumCubugu.h"

namespace kf {

QString IslemYapanMetni(const QString& olusturan, const QString& olusturmaZamani, const QString& guncelleyen,
                        const QString& guncellemeZamani)
{
    QString s;
    if (!olusturan.isEmpty())
        s = QStringLiteral("Oluşt.: ") + olusturan + QStringLiteral(" (") + olusturmaZamani + u')';
    if (!guncelleyen.isEmpty())
        s += QStringLiteral(" Son Günc.: ") + guncelleyen + QStringLiteral(" (") + guncellemeZamani + u')';
    return s;
}

} // namespace kf
