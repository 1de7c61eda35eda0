#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

#include "platform/ui/Registry.h"

class QWidget;

namespace kf {

// Lower folders open screens and run commands that higher folders provide.
// The higher folder registers an opener under a name at start-up; the lower
// one asks for that name and disables its command while nobody registered it.
// `fields` carries the public fields of the opened screen both ways
// (e.g. "SecilenDosyaYil" in, "Kaydedildi" out). The commands a higher folder
// hangs on one screen go through the same kind of registry (CommandTable.h).
class ScreenRegistry : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<int(QWidget* parent, QVariantMap& fields)>;

    static ScreenRegistry& instance();

    void add(const QString& name, Opener opener);
    void remove(const QString& name);
    bool contains(const QString& name) const;
    // Runs the opener; answers -1 when `name` is not registered.
    int open(const QString& name, QWidget* parent, QVariantMap& fields) const;
    int open(const QString& name, QWidget* parent) const;

Q_SIGNALS:
    void changed(const QString& name);

private:
    ScreenRegistry();
    Registry<QString, Opener> openers_;
};

// Registers for the lifetime of the object; tests use it to stand in for a
// screen that another folder provides.
class ScreenRegistration {
public:
    ScreenRegistration(QString name, ScreenRegistry::Opener opener);
    ~ScreenRegistration();
    ScreenRegistration(const ScreenRegistration&) = delete;
    ScreenRegistration& operator=(const ScreenRegistration&) = delete;

private:
    QString name_;
};

} // namespace kf
