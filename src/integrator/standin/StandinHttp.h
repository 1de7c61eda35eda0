#pragma once
#include <QByteArray>
#include <QMap>

namespace kf::standin {

struct HttpIstek {
    QByteArray yontem;   // "POST", "GET"
    QByteArray yol;      // path without the query
    QByteArray sorgu;    // text after '?', empty when none
    QMap<QByteArray, QByteArray> basliklar; // names in lower case
    QByteArray govde;

    QByteArray baslik(const QByteArray& ad) const { return basliklar.value(ad.toLower()); }
};

// Collects one HTTP/1.1 request from the bytes of a connection. Bodies need a
// Content-Length; chunked uploads are refused.
class HttpIstekOkuyucu {
public:
    enum class Durum { Eksik, Tamam, Bozuk };
    static constexpr qsizetype kEnBuyukGovde = 64 * 1024 * 1024;

    Durum ekle(const QByteArray& veri);
    const HttpIstek& istek() const { return m_istek; }
    // True once, right after the headers, when the client waits for "100 Continue".
    bool devamBekleniyor();
    QByteArray hataNedeni() const { return m_hata; }

private:
    Durum basliklariOku(qsizetype son);

    QByteArray m_tampon;
    HttpIstek m_istek;
    bool m_basliklarTamam = false;
    bool m_devamIstendi = false;
    qsizetype m_govdeUzunlugu = 0;
    QByteArray m_hata;
};

QByteArray httpYaniti(int durum, const QByteArray& neden, const QByteArray& icerikTuru, const QByteArray& govde);

} // namespace kf::standin
