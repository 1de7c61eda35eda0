#pragma once
// "Fatura Tipi Değiştir": changes the layout code (FTFATURATIPKODU) of the
// invoice that is current in the main window's invoice list; the stored
// amounts and texts stay in their columns.
//
//     TfrmFaturaTipiDegistir d(*DM1, *DM1->AQFaturaListe, parent);
//     d.exec();
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kf {
class Dataset;
class RadioGrubu;
class TDM1;

class TfrmFaturaTipiDegistir : public QDialog {
    Q_OBJECT
public:
    TfrmFaturaTipiDegistir(TDM1& dm, Dataset& faturaListesi, QWidget* parent = nullptr);

    // The settings' layout (FTSABIT.FTFATURATIPI), read when the dialog is made.
    int SabitFaturaTuru = 0;

    QLineEdit* Edit1 = nullptr; // the settings' layout
    QLineEdit* Edit2 = nullptr; // the invoice's layout
    QLineEdit* Edit3 = nullptr; // the invoice's number and date
    RadioGrubu* RadioGroup1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Değiştir"
    QPushButton* BitBtn2 = nullptr; // "&Kapat"

    void BitBtn1Click();

private:
    Dataset& liste_;
};

// "FATURA TİP (n + 1)", as layouts are shown to the user.
QString FaturaTipMetni(int faturaTuru);

} // namespace kf
