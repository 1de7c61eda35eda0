#pragma once

// Numbers as the old binary workbook files store them: little-endian, at
// any byte (the compound file and the records both read them so).

#include <QtEndian>

namespace kf::kucukSonlu {

inline quint16 u16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}

inline quint32 u32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

} // namespace kf::kucukSonlu
