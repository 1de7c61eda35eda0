#pragma once
// The volume discount of the current item ("Fatura Kalem Indirim Giriş &
// Güncelleme"): import and export scales by declaration count, and the firms
// the scales apply to.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {
class Binder;
class Dataset;

class TfrmFaturaKalemIndirim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaKalemIndirim(QWidget* parent = nullptr);

    // The item has no discount row yet (the firm buttons wait for its first save).
    bool YeniKayit = false;

    void KaydetClick();
    void FirmaEkleClick();
    void FirmaSilClick();

    QTableView* GridFirmalar = nullptr;
    QPushButton* BtnFirmaEkle = nullptr;
    QPushButton* BtnFirmaSil = nullptr;
    QPushButton* BtnKaydet = nullptr;
    QPushButton* BtnKapat = nullptr;
    // "IM_SCOPE1BAS" … "EX_SCOPE3ORAN"
    QLineEdit* Alan(const QString& sutun) const;

protected:
    void done(int r) override;

public:
    ~TfrmFaturaKalemIndirim() override;

private:
    void kapat();
    void firmalariAc();
    void firmaDugmeleri();

    Dataset* ds_;
    Dataset* firmalar_;
    Binder* binder_;
};

} // namespace kf
