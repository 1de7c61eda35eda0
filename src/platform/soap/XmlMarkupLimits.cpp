#include "platform/soap/XmlMarkupLimits.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/XmlIsaretTarama.h"

#include <QStringDecoder>
#include <vector>

namespace kf::soap {

namespace {

// The declarations of the open elements that made any, innermost last. A
// start tag at depth d follows the end of every element at depth d or
// deeper, so those leave the scope as it comes. It never holds more than
// the limit: the pass ends beyond it.
class AdAlaniKapsami {
public:
    // The declarations in scope on the element, its own included.
    int gir(int derinlik, int kendi)
    {
        while (!m_acik.empty() && m_acik.back().derinlik >= derinlik) {
            m_toplam -= m_acik.back().sayi;
            m_acik.pop_back();
        }
        if (kendi > 0) {
            m_acik.push_back({derinlik, kendi});
            m_toplam += kendi;
        }
        return m_toplam;
    }

private:
    struct Duzey {
        int derinlik;
        int sayi;
    };
    std::vector<Duzey> m_acik;
    int m_toplam = 0;
};

template <class Unit>
std::optional<QString> denetle(const Unit* d, qsizetype n)
{
    qsizetype yer = -1;
    QString neden;
    AdAlaniKapsami kapsam;
    xmlIsaretleriniGez(
        d, n, [](qsizetype, qsizetype, int) { return true; },
        [&](qsizetype bas, int oznitelik, int adAlani, int derinlik) {
            if (oznitelik > kMaxXmlAttributes)
                neden = QStringLiteral("bir öğede %1 öznitelikten fazlası var").arg(kMaxXmlAttributes);
            else if (adAlani > kMaxNamespaceDeclarations)
                neden = QStringLiteral("bir öğede %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespaceDeclarations);
            else if (kapsam.gir(derinlik, adAlani) > kMaxNamespacesInScope)
                neden = QStringLiteral("iç içe öğelerde %1 ad alanı bildiriminden fazlası var").arg(kMaxNamespacesInScope);
            if (neden.isEmpty())
                return true;
            yer = bas;
            return false;
        });
    if (yer < 0)
        return std::nullopt;
    // Where the element starts, as the reader counts lines and columns.
    qint64 satir = 1;
    qsizetype satirBasi = 0;
    for (qsizetype i = 0; i < yer; ++i)
        if (detail::xmlBirimi(d, i) == u'\n') {
            ++satir;
            satirBasi = i + 1;
        }
    return QStringLiteral("XML okunamadı (satır %1, sütun %2): %3").arg(satir).arg(yer - satirBasi + 1).arg(neden);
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
