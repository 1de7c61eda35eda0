#pragma once
// The invoice screen: one row of FTFATURA edited in place through the data
// module's AQFatura, in one of seven layouts (FaturaTuru 0 to 6).
//
// The screen is spread over files by concern, so that each part can grow
// without touching the others:
//   TfrmFatura.cpp            creation, the widgets' frame, the interface for commands
//   TfrmFaturaAcilis.cpp      opening a new or a stored invoice, showing, batch printing
//   TfrmFaturaBelgeTuru.cpp   what differs between paper, e-Fatura and e-Arşiv
//   TfrmFaturaAlanlar.cpp     firm copy, aliases, names beside codes, colouring, row locks, status bar
//   TfrmFaturaKomutlar.cpp    the commands of the higher layers (FaturaKomutArayuzleri.h)
//   TfrmFaturaDosya.cpp       the copy from a customs file (invoicing/copy)
//   TfrmFaturaKapanis.cpp     what closing saves and closes
//   TfrmFaturaKayit.cpp       the save and the field locks
//   TfrmFaturaBaglama.cpp     widgets tied to the row's fields
// What every document screen does alike (the save checks' messages and
// focus, the closing question, the field locks, the status bar's creator and
// updater, the close after a batch print, the command buttons) comes from
// DocumentScreen (platform/ui). The rules are plain functions
// (YeniFaturaVarsayilanlari.h, FaturaFirmaKopyasi.h, AlanKontrol.h,
// SatirKilitleri.h; the save's checks, steps and status rules in
// invoicing/save; the field lock's blocks in KilitBloklari.h) and the blocks
// and layouts are data (FaturaYerlesimleri.h).
//
// Use (the main window): set DM1->YeniFatura, CalisilanFaturaID (stored
// invoice) or SecilenYeniFaturaTipi / SecilenYeniFaturaTemelTicari /
// SecilenFTBFirmaID (new invoice), then
//     TfrmFatura f(*DM1, parent);
//     f.SecilenDosyaYil = ...; f.SecilenDosyaNo = ...;   // optional
//     f.exec();   // returns at once when the invoice could not be opened

#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/lookup/AdresTekType.h"
#include "invoicing/dialogs/KalemAciklamaGetir.h"
#include "invoicing/screen/FaturaFirmaKopyasi.h"
#include "invoicing/screen/FaturaFormKurucu.h"
#include "invoicing/screen/FaturaKomutArayuzleri.h"
#include "invoicing/totals/ToplamOlaylari.h"
#include "platform/Clock.h"
#include "platform/Money.h"
#include "platform/ui/DocumentScreen.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QVBoxLayout;

namespace kf {
class Binder;
class SlotRowModel;
class TDM1;
class Dataset;
class FaturaEkranKomutlari;
struct EtiketSonucu;

class TfrmFatura : public DocumentScreen, public FaturaEkrani {
    Q_OBJECT
public:
    // Creation runs the opening: reads the settings row, opens the invoice
    // (a new appended row, or the stored one in edit mode) and lays the screen
    // out for its layout and kind. A CalisilanFaturaID that names no invoice
    // shows "HATA: <id> numaralı fatura bulunamadı!" and opens nothing.
    explicit TfrmFatura(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmFatura() override;

    // ---- state of the screen ---------------------------------------------------
    // Today and now for the screen: a new invoice's date, its stamps and the
    // save's update time (whole seconds), the today buttons, the year of a number.
    Clock Saat;
    AdresTekType Adres;      // the firm record last read
    bool DegerBulundu = false; // set by the code-to-name look-ups
    int SecilenDosyaYil = 0; // a customs file copied as soon as the screen shows
    int SecilenDosyaNo = 0;
    // Values a field group had when the user entered it (EskiKomisyonTutari …
    // EskiIskontoOrani): the totals skip a recalculation when nothing changed.
    ToplamOlaylari Olaylar;

    // ---- routines the other parts of the screen call ----------------------------
    // Empty-field colouring of the declaration and goods edits.
    void AlanKontrol();
    // Locks of the free rows from their lock columns.
    void AciklamaAlanKontrol();
    void EditStat(int satir, bool kilitli);
    // The firm in FTADRESID copied into the row (and its aliases asked for an e-Fatura).
    void FirmaBilgileriniAktar(FirmaKopyaKaynagi kaynak);
    // Asks the integrator for the receiver's aliases in the background and fills
    // the "ePosta:" box's list when the answer comes; with `etiketiYaz` the row's
    // EARSIVEPOSTA takes the first alias (when FTVERGINO is still `vergiNo`).
    void EtiketGetir(const QString& vergiNo, bool etiketiYaz);
    // Names beside the codes (customs office, country, commission type, spending
    // unit's country, exemption code).
    void KodAdlariniGoster();
    // Refreshes the name beside one code field (after leaving it or a pick).
    void KodAdiniGoster(const QString& sutun);

    // ---- save and field locks (TfrmFaturaKayit.cpp) -------------------------------
    // The save; `baslatan` is the control that started it (the confirmation is
    // shown only for the save button itself). True when the row was stored.
    bool BitBtn2Click(QObject* baslatan);
    void TarihSayiKapat();
    // Locks (true) or unlocks the editable fields: the file row's edits and
    // commands, the currency and type code, and the blocks of KilitBloklari.
    void KontrolleriAcKapa(bool kapali);
    void HarcamaBirimiAcKapa();

    // ---- copy from a customs file (TfrmFaturaDosya.cpp) ------------------------------
    // "No'dan Ge&tir": saves, then copies the file of FTDOSYAYIL and FTDOSYANO.
    void BitBtn5Click();
    // "<< Dosya &Listele": saves, then copies the file chosen in the customs-file search.
    void BitBtn4Click();
    // True when no other live invoice carries the file SecilenKelvoDosyaNo, or
    // when the user wants another one anyway.
    bool OncedenFaturaVarDevamEt();
    bool YeniFaturayaDosyaOnayi(const QString& komut);
    // Copies the file SecilenKelvoDosyaNo into the row (left unsaved).
    // `oncekiSoruldu`: the earlier-invoice question was already answered yes.
    void DosyaBilgileriAktar(bool oncekiSoruldu = false);

    // ---- totals, service items, calculation log (TfrmFaturaToplamlar.cpp) ------------
    // Entering and leaving an amount, rate or discount field of the layout
    // (the handlers of the fields; commands may call the exit directly).
    void ToplamAlaniGirildi(ToplamAlani alan);
    void ToplamAlaniCikildi(ToplamAlani alan);
    // Fills free row `Alan` from the service-item chooser (the row's ">" button);
    // Tip 0 for FaturaTuru 3 and 4, 6 for 5, 7 for 6.
    void KalemAciklamaGetir(int Alan, int Tip);
    // "&Hesap Log": the calculation log of the invoice.
    void HesapLogGoster();
    // The service-item windows; tests put stand-ins here.
    KalemSecimPencereleri KalemPencereleri;
    // The small commands and field helpers (pick buttons, today buttons, F4 …).
    FaturaEkranKomutlari* AlanKomutlari = nullptr;

    // ---- widgets tied to the row (TfrmFaturaBaglama.cpp) --------------------------------
    // Every edit of the screen is bound to its field of AQFatura; a lock
    // switches a bound widget through setFieldReadOnly, which the binder
    // keeps when it shows the field again.
    Binder* Baglayici = nullptr;
    // The free rows FTSERBEST1..14 (STR, KODU, DEGER, TC) as one row model.
    SlotRowModel* SerbestSatirModeli = nullptr;

    // ---- FaturaEkrani ---------------------------------------------------------------
    Dataset& document() override { return Fatura(); }
    QWidget* Pencere() override { return this; }
    Dataset& Fatura() override;
    int FaturaTuru() const override { return faturaTuru_; }
    bool Kaydet() override { return BitBtn2Click(nullptr); }
    bool OngoruntuYaz() const override;
    bool Tazele() const override;
    void EtiketListesiniAyarla(const QStringList& etiketler) override;
    void eFaturaStatusSettings() override;
    void EFaturaDugmeleriniKapat() override;
    void AliciEtiketineOdaklan() override;
    void AlanaOdaklan(const QString& sutun) override;

    // ---- commands ---------------------------------------------------------------------
    // Runs a registered command (saving first where it asks), showing its errors.
    void KomutCalistir(FaturaKomutu komut);
    // The preview button: a paper invoice's preview or the e-document's.
    void AdvGlowButton1Click();
    // The print button (also batch printing).
    void AdvGlowButton2Click();

    // ---- widgets ----------------------------------------------------------------------
    const FaturaFormKurucu& Form() const { return form_; }
    // The first edit of a column (null when the layout shows none).
    QWidget* AlanWidget(const QString& sutun) const;
    QWidget* fieldWidget(const QString& sutun) const override { return AlanWidget(sutun); }
    // A widget by component name.
    template <class W = QWidget>
    W* Bilesen(const QString& ad) const { return findChild<W*>(ad); }
    const SerbestSatirWidgetlari* SerbestSatir(int n) const;

    QScrollArea* ScrollBox1 = nullptr;
    QWidget* LayoutAlani = nullptr; // the layout's block
    QWidget* PanelAciklama = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* DurumPaneli0 = nullptr; // e-invoice status text
    QLabel* DurumPaneli1 = nullptr; // creator and updater
    QLabel* LabelFaturaTipi = nullptr;
    QLabel* LabelEPosta = nullptr;
    QComboBox* DBComboBox1 = nullptr;
    QMenu* Islemler = nullptr;
    QAction* AzamiUcretKontrolMenu = nullptr;
    QAction* eFaturaUBLXMLGoster1 = nullptr;
    QAction* eFaturaGidenXMLGster1 = nullptr;
    // tool bar
    QPushButton* AdvGlowButton1 = nullptr; // "Fatura Ön&görüntü"
    QPushButton* AdvGlowButton2 = nullptr; // "&Fatura Yaz"
    QPushButton* AdvGlowButton3 = nullptr; // "&Marjin Ayar"
    QCheckBox* CheckBoxTazele = nullptr;   // "Tazele"
    QPushButton* AdvGlowButton4 = nullptr; // "      &Not     "
    QPushButton* AdvGlowButton5 = nullptr; // "&Hesap Log"
    QPushButton* AdvGlowButton6 = nullptr; // "Ek Dosyalar"
    QCheckBox* CheckBox1 = nullptr;        // "Fatura öngt. yaz"
    // button bar
    QPushButton* BitBtn2 = nullptr;  // "Ka&ydet"
    QPushButton* BitBtn10 = nullptr; // "Fatura &Gönder"
    QPushButton* BitBtn11 = nullptr; // "Fatura Durumu Sor"
    QPushButton* BitBtn12 = nullptr; // "Gön.e-Arşiv İptal Et"
    QPushButton* BitBtn17 = nullptr; // "Tkr.Gön."
    QPushButton* BitBtn13 = nullptr; // "eFaturaUBLXML"
    QPushButton* SpeedButton1 = nullptr; // scroll to the declaration page's end
    QPushButton* SpeedButton2 = nullptr; // scroll to its top
    QPushButton* BitBtn1 = nullptr;  // "&Kapat"

protected:
    void showEvent(QShowEvent* e) override; // FormShow
    // The closing question's Yes: the save, with its checks.
    bool saveOnClose() override { return Kaydet(); }
    void closeDocument() override;

private:
    // TfrmFatura.cpp
    void EkraniKur();
    void AracCubugunuKur(QVBoxLayout* dikey);
    void DugmeCubugunuKur(QVBoxLayout* dikey);
    // TfrmFaturaAcilis.cpp
    void FormCreate();
    bool FaturayiAc();
    void YeniFaturaDoldur();
    void KayitliFaturayiHazirla();
    void YerlesimiUygula();
    void FormShow();
    // TfrmFaturaBelgeTuru.cpp
    void BelgeTuruneGoreDuzenle();
    void BelgeTuruneGoreGoster();
    // TfrmFaturaKomutlar.cpp
    void KomutlariBagla();
    // TfrmFaturaDosya.cpp
    void DosyaKomutlariniBagla();
    // TfrmFaturaBaglama.cpp
    void AlanlariBagla();
    // TfrmFaturaToplamlar.cpp
    void ToplamlariBagla();
    // TfrmFaturaKayit.cpp: false after the message of the first check that stops the save
    bool KayitKontrolleriniYap();
    // TfrmFaturaAlanlar.cpp
    void EtiketCevabi(const QString& vergiNo, bool etiketiYaz, const EtiketSonucu& s);
    void AlanKontroluBagla();

    TDM1& dm_;
    FaturaFormKurucu form_;
    int faturaTuru_ = 0;
    int efaturaTuru_ = 0;
    bool gosterildi_ = false;
    QStringList etiketler_;
};

} // namespace kf
