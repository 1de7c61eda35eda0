#pragma once
// An integrator invoice filled as the e-invoice sender fills one: every
// required decimal and date set, one line with its VAT, the customer party
// and its alias. Services refuse nil where their description does not allow
// it, so a test invoice must be as complete as a real one.
#include "integrator/types/InvoiceClasses.h"

#include <QTimeZone>

namespace kftest {

inline kf::soap::SoapDecimal ondalik(const char* metin)
{
    return *kf::soap::SoapDecimal::parse(QString::fromLatin1(metin));
}

inline kf::integrator::Invoice gonderilecekFatura(kf::integrator::Profile profil, const QString& no = {},
                                                  const QString& aliciVkn = QStringLiteral("1234567890"))
{
    using namespace kf::integrator;
    Invoice f;
    if (!no.isEmpty())
        f.InvoiceReference = no;
    f.CopyIndicator = false;
    f.IssueDate = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    f.IssueTime = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15), QTimeZone::utc());
    f.InvoiceType = InvoiceType::SATIS;
    f.Profile = profil;
    f.DocumentCurrency = CurrencyType::TurkishLira;
    f.PricingExchangeRate = ondalik("1");
    for (kf::soap::Dec* sifir : {&f.PenaltyAmount, &f.AllowanceChargeMultiplierFactor, &f.TotalAllowanceChargeAmount,
                                 &f.AllowanceChargeBaseAmount, &f.AllowanceTotalAmount, &f.ChargeTotalAmount,
                                 &f.TotalPayableRoundingAmount})
        *sifir = ondalik("0");
    f.TotalLineExtensionAmount = ondalik("1500.00");
    f.TotalTaxExlusiveAmount = ondalik("1500.00");
    f.TotalTaxAmount = ondalik("300.00");
    f.TotalTaxInclusiveAmount = ondalik("1800.00");
    f.TotalPayableAmount = ondalik("1800.00");
    Party& alici = f.CustomerParty.edit();
    alici.TaxOrIdNo = aliciVkn;
    alici.CompanyName = QStringLiteral("ÖRNEK GÜMRÜK A.Ş.");
    alici.BuildingName = QString();
    alici.BuildingNo = QString();
    f.PostboxAlias = QStringLiteral("urn:mail:defaultpk@alici.com.tr");
    f.EnvelopeDate = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15), QTimeZone::utc());

    InvoiceLine satir;
    satir.LineOrderNo = 1;
    satir.Note = QString();
    satir.QuantityType = QuantityType4::Adet;
    satir.InvoicedQuantity = ondalik("1");
    satir.AllowanceChargeReason = QString();
    satir.AllowanceChagreMultiplierFactor = ondalik("0");
    satir.AllowanceChargeAmount = ondalik("0");
    satir.ItemName = QStringLiteral("GÜMRÜK MÜŞAVİRLİK HİZMETİ");
    satir.ItemPrice = ondalik("1500.00");
    satir.ItemCurrency = CurrencyType::TurkishLira;
    TaxSubtotal kdv;
    kdv.TaxType = TaxType::KDVGercek;
    kdv.TaxableAmount = ondalik("1500.00");
    kdv.TaxAmount = ondalik("300.00");
    kdv.CalculationSequenceNo = 1;
    kdv.TaxPercent = ondalik("20");
    satir.TaxSubtotals = std::vector<TaxSubtotal>{kdv};
    f.Lines = std::vector<InvoiceLine>{satir};
    f.TaxSubtotals = std::vector<TaxSubtotal>{kdv};
    return f;
}

} // namespace kftest
