#pragma once
// The TÜRKKEP session every e-invoice command opens first: the settings'
// address, user and password, a fresh binding for each call, and the login
// that yields the token of the later calls.
//
//     const EntegratorBaglantisi b = EntegratorBaglantisi::DM1den();
//     const QString token = TokenAl(b, kTokenAlinamadiGonderim);
//     if (token.isEmpty()) return;            // the user has been told
//     b.Servis()->GidenFaturaOku(token, id);

#include <QString>
#include <memory>
#include <optional>

namespace kf::integrator {
class EFaturaEntegrasyon2Soap;
class ESoapHatasi;
struct Invoice;
}

namespace kf::einvoice {

struct EntegratorBaglantisi {
    QString adres; // EFaturaTURKKEPServiceUrl as configured (trimmed when bound)
    QString kullanici;
    QString sifre;

    static EntegratorBaglantisi DM1den();
    // A binding of its own for one call (nothing is sent yet).
    std::shared_ptr<integrator::EFaturaEntegrasyon2Soap> Servis() const;
};

// The messages that follow a login which gave no token.
extern const QString kTokenAlinamadiGonderim; // the send of an invoice
extern const QString kTokenAlinamadiTurkkep;  // the draft commands

// Logs in. An integrator error is shown ("<Class> hatası oluştu. Hata Mesajı
// : …"); when no token came, `bosTokenMesaji` follows (nothing when empty).
// Returns the token, empty when the login failed.
QString TokenAl(const EntegratorBaglantisi& b, const QString& bosTokenMesaji);

// Asks the integrator for the invoice of an e-invoice number (asking sends
// nothing) into `okunan`. False when it could not be asked (no token, an
// error of the integrator's, shown): `sorulamadi` is shown then.
bool ReferanstanOku(const EntegratorBaglantisi& b, const QString& no, const QString& sorulamadi,
                    std::optional<integrator::Invoice>& okunan);

// Shows an integrator error through the message layer.
void EntegratorHatasiGoster(const integrator::ESoapHatasi& e);

// Teaches the command boundary (runCommand) the integrator's error text, so
// that an integrator error reads the same from every button. Registers once,
// however often the e-invoice commands are registered.
void EntegratorHataMetniniKaydet();

} // namespace kf::einvoice
