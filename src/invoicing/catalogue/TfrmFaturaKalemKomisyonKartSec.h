#pragma once
// "Komisyon Kartı Seçimi": the firms that have items of their own.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {
class Dataset;

class TfrmFaturaKalemKomisyonKartSec : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaKalemKomisyonKartSec(QWidget* parent = nullptr);
    ~TfrmFaturaKalemKomisyonKartSec() override;

    // In: the firm to stand on; out: the chosen firm, "0" after "&Kapat".
    QString SecilenFirmaID = QStringLiteral("0");

    void SecClick();
    Dataset* Sorgu() const { return qry_; }

    QTableView* Grid = nullptr;
    QLineEdit* EditAra = nullptr;
    QPushButton* BtnSec = nullptr;
    QPushButton* BtnKapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void ara(bool bastan);

    Dataset* qry_;
    bool secildi_ = false;
    bool ilkGosterim_ = true;
};

} // namespace kf
