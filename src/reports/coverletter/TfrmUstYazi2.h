#pragma once
// "Üst Yazı Dökümü (Format 2)": the file number, the declaration and a table
// of eight documents — the service invoice, this debit note and six debit
// notes or invoices the user names by number — with their total, and the
// papers enclosed. What the screen derives it looks up again whenever a
// number, a mark or a year is left.
#include <array>

#include "reports/coverletter/UstYaziEkrani.h"
#include "reports/coverletter/rules/UstYazi2Belgeleri.h"

class QLineEdit;

namespace kf {

class MoneyEdit;

class TfrmUstYazi2 : public UstYaziEkrani {
    Q_OBJECT
public:
    explicit TfrmUstYazi2(TDM1& dm, QWidget* parent = nullptr);

    // Fills the derived fields from the letter and the debit note (while the letter is edited).
    void AlanlariDoldur();
    // Leaving the number of row 3 + `belge`: marks or clears the row, then fills.
    void NumaraBirakildi(int belge);

    QLineEdit* EditKiymeti = nullptr;
    QLineEdit* EditBeyannameNo = nullptr;
    QLineEdit* EditBeyannameTarihi = nullptr;
    // Rows 1 to 8: kind, number (rows 1 and 2), date and amount (all but row 2).
    std::array<QLineEdit*, 8> EditTur{};
    std::array<QLineEdit*, 8> EditNo{};
    std::array<QLineEdit*, 8> EditTarih{};
    std::array<MoneyEdit*, 8> EditTutar{};
    MoneyEdit* EditToplam = nullptr;

protected:
    const form::Block& Blok() const override;
    void Kuruldu() override;
    std::unique_ptr<BelgeDokumu> DokumYap() override;
    void Acildi() override { AlanlariDoldur(); }

private:
    void Goster();

    UstYazi2Gorunumu gorunum_ = UstYazi2Bos();
};

} // namespace kf
