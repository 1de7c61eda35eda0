#include "core/picklist/SecimDugmesi.h"

#include "core/picklist/SecimYap.h"
#include "platform/Dataset.h"
#include "platform/ui/Command.h"

#include <QAbstractButton>

namespace kf {

QString DugmeSecimi(const SecimDugmesi& d, const QString& mevcut)
{
    return SecimYap(QString::fromUtf8(d.baslik), QString::fromLatin1(d.tablo), QString::fromLatin1(d.listelenecek),
                    QString::fromLatin1(d.donecek), mevcut, d.adaGore, d.adresTuru);
}

void SecimDugmesiniUygula(Dataset& ds, const SecimDugmesi& d, const SecimPenceresi& secim)
{
    const QString sutun = QString::fromLatin1(d.sutun);
    const QString mevcut = ds.field(sutun).asString();
    QString secilen = secim(d, d.mevcutDegerle ? mevcut : QString());
    if (secilen.isEmpty() || secilen == mevcut)
        return;
    if (!ds.isEditing())
        ds.edit();
    ds.field(sutun).setValue(secilen);
}

void SecimDugmeleriniBagla(QWidget* ekran, QObject* baglam, std::span<const SecimDugmesi> dugmeler,
                           std::function<void(const SecimDugmesi&)> is)
{
    for (const SecimDugmesi& d : dugmeler)
        if (auto* b = ekran->findChild<QAbstractButton*>(QString::fromLatin1(d.dugme)))
            QObject::connect(b, &QAbstractButton::clicked, baglam, command([is, tanim = &d] { is(*tanim); }));
}

} // namespace kf
