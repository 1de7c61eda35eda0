#include "platform/soap/XmlAttributeLimit.h"
#include "platform/soap/SoapError.h"

#include <QStringDecoder>

namespace kf::soap {

namespace {

// One pass over the code units; only ASCII matters, and in UTF-8 no byte of
// another character is ASCII.
template <class Unit>
class Tarama {
public:
    Tarama(const Unit* d, qsizetype n) : m_d(d), m_n(n) {}

    std::optional<QString> calistir()
    {
        while (m_i < m_n) {
            if (birim(m_i) != u'<') {
                ilerle();
                continue;
            }
            if (baslar(u"<!--")) {
                gec(u"-->");
            } else if (baslar(u"<![CDATA[")) {
                gec(u"]]>");
            } else if (baslar(u"<?")) {
                gec(u"?>");
            } else if (baslar(u"<!")) {
                bildirimiGec();
            } else if (baslar(u"</")) {
                gec(u">");
            } else if (std::optional<QString> hata = etiket()) {
                return hata;
            }
        }
        return std::nullopt;
    }

private:
    char16_t birim(qsizetype i) const
    {
        if constexpr (sizeof(Unit) == 1)
            return char16_t(uchar(m_d[i]));
        else
            return char16_t(m_d[i]);
    }

    void ilerle()
    {
        if (birim(m_i) == u'\n') {
            ++m_satir;
            m_satirBasi = m_i + 1;
        }
        ++m_i;
    }

    bool baslar(std::u16string_view s) const
    {
        if (m_n - m_i < qsizetype(s.size()))
            return false;
        for (size_t k = 0; k < s.size(); ++k)
            if (birim(m_i + qsizetype(k)) != s[k])
                return false;
        return true;
    }

    // Past the next `son`, or to the end.
    void gec(std::u16string_view son)
    {
        while (m_i < m_n && !baslar(son))
            ilerle();
        for (size_t k = 0; k < son.size() && m_i < m_n; ++k)
            ilerle();
    }

    // A declaration ("<!DOCTYPE …"): up to its '>', past brackets and quotes.
    void bildirimiGec()
    {
        int koseli = 0;
        char16_t tirnak = 0;
        for (; m_i < m_n; ilerle()) {
            const char16_t c = birim(m_i);
            if (tirnak) {
                if (c == tirnak)
                    tirnak = 0;
            } else if (c == u'"' || c == u'\'') {
                tirnak = c;
            } else if (c == u'[') {
                ++koseli;
            } else if (c == u']') {
                --koseli;
            } else if (c == u'>' && koseli <= 0) {
                ilerle();
                return;
            }
        }
    }

    // A start tag: each quoted value closed is one attribute.
    std::optional<QString> etiket()
    {
        const qint64 satir = m_satir;
        const qint64 sutun = m_i - m_satirBasi + 1;
        int sayi = 0;
        char16_t tirnak = 0;
        ilerle();
        for (; m_i < m_n; ilerle()) {
            const char16_t c = birim(m_i);
            if (tirnak) {
                if (c == tirnak) {
                    tirnak = 0;
                    if (++sayi > kMaxXmlAttributes)
                        return QStringLiteral("XML okunamadı (satır %1, sütun %2): bir öğede %3 öznitelikten fazlası var")
                            .arg(satir)
                            .arg(sutun)
                            .arg(kMaxXmlAttributes);
                }
            } else if (c == u'"' || c == u'\'') {
                tirnak = c;
            } else if (c == u'>') {
                ilerle();
                return std::nullopt;
            } else if (c == u'<') {
                return std::nullopt; // not well formed: the reader says where
            }
        }
        return std::nullopt;
    }

    const Unit* m_d;
    qsizetype m_n;
    qsizetype m_i = 0;
    qint64 m_satir = 1;
    qsizetype m_satirBasi = 0;
};

} // namespace

std::optional<QString> attributeCountFault(QStringView xml)
{
    return Tarama<char16_t>(reinterpret_cast<const char16_t*>(xml.utf16()), xml.size()).calistir();
}

std::optional<QString> attributeCountFault(QByteArrayView xml)
{
    const std::optional<QStringConverter::Encoding> kodlama = QStringConverter::encodingForData(xml, u'<');
    if (kodlama && *kodlama != QStringConverter::Utf8) {
        QStringDecoder cozucu(*kodlama);
        const QString metin = cozucu.decode(xml);
        return attributeCountFault(QStringView(metin));
    }
    return Tarama<char>(xml.data(), xml.size()).calistir();
}

void checkAttributeCounts(QByteArrayView xml)
{
    if (std::optional<QString> hata = attributeCountFault(xml))
        throw SoapParseError(SoapParseError::Kind::NotWellFormed, {}, *hata);
}

void checkAttributeCounts(QStringView xml)
{
    if (std::optional<QString> hata = attributeCountFault(xml))
        throw SoapParseError(SoapParseError::Kind::NotWellFormed, {}, *hata);
}

} // namespace kf::soap
