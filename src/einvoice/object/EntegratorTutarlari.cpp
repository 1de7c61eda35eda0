#include "einvoice/object/EntegratorFaturasiAdimlari.h"
#include "einvoice/object/NesneDegerleri.h"

namespace kf::einvoice::adim {

using namespace kf::integrator;

TaxSubtotal VergiAltToplami(TaxType tur, Money matrah, Money vergi, Decimal oran, qint64 sira)
{
    TaxSubtotal t;
    t.TaxType = tur;
    t.TaxableAmount = TutarDegeri(matrah);
    t.TaxAmount = TutarDegeri(vergi);
    t.TaxPercent = OranDegeri(oran);
    t.CalculationSequenceNo = sira;
    return t;
}

void Tutarlar(const FaturaSatiri& f, const FaturaTuruBilgisi& tur, Invoice& fatura)
{
    const Money matrah = f.money(tur.matrahKolonu);
    const Money kdv = f.money("FTKDVTUTARI");
    const Money iskonto = f.money("FTTOPLAMISKONTO");
    const bool stopajVar = tur.stopajVar && f.decimal("FTMSFORAN") > Decimal();
    const Money stopaj = stopajVar ? f.money("FTMSF") : Money();

    // Both subtotals of the invoice stand on the same base, each first in its own sequence.
    std::vector<TaxSubtotal> altToplamlar;
    altToplamlar.reserve(2);
    altToplamlar.push_back(VergiAltToplami(TaxType::KDVGercek, matrah, kdv, f.decimal("FTKDV"), 0));
    if (stopajVar)
        altToplamlar.push_back(VergiAltToplami(TaxType::STOPAJ, matrah, stopaj, f.decimal("FTMSFORAN"), 0));
    fatura.TaxSubtotals = std::move(altToplamlar);

    const auto sifir = TutarDegeri(Money());
    fatura.TotalLineExtensionAmount = TutarDegeri(matrah);
    fatura.TotalTaxExlusiveAmount = TutarDegeri(matrah - iskonto);
    fatura.TotalTaxAmount = TutarDegeri(kdv + stopaj);
    fatura.TotalTaxInclusiveAmount = TutarDegeri(f.money(tur.vergiDahilKolonu));
    fatura.TotalPayableAmount = TutarDegeri(f.money("FTTOPLAMTUTAR"));
    // The integrator has always been sent the payable total here.
    fatura.TotalPayableRoundingAmount = fatura.TotalPayableAmount;
    fatura.AllowanceTotalAmount = TutarDegeri(iskonto);
    fatura.PenaltyAmount = sifir;
    fatura.AllowanceChargeMultiplierFactor = sifir;
    fatura.TotalAllowanceChargeAmount = sifir;
    fatura.AllowanceChargeBaseAmount = sifir;
    fatura.ChargeTotalAmount = sifir;
}

void Irsaliye(const FaturaSatiri& f, const EFaturaSaati& saat, const FaturaTuruBilgisi& tur, Invoice& fatura)
{
    const QString no = f.text("FTIRSALIYENO");
    if (!tur.irsaliyeVar || no.isEmpty())
        return;
    DespatchNote irsaliye;
    irsaliye.DespatchNumber = no;
    if (const QDateTime t = f.date("FTIRSALIYETARIHI"); t.isValid())
        irsaliye.DespatchDate = saat.sabitOfsetli(t.date(), t.time(), t);
    fatura.DespatchNotes = std::vector<DespatchNote>{irsaliye};
}

} // namespace kf::einvoice::adim
