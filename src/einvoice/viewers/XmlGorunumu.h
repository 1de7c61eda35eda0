#pragma once
// A read-only view of an XML document: indented as a browser shows it, with
// element names, attributes, values and comments coloured. The document's
// bytes are never changed by it; what is saved comes from the row.

#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QSyntaxHighlighter>

namespace kf::einvoice {

class XmlVurgulayici : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit XmlVurgulayici(QTextDocument* belge);

protected:
    void highlightBlock(const QString& satir) override;
};

// The bytes shown, UTF-8 without a byte-order mark (a document in UTF-16 or
// UTF-32 decoded): as they stand when the document is laid out in lines,
// indented when a well-formed document comes on a single line.
QByteArray XmlGorunumBaytlari(const QByteArray& xml);
// The same as text, with LF line ends.
QString XmlGorunumMetni(const QByteArray& xml);

class SatirGorunumu;

class XmlGorunumu : public QStackedWidget {
    Q_OBJECT
public:
    explicit XmlGorunumu(QWidget* ust = nullptr);
    // A document larger than a few megabytes (a signed invoice's attachment)
    // is shown without colours, by lines read from its bytes as they come on
    // screen: colouring goes over every line at once, and a text widget keeps
    // ten times a document's size.
    void XmlYukle(const QByteArray& xml);
    QString toPlainText() const;
    bool isReadOnly() const { return true; }
    // The view that shows the document now (for scrolling it).
    QAbstractScrollArea* Gorunen() const;

private:
    QPlainTextEdit* renkli_;
    XmlVurgulayici* vurgulayici_;
    SatirGorunumu* buyuk_;
};

} // namespace kf::einvoice
