#pragma once
// An answer that carries a large document (a signed PDF, base64 in a text
// element) would cost several times its size if the XML reader held that text:
// it keeps text as UTF-16, and the element's text is copied again before it
// is decoded. Here the reader meets a short placeholder instead of every long
// run of base64 text, and the run is decoded straight from the answer's
// bytes, in pieces: reading costs about the answer plus what it decodes to.
//
//     LargeTextBody body(answer.body);
//     QXmlStreamReader r(body.device());
//     ReadOptions o; o.largeText = &body;   // the reader resolves placeholders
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
    // Runs shorter than `threshold` bytes stay where they are.
    explicit LargeTextBody(const QByteArray& body, qsizetype threshold = 64 * 1024);

    // The body as the XML reader reads it (the body itself when it has no
    // long run). Valid while this object lives.
    QIODevice* device();
    bool hasRuns() const { return !m_runs.empty(); }

    // The run of base64 bytes a text stands for, when the text is one of this
    // body's placeholders.
    std::optional<QByteArrayView> run(QStringView text) const;

private:
    const QByteArray& m_body;
    std::vector<std::pair<qsizetype, qsizetype>> m_runs; // offset, length in m_body
    QString m_prefix;                                    // placeholder: prefix, index, '#'
    QByteArray m_shown;
    QBuffer m_device;
};

// Decodes a run of base64 text (whitespace allowed) in pieces; nullopt when it
// is not valid base64.
std::optional<QByteArray> decodeBase64Run(QByteArrayView run);

} // namespace kf::soap
