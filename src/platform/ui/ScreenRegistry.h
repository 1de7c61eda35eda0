#pragma once
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <map>

class QWidget;

namespace kf {

// Lower folders open screens and run commands that higher folders provide.
// The higher folder registers an opener under a name at start-up; the lower
// one asks for that name and disables its command while nobody registered it.
// `alanlar` carries the public fields of the opened screen both ways
// (e.g. "SecilenDosyaYil" in, "Kaydedildi" out).
class ScreenRegistry : public QObject {
    Q_OBJECT
public:
    using Acici = std::function<int(QWidget* parent, QVariantMap& alanlar)>;

    static ScreenRegistry& instance();

    void kaydet(const QString& ad, Acici acici);
    void kaldir(const QString& ad);
    bool kayitli(const QString& ad) const;
    // Runs the opener; answers -1 when `ad` is not registered.
    int ac(const QString& ad, QWidget* parent, QVariantMap& alanlar) const;
    int ac(const QString& ad, QWidget* parent) const;

Q_SIGNALS:
    void degisti(const QString& ad);

private:
    ScreenRegistry() = default;
    std::map<QString, Acici> aciciler_;
};

// Registers for the lifetime of the object; tests use it to stand in for a
// screen that another folder provides.
class ScreenKaydi {
public:
    ScreenKaydi(QString ad, ScreenRegistry::Acici acici);
    ~ScreenKaydi();
    ScreenKaydi(const ScreenKaydi&) = delete;
    ScreenKaydi& operator=(const ScreenKaydi&) = delete;

private:
    QString ad_;
};

} // namespace kf
