#include "platform/soap/XmlMarkupLimits.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlIsaretTarama.h"

#include <QStringDecoder>

namespace kf::soap {

namespace {

template <class Unit>
std::optional<QString> denetle(const Unit* d, qsizetype n)
{
    XmlIsaretTarayici tarayici({.oznitelik = kMaxXmlAttributes,
                                .ogeAdAlani = kMaxNamespaceDeclarations,
                                .kapsamAdAlani = kMaxNamespacesInScope});
    if (tarayici.isle(d, n))
        return std::nullopt;
    const XmlIsaretHatasi hata = *tarayici.hata();
    QString neden;
    switch (hata.tur) {
    case XmlIsaretAsimi::Oznitelik:
        neden = QStringLiteral("bir öğede %1 öznitelikten fazlası var").arg(kMaxXmlAttributes);
        break;
    case XmlIsaretAsimi::OgeAdAlani:
        neden = QStringLiteral("bir öğede %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespaceDeclarations);
        break;
    case XmlIsaretAsimi::KapsamAdAlani:
    case XmlIsaretAsimi::Derinlik:
    case XmlIsaretAsimi::Parca:
    case XmlIsaretAsimi::Bildirim:
    case XmlIsaretAsimi::Nul:
        neden = QStringLiteral("iç içe öğelerde %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespacesInScope);
        break;
    }
    // Where the element starts, as the reader counts lines and columns.
    qint64 satir = 1;
    qsizetype satirBasi = 0;
    for (qsizetype i = 0; i < hata.yer; ++i)
        if (d[i] == Unit('\n')) {
            ++satir;
            satirBasi = i + 1;
        }
    return QStringLiteral("XML okunamadı (satır %1, sütun %2): %3").arg(satir).arg(hata.yer - satirBasi + 1).arg(neden);
}

} // namespace

std::optional<QString> markupLimitFault(QStringView xml)
{
    return denetle(reinterpret_cast<const char16_t*>(xml.utf16()), xml.size());
}

std::optional<QString> markupLimitFault(QByteArrayView xml)
{
    const std::optional<QStringConverter::Encoding> kodlama = QStringConverter::encodingForData(xml, u'<');
    if (kodlama && *kodlama != QStringConverter::Utf8) {
        QStringDecoder cozucu(*kodlama);
        const QString metin = cozucu.decode(xml);
        return markupLimitFault(QStringView(metin));
    }
    return denetle(xml.data(), xml.size());
}

void checkMarkupLimits(QByteArrayView xml)
{
    if (std::optional<QString> hata = markupLimitFault(xml))
        throw SoapParseError(SoapParseError::Kind::NotWellFormed, {}, *hata);
}

void checkMarkupLimits(QStringView xml)
{
    if (std::optional<QString> hata = markupLimitFault(xml))
        throw SoapParseError(SoapParseError::Kind::NotWellFormed, {}, *hata);
}

} // namespace kf::soap
