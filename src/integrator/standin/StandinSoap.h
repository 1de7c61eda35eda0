#pragma once
#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QXmlStreamWriter;

namespace kf::standin {

// The operation element of a SOAP 1.1 request and its child elements.
struct SoapIstegi {
    QDomDocument belge;
    QDomElement islemOgesi;
    QList<QDomElement> ogeler;

    QString islem() const { return islemOgesi.localName(); }
    QString adAlani() const { return islemOgesi.namespaceURI(); }
    // Text of the child element with this local name; empty when absent.
    QString metin(const QString& oge) const;
    QDomElement oge(const QString& ad) const;
};

// Reads a request envelope; on failure returns nothing and says why.
std::optional<SoapIstegi> soapIstegiOku(const QByteArray& govde, QString& hata);

using SonucYazici = std::function<void(QXmlStreamWriter&)>;

// "<op>Response" in the namespace, holding "<op>Result" written by the writer
// (no result element at all when the writer is empty).
QByteArray soapYaniti(const QString& islem, const QString& adAlani, const SonucYazici& sonuc);
QByteArray soapHataZarfi(const QString& kod, const QString& metin);

} // namespace kf::standin
