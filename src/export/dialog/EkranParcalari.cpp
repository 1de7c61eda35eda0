#include "export/dialog/EkranParcalari.h"

#include "core/picklist/SecimYap.h"

#include <QLineEdit>
#include <QPushButton>

namespace kf::veri_cikar {

QPushButton* dugme(const QString& baslik, const char* ad, QWidget* ust, bool dar)
{
    auto* b = new QPushButton(baslik, ust);
    b->setObjectName(QLatin1String(ad));
    b->setAutoDefault(false);
    if (dar)
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(baslik) + 24);
    return b;
}

QLineEdit* kutu(const char* ad, QWidget* ust)
{
    auto* e = new QLineEdit(ust);
    e->setObjectName(QLatin1String(ad));
    return e;
}

QString FirmaSec(const QString& mevcut)
{
    return SecimYap(QStringLiteral("Adres Seçimi"), QStringLiteral("ADRES"), QStringLiteral("ADI,VERGINO,ADRESID"),
                    QStringLiteral("ADRESID"), mevcut, true, 0);
}

void F4(const QWidget* odak, std::initializer_list<std::pair<const QWidget*, QPushButton*>> ciftler)
{
    for (const auto& [alan, dugme] : ciftler)
        if (odak == alan && dugme->isEnabled() && dugme->isVisible()) {
            dugme->click();
            return;
        }
}

} // namespace kf::veri_cikar
