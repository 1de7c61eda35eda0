#include "integrator/xmlbind/XmlReading.h"
#include "integrator/xmlbind/BindingError.h"
#include "integrator/xmlbind/LongTexts.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/SoapReader.h"

#include <algorithm>

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kf::xmlbind {

namespace {

[[noreturn]] void notXml(qint64 line, qint64 column, const QString& reason)
{
    throw BindingError(BindingError::Kind::NotXml,
                       QStringLiteral("XML okunamadı (satır %1, sütun %2): %3").arg(line).arg(column).arg(reason));
}

} // namespace

namespace {

// The reader decodes the bytes it is given all at once, twice their size
// again and more (98 MB for a 24 MB document, before its first element); from
// a device it decodes a few kilobytes at a time.
struct Chunks : QBuffer {
    explicit Chunks(const QByteArray& bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
};

// A first pass with namespace checks that stops at a DOCTYPE or at a nesting
// no document has, in time linear in the input (after the limits on
// attributes and namespace declarations, without which the reader's own time
// is not). The reader reads `read` (the bytes, or them with their long texts
// taken out: LongTexts.h).
void check(const QByteArray& bytes, qint64 maxElements, const QByteArray& read)
{
    try {
        soap::checkMarkupLimits(bytes, maxElements);
        Chunks chunks(read);
        QXmlStreamReader check(&chunks);
        soap::checkDocument(check);
    } catch (const soap::SoapParseError& e) {
        throw BindingError(BindingError::Kind::NotXml, e.message());
    }
}

} // namespace

void checkXml(const QByteArray& bytes)
{
    const LongTexts texts(bytes);
    check(bytes, 0, texts.read());
}

QString rootLocalName(const QByteArray& bytes)
{
    Chunks chunks(bytes);
    QXmlStreamReader r(&chunks);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement)
            return r.name().toString();
    return {};
}

QDomDocument readXml(const QByteArray& bytes)
{
    // The DOM's own pass below keeps the declarations as attributes.
    check(bytes, kMaxTreeElements, bytes);

    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(bytes, false, &message, &line, &column))
        notXml(line, column, message);
    return doc;
}

bool writeRootAsRead(const QByteArray& bytes, QIODevice& out)
{
    // A text of megabytes (an attachment's base64) is one piece to the
    // reader; it goes out a slice at a time, not copied whole once more.
    constexpr qsizetype kSlice = 64 * 1024;
    LongTexts texts(bytes);
    Chunks chunks(texts.read());
    QXmlStreamReader r(&chunks);
    r.setNamespaceProcessing(false);
    QXmlStreamWriter w(&out);
    int depth = 0;
    bool written = true;
    while (!r.atEnd() && !w.hasError() && written) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            w.writeStartElement(r.qualifiedName().toString());
            // Without namespace processing the declarations are attributes
            // like any other, in the order written.
            for (const QXmlStreamAttribute& a : r.attributes())
                w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            w.writeEndElement();
            if (--depth == 0)
                return !w.hasError() && written;
            break;
        case QXmlStreamReader::Characters: {
            if (depth == 0)
                break;
            if (!r.isCDATA() && texts.writeIfStandIn(r.text(), w, out, written))
                break;
            if (r.isCDATA()) {
                w.writeCDATA(r.text().toString());
                break;
            }
            const QStringView text = r.text();
            for (qsizetype at = 0; at < text.size();) {
                qsizetype n = std::min(kSlice, text.size() - at);
                // A letter's two halves go out together.
                if (at + n < text.size() && text[at + n - 1].isHighSurrogate())
                    --n;
                w.writeCharacters(text.sliced(at, n).toString());
                at += n;
            }
            break;
        }
        case QXmlStreamReader::Comment:
            if (depth > 0)
                w.writeComment(r.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (depth > 0)
                w.writeProcessingInstruction(r.processingInstructionTarget().toString(), r.processingInstructionData().toString());
            break;
        default: break;
        }
    }
    return !w.hasError() && written;
}

QString rootTextAsRead(const QByteArray& bytes)
{
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    writeRootAsRead(bytes, text);
    return QString::fromUtf8(text.data());
}

} // namespace kf::xmlbind
