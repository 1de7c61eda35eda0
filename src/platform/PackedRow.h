#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

namespace kf {

// The data cells of one dataset row in a single allocation: per cell a kind
// and its bytes. A list of a hundred thousand rows kept one QVariant (and one
// string allocation) per cell took several times the memory and time of the
// query itself; this keeps text as the bytes the driver handed over and
// builds the QString only when somebody reads the cell. A large binary value
// (an attachment, a stored build) is not copied in: the row shares it, so a
// file of tens of megabytes lives once, whoever reads it.
class PackedRow {
public:
    enum Kind : std::uint8_t { Null, Int, Real, Bool, Stamp, Utf8, Utf16, Bytes, SharedBytes };
    // Binary values from this size on are shared rather than copied.
    static constexpr qsizetype SharedFrom = 64 * 1024;

    PackedRow() = default;
    ~PackedRow();
    PackedRow(PackedRow&&) noexcept = default;
    PackedRow& operator=(PackedRow&& other) noexcept;
    bool isEmpty() const { return !m_data; }
    int cellCount() const;
    Kind kind(int cell) const;
    // The cell in the dataset's canonical form (see Field).
    QVariant cell(int cell) const;

private:
    friend class RowPacker;
    void releaseShared();
    std::unique_ptr<char[]> m_data;
};

// Builds PackedRows; one packer serves a whole fetch and reuses its buffers.
class RowPacker {
public:
    RowPacker() = default;
    ~RowPacker();
    RowPacker(const RowPacker&) = delete;
    RowPacker& operator=(const RowPacker&) = delete;
    void start(int cells);
    void addNull();
    void addInt(qint64 v);
    void addReal(double v);
    void addBool(bool v);
    // A wall-clock date-time (UTC spec), to the millisecond.
    void addStamp(qint64 msecsSinceEpoch);
    void addUtf8(const char* text, int bytes);
    void addUtf16(const QChar* text, qsizetype length);
    void addBytes(const char* data, int bytes);
    void addBytes(const QByteArray& bytes);
    // A value in the dataset's canonical form.
    void add(const QVariant& canonical);
    PackedRow finish();

private:
    void begin(PackedRow::Kind kind);
    void dropShared();
    void append(const void* data, std::size_t bytes);
    int m_cells = 0;
    std::vector<std::uint8_t> m_kinds;
    std::vector<std::uint32_t> m_offsets;
    std::vector<char> m_payload;
    bool m_shared = false;
};

} // namespace kf
