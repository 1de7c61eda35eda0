/*
 * Runs XmlMarkupScanner once over a document with the program's fixed attribute and namespace
 * bounds, the caller's element bound and the foreign-encoding check. It turns the first fault into
 * a Turkish message giving the line and column where the offending construct starts. Byte input is
 * decoded first unless it is UTF-8, so the scanner walks either UTF-8 bytes or UTF-16 units.
 */
#include "platform/xml/XmlMarkupLimits.h"
#include "platform/xml/XmlMarkupScanner.h"

#include <QStringDecoder>

namespace kf::xml {

namespace {

template <class Unit>
std::optional<QString> check(const Unit* d, qsizetype n, qint64 maxElements,
                             const XmlBytesEncoding* bytes = nullptr)
{
    XmlMarkupScanner scanner({.elements = maxElements,
                              .attributes = kMaxXmlAttributes,
                              .elementNamespaces = kMaxNamespaceDeclarations,
                              .namespacesInScope = kMaxNamespacesInScope,
                              .foreignEncoding = true,
                              .bytes = bytes});
    if (scanner.feed(d, n))
        return std::nullopt;
    // feed returned false, so the scanner holds a fault.
    const XmlMarkupFault fault = *scanner.fault();
    QString reason;
    switch (fault.kind) {
    case XmlMarkupExcess::Attributes:
        reason = QStringLiteral("bir öğede %1 öznitelikten fazlası var").arg(kMaxXmlAttributes);
        break;
    case XmlMarkupExcess::ElementNamespaces:
        reason = QStringLiteral("bir öğede %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespaceDeclarations);
        break;
    case XmlMarkupExcess::Elements:
        reason = QStringLiteral("belgede %1 öğeden fazlası var").arg(maxElements);
        break;
    case XmlMarkupExcess::Encoding:
        reason = QStringLiteral("belge UTF-8, UTF-16 ya da UTF-32 dışında bir kodlama bildiriyor");
        break;
    case XmlMarkupExcess::EncodingMismatch:
        // The scanner reports EncodingMismatch only when it was given bytes, so bytes is set here.
        reason = QStringLiteral("belgenin bildirdiği kodlama (%1) baytlarının kodlamasıyla (%2) uyuşmuyor")
                     .arg(scanner.declaredEncoding(), QLatin1String(QStringConverter::nameForEncoding(bytes->encoding)));
        break;
    case XmlMarkupExcess::NamespacesInScope:
    case XmlMarkupExcess::Depth:
    case XmlMarkupExcess::Construct:
    case XmlMarkupExcess::Doctype:
    case XmlMarkupExcess::Nul:
        reason = QStringLiteral("iç içe öğelerde %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespacesInScope);
        break;
    }
    // Where the element starts, as the reader counts lines and columns.
    qint64 line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < fault.at; ++i)
        if (d[i] == Unit('\n')) {
            ++line;
            lineStart = i + 1;
        }
    return QStringLiteral("XML okunamadı (satır %1, sütun %2): %3").arg(line).arg(fault.at - lineStart + 1).arg(reason);
}

} // namespace

std::optional<QString> markupLimitFault(QStringView xml, qint64 maxElements)
{
    return check(reinterpret_cast<const char16_t*>(xml.utf16()), xml.size(), maxElements);
}

std::optional<QString> markupLimitFault(QByteArrayView xml, qint64 maxElements)
{
    // Decoded as the reader decodes them; its declaration must agree.
    const XmlBytesEncoding bytes = xmlBytesEncoding(xml);
    // Non-UTF-8 bytes are scanned as their decoded text, so fault positions index that text; bytes
    // still go along for the declaration check.
    if (bytes.encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(bytes.encoding);
        const QString text = decoder.decode(xml);
        return check(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), maxElements, &bytes);
    }
    return check(xml.data(), xml.size(), maxElements, &bytes);
}

} // namespace kf::xml
