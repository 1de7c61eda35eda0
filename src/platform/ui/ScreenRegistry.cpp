/*
 * A process-wide singleton wraps a Registry of openers and turns each change to it into the
 * changed signal. ScreenRegistration adds an opener in its constructor and removes it in its
 * destructor.
 */
#include "platform/ui/ScreenRegistry.h"

namespace kf {

ScreenRegistry::ScreenRegistry()
{
    openers_.listen([this](const QString& name) { Q_EMIT changed(name); });
}

ScreenRegistry& ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const QString& name, Opener opener)
{
    openers_.add(name, std::move(opener));
}

void ScreenRegistry::remove(const QString& name)
{
    openers_.remove(name);
}

bool ScreenRegistry::contains(const QString& name) const
{
    return openers_.contains(name);
}

int ScreenRegistry::open(const QString& name, QWidget* parent, QVariantMap& fields) const
{
    // get returns a copy, so an opener that removes its own name while running still runs to its
    // end.
    const Opener opener = openers_.get(name);
    return opener ? opener(parent, fields) : -1;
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
