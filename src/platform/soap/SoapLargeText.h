#pragma once
// A document that carries a large text (a signed PDF as base64, a UBL
// invoice as escaped XML) would cost several times its size if the XML reader
// held that text: the reader keeps text as UTF-16 in a buffer of its own that
// grows as it reads, and the element's text is copied again before it is
// used. Here the reader meets a short placeholder instead of every long run of
// element text, and the run is read straight from the document's bytes when
// its value is needed: decoded from base64 in pieces, or unescaped into a text
// of its exact size. Reading costs about the document plus what it reads to.
//
//     LargeTextBody body(answer.body);
//     QXmlStreamReader r(body.device());
//     ReadOptions o; o.largeText = &body;   // the reader resolves placeholders
//
// A run is the text between two tags inside the root element, at least
// `threshold` bytes long, that the reader would take as it stands: base64 (in
// any encoding), or any well-formed text of a UTF-8 document (entities and
// character references resolved, line ends read as LF, as the reader does).
// Text that is not well formed is left in place for the reader to refuse.
#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace kf::soap {

class LargeTextBody {
public:
    explicit LargeTextBody(const QByteArray& body, qsizetype threshold = 64 * 1024);

    // The body as the XML reader reads it (the body itself when it has no
    // long run). Valid while this object lives.
    QIODevice* device();
    bool hasRuns() const { return !m_runs.empty(); }

    // The base64 bytes a text stands for, when the text is one of this body's
    // placeholders and its run is base64 (decode with decodeBase64Run).
    std::optional<QByteArrayView> run(QStringView text) const;
    // The text a placeholder stands for, as the reader would have read it;
    // nothing when `text` is none of this body's placeholders.
    std::optional<QString> text(QStringView placeholder) const;

private:
    struct Run {
        qsizetype offset, length; // in m_body
        bool base64;
    };
    const Run* find(QStringView text) const;

    const QByteArray& m_body;
    std::vector<Run> m_runs;
    QString m_prefix; // placeholder: prefix, index, '#'
    QByteArray m_shown;
    QBuffer m_device;
};

// Decodes a run of base64 text (whitespace allowed) in pieces; nullopt when it
// is not valid base64.
std::optional<QByteArray> decodeBase64Run(QByteArrayView run);

} // namespace kf::soap
