/*
 * Turns typed calls of the EFaturaEntegrasyon2Soap port type into generic SOAP exchanges. Each
 * typed member packs its arguments as soap::Value items, session token first, and hands them to
 * Cagir. Cagir finds the operation in the static table from EFaturaEntegrasyon2Soap_Tanimi and
 * sends it with soapCagir through the shared client and the EntegratorTipleri registry. Results
 * are read back through cevir, and members with no result discard theirs. The factory only
 * configures a client, either by service description or by direct URL.
 */
#include "integrator/service/EFaturaEntegrasyon2Soap.h"

#include "integrator/VeriTipleri.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "integrator/service/SoapCagrisi.h"
#include "integrator/service/SoapHatalari.h"
#include "platform/soap/SoapBinding.h"

namespace kf::integrator {

namespace {

using soap::Value;

// A typed read of a result; a value that does not fit is an unreadable answer.
template <class T>
T cevir(const Value& v)
{
    // Only errors raised by the conversion land here. Transport and fault errors come from Cagir,
    // which runs as the argument before cevir is entered.
    try {
        return soap::fromValue<T>(v);
    } catch (const soap::SoapError& e) {
        soapDonusumHatasiAt(e);
    }
}

} // namespace

EFaturaEntegrasyon2Soap::EFaturaEntegrasyon2Soap(std::shared_ptr<SoapIstemcisi> istemci)
    : m_istemci(std::move(istemci))
{
}

const SoapArayuzu& EFaturaEntegrasyon2Soap::Arayuz() const { return EFaturaEntegrasyon2Soap_Tanimi(); }

Value EFaturaEntegrasyon2Soap::Cagir(const QString& islemAdi, const std::vector<Value>& parametreler)
{
    // An unknown name throws std::invalid_argument before any request is built or sent.
    const SoapIslem* islem = Arayuz().islem(islemAdi);
    if (!islem)
        throw std::invalid_argument(("EFaturaEntegrasyon2Soap has no operation " + islemAdi).toStdString());
    // Arayuz() returns one static table, so both calls see the object that islem points into.
    return soapCagir(*m_istemci, Arayuz(), EntegratorTipleri(), *islem, parametreler);
}

QString EFaturaEntegrasyon2Soap::OturumAc(const QString& kullaniciAdi, const QString& kullaniciSifresi)
{
    return cevir<QString>(Cagir(QStringLiteral("OturumAc"), {Value::string(kullaniciAdi), Value::string(kullaniciSifresi)}));
}

QStringList EFaturaEntegrasyon2Soap::EtiketGetir(const QString& token, const QString& kimlikNo, bool isDespatchAdvice)
{
    return cevir<QStringList>(Cagir(QStringLiteral("EtiketGetir"),
                                    {Value::string(token), Value::string(kimlikNo), Value::boolean(isDespatchAdvice)}));
}

qint64 EFaturaEntegrasyon2Soap::EArsivKalanKontorSorgula(const QString& token)
{
    return cevir<qint64>(Cagir(QStringLiteral("EArsivKalanKontorSorgula"), {Value::string(token)}));
}

qint64 EFaturaEntegrasyon2Soap::EFaturaKalanKontorSorgula(const QString& token)
{
    return cevir<qint64>(Cagir(QStringLiteral("EFaturaKalanKontorSorgula"), {Value::string(token)}));
}

qint64 EFaturaEntegrasyon2Soap::FaturaGonder(const QString& token, const Invoice& invoice, bool isDraft)
{
    Value fatura;
    // The invoice is converted before Cagir runs, so an Invoice the registry cannot express fails
    // as a conversion error and nothing is sent.
    try {
        fatura = soap::toValue(EntegratorTipleri(), invoice);
    } catch (const soap::SoapError& e) {
        soapDonusumHatasiAt(e);
    }
    return cevir<qint64>(
        Cagir(QStringLiteral("FaturaGonder"), {Value::string(token), std::move(fatura), Value::boolean(isDraft)}));
}

std::optional<Invoice> EFaturaEntegrasyon2Soap::faturaOku(const QString& islem, const Value& anahtar,
                                                          const QString& token)
{
    // The token comes first, then the key, which is the one parameter listed after the implicit
    // token (for example faturaNo:int64 for GidenFaturaOku).
    const Value v = Cagir(islem, {Value::string(token), anahtar});
    // A null result is the only case mapped to nullopt; any other value must convert to an Invoice
    // or raise.
    if (v.isNull())
        return std::nullopt;
    return cevir<Invoice>(v);
}

std::optional<Invoice> EFaturaEntegrasyon2Soap::GidenFaturaDurumSorgula(const QString& token, qint64 faturaNo)
{
    return faturaOku(QStringLiteral("GidenFaturaDurumSorgula"), Value::int64(faturaNo), token);
}

std::optional<Invoice> EFaturaEntegrasyon2Soap::GidenFaturaOku(const QString& token, qint64 faturaNo)
{
    return faturaOku(QStringLiteral("GidenFaturaOku"), Value::int64(faturaNo), token);
}

std::optional<Invoice> EFaturaEntegrasyon2Soap::GidenFaturaOkuByInvoiceRef(const QString& token, const QString& invoiceRef)
{
    const QString islem = QStringLiteral("GidenFaturaOkuByInvoiceRef");
    const Value v = Cagir(islem, {Value::string(token), Value::string(invoiceRef)});
    if (v.isNull())
        return std::nullopt;
    // Only the number says whether the integrator has an invoice of that
    // reference (0: it has none); an invoice without it (an empty result
    // element) says nothing, and must not pass for "not found".
    if (v.kind() == Value::Kind::Object && !v.asObject().isSpecified(QStringLiteral("InvoiceId")))
        throw ESOAPDomConvertError(QStringLiteral("%1 yanıtındaki faturada InvoiceId yok.").arg(islem));
    return cevir<Invoice>(v);
}

QByteArray EFaturaEntegrasyon2Soap::GidenFaturaPdfAl(const QString& token, qint64 faturaNo)
{
    return cevir<QByteArray>(Cagir(QStringLiteral("GidenFaturaPdfAl"), {Value::string(token), Value::int64(faturaNo)}));
}

QByteArray EFaturaEntegrasyon2Soap::EarsivImzaliPdfAl(const QString& token, qint64 faturaNo)
{
    return cevir<QByteArray>(Cagir(QStringLiteral("EarsivImzaliPdfAl"), {Value::string(token), Value::int64(faturaNo)}));
}

void EFaturaEntegrasyon2Soap::TaslakFaturaOnayla(const QString& token, qint64 faturaNo)
{
    // Void operations still go through Cagir, so faults and transport errors are raised; the null
    // result is dropped.
    Cagir(QStringLiteral("TaslakFaturaOnayla"), {Value::string(token), Value::int64(faturaNo)});
}

void EFaturaEntegrasyon2Soap::EarsivFaturaIptalEt(const QString& token, qint64 faturaNo)
{
    Cagir(QStringLiteral("EarsivFaturaIptalEt"), {Value::string(token), Value::int64(faturaNo)});
}

void EFaturaEntegrasyon2Soap::TaslakFaturaIptalEt(const QString& token, qint64 faturaNo)
{
    Cagir(QStringLiteral("TaslakFaturaIptalEt"), {Value::string(token), Value::int64(faturaNo)});
}

void EFaturaEntegrasyon2Soap::HataliFaturaTekrarGonder(const QString& token, qint64 invoiceId)
{
    Cagir(QStringLiteral("HataliFaturaTekrarGonder"), {Value::string(token), Value::int64(invoiceId)});
}

std::shared_ptr<EFaturaEntegrasyon2Soap> EFaturaEntegrasyon2ServisiGetir(bool wsdl, const QString& adres,
                                                                         std::shared_ptr<SoapIstemcisi> istemci)
{
    QString a = adres;
    // An empty address picks the default for the chosen mode: the service description location
    // with wsdl true, the fixed endpoint otherwise.
    if (a.isEmpty())
        a = wsdl ? EFaturaVarsayilanWsdl() : QString::fromLatin1(kEFaturaVarsayilanAdres);
    if (!istemci)
        istemci = std::make_shared<SoapIstemcisi>();
    if (wsdl) {
        // In this branch URL is not touched; the endpoint comes from the description through the
        // named service and port.
        istemci->WSDLLocation = a;
        istemci->Service = QLatin1String(kEFaturaServisAdi);
        istemci->Port = QLatin1String(kEFaturaPortAdi);
    } else {
        istemci->URL = a;
    }
    return std::make_shared<EFaturaEntegrasyon2Soap>(std::move(istemci));
}

QString EntegratorAdresiKirp(const QString& adres)
{
    // Trims every character whose code is 0x20 or less (space and the C0 controls) at both ends;
    // wider blanks such as U+00A0 stay. Example: "\t abc \r\n" has 8 characters, giving bas 2 and
    // son 5, so mid(2, 3) returns abc. An all-blank string makes bas reach son and returns empty.
    qsizetype bas = 0, son = adres.size();
    while (bas < son && adres[bas].unicode() <= u' ')
        ++bas;
    while (son > bas && adres[son - 1].unicode() <= u' ')
        --son;
    return adres.mid(bas, son - bas);
}

} // namespace kf::integrator
