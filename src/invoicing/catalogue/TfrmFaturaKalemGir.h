#pragma once
// The service-item editor ("Fatura Kalem Giriş & Güncelleme"): the current
// item of AQFaturaKalem, or a new one (DM1->YeniFaturaKalem), with the rule
// editors of its method.
#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kf {
class Binder;
class Dataset;
class MoneyEdit;
class RadyoGrubu;

class TfrmFaturaKalemGir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaKalemGir(QWidget* parent = nullptr);

    // The catalogue's FirmaID: FTFIRMAID of a new item.
    QString FirmaID = QStringLiteral("0");

    void KaydetClick();
    // Enables the controls of the method.
    void YontemeGoreDuzenle();
    // Posts the item (a new one gets its id), back into edit mode.
    void KalemiYaz();

    QLineEdit* EditAdi = nullptr;
    QLineEdit* EditKodu = nullptr;
    MoneyEdit* EditStandartUcret = nullptr;
    QLabel* LabelStandartUcret = nullptr;
    QLabel* LabelTL = nullptr;
    QCheckBox* CheckKelvoFR = nullptr;
    RadyoGrubu* RadioYontem = nullptr;
    QPushButton* BtnCif = nullptr;
    QPushButton* BtnIndirim = nullptr;
    QPushButton* BtnKamyon = nullptr;
    QPushButton* BtnTcgb = nullptr;
    QCheckBox* CheckTaban = nullptr;
    MoneyEdit* EditTaban = nullptr;
    QCheckBox* CheckTavan = nullptr;
    MoneyEdit* EditTavan = nullptr;
    RadyoGrubu* RadioFasil = nullptr;
    QLineEdit* EditFasillar = nullptr;
    QPushButton* BtnKaydet = nullptr;
    QPushButton* BtnKapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    template <class Editor>
    void kuralEditoru();

    Dataset* ds_;
    Binder* binder_;
    bool ilkGosterim_ = true;
};

} // namespace kf
