#pragma once
// The line window of both receipts ("Tahsil Makbuzu Detay", "Tediye Makbuzu
// Detay"): the line's number, text, breakdown (collection receipts only) and
// amount with the receipt's currency beside it. New, it appends a line of
// the receipt; otherwise it edits the current line. "Ka&ydet" writes the
// receipt's last updater and stores the receipt and the line together;
// "&Kapat" (or any other close) drops what was typed. F10 on the amount opens
// the calculator.
#include <QDialog>
#include <memory>

#include "platform/Clock.h"

class QLabel;
class QPushButton;

namespace kf {
class TDM1;
struct MakbuzTanimi;
struct MakbuzEkranTanimi;

namespace form {
class Builder;
struct Block;
}

class MakbuzDetay : public QDialog {
    Q_OBJECT
public:
    MakbuzDetay(TDM1& dm, const MakbuzTanimi& t, const MakbuzEkranTanimi& e, bool yeni, QWidget* parent = nullptr);
    ~MakbuzDetay() override;

    // "Ka&ydet": false when the database refused (its message was shown).
    bool Kaydet();
    QWidget* Alan(const QString& sutun) const;
    // The receipt screen's clock: the time of the receipt's last update.
    Clock Saat;

    QPushButton* BitBtnKaydet = nullptr;
    QPushButton* BitBtnKapat = nullptr;
    QLabel* LabelLira = nullptr;

protected:
    void done(int r) override;

private:
    TDM1& dm_;
    const MakbuzTanimi& t_;
    std::unique_ptr<form::Block> blok_;
    std::unique_ptr<form::Builder> form_;
};

} // namespace kf
