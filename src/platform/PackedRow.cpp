#include "platform/PackedRow.h"
#include <QByteArray>
#include <QDateTime>
#include <cstring>

namespace kf {

// Layout: cell count, count + 1 payload offsets, one kind byte per cell, payload.
// The count's top bit says that a cell holds a shared value: its payload is
// a pointer to a QByteArray the row owns.
namespace {

constexpr std::uint32_t HasShared = 0x80000000u;

std::uint32_t readU32(const char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
T readAs(const char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

int PackedRow::cellCount() const { return m_data ? int(readU32(m_data.get()) & ~HasShared) : 0; }

PackedRow::~PackedRow() { releaseShared(); }

PackedRow& PackedRow::operator=(PackedRow&& other) noexcept
{
    if (this != &other) {
        releaseShared();
        m_data = std::move(other.m_data);
    }
    return *this;
}

void PackedRow::releaseShared()
{
    if (!m_data || !(readU32(m_data.get()) & HasShared))
        return;
    const int n = cellCount();
    const char* offsets = m_data.get() + 4;
    const char* kinds = offsets + 4 * std::size_t(n + 1);
    const char* payload = kinds + n;
    for (int c = 0; c < n; ++c)
        if (Kind(std::uint8_t(kinds[c])) == SharedBytes)
            delete readAs<QByteArray*>(payload + readU32(offsets + 4 * std::size_t(c)));
    m_data.reset();
}

PackedRow::Kind PackedRow::kind(int cell) const
{
    const int n = cellCount();
    if (cell < 0 || cell >= n)
        return Null;
    return Kind(std::uint8_t(m_data[4 + 4 * std::size_t(n + 1) + std::size_t(cell)]));
}

QVariant PackedRow::cell(int cell) const
{
    const int n = cellCount();
    if (cell < 0 || cell >= n)
        return {};
    const char* base = m_data.get();
    const char* offsets = base + 4;
    const char* payload = offsets + 4 * std::size_t(n + 1) + std::size_t(n);
    const std::uint32_t from = readU32(offsets + 4 * std::size_t(cell));
    const std::uint32_t to = readU32(offsets + 4 * std::size_t(cell + 1));
    const char* p = payload + from;
    const int bytes = int(to - from);
    switch (Kind(std::uint8_t(offsets[4 * std::size_t(n + 1) + std::size_t(cell)]))) {
    case Null:
        return {};
    case Int:
        return QVariant(qlonglong(readAs<qint64>(p)));
    case Real:
        return QVariant(readAs<double>(p));
    case Bool:
        return QVariant(*p != 0);
    case Stamp:
        return QVariant(QDateTime::fromMSecsSinceEpoch(readAs<qint64>(p), Qt::UTC));
    case Utf8:
        return QVariant(QString::fromUtf8(p, bytes));
    case Utf16: {
        QString s(qsizetype(bytes / 2), Qt::Uninitialized);
        std::memcpy(s.data(), p, std::size_t(bytes));
        return QVariant(s);
    }
    case Bytes:
        return QVariant(QByteArray(p, bytes));
    case SharedBytes:
        return QVariant(*readAs<QByteArray*>(p));
    }
    return {};
}

RowPacker::~RowPacker() { dropShared(); }

void RowPacker::start(int cells)
{
    dropShared();
    m_cells = cells;
    m_kinds.clear();
    m_offsets.clear();
    m_payload.clear();
}

// Shared values of a row begun and never finished.
void RowPacker::dropShared()
{
    if (!m_shared)
        return;
    for (std::size_t c = 0; c < m_kinds.size(); ++c)
        if (m_kinds[c] == PackedRow::SharedBytes)
            delete readAs<QByteArray*>(m_payload.data() + m_offsets[c]);
    m_shared = false;
}

void RowPacker::begin(PackedRow::Kind kind)
{
    m_kinds.push_back(kind);
    m_offsets.push_back(std::uint32_t(m_payload.size()));
}

void RowPacker::append(const void* data, std::size_t bytes)
{
    const char* c = static_cast<const char*>(data);
    m_payload.insert(m_payload.end(), c, c + bytes);
}

void RowPacker::addNull() { begin(PackedRow::Null); }

void RowPacker::addInt(qint64 v)
{
    begin(PackedRow::Int);
    append(&v, sizeof v);
}

void RowPacker::addReal(double v)
{
    begin(PackedRow::Real);
    append(&v, sizeof v);
}

void RowPacker::addBool(bool v)
{
    begin(PackedRow::Bool);
    const char c = v ? 1 : 0;
    append(&c, 1);
}

void RowPacker::addStamp(qint64 msecsSinceEpoch)
{
    begin(PackedRow::Stamp);
    append(&msecsSinceEpoch, sizeof msecsSinceEpoch);
}

void RowPacker::addUtf8(const char* text, int bytes)
{
    begin(PackedRow::Utf8);
    if (bytes > 0)
        append(text, std::size_t(bytes));
}

void RowPacker::addUtf16(const QChar* text, qsizetype length)
{
    begin(PackedRow::Utf16);
    if (length > 0)
        append(text, std::size_t(length) * sizeof(QChar));
}

void RowPacker::addBytes(const QByteArray& bytes)
{
    if (bytes.size() < PackedRow::SharedFrom)
        return addBytes(bytes.constData(), int(bytes.size()));
    begin(PackedRow::SharedBytes);
    auto* shared = new QByteArray(bytes);
    append(&shared, sizeof shared);
    m_shared = true;
}

void RowPacker::addBytes(const char* data, int bytes)
{
    if (bytes >= PackedRow::SharedFrom)
        return addBytes(QByteArray(data, bytes));
    begin(PackedRow::Bytes);
    if (bytes > 0)
        append(data, std::size_t(bytes));
}

void RowPacker::add(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return addNull();
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return addInt(v.toLongLong());
    case QMetaType::Double:
        return addReal(v.toDouble());
    case QMetaType::Bool:
        return addBool(v.toBool());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Wall-clock values carry a UTC spec; anything else is brought to it.
        const QDateTime wall = dt.timeSpec() == Qt::UTC ? dt : QDateTime(dt.date(), dt.time(), Qt::UTC);
        return addStamp(wall.toMSecsSinceEpoch());
    }
    case QMetaType::QByteArray:
        return addBytes(v.toByteArray());
    default: {
        const QString s = v.toString();
        return addUtf16(s.constData(), s.size());
    }
    }
}

PackedRow RowPacker::finish()
{
    while (int(m_kinds.size()) < m_cells)
        addNull();
    const std::size_t n = m_kinds.size();
    m_offsets.push_back(std::uint32_t(m_payload.size()));
    const std::size_t head = 4 + 4 * (n + 1) + n;
    PackedRow row;
    row.m_data = std::make_unique_for_overwrite<char[]>(head + m_payload.size());
    char* p = row.m_data.get();
    const std::uint32_t count = std::uint32_t(n) | (m_shared ? HasShared : 0u);
    std::memcpy(p, &count, 4);
    std::memcpy(p + 4, m_offsets.data(), 4 * (n + 1));
    std::memcpy(p + 4 + 4 * (n + 1), m_kinds.data(), n);
    if (!m_payload.empty())
        std::memcpy(p + head, m_payload.data(), m_payload.size());
    m_kinds.clear();
    m_offsets.clear();
    m_payload.clear();
    m_shared = false;
    return row;
}

} // namespace kf
