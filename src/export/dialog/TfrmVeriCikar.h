#pragma once
// "Veri Çıkar": exports one client firm's invoices and debit notes of a
// period as the two XML packages into the export folder, the backup folder
// and, when asked, an FTP server (export/rules/VeriCikarma.h does the work).
// The folders and the FTP server come from the settings row, for a
// controlled firm from its own export settings.
//
//     TfrmVeriCikar f(*DM1, parent);
//     f.exec();
#include <QDialog>
#include <functional>

#include "export/rules/VeriCikarmaIstegi.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kf {

class DateEdit;
class TDM1;
struct VeriCikarmaHedefi;

class TfrmVeriCikar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmVeriCikar(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmVeriCikar() override;

    // The firm pick list (SecimYap): the chosen ADRESID as text, `mevcut` when none.
    std::function<QString(const QString& mevcut)> FirmaSecimi;
    // The folder picker: the confirmed file name in the chosen folder, empty when cancelled.
    std::function<QString(QWidget*, const QString& klasor)> KlasorSec;
    // Opens a text file with the desktop's viewer; false when nothing could open it.
    std::function<bool(const QString& dosya)> DosyaAc;

    qint64 FirmaKodu = 0;
    bool HataliDevam = false;

    void Button1Click(); // ">"
    void Button2Click(); // "X"
    void BitBtn3Click(); // export folder
    void BitBtn4Click(); // backup folder
    void BitBtn1Click(); // "&Rapor Hazırla"
    void BitBtn5Click(); // "Referans Hatalıları Göster"
    void Action2Execute(); // F4

    // The request as the controls stand.
    VeriCikarmaIstegi Istek() const;

    // The program's date edit: a date typed over the shown one is taken, or refused with why.
    DateEdit* DateTimePicker1 = nullptr;
    DateEdit* DateTimePicker2 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button2 = nullptr;
    QCheckBox* ChkFaturalar = nullptr;
    QCheckBox* ChkDekontlar = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QCheckBox* ChkYedeklensin = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QCheckBox* ChkOtomatikFTP = nullptr;
    QLineEdit* EditFTPHostName = nullptr;
    QLineEdit* EditFTPPort = nullptr;
    QLineEdit* EditFTPUser = nullptr;
    QLineEdit* EditFTPPassword = nullptr;
    QLineEdit* EditFTPFolder = nullptr;
    QLabel* Label5 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QAction* Action2 = nullptr;

protected:
    void reject() override;

private:
    void FormCreate();
    void hedefGoster(const VeriCikarmaHedefi& h);
    VeriCikarmaHedefi hedef() const;
    void klasorSec(QLineEdit* alan);
    void calisiyor(bool evet);

    TDM1& dm_;
    bool calisiyor_ = false;
};

// Registers the dialog for the main window's "&Veri Çıkar..." and the
// settings screen's per-firm export settings.
void VeriCikarEkranlariniKaydet();

} // namespace kf
