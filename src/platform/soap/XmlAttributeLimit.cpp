/*
 * Finds the first element whose start tag holds more than kMaxXmlAttributes quoted values, and
 * words its line and column as a message. Bytes in an encoding other than UTF-8 are decoded to
 * UTF-16 first, and the scan runs over char or char16_t units through xmlIsaretleriniGez. The
 * check functions raise that message as a SoapParseError.
 */
#include "platform/soap/XmlAttributeLimit.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlIsaretTarama.h"

#include <QStringDecoder>

namespace kf::soap {

namespace {

template <class Unit>
std::optional<QString> say(const Unit* d, qsizetype n)
{
    qsizetype yer = -1;
    // The first callback lets everything pass. The second stops the walk by returning false once a
    // count passes the limit, and records that element's start in yer.
    xmlIsaretleriniGez(
        d, n, [](qsizetype, qsizetype, int) { return true; },
        [&](qsizetype bas, int oznitelik) {
            if (oznitelik <= kMaxXmlAttributes)
                return true;
            yer = bas;
            return false;
        });
    if (yer < 0)
        return std::nullopt;
    // Where the element starts, as the reader counts lines and columns.
    qint64 satir = 1;
    qsizetype satirBasi = 0;
    // For example, yer = 12 with a line feed at 4 gives satir 2 and column 12 - 5 + 1 = 8. Columns
    // count code units, not characters.
    for (qsizetype i = 0; i < yer; ++i)
        if (detail::xmlBirimi(d, i) == u'\n') {
            ++satir;
            satirBasi = i + 1;
        }
    return QStringLiteral("XML okunamadı (satır %1, sütun %2): bir öğede %3 öznitelikten fazlası var")
        .arg(satir)
        .arg(yer - satirBasi + 1)
        .arg(kMaxXmlAttributes);
}

} // namespace

std::optional<QString> attributeCountFault(QStringView xml)
{
    return say(reinterpret_cast<const char16_t*>(xml.utf16()), xml.size());
}

std::optional<QString> attributeCountFault(QByteArrayView xml)
{
    // Encodings are detected with '<' as the expected first character. UTF-8 input, or input whose
    // encoding is not detected, is scanned as raw bytes.
    const std::optional<QStringConverter::Encoding> kodlama = QStringConverter::encodingForData(xml, u'<');
    if (kodlama && *kodlama != QStringConverter::Utf8) {
        QStringDecoder cozucu(*kodlama);
        const QString metin = cozucu.decode(xml);
        return attributeCountFault(QStringView(metin));
    }
    return say(xml.data(), xml.size());
}

void checkAttributeCounts(QByteArrayView xml)
{
    if (std::optional<QString> hata = attributeCountFault(xml))
        throw SoapParseError(SoapParseError::Kind::NotWellFormed, {}, *hata);
}

void checkAttributeCounts(QStringView xml)
{
    if (std::optional<QString> hata = attributeCountFault(xml))
        throw SoapParseError(SoapParseError::Kind::NotWellFormed, {}, *hata);
}

} // namespace kf::soap
