#include "core/picklist/AramaSatiri.h"

#include "core/helpers/MetinYardimcilari.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kf {

AramaSatiri AramaSatiriKur(QWidget* sahip, QBoxLayout* ana,
                           std::function<void(const QString& aranan, bool bastan)> ara,
                           std::function<void(const QString& yazilan)> yazarken)
{
    AramaSatiri s;
    auto* satir = new QHBoxLayout;
    s.satir = satir;
    s.metin = new QLineEdit(sahip);
    s.arastir = new QPushButton(QStringLiteral("&Araştır"), sahip);
    s.sonraki = new QPushButton(QStringLiteral("S&onraki"), sahip);
    s.arastir->setAutoDefault(false);
    s.sonraki->setAutoDefault(false);
    satir->addWidget(s.metin, 1);
    satir->addWidget(s.arastir);
    satir->addWidget(s.sonraki);
    ana->addLayout(satir);

    QLineEdit* metin = s.metin;
    QObject::connect(s.arastir, &QPushButton::clicked, sahip, [metin, ara] { ara(metin->text(), true); });
    QObject::connect(s.sonraki, &QPushButton::clicked, sahip, [metin, ara] { ara(metin->text(), false); });
    if (!yazarken)
        yazarken = [ara](const QString& yazilan) { ara(yazilan, true); };
    QObject::connect(metin, &QLineEdit::textEdited, sahip, [metin, yazarken](const QString& yazilan) {
        const QString buyuk = TurkceBuyukHarfeCevir(yazilan);
        if (buyuk != yazilan) {
            const int imlec = metin->cursorPosition();
            metin->setText(buyuk);
            metin->setCursorPosition(imlec);
        }
        yazarken(buyuk);
    });
    return s;
}

SecimDugmeleri SecimDugmeleriKur(QWidget* sahip, QBoxLayout* ana)
{
    SecimDugmeleri d;
    d.sec = new QPushButton(QStringLiteral("&SEÇ"), sahip);
    d.sec->setObjectName(QStringLiteral("BtnSec"));
    d.sec->setDefault(true);
    d.kapat = new QPushButton(QStringLiteral("&Kapat"), sahip);
    d.kapat->setObjectName(QStringLiteral("BtnKapat"));
    d.kapat->setAutoDefault(false);
    auto* satir = new QHBoxLayout;
    satir->addStretch(1);
    satir->addWidget(d.sec);
    satir->addWidget(d.kapat);
    ana->addLayout(satir);
    return d;
}

} // namespace kf
