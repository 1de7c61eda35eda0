#pragma once
#include <QDateTime>
#include <QElapsedTimer>
#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "reports/run/RaporNesnesi.h"
#include "reports/run/RaporOrtami.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

namespace kf {
class Dataset;
class DateEdit;
class TDM1;

// "Raporlar": lists, account statements, balance lists and income/expense
// reports. The frame holds what every tab shares; the kinds of the first tab
// and the other two tabs are described in RaporTurleri.h. The screen turns
// its controls into a request (RaporIstegi) and runs the kind in its
// environment (RaporOrtami: its save dialog, preview, progress panel and
// layout instances); no kind reads a control.
class TfrmRaporlar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRaporlar(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmRaporlar() override;

    TDM1& dm() const { return dm_; }

    // ---- frame -----------------------------------------------------------------
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // "Cari Gelir/Gider Raporları"
    QWidget* TabSheet2 = nullptr; // "Sair Gider Raporları"
    QWidget* TabSheet3 = nullptr; // "Cari GG - Sair Gider Ortak Raporlar"
    QPushButton* BitBtn2 = nullptr; // "&Kapat"
    QLabel* LabelTry = nullptr;     // "(TRY = 2009 yılı TL)"
    QStatusBar* StatusBar1 = nullptr;
    QAction* Action2 = nullptr; // F4

    // ---- first tab ---------------------------------------------------------------
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr; // id = report kind
    // The period: the program's date edit, which takes a date typed over the
    // shown one or says why not.
    DateEdit* DateTimePicker1 = nullptr;
    DateEdit* DateTimePicker2 = nullptr;
    QGroupBox* RGHesapTuru = nullptr;
    QButtonGroup* RGHesapTuruItems = nullptr; // id 0 TRY, 1 USD, 2 EUR
    QCheckBox* ChkTaslakDahil = nullptr;
    QPushButton* Button1 = nullptr; // ">"
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button2 = nullptr; // "X"
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBoxListeFirmaBazinda = nullptr;
    QCheckBox* CheckBoxTumFirmalariDahilEt = nullptr;
    QLabel* lblCurrent = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblMax = nullptr;
    QLabel* lblBaslangic = nullptr;
    QLabel* lblGecenSure = nullptr;
    QLabel* lblBitis = nullptr;
    QPushButton* BitBtn1 = nullptr; // "&Rapor Hazırla"
    QCheckBox* ChkExcel = nullptr;

    // The chosen firm of the first tab (ADRES.ADRESID), 0 for none.
    int SecilenFirma = 0;

    // ---- set by the other tabs when they build -------------------------------------
    QPushButton* BitBtn3 = nullptr; // "&Rapor Hazırla" of the expense tab
    QPushButton* BitBtn4 = nullptr; // "&Rapor Hazırla" of the combined tab
    // F4 on these opens their pick lists (the expense tab sets them).
    QPushButton* Button3 = nullptr;
    QLineEdit* EditGiderTuru = nullptr;
    std::function<void()> Button3Click;
    std::function<void()> EditGiderTuruSec;

    // The environment the kinds run in: this screen's dialog, preview,
    // progress panel and layout instances.
    RaporOrtami& ortam() { return ortam_; }
    // The first tab's request as its controls stand.
    RaporIstegi Istek() const;

    // The report kind of the first tab (item index of RadioGroup1).
    int RaporTuru() const;
    void setRaporTuru(int tur);
    // 1 TRY, 2 USD, 3 EUR (item index of RGHesapTuru plus 1).
    int HesapTuru() const;

    void Button1Click();
    void Button2Click();
    void Action2Execute();
    void BitBtn1Click();
    void ButonlarAcikKapali(bool Statu);
    bool RaporAcik(const QString& RaporAdi) const;
    // Asks for the spreadsheet file of report kind RB; empty when cancelled.
    QString DosyaAdiAl(int RB);

    // The layout instance named `ad`, created on first use with `yeni`.
    template <class T>
    T& Rapor(const QString& ad, const std::function<std::unique_ptr<T>()>& yeni = [] { return std::make_unique<T>(); })
    {
        return ortam_.Rapor<T>(ad, yeni);
    }

    // Replaced by tests: the save dialog (proposed name in, path out, empty
    // when cancelled) and the clock the file name reads.
    std::function<QString(const QString& oneri)> KaydedilecekDosyaSec;
    Clock Saat;

    // The progress labels of a long run (the balance list): "Başlangıç" now,
    // the steps and the bar reset.
    void SureBaslat(int adimSayisi);
    void SureAdim(int adim);
    void SureBitir();

    // The year list ("1990" to next year) and the month list of a period tab,
    // on today's year and month.
    static void YilListesiKur(QComboBox* yil, const QDate& bugun);
    static void AyListesiKur(QComboBox* ay, const QDate& bugun);

private:
    void FormCreate();
    void IlkSekmeyiKur();
    void OrtamiKur();
    void SureSifirla();
    // The "&Rapor Hazırla" of the tab on show is the dialog's default button.
    void VarsayilanDugme(int sekme);

    TDM1& dm_;
    RaporOrtami ortam_;
    QDateTime sureBaslangic_;
    // The elapsed time of a run: a monotonic clock, right past midnight and
    // when the system clock is set.
    QElapsedTimer sureSayaci_;
};

// Registers "TfrmRaporlar" for the main window's report command.
void RaporlarEkraniniKaydet();

} // namespace kf
