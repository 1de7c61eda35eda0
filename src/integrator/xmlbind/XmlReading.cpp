#include "integrator/xmlbind/XmlReading.h"
#include "integrator/xmlbind/BindingError.h"

#include <QXmlStreamReader>

namespace kf::xmlbind {

namespace {

[[noreturn]] void notXml(qint64 line, qint64 column, const QString& reason)
{
    throw BindingError(BindingError::Kind::NotXml,
                       QStringLiteral("XML okunamadı (satır %1, sütun %2): %3").arg(line).arg(column).arg(reason));
}

} // namespace

QDomDocument readXml(const QByteArray& bytes)
{
    // A first pass with namespace checks that stops at a DOCTYPE; the DOM's
    // own pass below keeps the declarations as attributes.
    QXmlStreamReader check(bytes);
    while (!check.atEnd()) {
        if (check.readNext() == QXmlStreamReader::DTD)
            notXml(check.lineNumber(), check.columnNumber(),
                   QStringLiteral("belge tür tanımı (DOCTYPE) kabul edilmez"));
    }
    if (check.hasError())
        notXml(check.lineNumber(), check.columnNumber(), check.errorString());

    QDomDocument doc;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(bytes, false, &message, &line, &column))
        notXml(line, column, message);
    return doc;
}

} // namespace kf::xmlbind
