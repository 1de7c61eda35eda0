#include "einvoice/viewers/XmlGorunumu.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/SoapReader.h"

#include <QFontDatabase>
#include <QRegularExpression>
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

QString XmlGorunumMetni(const QByteArray& xml)
{
    QString ham = QString::fromUtf8(xml);
    if (ham.startsWith(QChar(0xFEFF)))
        ham.remove(0, 1);
    ham.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A document laid out in lines is shown as it stands; one written on a
    // single line is indented, as a browser would show it.
    if (ham.contains(u'\n'))
        return ham;
    // Only a document the program can read is laid out: indenting one nested
    // beyond any real document would grow with the square of its depth.
    try {
        QXmlStreamReader denetim(xml);
        soap::checkDocument(denetim);
    } catch (const soap::SoapError&) {
        return ham;
    }
    QXmlStreamReader okuyucu(xml);
    QString metin;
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
    QString bildirim;
    if (ham.startsWith(QStringLiteral("<?xml")))
        bildirim = ham.left(ham.indexOf(QStringLiteral("?>")) + 2) + u'\n';
    while (metin.startsWith(u'\n'))
        metin.remove(0, 1);
    return bildirim + metin;
}

XmlGorunumu::XmlGorunumu(QWidget* ust) : QPlainTextEdit(ust)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    vurgulayici_ = new XmlVurgulayici(document());
}

void XmlGorunumu::XmlYukle(const QByteArray& xml)
{
    constexpr qsizetype kRenkliEnFazla = 2 * 1024 * 1024;
    vurgulayici_->setDocument(xml.size() > kRenkliEnFazla ? nullptr : document());
    setPlainText(XmlGorunumMetni(xml));
}

} // namespace kf::einvoice
