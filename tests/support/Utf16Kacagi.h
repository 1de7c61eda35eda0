#pragma once
// A document of ASCII bytes whose declaration says UTF-16. An XML reader given
// the bytes decodes them all again as UTF-16 at the declaration and reads on
// at the character after it, which stands at twice its bytes: there `xml`
// stands in UTF-16 (this machine's byte order, which the reader takes for a
// UTF-16 without a byte-order mark). Before it, in ASCII, a comment begins
// that a pass over the bytes as ASCII walks to the end: to that pass the
// document is one unclosed comment, to the reader `xml`.
#include <QByteArray>
#include <QString>
#include <QStringEncoder>

namespace kf::test {

inline QByteArray utf16Kacagi(const QString& xml, const QByteArray& bildirim = R"(<?xml version="1.0" encoding="UTF-16"?>)")
{
    QByteArray b = bildirim + "<!--";
    b.append(2 * bildirim.size() - b.size(), ' ');
    QStringEncoder utf16(QStringConverter::Utf16);
    b += QByteArray(utf16.encode(xml));
    return b;
}

} // namespace kf::test
