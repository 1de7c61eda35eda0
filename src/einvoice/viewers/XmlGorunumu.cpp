#include "einvoice/viewers/XmlGorunumu.h"

#include "einvoice/viewers/SatirGorunumu.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/SoapReader.h"
#include "platform/xml/XmlMarkupScanner.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kf::einvoice {

namespace {

QTextCharFormat renk(const QColor& c, bool kalin = false)
{
    QTextCharFormat f;
    f.setForeground(c);
    if (kalin)
        f.setFontWeight(QFont::Bold);
    return f;
}

enum Durum { Normal = 0, YorumIcinde = 1 };

} // namespace

XmlVurgulayici::XmlVurgulayici(QTextDocument* belge) : QSyntaxHighlighter(belge) {}

void XmlVurgulayici::highlightBlock(const QString& satir)
{
    static const QRegularExpression etiket(QStringLiteral("</?[\\w:.-]+|/?>|<\\?[\\w:.-]*|\\?>"));
    static const QRegularExpression nitelik(QStringLiteral("([\\w:.-]+)\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    static const QTextCharFormat etiketBicimi = renk(QColor(0x80, 0x00, 0x00), true);
    static const QTextCharFormat nitelikBicimi = renk(QColor(0xc0, 0x30, 0x00));
    static const QTextCharFormat degerBicimi = renk(QColor(0x00, 0x00, 0xc0));
    static const QTextCharFormat yorumBicimi = renk(QColor(0x60, 0x80, 0x60));

    for (auto it = etiket.globalMatch(satir); it.hasNext();) {
        const auto m = it.next();
        setFormat(int(m.capturedStart()), int(m.capturedLength()), etiketBicimi);
    }
    for (auto it = nitelik.globalMatch(satir); it.hasNext();) {
        const auto m = it.next();
        setFormat(int(m.capturedStart(1)), int(m.capturedLength(1)), nitelikBicimi);
        setFormat(int(m.capturedStart(2)), int(m.capturedLength(2)), degerBicimi);
    }
    // Comments last: whatever they hold is comment, also across lines.
    setCurrentBlockState(Normal);
    qsizetype bas = previousBlockState() == YorumIcinde ? 0 : satir.indexOf(QStringLiteral("<!--"));
    while (bas >= 0) {
        const qsizetype son = satir.indexOf(QStringLiteral("-->"), bas);
        if (son < 0) {
            setFormat(int(bas), int(satir.size() - bas), yorumBicimi);
            setCurrentBlockState(YorumIcinde);
            break;
        }
        setFormat(int(bas), int(son + 3 - bas), yorumBicimi);
        bas = satir.indexOf(QStringLiteral("<!--"), son + 3);
    }
}

QByteArray XmlGorunumBaytlari(const QByteArray& xml)
{
    // As the reader decodes it: UTF-16 and UTF-32 (by a byte-order mark, or
    // by the zero bytes around the first '<') shown as UTF-8.
    const xml::XmlBytesEncoding kodlama = xml::xmlBytesEncoding(xml);
    QByteArray ham;
    if (kodlama.encoding != QStringConverter::Utf8) {
        QStringDecoder cozucu(kodlama.encoding);
        const QString metin = cozucu.decode(xml);
        ham = metin.toUtf8();
    } else {
        ham = xml.startsWith("\xEF\xBB\xBF") ? xml.sliced(3) : xml;
    }
    // A document laid out in lines is shown as it stands; one written on a
    // single line is indented, as a browser would show it.
    if (ham.contains('\n'))
        return ham;
    // Only a document the program can read is laid out: indenting one nested
    // beyond any real document would grow with the square of its depth. The
    // reader reads the document's own bytes, which the limits were checked on.
    try {
        soap::checkMarkupLimits(xml);
        QXmlStreamReader denetim(xml);
        soap::checkDocument(denetim);
    } catch (const soap::SoapError&) {
        return ham;
    }
    QXmlStreamReader okuyucu(xml);
    QByteArray metin;
    QXmlStreamWriter yazici(&metin);
    yazici.setAutoFormatting(true);
    yazici.setAutoFormattingIndent(2);
    while (!okuyucu.atEnd()) {
        okuyucu.readNext();
        // The declaration is kept as written (the writer would drop its encoding).
        if (okuyucu.isWhitespace() || okuyucu.isStartDocument())
            continue;
        if (okuyucu.tokenType() != QXmlStreamReader::Invalid)
            yazici.writeCurrentToken(okuyucu);
    }
    if (okuyucu.hasError())
        return ham;
    qsizetype bas = 0;
    while (bas < metin.size() && metin[bas] == '\n')
        ++bas;
    if (!ham.startsWith("<?xml"))
        return metin.sliced(bas);
    return ham.left(ham.indexOf("?>") + 2) + '\n' + metin.sliced(bas);
}

QString XmlGorunumMetni(const QByteArray& xml)
{
    QString metin = QString::fromUtf8(XmlGorunumBaytlari(xml));
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return metin;
}

XmlGorunumu::XmlGorunumu(QWidget* ust) : QStackedWidget(ust)
{
    renkli_ = new QPlainTextEdit(this);
    renkli_->setReadOnly(true);
    renkli_->setLineWrapMode(QPlainTextEdit::NoWrap);
    renkli_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    vurgulayici_ = new XmlVurgulayici(renkli_->document());
    buyuk_ = new SatirGorunumu(this);
    addWidget(renkli_);
    addWidget(buyuk_);
}

void XmlGorunumu::XmlYukle(const QByteArray& xml)
{
    constexpr qsizetype kRenkliEnFazla = 2 * 1024 * 1024;
    if (xml.size() <= kRenkliEnFazla) {
        buyuk_->MetniAyarla({});
        renkli_->setPlainText(XmlGorunumMetni(xml));
        setCurrentWidget(renkli_);
        return;
    }
    renkli_->clear();
    buyuk_->MetniAyarla(XmlGorunumBaytlari(xml));
    setCurrentWidget(buyuk_);
}

QString XmlGorunumu::toPlainText() const
{
    return currentWidget() == buyuk_ ? buyuk_->Metin() : renkli_->toPlainText();
}

QAbstractScrollArea* XmlGorunumu::Gorunen() const
{
    return currentWidget() == buyuk_ ? static_cast<QAbstractScrollArea*>(buyuk_) : renkli_;
}

} // namespace kf::einvoice
