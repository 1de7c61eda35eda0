#pragma once
// "Ödeme Makbuzu Detaylar": one payment line of a voucher, paid in cash, by
// bank or by cheque. The kind enables its own fields; "Ka&ydet" empties the
// other kinds' fields and stores the line with the voucher's total (and its
// last updater, when the lines changed); any other close drops it.
#include <QDateTime>
#include <QDialog>
#include <functional>
#include <optional>

#include "documents/receipt/TfrmBankaSec.h"
#include "platform/Clock.h"
#include "platform/ui/FormBuilder.h"

class QPushButton;

namespace kf {
class TDM1;

class TfrmOdemeMakbuzuDetail : public QDialog {
    Q_OBJECT
public:
    TfrmOdemeMakbuzuDetail(TDM1& dm, bool yeni, QWidget* parent = nullptr);
    ~TfrmOdemeMakbuzuDetail() override;

    // The bank picker, opened with empty answers; nullopt when closed without a choice.
    std::function<std::optional<SecilenBanka>()> BankaSecimi;
    // The clock of the voucher's screen: the last update's time and today's date.
    Clock Saat;

    void TurDegisti();
    void BankaSec();
    void BugununTarihi();
    bool Kaydet(); // "Ka&ydet"; false when the database refused (its message was shown)
    QWidget* Alan(const QString& sutunVeyaAd) const;

    QPushButton* BitBtnKaydet = nullptr;
    QPushButton* BitBtnKapat = nullptr;

protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

private:
    int tur() const;

    TDM1& dm_;
    form::Builder form_;
};

} // namespace kf
