#pragma once
// The two one-field editors of an invoice's side rows: a project code
// (TfrmFTProjeKoduGir on AQFtProjeKodu) and a firm reference number
// (TfrmFTFirmaReferansGir on AQFtFirmaReferans). With the data module's flag
// (YeniProjeKodu, YeniFirmaReferans) set, creation appends a row for the open
// invoice (AQFatura's FTFATURAID); otherwise it edits the current row.
// "Ka&ydet" posts and closes; "&Kapat" discards and closes. A row of an
// invoice that was never saved is refused by the database (its key is 0).
//
//     DM1->YeniProjeKodu = true;
//     TfrmFTProjeKoduGir f(*DM1, parent);
//     f.exec();
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kf {
class Binder;
class Dataset;
class TDM1;

class FaturaYanKaydiGir : public QDialog {
    Q_OBJECT
public:
    QLineEdit* Edit = nullptr;
    QPushButton* BitBtnKaydet = nullptr; // "Ka&ydet"
    QPushButton* BitBtnKapat = nullptr;  // "&Kapat"

    // "Ka&ydet": false when the database refused the row (its message was shown).
    bool Kaydet();

protected:
    FaturaYanKaydiGir(TDM1& dm, Dataset& ds, bool yeni, const QString& baslik, const QString& etiket,
                      const QString& alan, QWidget* parent);
    void done(int r) override;

private:
    Dataset& ds_;
};

class TfrmFTProjeKoduGir : public FaturaYanKaydiGir {
    Q_OBJECT
public:
    explicit TfrmFTProjeKoduGir(TDM1& dm, QWidget* parent = nullptr);
};

class TfrmFTFirmaReferansGir : public FaturaYanKaydiGir {
    Q_OBJECT
public:
    explicit TfrmFTFirmaReferansGir(TDM1& dm, QWidget* parent = nullptr);
};

} // namespace kf
