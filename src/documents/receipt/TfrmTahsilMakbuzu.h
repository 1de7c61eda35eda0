#pragma once
// "Tahsilat": the collection receipt screen on the data module's
// AQTahsilMakbuzu (one row of FTTAHSILMAKBUZU) and its lines. Besides what
// every receipt has (MakbuzEkrani.h) it has the kind of collection, which
// decides the bank, account, cheque and number fields, the bank picker and
// the invoice the payment closes.
//
// Use (the main window): set DM1->YeniTahsilMakbuzu, position AQTahsilMakbuzu
// on the receipt to open, then
//     TfrmTahsilMakbuzu f(*DM1, parent);
//     f.exec();
#include <functional>
#include <optional>

#include "documents/receipt/MakbuzEkrani.h"
#include "documents/receipt/TfrmBankaSec.h"

namespace kf {

class TfrmTahsilMakbuzu : public MakbuzEkrani {
    Q_OBJECT
public:
    explicit TfrmTahsilMakbuzu(TDM1& dm, QWidget* parent = nullptr);

    struct TahsilPencereleri {
        // The bank picker on the bank `mevcut`; nullopt when it was closed without a choice.
        std::function<std::optional<SecilenBanka>(const QString& mevcut)> BankaSec;
        // The invoice picker for the firm; the chosen FTFATURAID, 0 when none.
        std::function<int(int firmaId)> FaturaSec;
    } TahsilPencereleri;

    // The kind radio group's change: fields enabled by kind, and on a new
    // receipt the number and bank data reset.
    void TurDegisti();
    void BankaSec();
    void FaturaSec();
    void FaturaTemizle();
    bool SecimTusu() override;

protected:
    void yeniSatirDegerleri() override;
    void durumGuncelle() override;
    bool numaraAlinir() const override;
    QWidget* ilkOdak() const override;

private:
    int tur() const;
    void turAlanlariniAyarla();
};

} // namespace kf
