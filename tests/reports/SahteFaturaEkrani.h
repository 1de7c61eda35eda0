#pragma once
// The invoice screen as the print commands see it, over a dataset of the test.
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "platform/Dataset.h"

#include <QWidget>

namespace kf::test {

class SahteFaturaEkrani : public FaturaEkrani {
public:
    explicit SahteFaturaEkrani(Dataset& fatura) : fatura_(fatura) {}
    QWidget pencere;
    int tur = 0;
    bool ongoruntuYaz = false;
    QWidget* Pencere() override { return &pencere; }
    Dataset& Fatura() override { return fatura_; }
    int FaturaTuru() const override { return tur; }
    bool Kaydet() override { return true; }
    bool OngoruntuYaz() const override { return ongoruntuYaz; }
    bool Tazele() const override { return false; }
    void EtiketListesiniAyarla(const QStringList&) override {}
    void eFaturaStatusSettings() override {}

private:
    Dataset& fatura_;
};

} // namespace kf::test
