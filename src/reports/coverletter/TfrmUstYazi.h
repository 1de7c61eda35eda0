#pragma once
// "Üst Yazı Dökümü": the complete letter of format 1 on blank paper, with the
// client's work order, the place and date of the letter, the debit-note
// total, the advance received and the papers enclosed. The screen computes
// nothing; the layout looks the service invoice up as it prints.
#include "reports/coverletter/UstYaziEkrani.h"

namespace kf {

class TfrmUstYazi : public UstYaziEkrani {
    Q_OBJECT
public:
    explicit TfrmUstYazi(TDM1& dm, QWidget* parent = nullptr);

protected:
    const form::Block& Blok() const override;
    std::unique_ptr<BelgeDokumu> DokumYap() override;
};

} // namespace kf
