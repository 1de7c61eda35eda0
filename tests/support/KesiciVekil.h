#pragma once
// A loopback proxy between the SOAP client and the stand-in integrator that
// breaks chosen operations at a chosen moment: it holds the request (for
// good, or until the test lets it go on), or lets
// the stand-in take it and then drops the connection, answers with a SOAP
// fault, HTTP 500 with or without a body, half of the real answer, a redirect
// to the stand-in's own address (following it would post the request again),
// or nothing at all. It listens on 127.0.0.1 and runs on its own thread, so a client
// that waits synchronously on the test's thread is served.
//
//     KesiciVekil vekil(entegrator.port());
//     vekil.ayarla("FaturaGonder", KesiciVekil::An::AldiktanSonraKes);
//     dm().Sabit.EFaturaTURKKEPServiceUrl = vekil.adres().toString();
//
//     vekil.ayarla("FaturaGonder", KesiciVekil::An::Beklet);  // held on its way …
//     … another workstation acts meanwhile …
//     vekil.birak("FaturaGonder");                             // … and let go to the stand-in

#include <QString>
#include <QUrl>
#include <memory>

namespace kf::test {

class KesiciVekil {
public:
    enum class An {
        Gecir,            // the stand-in's answer as it is
        IstegiTut,        // the request never reaches the stand-in; no answer
        Beklet,           // held until birak(), then passed on and answered as it is
        AldiktanSonraKes, // the stand-in takes it; the connection is closed unanswered
        SoapHatasi,       // the stand-in takes it; a SOAP fault comes back
        Http500Govdeli,   // the stand-in takes it; HTTP 500 with an HTML page
        Http500Govdesiz,  // the stand-in takes it; HTTP 500 without a body
        KesikGovde,       // the stand-in takes it; half its answer, then the close
        Sessiz,           // the stand-in takes it; the connection stays open, silent
        Yonlendir307,     // the stand-in takes it; 307 points at the stand-in itself
        Yonlendir308,     // the same with 308
    };

    explicit KesiciVekil(quint16 hedefPort);
    ~KesiciVekil();
    KesiciVekil(const KesiciVekil&) = delete;
    KesiciVekil& operator=(const KesiciVekil&) = delete;

    // The stand-in's address with the proxy's port.
    QUrl adres() const;
    // The moment for every later request of the operation (by its SOAPAction).
    void ayarla(const QString& islem, An an);
    void temizle();
    // Passes the requests of the operation held so far (An::Beklet) on to the
    // stand-in; their answers go back as they come.
    void birak(const QString& islem);
    // Requests of the operation that reached the proxy.
    int gelen(const QString& islem) const;

    static const char* ad(An an);

private:
    struct Ic;
    std::unique_ptr<Ic> d;
};

} // namespace kf::test
