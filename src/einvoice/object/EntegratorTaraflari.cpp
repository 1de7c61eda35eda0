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
    p.City = f.metin("FTILILCE");
    p.CitySubDivision = f.metin("FTILCE");
    p.CompanyName = f.metin("FTADI");
    p.Country = f.metin("FTULKE");
    p.TaxOrIdNo = f.metin("FTVERGINO");
    p.Street = f.metin("FTCADDE");
    p.ZipCode = f.metin("FTPOSTAKODU");
    p.BuildingName = QString();
    p.BuildingNo = QString();
}

BuyerParty KamuAlicisi(const FaturaSatiri& f, const EFaturaSaati& saat)
{
    BuyerParty b;
    b.CompanyName = f.metin("EFAKSIRKETADI");
    b.GlobalCityName = f.metin("EFAKSEHIR");
    b.TaxRecordCode = f.metin("EFAKVERGINO");
    b.Country = EFaturaUlkeKoduGetir(f.metin("EFAKULKEKODU"));
    const QDateTime tarih = f.tarih("FTFATURATARIHI");
    b.CreateDate = saat.sabitOfsetli(tarih.date(), QTime(0, 0), tarih);
    return b;
}

PaymentMeans2 OdemeBilgisi(const FaturaSatiri& f)
{
    PaymentMeans2 o;
    o.FinancialAccount = BoslukSil(f.metin("EFIBAN"));
    o.FinancialAccountCurrency = HesapDovizi(f.tamSayi("EFHESAPDOVIZ"));
    o.FinancialAccountNote = f.metin("EFODEMENOT");
    const QString kod = f.metin("EFODEMESEKLIKODU");
    o.PaymentMeansCode = kod;
    if (kod == QLatin1String(kOdemeAracisiKodu))
        o.PaymentChannelCode = f.metin("EFODEMEARACISIADI");
    if (kod == QLatin1String(kDigerOdemeKodu))
        o.Note = f.metin("EFODEMESEKLIDIGERACIKLAMA");
    return o;
}

} // namespace

void Taraflar(const FaturaSatiri& f, const EFaturaSaati& saat, Invoice& fatura)
{
    const qint64 tip = f.tamSayi("EFATURATYPE");
    Party musteri;
    AdresAlanlari(f, musteri);

    if (tip > 0 && f.tamSayi("EFATURATEMELTICARI") == kKamu)
        fatura.BuyerParty = KamuAlicisi(f, saat);
    if (!Kirp(f.metin("EFIBAN")).isEmpty())
        fatura.PaymentMeans = OdemeBilgisi(f);

    if (f.mantiksal("FTGERCEKKISI")) {
        musteri.IsPerson = true;
        musteri.PersonName = f.metin("FTGERCEKKISIADI");
        musteri.PersonSurname = f.metin("FTGERCEKKISISOYADI");
    }

    // Only an invoice linked to the address book carries its phone, fax and
    // the firm's account code; an unlinked one sends none of them rather than
    // another firm's that the screen may have read earlier.
    std::optional<AdresTekType> adres;
    if (const qint64 adresId = f.tamSayi("FTADRESID"); adresId > 0) {
        adres = AdresBilgisiGetir(adresId);
        if (!adres->Telefon.isEmpty())
            musteri.PhoneNumber = adres->Telefon;
        if (!adres->Fax.isEmpty())
            musteri.FaxNumber = adres->Fax;
    }

    // EARSIVEPOSTA is the receiver's e-mail on an e-Arşiv invoice and its
    // alias on an e-Fatura.
    const QString ePosta = f.metin("EARSIVEPOSTA");
    if (tip == kEArsiv)
        musteri.Email = ePosta;
    fatura.PostboxAlias = tip == kEFatura && !ePosta.isEmpty() ? ePosta : QString();

    musteri.TaxOffice = f.metin("FTVERGIDAIRESI");
    if (adres && !adres->MuhasebeCariKodu.isEmpty()) {
        ExtraIdentity musteriNo;
        musteriNo.Type_ = ExtraIdentityType::MUSTERINO;
        musteriNo.Value = adres->MuhasebeCariKodu;
        musteri.ExtraIdentities = std::vector<ExtraIdentity>{musteriNo};
    }
    fatura.CustomerParty = std::move(musteri);
}

} // namespace kf::einvoice::adim
