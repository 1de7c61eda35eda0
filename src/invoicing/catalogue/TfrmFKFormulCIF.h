#pragma once
// The CIF$ bracket rules of the current item ("CIF$'a Göre Formüllü Fatura
// Kalem Değer Belirleme") with the item's summation choice, and the editor
// of one rule ("Formül Satır Giriş & Güncelleme").
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {
class Binder;
class Dataset;
class MoneyEdit;
class RadyoGrubu;

class TfrmFKFormulCIF : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFKFormulCIF(QWidget* parent = nullptr);
    ~TfrmFKFormulCIF() override;

    void YeniClick();
    void GuncelleClick();
    void SilClick();
    void KaydetClick();

    RadyoGrubu* RadioToplama = nullptr;
    QTableView* Grid = nullptr;
    QPushButton* BtnYeni = nullptr;
    QPushButton* BtnGuncelle = nullptr;
    QPushButton* BtnSil = nullptr;
    QPushButton* BtnKaydet = nullptr;
    QPushButton* BtnKapat = nullptr;

protected:
    void done(int r) override;

private:
    void kurallariAc();

    Dataset* kalem_;
    Dataset* kurallar_;
};

class TfrmFKFormulCIFKalem : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFKFormulCIFKalem(QWidget* parent = nullptr);

    bool YeniFormulKalem = false;

    void KaydetClick();
    void DegerTuruneGoreDuzenle();

    QLineEdit* EditKuralSira = nullptr;
    MoneyEdit* EditBaslangic = nullptr;
    MoneyEdit* EditBitis = nullptr;
    RadyoGrubu* RadioDegerTuru = nullptr;
    QLabel* LabelDeger = nullptr;
    MoneyEdit* EditDeger = nullptr;
    QLabel* LabelYuzde = nullptr;
    QLineEdit* EditYuzde = nullptr; // up to six decimals
    QLineEdit* EditAltKod = nullptr;
    QPushButton* BtnKaydet = nullptr;
    QPushButton* BtnKapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    Dataset* ds_;
    Binder* binder_;
    bool ilkGosterim_ = true;
};

} // namespace kf
