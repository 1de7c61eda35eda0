#pragma once
// Small helpers of the calculated-field handlers; they read the row through
// RowReader.

#include <QString>

#include "platform/Dataset.h"
#include "platform/RowReader.h"

namespace kf::dm {

// Writes a text into a calculated string field, cut to the field's size.
inline void yaz(Dataset& ds, const char* alan, const QString& metin)
{
    Field& f = ds.field(QString::fromLatin1(alan));
    f.setString(f.size() > 0 && metin.size() > f.size() ? metin.left(f.size()) : metin);
}

inline void bosalt(Dataset& ds, const char* alan)
{
    ds.field(QString::fromLatin1(alan)).clear();
}

// The cell as it is; null is an invalid QVariant.
inline QVariant deger(Dataset& ds, const char* alan)
{
    return ds.field(QString::fromLatin1(alan)).value();
}

// A flag shown as a word: true gives `evet`, false or null gives `hayir`.
inline void bayrakYaz(Dataset& ds, const char* bayrakAlani, const char* hedef, const char* evet,
                      const char* hayir = "")
{
    yaz(ds, hedef, QString::fromUtf8(RowReader(ds).flag(bayrakAlani) ? evet : hayir));
}

} // namespace kf::dm
