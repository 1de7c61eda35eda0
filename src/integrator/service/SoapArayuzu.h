#pragma once
#include <QList>
#include <QString>
#include <QAnyStringView>
#include <memory>

namespace kf::integrator {

// How a parameter or a result travels on the wire.
enum class SoapDegerTuru {
    Yok,        // an operation without a result
    Metin,      // xsd:string
    Int64,      // xsd:long
    Int32,      // xsd:int
    Mantiksal,  // xsd:boolean
    TarihSaat,  // xsd:dateTime
    Baytlar,    // xsd:base64Binary
    Tip,        // a registered data class, array or enumeration, named by tipAdi
};

struct SoapParametre {
    QString ad;          // name in the interface (may end in '_')
    QString oge;         // element name on the wire
    SoapDegerTuru tur = SoapDegerTuru::Metin;
    QString tipAdi;      // for Tip: the registered type name
    QString kalemAdi;    // for arrays: the item element name
    QString adAlani;     // empty: the interface's target namespace
    bool kimlikBilgisi = false; // a user name or password: sent exactly as given, or not at all
};

struct SoapIslem {
    int sira = 0;        // 1-based position in the interface
    QString ad;
    QString aile;
    bool tokenli = false;
    QList<SoapParametre> parametreler; // in wire order, the token included
    SoapDegerTuru sonucTuru = SoapDegerTuru::Yok;
    QString sonucTipAdi;
    QString sonucKalemAdi;
    bool sonucZorunlu = false;

    bool sonucVar() const { return sonucTuru != SoapDegerTuru::Yok; }
    QString sonucOgesi() const { return ad + QStringLiteral("Result"); }
};

// An invokable interface: document/literal wrapped, SOAPAction = namespace + name.
struct SoapArayuzu {
    QString ad;
    QString hedefAdAlani;
    QString kodlama;
    QList<SoapIslem> islemler;

    const SoapIslem* islem(QAnyStringView ad) const;
    QByteArray soapAction(const SoapIslem& islem) const;
};

// Builds an interface from its text table, one operation a line:
//   <#> <Name> <family> [!] <param>... -> <result>
// "!" marks an operation without the implicit leading "token" parameter
// (or, with tokenliArayuz false, nothing: parameters are then listed in full).
// A parameter is  name[=element]:type[[item]][@namespaceKey]; a result is
// "-", or type[[item]] with a trailing "!" when its element is required.
// Value types: text int64 int32 bool datetime bytes; other names are registered
// types. Aborts on a malformed line: the tables are part of the program.
SoapArayuzu soapArayuzuOku(const QString& ad, const QString& hedefAdAlani, const QString& kodlama,
                           const char* tablo, bool tokenliArayuz,
                           const QList<std::pair<QString, QString>>& adAlanlari = {});

} // namespace kf::integrator
