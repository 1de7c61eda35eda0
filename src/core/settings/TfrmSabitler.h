#pragma once
// The settings screen: edits the settings row (DM1's AQSabit) and, beside
// it, the workstation's paper-invoice pool file, the yearly e-invoice start
// numbers, the bank accounts and the per-firm export settings; tests the FTP
// settings and asks the integrator for the remaining credits.
#include "core/lookup/AdresTekType.h"
#include "core/settings/FtpBaglantiTesti.h"
#include "core/settings/SabitAlanlari.h"

#include <QDialog>
#include <QMap>
#include <functional>

class QButtonGroup;
class QFormLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace kf {

class Binder;
class TDM1;

class TfrmSabitler : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSabitler(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmSabitler() override;

    // The logo file and the export folder are chosen through these; the
    // defaults ask with the desktop's dialogs.
    std::function<QString(QWidget*)> LogoDosyasiSec;
    std::function<QString(QWidget*, const QString& klasor)> KlasorSec;

    // The control bound to a column (an edit, a check box, a memo), and a
    // radio group's buttons by code.
    QWidget* kontrol(const QString& sutun) const { return kontroller_.value(sutun); }
    QButtonGroup* secenek(const QString& sutun) const { return secenekler_.value(sutun); }

    QTabWidget* Sayfalar = nullptr;
    QLineEdit* YerelSeriKutusu = nullptr;
    QLineEdit* YerelNoKutusu = nullptr;
    QLineEdit* FirmaAdiKutusu = nullptr;
    QLineEdit* FirmaVergiNoKutusu = nullptr;
    QToolButton* FirmaSecDugmesi = nullptr;
    QToolButton* FirmaTemizleDugmesi = nullptr;
    QTableView* EFaturaSiraGrid = nullptr;
    QPushButton* EFaturaYilEkleDugmesi = nullptr;
    QPushButton* EFaturaYilGuncelleDugmesi = nullptr;
    QTableView* IbanGrid = nullptr;
    QTableView* ProjeFirmaGrid = nullptr;
    QPushButton* FtpTestDugmesi = nullptr;
    QPushButton* KontorSorgulaDugmesi = nullptr;
    QPushButton* LogoYukleDugmesi = nullptr;
    QPushButton* LogoSilDugmesi = nullptr;
    QLabel* Logo = nullptr;
    QPushButton* KaydetDugmesi = nullptr;
    QPushButton* KapatDugmesi = nullptr;

    void Kaydet();
    void FtpTest();
    void KontorSorgula();
    void LogoYukle();
    void FaturaFirmaBilgileriGetir();

protected:
    void done(int r) override;

private:
    void Yerlesim();
    QWidget* sekmeKur(int sekme);
    void kaydirmaliEkle(QWidget* sayfa, const QString& baslik);
    void digerKontroller();
    void genelSekmesiniTamamla();
    void firmaSekmesiniTamamla();
    void veriCikarSekmesiniTamamla();
    void eFaturaSekmesiniTamamla();
    QFormLayout* sekmeFormu(SabitSekmesi s) const;
    void logoGoster();
    QString alan(const char* sutun) const;
    FtpAyarlari ftpAyarlari() const;
    QWidget* ftpKutusu(FtpAlani a) const;
    void ftpAlaninaGit(FtpAlani a);

    TDM1& dm_;
    Binder* binder_ = nullptr;
    QMap<QString, QWidget*> kontroller_;
    QMap<QString, QButtonGroup*> secenekler_;
    QList<QWidget*> sekmeler_;
    AdresTekType Adres;
};

// Registers the screen as "TfrmSabitler" for the main window's menu.
void SabitlerEkraniniKaydet();

} // namespace kf
