#include "core/helpers/AnsiMetin.h"

#include "platform/CodePage1254.h"

namespace kf {

QString ansiCoz(const QByteArray& bayt)
{
    QString s;
    s.reserve(bayt.size());
    for (char b : bayt)
        s += QChar(cp1254Character(static_cast<unsigned char>(b)));
    return s;
}

QByteArray ansiKodla(const QString& metin)
{
    QByteArray b;
    b.reserve(metin.size());
    for (QChar c : metin) {
        const int kod = cp1254Byte(c.unicode());
        b += kod < 0 ? '?' : static_cast<char>(kod);
    }
    return b;
}

} // namespace kf
