#include "standin/StandinHttp.h"

#include <QList>

namespace kf::standin {

HttpIstekOkuyucu::Durum HttpIstekOkuyucu::ekle(const QByteArray& veri)
{
    m_tampon.append(veri);
    if (!m_basliklarTamam) {
        const qsizetype son = m_tampon.indexOf("\r\n\r\n");
        // Not HTTP at all (a TLS handshake, say): refuse at once instead of
        // waiting for a header end that never comes. Only the header is
        // looked at: a body (UTF-16, say) may hold any byte.
        for (const char c : QByteArrayView(m_tampon).first(son < 0 ? m_tampon.size() : son))
            if ((uchar(c) < 0x20 && c != '\r' && c != '\n' && c != '\t') || uchar(c) == 0x7f)
                return bozuk("not an HTTP request");
        if (son < 0)
            return m_tampon.size() > 64 * 1024 ? bozuk("header too large") : Durum::Eksik;
        const Durum d = basliklariOku(son);
        if (d != Durum::Tamam)
            return d;
    }
    if (m_parcali) {
        const Durum d = parcalariOku();
        m_tampon.remove(0, m_konum);
        m_konum = 0;
        return d;
    }
    if (m_tampon.size() < m_govdeUzunlugu)
        return Durum::Eksik;
    m_istek.govde = m_tampon.left(m_govdeUzunlugu);
    return Durum::Tamam;
}

HttpIstekOkuyucu::Durum HttpIstekOkuyucu::bozuk(const QByteArray& neden)
{
    m_hata = neden;
    return Durum::Bozuk;
}

// Moves whole chunks from the buffer into the body: "<hex size>[;ext]\r\n",
// the data and "\r\n", until a chunk of size 0 and the (ignored) trailer.
HttpIstekOkuyucu::Durum HttpIstekOkuyucu::parcalariOku()
{
    for (;;) {
        const qsizetype satirSonu = m_tampon.indexOf("\r\n", m_konum);
        if (satirSonu < 0)
            return m_tampon.size() - m_konum > 1024 ? bozuk("bad chunk size line") : Durum::Eksik;
        QByteArray boyutMetni = m_tampon.mid(m_konum, satirSonu - m_konum);
        if (const qsizetype uzanti = boyutMetni.indexOf(';'); uzanti >= 0)
            boyutMetni.truncate(uzanti);
        boyutMetni = boyutMetni.trimmed();
        bool ok = false;
        const qint64 boyut = boyutMetni.toLongLong(&ok, 16);
        if (!ok || boyut < 0 || boyutMetni.size() > 16)
            return bozuk("bad chunk size");
        if (m_istek.govde.size() + boyut > kEnBuyukGovde) {
            m_cokBuyuk = true;
            return bozuk("body too large");
        }
        if (boyut == 0) {
            // The trailer ends with an empty line; its fields are not used.
            if (m_tampon.indexOf("\r\n\r\n", satirSonu) >= 0)
                return Durum::Tamam;
            return m_tampon.size() - m_konum > 64 * 1024 ? bozuk("trailer too large") : Durum::Eksik;
        }
        const qsizetype bas = satirSonu + 2;
        if (m_tampon.size() < bas + boyut + 2)
            return Durum::Eksik;
        if (QByteArrayView(m_tampon).sliced(bas + boyut, 2) != "\r\n")
            return bozuk("chunk not closed by CRLF");
        m_istek.govde.append(m_tampon.constData() + bas, boyut);
        m_konum = bas + boyut + 2;
    }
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
    m_parcali = m_istek.baslik("transfer-encoding").toLower().contains("chunked");
    bool ok = true;
    const QByteArray uz = m_istek.baslik("content-length");
    m_govdeUzunlugu = uz.isEmpty() ? 0 : uz.toLongLong(&ok);
    if (!ok || m_govdeUzunlugu < 0) {
        m_hata = "bad Content-Length";
        return Durum::Bozuk;
    }
    if (m_govdeUzunlugu > kEnBuyukGovde) {
        m_cokBuyuk = true;
        return bozuk("body too large");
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
