/*
 * Builds the TÜRKKEP connection from the settings in DM1, binds a new SOAP client for each call,
 * logs in for a token and reads an outgoing invoice by its number. TokenAl and ReferanstanOku
 * catch only ESoapHatasi: they show it through the message layer, then show the caller's message,
 * and any other exception passes through. The error-text hook is registered once through a
 * function-local static.
 */
#include "einvoice/send/EntegratorOturumu.h"

#include "core/DM1.h"
#include "core/helpers/BeklemeImleci.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

const QString kTokenAlinamadiGonderim =
    QStringLiteral("HATA: Token alınamadı! (Kullanıcı giriş hatası) Fatura gönderilemez.");
const QString kTokenAlinamadiTurkkep = QStringLiteral(
    "HATA: TURKKEP Token alınamadı! Bağlantı ayarlarınızı, kullanıcı adınızı ve şifrenizi kontrol ediniz.");

EntegratorBaglantisi EntegratorBaglantisi::DM1den()
{
    return {DM1->Sabit.EFaturaTURKKEPServiceUrl, DM1->Sabit.EFaturaUserNameTKEP, DM1->Sabit.EFaturaPasswordTKEP};
}

std::shared_ptr<integrator::EFaturaEntegrasyon2Soap> EntegratorBaglantisi::Servis() const
{
    // Each call trims the configured address and returns a new client, so calls share no binding.
    return integrator::EFaturaEntegrasyon2ServisiGetir(false, integrator::EntegratorAdresiKirp(adres));
}

void EntegratorHatasiGoster(const integrator::ESoapHatasi& e)
{
    showMessage(MessageKind::Error, e.KullaniciMesaji());
}

void EntegratorHataMetniniKaydet()
{
    // A function-local static is initialised once, even across threads, so the hook is added a
    // single time however often this runs.
    static const bool kayitli = [] {
        addErrorText([](const std::exception& e) -> std::optional<QString> {
            if (const auto* s = dynamic_cast<const integrator::ESoapHatasi*>(&e))
                return s->KullaniciMesaji();
            // Any exception that is not an ESoapHatasi gets no text from this hook.
            return std::nullopt;
        });
        return true;
    }();
    (void)kayitli;
}

QString TokenAl(const EntegratorBaglantisi& b, const QString& bosTokenMesaji)
{
    QString token;
    try {
        token = b.Servis()->OturumAc(b.kullanici, b.sifre);
    } catch (const integrator::ESoapHatasi& e) {
        EntegratorHatasiGoster(e);
    }
    // An empty bosTokenMesaji adds no second message. ReferanstanOku relies on this so that only
    // its own message follows.
    if (token.isEmpty() && !bosTokenMesaji.isEmpty())
        showErrorMessage(bosTokenMesaji);
    return token;
}

bool ReferanstanOku(const EntegratorBaglantisi& b, const QString& no, const QString& sorulamadi,
                    std::optional<integrator::Invoice>& okunan)
{
    const QString token = TokenAl(b, QString());
    if (token.isEmpty()) {
        showErrorMessage(sorulamadi);
        return false;
    }
    // The scoped BeklemeImleci spans the query and is destroyed on every return, the error path
    // included.
    const BeklemeImleci imlec;
    try {
        // okunan is assigned only after the call returns, so a thrown error leaves its previous
        // value.
        okunan = b.Servis()->GidenFaturaOkuByInvoiceRef(token, no);
    } catch (const integrator::ESoapHatasi& e) {
        EntegratorHatasiGoster(e);
        showErrorMessage(sorulamadi);
        return false;
    }
    return true;
}

} // namespace kf::einvoice
