#pragma once
// A read-only view of an XML document: indented as a browser shows it, with
// element names, attributes, values and comments coloured. The document's
// bytes are never changed by it; what is saved comes from the row.

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>

namespace kf::einvoice {

class XmlVurgulayici : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit XmlVurgulayici(QTextDocument* belge);

protected:
    void highlightBlock(const QString& satir) override;
};

// The text shown for the bytes, decoded as UTF-8 without a byte-order mark:
// as it stands when it is laid out in lines, indented when a well-formed
// document comes on a single line.
QString XmlGorunumMetni(const QByteArray& xml);

class XmlGorunumu : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit XmlGorunumu(QWidget* ust = nullptr);
    // A document larger than a few megabytes (a signed invoice's attachment)
    // is shown without colours: colouring goes over every line at once and
    // would hold the window for minutes.
    void XmlYukle(const QByteArray& xml);

private:
    XmlVurgulayici* vurgulayici_;
};

} // namespace kf::einvoice
