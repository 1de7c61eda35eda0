#pragma once
// "Fatura Tipi Belirleme": before a new invoice, the user chooses its kind
// (paper, e-Fatura, e-Arşiv) and scenario and may name the firm, whose tax
// number can be checked against the integrator's registry of e-invoice users.
// On "&Tamam" the answer goes to the data module's SecilenYeniFaturaTipi,
// SecilenYeniFaturaTemelTicari and SecilenFTBFirmaID; "&Vazgeç" writes nothing.
//
//     DM1->SecilenYeniFaturaTipi = -1;
//     TfrmFaturaTipiBelirle d(*DM1, parent);
//     d.SecilenFirmaID = QString::number(firmaId);   // optional
//     d.exec();
//     if (DM1->SecilenYeniFaturaTipi == -1) …         // cancelled
//
// YeniFaturaTipiniBelirle (YeniFaturaEkranlari.h) does exactly that.
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kf {
class TDM1;
class RadioGrubu;

class TfrmFaturaTipiBelirle : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaTipiBelirle(TDM1& dm, QWidget* parent = nullptr);

    // The chosen firm's ADRESID as text, "0" for none.
    QString SecilenFirmaID = QStringLiteral("0");

    // 1 registered e-invoice user, 2 not, 0 no answer, -1 the query failed.
    int FaturaTipiFind(const QString& VergiNo, bool MesajGoster);

    // The firm pick list; tests answer in its place (the chosen ADRESID, or
    // the current value when nothing was chosen).
    std::function<QString(const QString& mevcut)> FirmaSec;

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;  // ">"
    QLineEdit* EditFirmaAdi = nullptr;
    QLineEdit* EditVergiNo = nullptr;
    QPushButton* Button2 = nullptr;  // "X"
    QPushButton* BitBtn3 = nullptr;  // "Firma &Sorgula"
    RadioGrubu* RadioGroupFaturaTipi = nullptr;
    QLineEdit* Edit1 = nullptr;
    RadioGrubu* RadioGroupTemelTicari = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "&Tamam"
    QPushButton* BitBtn2 = nullptr;  // "&Vazgeç"

    void RadioGroupFaturaTipiClick();
    void RadioGroupTemelTicariClick();
    void Button1Click();
    void Button2Click();
    void BitBtn3Click();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void firmaGoster();

    TDM1& dm_;
    bool gosterildi_ = false;
};

} // namespace kf
