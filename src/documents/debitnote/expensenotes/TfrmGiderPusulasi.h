#pragma once
// "Gider Pusulası": the first expense note of a customs file (the row
// AQGiderPusulasi stands on) with its lines and their sum. Opened from a
// debit note ("Dekont") it offers to transfer the current line or all of
// them; opened from an invoice ("Fatura") it only shows them.
//
// Registered as "TfrmGiderPusulasi": in "FaturaDekont"; out "Secim_Tipi"
// (0 nothing, 1 the line in the Secilen_ fields, 2 all lines of
// SecilenGiderPusulasiID) and the Secilen_ fields.
#include <QDateTime>
#include <QDialog>
#include <QString>

#include "platform/Money.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace kf {
class TDM1;

class TfrmGiderPusulasi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGiderPusulasi(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmGiderPusulasi() override;

    QString FaturaDekont;
    int Secim_Tipi = 0;
    QString Secilen_Aciklama;
    Money Secilen_Tutar;
    QDateTime Secilen_Tarih;
    QString Secilen_MakbuzNo;
    qint64 SecilenGiderPusulasiID = 0;

    void SeciliAktar(); // "&Seçileni Aktar"
    void TumunuAktar(); // "&Tümünü Aktar"
    Money Toplam() const { return toplam_; }

    QLineEdit* EditPersonel = nullptr;
    QPlainTextEdit* MemoAciklama = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* LabelToplam = nullptr;
    QPushButton* BitBtnKapat = nullptr;
    QPushButton* BitBtnSeciliAktar = nullptr;
    QPushButton* BitBtnTumunuAktar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool satirVar() const;

    TDM1& dm_;
    Money toplam_;
};

// Registers the window as "TfrmGiderPusulasi".
void GiderPusulasiEkraniniKaydet();

} // namespace kf
