#pragma once
// The commands of one kind of screen that higher folders carry out (sending
// an e-invoice, printing a layout). The screen owns the buttons, captions and
// shortcuts and names its commands in an enum; the folder that does the work
// registers a handler at start-up:
//
//     enum class DekontKomutu { DekontYaz, ... };
//     using DekontKomutlari = CommandTable<DekontKomutu, DekontEkrani>;
//     DekontKomutlari::add(DekontKomutu::DekontYaz, [](DekontEkrani& e) { ... });
//
// The screen hangs each command on its button (DocumentScreen::hangCommand),
// which stays disabled while nobody registered the command and follows later
// registrations; it runs a command through runCommand:
//
//     runCommand([&] { DekontKomutlari::run(DekontKomutu::DekontYaz, *this); });
//
// Tests register a stand-in for their scope with CommandRegistration. One
// registry mechanism serves this table and the ScreenRegistry (Registry.h).
#include <functional>
#include <utility>

#include "platform/ui/Registry.h"

namespace kf {

template <class CommandKey, class Screen>
class CommandTable {
public:
    using Key = CommandKey;
    using Handler = std::function<void(Screen&)>;

    // Replaces an earlier handler of the same command; an empty one removes it.
    static void add(Key key, Handler handler) { registry().add(key, std::move(handler)); }
    static void remove(Key key) { registry().remove(key); }
    static bool contains(Key key) { return registry().contains(key); }
    // Runs the handler; false (doing nothing) when none is registered.
    static bool run(Key key, Screen& screen)
    {
        const Handler h = registry().get(key);
        if (!h)
            return false;
        h(screen);
        return true;
    }
    // Called after every change of the registrations (screens refresh their
    // buttons); answers an id for unlisten.
    static int listen(std::function<void()> listener)
    {
        return registry().listen([l = std::move(listener)](const Key&) { l(); });
    }
    static void unlisten(int id) { registry().unlisten(id); }

private:
    static Registry<Key, Handler>& registry()
    {
        static Registry<Key, Handler> r;
        return r;
    }
};

// Registers a handler for its lifetime (tests stand in for a folder with it).
template <class Table>
class CommandRegistration {
public:
    CommandRegistration(typename Table::Key key, typename Table::Handler handler) : key_(key)
    {
        Table::add(key, std::move(handler));
    }
    ~CommandRegistration() { Table::remove(key_); }
    CommandRegistration(const CommandRegistration&) = delete;
    CommandRegistration& operator=(const CommandRegistration&) = delete;

private:
    typename Table::Key key_;
};

} // namespace kf
