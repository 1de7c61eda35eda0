#pragma once
// The one-field editor of a document's side row (an invoice's or a debit
// note's project code or firm reference) on the current row of the side
// dataset. New (`yeni`), it appends a row carrying the document's key: the
// column `anahtar` (FTFATURAID, FTDEKONTID, …), which the side table shares
// with the document row `belge`; otherwise it edits the current row.
// "Ka&ydet" posts and closes; "&Kapat" discards and closes. A row of a
// document that was never saved is refused by the database (its key is 0).
//
//     YanKaydiGir g(*dm.AQDProjeKodu, *dm.AQDekont, "FTDEKONTID", dm.YeniProjeKodu,
//                   {"Proje Kodu Giriş & Güncelleme", "Proje Kodu", "KODU"}, parent);
//     g.exec();
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kf {
class Dataset;

class YanKaydiGir : public QDialog {
    Q_OBJECT
public:
    struct Tanim {
        QString baslik; // the window's caption
        QString etiket; // the edit's label
        QString alan;   // the side row's column
    };
    YanKaydiGir(Dataset& yan, Dataset& belge, const char* anahtar, bool yeni, const Tanim& tanim,
                QWidget* parent = nullptr);

    QLineEdit* Edit = nullptr;
    QPushButton* BitBtnKaydet = nullptr; // "Ka&ydet"
    QPushButton* BitBtnKapat = nullptr;  // "&Kapat"

    // "Ka&ydet": false when the database refused the row (its message was shown).
    bool Kaydet();

protected:
    void done(int r) override;

private:
    Dataset& ds_;
};

} // namespace kf
