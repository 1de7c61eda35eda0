#pragma once
// "KDV Hesap": the net amount and the VAT in a gross amount, for a rate of
// 0, 1, 10 or 20 %. The caller fills the gross text and the rate, shows the
// window and takes the results over when AktarimOK is set.
#include <QDialog>
#include <optional>

#include "documents/debitnote/rules/DekontDetayKurallari.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace kf {

class TfrmDekontDetayKDVHesap : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDekontDetayKDVHesap(QWidget* parent = nullptr);

    void Doldur(const QString& kdvDahil, int oran);
    // Computes from the gross text: a text that is empty or no number shows no result.
    void Hesapla();
    int Oran() const;
    const std::optional<KdvHesabi>& Sonuc() const { return sonuc_; }

    bool AktarimOK = false;
    QLineEdit* EditKDVDahilTutar = nullptr;
    QLineEdit* EditKDVsizTutar = nullptr;
    QLineEdit* EditKDVTutari = nullptr;
    QButtonGroup* RadioGroupOran = nullptr;
    QPushButton* BitBtnHesapla = nullptr;
    QPushButton* BitBtnAktar = nullptr;
    QPushButton* BitBtnKapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    std::optional<KdvHesabi> sonuc_;
};

} // namespace kf
