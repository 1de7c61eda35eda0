#pragma once
// "Banka Seçimi": the banks of FTBANKA (the data module's AQFtBanka) to pick
// one from, for collection receipts and payment-voucher lines.
//
// In: BankaAdi, the bank to position on (its name's beginning, as stored).
// Out: the chosen bank's BankaAdi and BankaHesapNo; both empty when the
// picker was closed without a choice.
#include <QString>
#include <optional>

#include "core/sidetables/KodSecimEkrani.h"

class QLineEdit;

namespace kf {
class TDM1;

// A bank chosen in the picker.
struct SecilenBanka {
    QString adi;
    QString hesapNo;
};

class TfrmBankaSec : public KodSecimEkrani {
    Q_OBJECT
public:
    explicit TfrmBankaSec(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmBankaSec() override;

    QString BankaAdi;
    QString BankaHesapNo;

    void Arastir(); // "&Araştır": the first bank whose name contains the text
    void Sonraki(); // "S&onraki": the next one
    void Kapat();   // "&Kapat"

    QLineEdit* EditAra = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
};

// Shows the picker positioned on `mevcut`; nullopt when it was closed without a choice.
std::optional<SecilenBanka> BankaSecimiYap(TDM1& dm, QWidget* ust, const QString& mevcut = {});

} // namespace kf
