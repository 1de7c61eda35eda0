#include "einvoice/object/EntegratorFaturasiAdimlari.h"
#include "einvoice/object/NesneDegerleri.h"

namespace kf::einvoice::adim {

using namespace kf::integrator;

namespace {

InvoiceLine Satir(const TFaturaLine& s, CurrencyType doviz)
{
    InvoiceLine l;
    l.LineOrderNo = s.SatirNo;
    l.ItemName = s.Aciklama;
    l.ItemCurrency = doviz;
    l.ItemPrice = TutarDegeri(s.Tutar);
    l.Note = QString();
    l.QuantityType = QuantityType4::Adet;
    l.InvoicedQuantity = soap::SoapDecimal::fromInt(1);
    l.AllowanceChargeIndicator = QStringLiteral("N");
    l.AllowanceChargeReason = QString();
    l.AllowanceChagreMultiplierFactor = OranDegeri(s.ISKONTOOran);
    l.AllowanceChargeAmount = TutarDegeri(s.ISKONTOTutar);
    if (!s.Kod.isEmpty())
        l.SellersItemId = s.Kod;

    // A line without VAT still states its base, with no tax type.
    std::vector<TaxSubtotal> vergiler;
    vergiler.reserve(2);
    vergiler.push_back(VergiAltToplami(s.KDVTutar > Money() ? TaxType::KDVGercek : TaxType::None, s.Tutar,
                                       s.KDVTutar, s.KDVOran, 0));
    if (s.STOPAJOran > Decimal())
        vergiler.push_back(VergiAltToplami(TaxType::STOPAJ, s.Tutar, s.STOPAJTutar, s.STOPAJOran, 1));
    l.TaxSubtotals = std::move(vergiler);
    return l;
}

} // namespace

void Satirlar(const TFaturaLines& satirlar, Invoice& fatura)
{
    std::vector<InvoiceLine> satirListesi;
    for (const TFaturaLine& s : satirlar.Satir)
        satirListesi.push_back(Satir(s, fatura.DocumentCurrency));
    fatura.Lines = std::move(satirListesi);
}

} // namespace kf::einvoice::adim
