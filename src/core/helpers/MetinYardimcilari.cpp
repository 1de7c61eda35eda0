#include "core/helpers/MetinYardimcilari.h"

#include <QUuid>

namespace kf {

QChar TurkceBuyukHarf(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'h') || (u >= u'j' && u <= u'z'))
        return QChar(char16_t(u - 32));
    switch (u) {
    case u'i': return QChar(char16_t(0x0130)); // İ
    case 0x0131: return QChar(u'I');           // ı
    case 0x00E7: return QChar(char16_t(0x00C7)); // ç
    case 0x011F: return QChar(char16_t(0x011E)); // ğ
    case 0x00F6: return QChar(char16_t(0x00D6)); // ö
    case 0x015F: return QChar(char16_t(0x015E)); // ş
    case 0x00FC: return QChar(char16_t(0x00DC)); // ü
    default: return c;
    }
}

QString TurkceBuyukHarfeCevir(const QString& metin)
{
    QString s = metin;
    for (QChar& c : s)
        c = TurkceBuyukHarf(c);
    return s;
}

QChar TurkceKucukHarf(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'H') || (u >= u'J' && u <= u'Z'))
        return QChar(char16_t(u + 32));
    switch (u) {
    case u'I': return QChar(char16_t(0x0131));   // ı
    case 0x0130: return QChar(u'i');             // İ
    case 0x00C7: return QChar(char16_t(0x00E7)); // Ç
    case 0x011E: return QChar(char16_t(0x011F)); // Ğ
    case 0x00D6: return QChar(char16_t(0x00F6)); // Ö
    case 0x015E: return QChar(char16_t(0x015F)); // Ş
    case 0x00DC: return QChar(char16_t(0x00FC)); // Ü
    default: return c;
    }
}

QString TurkceKucukHarfeCevir(const QString& metin)
{
    QString s = metin;
    for (QChar& c : s)
        c = TurkceKucukHarf(c);
    return s;
}

QString MetinTemizle(const QString& metin)
{
    QString s;
    s.reserve(metin.size());
    for (QChar c : metin) {
        switch (c.unicode()) {
        case u'\n': break;
        case u'\r':
        case u'\'':
        case u'+':
        case u':':
        case u';': s += u' '; break;
        default: s += c;
        }
    }
    return s;
}

QString TurkceKarakterTemizle(const QString& metin)
{
    static const QString turkce = QStringLiteral(u"ÇÖÜçöüĞğİıŞş");
    static const QString duz = QStringLiteral(u"COUcouGgIiSs");
    QString s = metin;
    for (QChar& c : s) {
        const qsizetype i = turkce.indexOf(c);
        if (i >= 0)
            c = duz.at(i);
    }
    return s;
}

QString NoktaVirgulSil(const QString& metin)
{
    QString s = metin;
    s.remove(u'.');
    s.remove(u',');
    return s;
}

QString BoslukSil(const QString& metin)
{
    QString s = metin;
    s.remove(u' ');
    return s;
}

QString SifirDoldur(qint64 sayi, quint8 genislik)
{
    // A number wider than the padding keeps every digit: a cut one would name another.
    return QString::number(sayi).rightJustified(genislik, u'0');
}

QString BoslukDoldur(const QString& metin, quint8 genislik)
{
    return metin.rightJustified(genislik, u' ', true);
}

QString DosyaNoStrOlustur(int dosyaYili, qint64 dosyaNo)
{
    const QString no = QString::number(dosyaNo).rightJustified(6, u'0');
    return (QString::number(dosyaYili) + u'/' + no).left(16);
}

QString GuidOlustur()
{
    const QUuid id = QUuid::createUuid();
    if (id.isNull())
        return {};
    return id.toString(QUuid::WithBraces).toUpper();
}

} // namespace kf
