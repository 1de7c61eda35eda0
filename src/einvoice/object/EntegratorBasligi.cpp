#include "core/lookup/VeritabaniAramalari.h"
#include "einvoice/object/EntegratorFaturasiAdimlari.h"
#include "einvoice/object/NesneDegerleri.h"

namespace kf::einvoice::adim {

using namespace kf::integrator;

namespace {

// The exemption the integrator needs on a sale without VAT.
const QString kVergisizSatisKodu = QStringLiteral("351");
const QString kVergisizSatisSebebi = QStringLiteral("İstisna Olmayan Diğer");

constexpr qint64 kEArsiv = 2;

// "Fatura İşlem Tipi" of the screen: "Satış" 1, "İstisna" 3.
constexpr struct {
    qint64 deger;
    InvoiceType tip;
} kIslemTipleri[] = {{1, InvoiceType::SATIS}, {3, InvoiceType::ISTISNA}};

// The profile by kind (EFATURATYPE) and scenario (EFATURATEMELTICARI); an
// e-Arşiv invoice has one profile whatever its scenario.
constexpr qint64 kHerSenaryo = -1;
constexpr struct {
    qint64 tip;
    qint64 senaryo;
    Profile profil;
} kProfiller[] = {
    {1, 0, Profile::TEMELFATURA},
    {1, 1, Profile::TICARIFATURA},
    {1, 2, Profile::KAMU},
    {2, kHerSenaryo, Profile::EARSIVFATURA},
};

using KurGetir = bool (*)(Money&, Money&, const QDate&);

// The currency kind (FTLIRATURU) and the rate table that prices it; kind 0,
// the old lira, has no currency of the integrator's.
constexpr struct {
    qint64 liraTuru;
    CurrencyType doviz;
    KurGetir kur;
} kDovizler[] = {
    {1, CurrencyType::TurkishLira, nullptr},
    {2, CurrencyType::USDollar, &DolarKuruGetir},
    {3, CurrencyType::Euro, &EuroKuruGetir},
};

InvoiceType IslemTipi(qint64 deger)
{
    for (const auto& t : kIslemTipleri)
        if (t.deger == deger)
            return t.tip;
    return InvoiceType::None;
}

Profile Profil(qint64 tip, qint64 senaryo)
{
    for (const auto& p : kProfiller)
        if (p.tip == tip && (p.senaryo == kHerSenaryo || p.senaryo == senaryo))
            return p.profil;
    return Profile::None;
}

void TipVeIstisna(const FaturaSatiri& f, Invoice& fatura)
{
    fatura.InvoiceType = IslemTipi(f.integer("EFFATURAISLEMTIPI"));
    if (fatura.InvoiceType == InvoiceType::ISTISNA) {
        const QString kod = f.text("EFKDVISTISNAKODU");
        fatura.ExemptionReasonCode = kod;
        fatura.ExemptionReason = KodAdiGetir(QStringLiteral("KDVISTISNALARI"), kod);
    }
    if (f.decimal("FTKDV").isZero() && fatura.InvoiceType == InvoiceType::SATIS && !fatura.ExemptionReasonCode) {
        fatura.InvoiceType = InvoiceType::ISTISNA;
        fatura.ExemptionReasonCode = kVergisizSatisKodu;
        fatura.ExemptionReason = kVergisizSatisSebebi;
    }
}

void DovizVeKur(const FaturaSatiri& f, const QDate& gun, Invoice& fatura)
{
    const qint64 liraTuru = f.integer("FTLIRATURU");
    for (const auto& d : kDovizler) {
        if (d.liraTuru != liraTuru)
            continue;
        fatura.DocumentCurrency = d.doviz;
        Money alis, satis;
        if (d.kur && d.kur(alis, satis, gun))
            fatura.PricingExchangeRate = TutarDegeri(satis);
    }
}

} // namespace

void Baslik(const FaturaSatiri& f, const EFaturaSaati& saat, const QString& formatAdiEFatura,
            const QString& formatAdiEArsiv, Invoice& fatura)
{
    const qint64 tip = f.integer("EFATURATYPE");
    const QDateTime tarih = f.date("FTFATURATARIHI");

    fatura.IssueDate = saat.sabitOfsetli(tarih.date(), QTime(0, 0), tarih);
    // A time of day travels on the zero date.
    fatura.IssueTime = saat.sabitOfsetli(QDate(1899, 12, 30), tarih.time(), tarih);
    fatura.InvoiceReference = f.text("EFATURAINVOICEID");

    TipVeIstisna(f, fatura);

    if (tip == kEArsiv) {
        fatura.DeliveryType = QStringLiteral("A");
        fatura.SendMethod = f.flag("EARSIVELEKTRONIK") ? QStringLiteral("ELEKTRONIK") : QStringLiteral("KAGIT");
        fatura.XSLTName = formatAdiEArsiv;
    } else {
        fatura.XSLTName = formatAdiEFatura;
    }
    fatura.Profile = Profil(tip, f.integer("EFATURATEMELTICARI"));
    fatura.CopyIndicator = false;
    DovizVeKur(f, tarih.date(), fatura);
}

} // namespace kf::einvoice::adim
