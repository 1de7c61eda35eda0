#include "platform/ui/ScreenRegistry.h"

namespace kf {

ScreenRegistry& ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const QString& name, Opener opener)
{
    openers_[name] = std::move(opener);
    Q_EMIT changed(name);
}

void ScreenRegistry::remove(const QString& name)
{
    if (openers_.erase(name) > 0)
        Q_EMIT changed(name);
}

bool ScreenRegistry::contains(const QString& name) const
{
    return openers_.count(name) > 0;
}

int ScreenRegistry::open(const QString& name, QWidget* parent, QVariantMap& fields) const
{
    const auto it = openers_.find(name);
    if (it == openers_.end())
        return -1;
    // Copy first: an opener may register or remove names while it runs.
    const Opener opener = it->second;
    return opener(parent, fields);
}

int ScreenRegistry::open(const QString& name, QWidget* parent) const
{
    QVariantMap none;
    return open(name, parent, none);
}

ScreenRegistration::ScreenRegistration(QString name, ScreenRegistry::Opener opener)
    : name_(std::move(name))
{
    ScreenRegistry::instance().add(name_, std::move(opener));
}

ScreenRegistration::~ScreenRegistration()
{
    ScreenRegistry::instance().remove(name_);
}

} // namespace kf
