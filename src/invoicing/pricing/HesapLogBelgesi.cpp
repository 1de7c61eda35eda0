/*
 * Turns the log lines into an RTF byte array and writes it through SteadySaveFile. The save
 * reports open failure or the result of finish().
 */
#include "invoicing/pricing/HesapLogBelgesi.h"
#include "platform/SteadyWriteback.h"

namespace kf {

QByteArray HesapLogRtf(const QStringList& satirlar)
{
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fmodern Courier New;}}\r\n"
                   "\\viewkind4\\uc1\\pard\\f0\\fs20 ");
    for (const QString& satir : satirlar) {
        for (const QChar c : satir) {
            const ushort u = c.unicode();
            // Backslash and braces are RTF control characters, so each is written with a backslash
            // before it.
            if (c == u'\\' || c == u'{' || c == u'}') {
                rtf += '\\';
                rtf += char(u);
            } else if (c == u'\t') {
                rtf += "\\tab ";
            } else if (u >= 32 && u < 128) {
                rtf += char(u);
            } else if (u >= 128) {
                // \uN takes a signed 16-bit number; the '?' is for readers without Unicode.
                rtf += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

bool HesapLogKaydet(const QStringList& satirlar, const QString& yol)
{
    SteadySaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    dosya.write(HesapLogRtf(satirlar));
    return dosya.finish();
}

} // namespace kf
