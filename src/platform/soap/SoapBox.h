#pragma once
#include <memory>
#include <utility>

namespace kf::soap {

// A heap-held value with value semantics (deep copy). Lets a type hold a
// value of its own kind, such as a party that names an agent party.
template <class T>
class Box
{
public:
    Box() = default;
    Box(T v) : m_p(std::make_unique<T>(std::move(v))) {}
    Box(const Box& o) : m_p(o.m_p ? std::make_unique<T>(*o.m_p) : nullptr) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& o)
    {
        if (this != &o)
            m_p = o.m_p ? std::make_unique<T>(*o.m_p) : nullptr;
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;

    bool hasValue() const { return m_p != nullptr; }
    T* get() { return m_p.get(); }
    const T* get() const { return m_p.get(); }
    T& operator*() { return *m_p; }
    const T& operator*() const { return *m_p; }
    T* operator->() { return m_p.get(); }
    const T* operator->() const { return m_p.get(); }
    void reset() { m_p.reset(); }

    friend bool operator==(const Box& a, const Box& b)
    {
        if (!a.m_p || !b.m_p)
            return !a.m_p && !b.m_p;
        return *a.m_p == *b.m_p;
    }

private:
    std::unique_ptr<T> m_p;
};

// An optional object property of a data class: the specified flag and the
// object, which may be absent even when specified (written as nil then).
// Assigning sets the flag; nothing clears it but assigning a fresh Opt.
template <class T>
class Opt
{
public:
    Opt() = default;
    Opt(T v) : m_specified(true), m_box(std::move(v)) {}
    Opt(std::nullptr_t) : m_specified(true) {} // specified, holding no object

    bool specified() const { return m_specified; }
    bool hasValue() const { return m_box.hasValue(); }
    explicit operator bool() const { return hasValue(); }
    T* get() { return m_box.get(); }
    const T* get() const { return m_box.get(); }
    T& operator*() { return *m_box; }
    const T& operator*() const { return *m_box; }
    T* operator->() { return m_box.get(); }
    const T* operator->() const { return m_box.get(); }
    // The object, created empty (and the flag set) when there is none yet.
    T& edit()
    {
        m_specified = true;
        if (!m_box.hasValue())
            m_box = Box<T>(T{});
        return *m_box;
    }

    friend bool operator==(const Opt& a, const Opt& b)
    {
        return a.m_specified == b.m_specified && a.m_box == b.m_box;
    }

private:
    bool m_specified = false;
    Box<T> m_box;
};

} // namespace kf::soap
