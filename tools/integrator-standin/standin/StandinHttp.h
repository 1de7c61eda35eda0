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

// Collects one HTTP/1.1 request from the bytes of a connection: a body with
// a Content-Length, a chunked body, or none.
class HttpIstekOkuyucu {
public:
    enum class Durum { Eksik, Tamam, Bozuk };
    static constexpr qsizetype kEnBuyukGovde = 64 * 1024 * 1024;

    Durum ekle(const QByteArray& veri);
    const HttpIstek& istek() const { return m_istek; }
    // True once, right after the headers, when the client waits for "100 Continue".
    bool devamBekleniyor();
    QByteArray hataNedeni() const { return m_hata; }
    // The request was refused for a body larger than kEnBuyukGovde.
    bool cokBuyuk() const { return m_cokBuyuk; }

private:
    Durum basliklariOku(qsizetype son);
    Durum parcalariOku();
    Durum bozuk(const QByteArray& neden);

    QByteArray m_tampon;
    HttpIstek m_istek;
    bool m_basliklarTamam = false;
    bool m_devamIstendi = false;
    bool m_parcali = false;
    qsizetype m_konum = 0; // chunked: start of what is not yet moved into the body
    qsizetype m_govdeUzunlugu = 0;
    QByteArray m_hata;
    bool m_cokBuyuk = false;
};

QByteArray httpYaniti(int durum, const QByteArray& neden, const QByteArray& icerikTuru, const QByteArray& govde);

} // namespace kf::standin
