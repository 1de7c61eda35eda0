#pragma once
// "Kontrole Tabi Firma Giriş & Güncelleme (Dizin Belirleme)": one row of a
// controlled firm's export settings (PROJEFIRMAKONTROL through the data
// module's AQProjeFirmaKontrol, which the settings screen keeps open). With
// the data module's YeniProjeFirmaKontrol set it appends a row with both
// flags false, otherwise it edits the current row. "Ka&ydet" wants a firm
// and FTP fields without line breaks; "&Kapat" drops what was not saved. The FTP password is kept as typed: the
// other workstations read it from the shared table.
//
//     dm.YeniProjeFirmaKontrol = true;
//     TfrmProjeFirmaKontrolGir g(dm, parent);
//     g.exec();
#include <QDialog>
#include <functional>

#include "core/settings/FtpBaglantiTesti.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace kf {

class Binder;
class Dataset;
class TDM1;

class TfrmProjeFirmaKontrolGir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProjeFirmaKontrolGir(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmProjeFirmaKontrolGir() override;

    // The firm pick list (SecimYap): the chosen ADRESID as text, `mevcut` when none.
    std::function<QString(const QString& mevcut)> FirmaSecimi;
    // The folder picker: the confirmed file name in the chosen folder, empty when cancelled.
    std::function<QString(QWidget*, const QString& klasor)> KlasorSec;

    void Button1Click();   // ">"
    void Button2Click();   // "X"
    void BitBtn3Click();   // export folder
    void BitBtn7Click();   // backup folder
    void BitBtn4Click();   // "Bağlantı Test"
    bool BitBtn1Click();   // "Ka&ydet": false when the row stays
    void Action2Execute(); // F4

    QPushButton* Button1 = nullptr;
    QLineEdit* DBEdit6 = nullptr; // the firm's name
    QPushButton* Button2 = nullptr;
    QLineEdit* DBEdit21 = nullptr; // EXPORTFOLDER
    QPushButton* BitBtn3 = nullptr;
    QCheckBox* DBCheckBox12 = nullptr; // YEDEKLENSIN
    QLineEdit* DBEdit27 = nullptr;     // EXPORTFOLDER2
    QPushButton* BitBtn7 = nullptr;
    QLineEdit* DBEdit1 = nullptr;      // FTPDIR
    QCheckBox* DBCheckBox11 = nullptr; // FIRMAYAOZELFTPVAR
    QLineEdit* DBEdit22 = nullptr;     // FTPHOSTNAME
    QLineEdit* DBEdit23 = nullptr;     // FTPPORT
    QLineEdit* DBEdit24 = nullptr;     // FTPUSER
    QLineEdit* DBEdit25 = nullptr;     // FTPPASSWORD
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QAction* Action2 = nullptr;

protected:
    void done(int r) override;

private:
    void firmaGoster();
    void klasorSec(QLineEdit* alan);
    FtpAyarlari ftpAyarlari() const;
    QLineEdit* ftpKutusu(FtpAlani a) const;

    TDM1& dm_;
    Dataset& ds_;
    Binder* binder_ = nullptr;
};

void ProjeFirmaKontrolEkraniniKaydet();

} // namespace kf
