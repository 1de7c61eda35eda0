#pragma once
// "Banka Hesap Giriş & Güncelleme": one of the office's own bank accounts
// (FTIBANLISTE through AQIBANListe, which the settings screen keeps open).
// A new account starts in TRY. "Ka&ydet" wants a name and an IBAN (blanks
// trimmed; the IBAN's form is not checked); closing discards what was not saved.
//
//     TfrmIBANListeGir g(*DM1, parent);
//     g.YeniHesap = true;
//     g.exec();
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kf {
class Dataset;
class RadioGrubu;
class TDM1;

class TfrmIBANListeGir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIBANListeGir(TDM1& dm, QWidget* parent = nullptr);

    bool YeniHesap = false;

    QLineEdit* EditHesapAdi = nullptr;       // "Hesap Adı (Bilgi için)"
    QLineEdit* EditIBAN = nullptr;           // "IBAN"
    RadioGrubu* RadioGroupDoviz = nullptr;   // " Hesap Döviz Türü ": TRY 1, USD 2, EUR 3
    QLineEdit* EditOdemeNot = nullptr;       // "Ödeme Not"
    QPushButton* BitBtnKaydet = nullptr;     // "Ka&ydet"
    QPushButton* BitBtnKapat = nullptr;      // "&Kapat"

    // "Ka&ydet": false when a required field is empty or the post failed.
    bool Kaydet();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void dovizGoster();

    Dataset& ds_;
    bool gosterildi_ = false;
};

} // namespace kf
