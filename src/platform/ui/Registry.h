#pragma once
// What a higher folder hangs on a lower one, by key: screens by name
// (ScreenRegistry) and the commands of a screen by an enum of the screen
// (CommandTable). A lower folder asks whether a key is registered (and
// disables its command while it is not) and listens for changes.
//
// Used from the user-interface thread only.
#include <functional>
#include <map>
#include <utility>

namespace kf {

template <class Key, class Value>
class Registry {
public:
    using Listener = std::function<void(const Key&)>;

    // Replaces an earlier value of the key; an empty value removes it.
    void add(const Key& key, Value value)
    {
        if (!value) {
            remove(key);
            return;
        }
        values_[key] = std::move(value);
        notify(key);
    }

    void remove(const Key& key)
    {
        if (values_.erase(key) > 0)
            notify(key);
    }

    bool contains(const Key& key) const { return values_.count(key) > 0; }

    // A copy (empty when the key is not registered): what runs may register
    // or remove keys, its own among them.
    Value get(const Key& key) const
    {
        const auto it = values_.find(key);
        return it == values_.end() ? Value{} : it->second;
    }

    // Called after every change; answers an id for unlisten.
    int listen(Listener listener)
    {
        listeners_[++lastId_] = std::move(listener);
        return lastId_;
    }

    void unlisten(int id) { listeners_.erase(id); }

private:
    void notify(const Key& key)
    {
        // A listener may remove itself (a screen closing): walk a copy.
        const auto listeners = listeners_;
        for (const auto& [id, l] : listeners)
            l(key);
    }

    std::map<Key, Value> values_;
    std::map<int, Listener> listeners_;
    int lastId_ = 0;
};

} // namespace kf
