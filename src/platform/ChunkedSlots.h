#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace kf {

// A dataset's row slots, held in chunks that come into being when a row of
// theirs is first touched. A windowed list of millions of rows holds the few
// pages it has read: placing its count costs one pointer per chunk instead of
// a slot per row. T is default-constructible, movable, and says with
// isEmpty() whether a slot holds nothing (a chunk of empty slots is never
// made just to move them along on an insert or an erase).
template <class T>
class ChunkedSlots {
public:
    static constexpr std::size_t ChunkRows = 1024;

    ChunkedSlots() = default;
    ChunkedSlots(ChunkedSlots&&) noexcept = default;
    ChunkedSlots& operator=(ChunkedSlots&&) noexcept = default;
    ChunkedSlots& operator=(std::vector<T>&& rows)
    {
        clear();
        resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            (*this)[i] = std::move(rows[i]);
        return *this;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // The slot of row i, its chunk made when it has none yet.
    T& operator[](std::size_t i) { return chunk(i / ChunkRows)[i % ChunkRows]; }
    const T& operator[](std::size_t i) const
    {
        static const T none{};
        const auto& c = m_chunks[i / ChunkRows];
        return c ? (*c)[i % ChunkRows] : none;
    }
    // How many rows have a chunk (what the slots take is about this many).
    std::size_t heldRows() const
    {
        return ChunkRows * std::size_t(std::count_if(m_chunks.begin(), m_chunks.end(), [](const auto& c) { return bool(c); }));
    }

    void clear()
    {
        m_chunks.clear();
        m_size = 0;
    }

    void resize(std::size_t n)
    {
        if (n < m_size) {
            for (std::size_t i = n; i < std::min(m_size, chunksFor(n) * ChunkRows); ++i)
                if (m_chunks[i / ChunkRows])
                    (*m_chunks[i / ChunkRows])[i % ChunkRows] = T{};
        }
        m_chunks.resize(chunksFor(n));
        m_size = n;
    }

    void push_back(T value)
    {
        resize(m_size + 1);
        (*this)[m_size - 1] = std::move(value);
    }

    // Row `at` and those after it move one down; chunks that only carry
    // empty slots stay unmade.
    void insert(std::size_t at, T value)
    {
        resize(m_size + 1);
        const std::size_t first = at / ChunkRows;
        for (std::size_t k = m_chunks.size() - 1; k > first; --k) {
            T* carried = m_chunks[k - 1] ? &(*m_chunks[k - 1])[ChunkRows - 1] : nullptr;
            if (!m_chunks[k] && (!carried || carried->isEmpty()))
                continue;
            auto& c = chunk(k);
            std::move_backward(c.begin(), c.end() - 1, c.end());
            c[0] = carried ? std::move(*carried) : T{};
        }
        auto& c = chunk(first);
        std::move_backward(c.begin() + std::ptrdiff_t(at % ChunkRows), c.end() - 1, c.end());
        c[at % ChunkRows] = std::move(value);
    }

    // Row `at` goes; those after it move one up.
    void erase(std::size_t at)
    {
        const std::size_t first = at / ChunkRows;
        for (std::size_t k = first; k < m_chunks.size(); ++k) {
            T* next = k + 1 < m_chunks.size() && m_chunks[k + 1] ? &(*m_chunks[k + 1])[0] : nullptr;
            if (!m_chunks[k] && (!next || next->isEmpty()))
                continue;
            auto& c = chunk(k);
            std::move(c.begin() + std::ptrdiff_t(k == first ? at % ChunkRows + 1 : 1), c.end(),
                      c.begin() + std::ptrdiff_t(k == first ? at % ChunkRows : 0));
            c[ChunkRows - 1] = next ? std::move(*next) : T{};
        }
        resize(m_size - 1);
    }

    // Every slot that has a chunk (the others are empty).
    template <class F>
    void forEachHeld(F f)
    {
        for (auto& c : m_chunks)
            if (c)
                for (T& slot : *c)
                    f(slot);
    }

private:
    using Chunk = std::array<T, ChunkRows>;
    static std::size_t chunksFor(std::size_t n) { return (n + ChunkRows - 1) / ChunkRows; }
    Chunk& chunk(std::size_t k)
    {
        auto& c = m_chunks[k];
        if (!c)
            c = std::make_unique<Chunk>();
        return *c;
    }

    std::vector<std::unique_ptr<Chunk>> m_chunks;
    std::size_t m_size = 0;
};

} // namespace kf
