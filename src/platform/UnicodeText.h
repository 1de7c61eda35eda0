#pragma once
// A text value for a Unicode column (nvarchar, ntext), marked so that it goes
// out as Unicode where the driver would otherwise send text in the database's
// code page. The dialect makes it (Dialect::unicodeValue);
// QVariant::toString() gives the text back.
#include <QMetaType>
#include <QString>

namespace kf {

struct UnicodeText {
    QString text;
    friend bool operator==(const UnicodeText&, const UnicodeText&) = default;
};

// The value as a QVariant, its conversion to text registered.
QVariant unicodeTextValue(const QString& text);
// True for a value made by unicodeTextValue.
bool isUnicodeText(const QVariant& value);

} // namespace kf

Q_DECLARE_METATYPE(kf::UnicodeText)
