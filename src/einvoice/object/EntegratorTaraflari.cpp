#include "core/helpers/MetinYardimcilari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "einvoice/object/EntegratorFaturasiAdimlari.h"
#include "einvoice/object/NesneDegerleri.h"

#include <optional>

namespace kf::einvoice::adim {

using namespace kf::integrator;

namespace {

constexpr qint64 kEFatura = 1;
constexpr qint64 kEArsiv = 2;
constexpr qint64 kKamu = 2;

// The payment means codes whose own field goes with them: the name of the
// payment intermediary (1) and the description of another way of payment (97).
constexpr const char* kOdemeAracisiKodu = "1";
constexpr const char* kDigerOdemeKodu = "97";

CurrencyType HesapDovizi(qint64 efHesapDoviz)
{
    static constexpr struct {
        qint64 kod;
        CurrencyType doviz;
    } kDovizler[] = {{2, CurrencyType::USDollar}, {3, CurrencyType::Euro}};
    for (const auto& d : kDovizler)
        if (d.kod == efHesapDoviz)
            return d.doviz;
    return CurrencyType::TurkishLira;
}

void AdresAlanlari(const FaturaSatiri& f, Party& p)
{
    p.City = f.text("FTILILCE");
    p.CitySubDivision = f.text("FTILCE");
    p.CompanyName = f.text("FTADI");
    p.Country = f.text("FTULKE");
    p.TaxOrIdNo = f.text("FTVERGINO");
    p.Street = f.text("FTCADDE");
    p.ZipCode = f.text("FTPOSTAKODU");
    p.BuildingName = QString();
    p.BuildingNo = QString();
}

BuyerParty KamuAlicisi(const FaturaSatiri& f, const EFaturaSaati& saat)
{
    BuyerParty b;
    b.CompanyName = f.text("EFAKSIRKETADI");
    b.GlobalCityName = f.text("EFAKSEHIR");
    b.TaxRecordCode = f.text("EFAKVERGINO");
    b.Country = EFaturaUlkeKoduGetir(f.text("EFAKULKEKODU"));
    const QDateTime tarih = f.date("FTFATURATARIHI");
    b.CreateDate = saat.sabitOfsetli(tarih.date(), QTime(0, 0), tarih);
    return b;
}

PaymentMeans2 OdemeBilgisi(const FaturaSatiri& f)
{
    PaymentMeans2 o;
    o.FinancialAccount = BoslukSil(f.text("EFIBAN"));
    o.FinancialAccountCurrency = HesapDovizi(f.integer("EFHESAPDOVIZ"));
    o.FinancialAccountNote = f.text("EFODEMENOT");
    const QString kod = f.text("EFODEMESEKLIKODU");
    o.PaymentMeansCode = kod;
    if (kod == QLatin1String(kOdemeAracisiKodu))
        o.PaymentChannelCode = f.text("EFODEMEARACISIADI");
    if (kod == QLatin1String(kDigerOdemeKodu))
        o.Note = f.text("EFODEMESEKLIDIGERACIKLAMA");
    return o;
}

} // namespace

void Taraflar(const FaturaSatiri& f, const EFaturaSaati& saat, Invoice& fatura)
{
    const qint64 tip = f.integer("EFATURATYPE");
    Party musteri;
    AdresAlanlari(f, musteri);

    if (tip > 0 && f.integer("EFATURATEMELTICARI") == kKamu)
        fatura.BuyerParty = KamuAlicisi(f, saat);
    if (!Kirp(f.text("EFIBAN")).isEmpty())
        fatura.PaymentMeans = OdemeBilgisi(f);

    if (f.flag("FTGERCEKKISI")) {
        musteri.IsPerson = true;
        musteri.PersonName = f.text("FTGERCEKKISIADI");
        musteri.PersonSurname = f.text("FTGERCEKKISISOYADI");
    }

    // Only an invoice linked to the address book carries its phone, fax and
    // the firm's account code; an unlinked one sends none of them rather than
    // another firm's that the screen may have read earlier.
    std::optional<AdresTekType> adres;
    if (const qint64 adresId = f.integer("FTADRESID"); adresId > 0) {
        adres = AdresBilgisiGetir(adresId);
        if (!adres->Telefon.isEmpty())
            musteri.PhoneNumber = adres->Telefon;
        if (!adres->Fax.isEmpty())
            musteri.FaxNumber = adres->Fax;
    }

    // EARSIVEPOSTA is the receiver's e-mail on an e-Arşiv invoice and its
    // alias on an e-Fatura.
    const QString ePosta = f.text("EARSIVEPOSTA");
    if (tip == kEArsiv)
        musteri.Email = ePosta;
    fatura.PostboxAlias = tip == kEFatura && !ePosta.isEmpty() ? ePosta : QString();

    musteri.TaxOffice = f.text("FTVERGIDAIRESI");
    if (adres && !adres->MuhasebeCariKodu.isEmpty()) {
        ExtraIdentity musteriNo;
        musteriNo.Type_ = ExtraIdentityType::MUSTERINO;
        musteriNo.Value = adres->MuhasebeCariKodu;
        musteri.ExtraIdentities = std::vector<ExtraIdentity>{musteriNo};
    }
    fatura.CustomerParty = std::move(musteri);
}

} // namespace kf::einvoice::adim
