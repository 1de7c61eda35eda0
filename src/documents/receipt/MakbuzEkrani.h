#pragma once
// What the collection receipt (TfrmTahsilMakbuzu) and the payment receipt
// (TfrmTediye) screens share: one receipt row of the data module edited in
// place, its firm copied from the address book, its lines in a grid with
// their window and the total, the save with its number, the note, the margin
// editor and the print commands, the audit status bar.
//
// A screen derives, hands its own blocks to kur() (they sit above and below
// the firm) and calls ac() at the end of its constructor:
//
//     TfrmTediye::TfrmTediye(TDM1& dm, QWidget* parent) : MakbuzEkrani(dm, kTediyeMakbuzu, kEkran, parent)
//     {
//         kur({&kUst}, {});
//         ac();
//     }
//
// The windows it opens are reached through Pencereler, so that tests answer
// them in their place.
#include <QDate>
#include <QDateTime>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/lookup/AdresTekType.h"
#include "platform/Clock.h"
#include "platform/DocumentWrite.h"
#include "platform/ui/DocumentScreen.h"
#include "platform/ui/FormBuilder.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kf {
class Dataset;
class TDM1;
struct MakbuzTanimi;

// The screen's side of a receipt kind.
struct MakbuzEkranTanimi {
    const char* baslik;         // the window's caption
    const char* satirBasligi;   // the line window's caption
    std::span<const form::GridColumn> satirSutunlari;
    bool basliktaBuyukHarf;     // header edits typed in Turkish capitals
    bool satirdaBuyukHarf;      // every text of the line window in capitals (else the text only)
    const char* yaziSorusu;     // asked before a print goes straight to the printer
};

class MakbuzEkrani : public DocumentScreen {
    Q_OBJECT
public:
    ~MakbuzEkrani() override;

    Dataset& document() override;
    Dataset& Belge() const;
    Dataset& Satirlar() const;
    TDM1& Dm() const { return dm_; }
    const MakbuzTanimi& Tanim() const { return t_; }
    const MakbuzEkranTanimi& EkranTanimi() const { return e_; }
    // Not saved yet: the row is being inserted.
    bool Yeni() const { return yeni_; }
    // "Makbuz yazım öngörüntülü".
    bool OngoruntuYaz() const;

    AdresTekType Adres; // the firm last looked up

    struct PencereTanimlari {
        // The address pick list; answers the chosen ADRESID as text, `mevcut` when none.
        std::function<QString(const QString& mevcut)> FirmaSec;
        // The line window on a new (true) or the current line.
        std::function<void(bool yeni)> SatirGir;
        std::function<void(const QString& tur)> Not;
        Clock Saat;
    } Pencereler;

    // ---- commands ---------------------------------------------------------------
    bool Kaydet(); // "Ka&ydet"; true when the row was stored
    void FirmaSec();
    void FirmaTemizle();
    void SatirYeni();
    void SatirDegistir();
    void SatirSil();
    void BugununTarihi(const QString& sutun);
    void NotGoster();
    void Ongoruntu();
    void Yaz();
    void MarjinAyar();
    // F4: the picker of the focused control; false when it has none.
    virtual bool SecimTusu();

    // ---- widgets ----------------------------------------------------------------
    const form::Builder& Form() const { return form_; }
    QWidget* Alan(const QString& sutunVeyaAd) const { return fieldWidget(sutunVeyaAd); }
    QPushButton* BitBtnKaydet = nullptr;
    QPushButton* BitBtnKapat = nullptr;
    QPushButton* BtnOngoruntu = nullptr; // "Makbuz Ön&görüntü"
    QPushButton* BtnYaz = nullptr;       // "Mak&buz Yaz"
    QPushButton* BtnMarjin = nullptr;    // "&Marjin Ayar"
    QPushButton* BtnNot = nullptr;       // "    &Not    "
    QCheckBox* CheckBoxOngoruntu = nullptr;
    QPushButton* BtnSatirYeni = nullptr;
    QPushButton* BtnSatirDegistir = nullptr;
    QPushButton* BtnSatirSil = nullptr;
    QTableView* GridSatirlar = nullptr;
    QLabel* LabelLira = nullptr;

protected:
    MakbuzEkrani(TDM1& dm, const MakbuzTanimi& t, const MakbuzEkranTanimi& e, QWidget* parent);

    // Builds the screen: `ust` above the firm, `alt` between the firm and the lines.
    void kur(std::vector<const form::Block*> ust, std::vector<const form::Block*> alt);
    // Opens the new or the stored receipt; the derived constructor calls it last.
    void ac();

    // A new row's own defaults, before the kind step.
    virtual void yeniSatirDegerleri() {}
    // After opening (new or stored) and after the first save.
    virtual void durumGuncelle() {}
    // Whether the first save takes series and number from the pool.
    virtual bool numaraAlinir() const { return true; }
    // The field that takes the focus when the screen shows.
    virtual QWidget* ilkOdak() const;

    void yaz(const QString& sutun, const QVariant& deger);
    bool saveOnClose() override;
    void closeDocument() override;
    void showEvent(QShowEvent* e) override;

private:
    void satirKomutlariniKur();
    void dugmeleriAyarla();
    void liraEtiketiniGoster();
    void kaydet(bool bilgiVer);
    void satirPenceresiAc(bool yeni);
    void satirGir(bool yeni);
    // An action on the receipt: its writes, the total and the updater in one transaction.
    DocumentWrite yazim(LastUpdate::When guncelleyen);

    TDM1& dm_;
    const MakbuzTanimi& t_;
    const MakbuzEkranTanimi& e_;
    form::Builder form_;
    std::vector<std::unique_ptr<form::Block>> kendiBloklari_;
    bool yeni_ = false;
    bool acildi_ = false;
};

} // namespace kf
