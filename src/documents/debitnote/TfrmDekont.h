#pragma once
// The debit-note screen: the current row of the data module's AQDekont
// edited in place, with its lines (AQDekontDetay), project codes and firm
// references, in one of five layouts (DekontTuru 0 to 4, read from the
// settings row at every opening).
//
// The screen is spread over files by concern:
//   TfrmDekont.cpp          creation and the widgets' frame
//   TfrmDekontAcilis.cpp    opening a new or a stored note, showing, batch printing
//   TfrmDekontKayit.cpp     the save, the total, the states New and Saved, closing
//   TfrmDekontSatirlar.cpp  the line commands
//   TfrmDekontGiderPusulasi.cpp  the transfer from the expense notes
//   DekontDosyaKomutlari.cpp     filling from a customs file or an invoice
//   TfrmDekontAlanlar.cpp   pick lists, firm, names beside codes, dates, scanned
//                           copy, note, keys, calculator, side rows
// The rules are plain functions in rules/ (total, new-row values, save, pick
// table) and the blocks are data (DekontYerlesimleri.h). The print, margin
// and cover-letter commands come from higher folders through DekontKomutlari.
//
// Use (the main window): position AQDekont and set DM1->YeniDekont, then
//     TfrmDekont f(*DM1, parent);
//     f.exec();   // returns at once when the note could not be opened
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>

#include "core/lookup/AdresTekType.h"
#include "core/picklist/SecimDugmesi.h"
#include "documents/debitnote/DekontKomutlari.h"
#include "platform/Clock.h"
#include "platform/Money.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/FormBuilder.h"

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTableView;
class QVBoxLayout;

namespace kf {
class TDM1;

// The windows the screen opens, replaceable by tests.
struct DekontPencereleri {
    // The pick list (SecimYap); answers the chosen value, or `mevcut` when none.
    SecimPenceresi Secim;
    // The scanned copy's open dialog; empty when cancelled.
    std::function<QString(const QString& baslangic)> DosyaSec;
    // The shell's "open".
    std::function<void(const QString& dosya)> DosyaAc;
    // The note window (TfrmBilgi) on the note of the kind given.
    std::function<void(const QString& tur)> Not;
    // The customs-file search (TfrmKelvoDosyaArastir) on the data module's Secim… fields.
    std::function<void()> DosyaAra;
    Clock Saat;
};

class TfrmDekont : public DocumentScreen, public DekontEkrani {
    Q_OBJECT
public:
    explicit TfrmDekont(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmDekont() override;

    AdresTekType Adres; // the firm last chosen
    // The customs file of the copy commands: its year starts as that of FTDTARIH.
    QString DosyaYil;
    QString DosyaNo;
    DekontPencereleri Pencereler;

    // ---- save, total, states (TfrmDekontKayit.cpp) ---------------------------
    // "Ka&ydet": true when the row was stored.
    bool Kaydet();
    // Recomputes, stores and posts the total; the row stays in edit mode.
    void ToplamGuncelle();
    bool DekontDetayVar(const QString& Aciklama, Money Tutar);
    bool Kaydedildi() const { return kaydedildi_; }
    // Enables what the states New and Saved allow.
    void DurumuUygula();

    // ---- lines (TfrmDekontSatirlar.cpp) --------------------------------------
    void YeniDetay();     // "Y&eni (F6)"
    void DetayGuncelle(); // "Gün&celle (F2)", double click
    void DetaySil();      // "&Sil (F9)"
    // "Gider Pusulası..." (TfrmDekontGiderPusulasi.cpp): the customs file's expense
    // note shown and its chosen line, or all of its lines, taken over.
    void GiderPusulasiAktar();

    // ---- fields (TfrmDekontAlanlar.cpp) --------------------------------------
    void SecimYap(const SecimDugmesi& d);
    void FirmaTemizle();                // "X"
    void KodAdlariniGoster();           // names beside customs office and country
    void DosyaSec();                    // ". . ."
    void DosyaTemizle();                // "x"
    void DosyaAc();                     // double click on the path
    void NotGoster();                   // "     &Not     "
    bool SecimTusu();                   // F4; false when the focused field has no pick list
    bool HesapTusu();                   // F10 on the amount fields
    void ParaBirimiGoster();            // the label beside the total

    // ---- filling from a customs file or an invoice (DekontDosyaKomutlari.cpp) --
    void KelvoDosyaBilgisiGetir(); // "<< Kelvo Dosya Bilgisi Getir"
    void TescilNodanGetir();       // "< Tes.Nodan Getir"
    void DosyaReferanslariAktar(); // the file of DosyaYil/DosyaNo: references, project name and codes
    void BeyannameBilgisiGetir();  // "<" beside "Beyanname Tescil No:"
    void FaturaGetir();            // "&Fatura Getir"
    void DosyaAramasiAc();         // the search window itself

    // ---- commands of the higher folders ---------------------------------------
    void KomutCalistir(DekontKomutu komut);
    void Ongoruntu() { KomutCalistir(DekontKomutu::Ongoruntu); }
    void Yaz() { KomutCalistir(DekontKomutu::Yaz); }

    // ---- DekontEkrani ----------------------------------------------------------
    QWidget* Pencere() override { return this; }
    TDM1& Dm() override { return dm_; }
    Dataset& Dekont() override;
    Dataset& Detay() override;
    int DekontTuru() const override { return dekontTuru_; }
    bool TekrarTopla() const override;
    bool OngoruntuYaz() const override;
    Clock Saat() const override { return Pencereler.Saat; }
    Dataset& document() override { return Dekont(); }

    // ---- widgets ------------------------------------------------------------------
    const form::Builder& Form() const { return form_; }
    QWidget* AlanWidget(const QString& sutun) const;
    QWidget* fieldWidget(const QString& sutun) const override;
    template <class W = QWidget>
    W* Bilesen(const QString& ad) const { return findChild<W*>(ad); }

    QScrollArea* ScrollBox1 = nullptr;
    QTableView* DBGridDetay = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* AdvGlowButtonOngoruntu = nullptr; // "Dekont Ön&görüntü"
    QPushButton* AdvGlowButtonYaz = nullptr;       // "&Dekont Yaz"
    QCheckBox* CheckBoxOngoruntuYaz = nullptr;     // "Dekont yazım öngörüntülü"
    QPushButton* AdvGlowButtonMarjin = nullptr;    // "&Marjin Ayar"
    QPushButton* AdvGlowButtonNot = nullptr;       // "     &Not     "
    QPushButton* BitBtnKaydet = nullptr;           // "Ka&ydet"
    QPushButton* BitBtnKapat = nullptr;            // "&Kapat"
    QPushButton* BitBtnUstYazi = nullptr;          // "Üs&t Yazı Dök"
    QPushButton* BitBtnUstYazi2 = nullptr;         // "Üs&t Yazı Dök (2)"
    QCheckBox* CheckBoxTekrarTopla = nullptr;      // "Ödendi işaretlileri de döküm toplamına dahil et"
    QAction* ActionYeni = nullptr;                 // "&Yeni" (F6)
    QAction* ActionDegistir = nullptr;             // "Değiştir" (F2)
    QAction* ActionSil = nullptr;                  // "Kayıt &Sil" (F9)

protected:
    void showEvent(QShowEvent* e) override;
    bool saveOnClose() override;
    void closeDocument() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // TfrmDekont.cpp
    void EkraniKur();
    void AracCubugunuKur(QVBoxLayout* dikey);
    void DugmeCubugunuKur(QVBoxLayout* dikey);
    // TfrmDekontAcilis.cpp
    void FormCreate();
    bool DekontuAc();
    void YeniDekontDoldur();
    void YanTablolariAc();
    // TfrmDekontKayit.cpp
    bool KayitAdimlari(bool mesajla);
    // TfrmDekontSatirlar.cpp
    void SatirKomutlariniBagla();
    void DetayEkraniAc(bool yeni);
    void GiderPusulasiSatiriEkle(const QString& aciklama, Money tutar, const QDateTime& tarih,
                                 const QString& makbuzNo);
    // TfrmDekontAlanlar.cpp
    void AlanKomutlariniBagla();
    void yaz(const QString& sutun, const QVariant& deger);
    // DekontDosyaKomutlari.cpp: the search for a file of a year, firm or
    // registration number; the chosen DOSYAID, 0 for none.
    qint64 DosyaAra(int yil, qint64 firma, const QString& tescilNo);
    // The chosen file's year and number, then its references, name and codes.
    void DosyaReferanslariniAktar(qint64 dosya);

    TDM1& dm_;
    form::Builder form_;
    int dekontTuru_ = 0;
    bool kaydedildi_ = false;
    bool gosterildi_ = false;
};

// Registers the screen as "TfrmDekont" for the main window's commands, with
// its commands of the customs file and the invoice (DekontDosyaKomutlariniKaydet).
void DekontEkraniniKaydet();
void DekontDosyaKomutlariniKaydet();

} // namespace kf
