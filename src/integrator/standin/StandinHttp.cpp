#include "integrator/standin/StandinHttp.h"

#include <QList>

namespace kf::standin {

HttpIstekOkuyucu::Durum HttpIstekOkuyucu::ekle(const QByteArray& veri)
{
    m_tampon.append(veri);
    if (!m_basliklarTamam) {
        // Not HTTP at all (a TLS handshake, say): refuse at once instead of
        // waiting for a header end that never comes.
        for (const char c : m_tampon)
            if ((uchar(c) < 0x20 && c != '\r' && c != '\n' && c != '\t') || uchar(c) == 0x7f) {
                m_hata = "not an HTTP request";
                return Durum::Bozuk;
            }
        const qsizetype son = m_tampon.indexOf("\r\n\r\n");
        if (son < 0)
            return m_tampon.size() > 64 * 1024 ? (m_hata = "header too large", Durum::Bozuk) : Durum::Eksik;
        const Durum d = basliklariOku(son);
        if (d != Durum::Tamam)
            return d;
    }
    if (m_tampon.size() < m_govdeUzunlugu)
        return Durum::Eksik;
    m_istek.govde = m_tampon.left(m_govdeUzunlugu);
    return Durum::Tamam;
}

HttpIstekOkuyucu::Durum HttpIstekOkuyucu::basliklariOku(qsizetype son)
{
    const QList<QByteArray> satirlar = m_tampon.left(son).split('\n');
    m_tampon.remove(0, son + 4);
    const QList<QByteArray> ilk = satirlar.value(0).trimmed().split(' ');
    if (ilk.size() != 3 || !ilk[2].startsWith("HTTP/1.")) {
        m_hata = "bad request line";
        return Durum::Bozuk;
    }
    m_istek.yontem = ilk[0];
    const qsizetype soru = ilk[1].indexOf('?');
    m_istek.yol = soru < 0 ? ilk[1] : ilk[1].left(soru);
    m_istek.sorgu = soru < 0 ? QByteArray() : ilk[1].mid(soru + 1);
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QByteArray s = satirlar[i].trimmed();
        const qsizetype ik = s.indexOf(':');
        if (ik <= 0)
            continue;
        m_istek.basliklar.insert(s.left(ik).trimmed().toLower(), s.mid(ik + 1).trimmed());
    }
    if (m_istek.baslik("transfer-encoding").toLower().contains("chunked")) {
        m_hata = "chunked bodies are not accepted";
        return Durum::Bozuk;
    }
    bool ok = true;
    const QByteArray uz = m_istek.baslik("content-length");
    m_govdeUzunlugu = uz.isEmpty() ? 0 : uz.toLongLong(&ok);
    if (!ok || m_govdeUzunlugu < 0 || m_govdeUzunlugu > kEnBuyukGovde) {
        m_hata = "bad Content-Length";
        return Durum::Bozuk;
    }
    m_basliklarTamam = true;
    m_devamIstendi = m_istek.baslik("expect").toLower() == "100-continue";
    return Durum::Tamam;
}

bool HttpIstekOkuyucu::devamBekleniyor()
{
    const bool d = m_devamIstendi;
    m_devamIstendi = false;
    return d;
}

QByteArray httpYaniti(int durum, const QByteArray& neden, const QByteArray& icerikTuru, const QByteArray& govde)
{
    QByteArray y = "HTTP/1.1 " + QByteArray::number(durum) + ' ' + neden + "\r\n";
    if (!icerikTuru.isEmpty())
        y += "Content-Type: " + icerikTuru + "\r\n";
    y += "Content-Length: " + QByteArray::number(govde.size()) + "\r\n";
    y += "Cache-Control: private\r\nConnection: close\r\n\r\n";
    y += govde;
    return y;
}

} // namespace kf::standin
