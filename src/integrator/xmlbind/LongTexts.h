#pragma once
// The XML reader takes a text as one piece, however it is fed, and holds it
// as UTF-16 and more besides while it does (a 24 MB attachment's base64 took
// it 65 MB, in each pass over the document). A text of a megabyte or more
// that the document's root text writes as it stands — valid UTF-8 of XML
// characters, no reference, no carriage return (which the reader would
// turn), no "]]>" — is taken out of what the reader reads: it reads a
// stand-in there, and the root's text is written with the bytes in its
// place. Where anything is in doubt (another encoding, a document that
// holds the stand-in or a character reference) the reader reads the bytes as
// they are.
// Only where the long texts are most of the document: what the reader reads
// is a copy of the rest.
//
//     LongTexts texts(bytes);
//     QXmlStreamReader r(texts.read());
//     ... at a text: if (!texts.writeIfStandIn(r.text(), w, out, written)) w.writeCharacters(…);
#include <QByteArray>
#include <QStringView>
#include <cstddef>
#include <vector>

class QIODevice;
class QXmlStreamWriter;

namespace kf::xmlbind {

class LongTexts {
public:
    explicit LongTexts(const QByteArray& bytes);
    // What the reader reads.
    const QByteArray& read() const { return m_spans.empty() ? m_bytes : m_read; }
    // Writes the next long text where the reader met `text`, a stand-in
    // (`written` false where `out` took it only in part); false where
    // `text` is not one.
    bool writeIfStandIn(QStringView text, QXmlStreamWriter& w, QIODevice& out, bool& written);

private:
    struct Span {
        qsizetype from;
        qsizetype to;
    };
    void find();
    static bool asItStands(QByteArrayView t);

    const QByteArray& m_bytes;
    QByteArray m_read;
    std::vector<Span> m_spans;
    std::size_t m_next = 0;
};

} // namespace kf::xmlbind
