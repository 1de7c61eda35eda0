#include "platform/ui/ScreenRegistry.h"

namespace kf {

ScreenRegistry& ScreenRegistry::instance()
{
    static ScreenRegistry kayit;
    return kayit;
}

void ScreenRegistry::kaydet(const QString& ad, Acici acici)
{
    aciciler_[ad] = std::move(acici);
    Q_EMIT degisti(ad);
}

void ScreenRegistry::kaldir(const QString& ad)
{
    if (aciciler_.erase(ad) > 0)
        Q_EMIT degisti(ad);
}

bool ScreenRegistry::kayitli(const QString& ad) const
{
    return aciciler_.count(ad) > 0;
}

int ScreenRegistry::ac(const QString& ad, QWidget* parent, QVariantMap& alanlar) const
{
    const auto it = aciciler_.find(ad);
    if (it == aciciler_.end())
        return -1;
    // Copy first: an opener may register or remove names while it runs.
    const Acici acici = it->second;
    return acici(parent, alanlar);
}

int ScreenRegistry::ac(const QString& ad, QWidget* parent) const
{
    QVariantMap bos;
    return ac(ad, parent, bos);
}

ScreenKaydi::ScreenKaydi(QString ad, ScreenRegistry::Acici acici)
    : ad_(std::move(ad))
{
    ScreenRegistry::instance().kaydet(ad_, std::move(acici));
}

ScreenKaydi::~ScreenKaydi()
{
    ScreenRegistry::instance().kaldir(ad_);
}

} // namespace kf
