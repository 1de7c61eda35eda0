#pragma once
// The line window "Dekont Detay Giriş & Güncelleme": one line of the open
// debit note (AQDekontDetay) appended (YeniDekontDetay) or edited in place.
// "Ka&ydet" checks for the same document on another debit note, stamps and
// posts the note and posts the line; "&Kapat" (Esc) drops the line's changes.
//
// The rules live in rules/DekontDetayKurallari.h and rules/DekontDetayAramalari.h;
// the windows it opens are reached through Pencereler so that tests answer them.
// Registered as "TfrmDekontDetay" (DekontSatirEkranlariniKaydet), which
// enables the debit-note screen's line commands. ">" of "Belge Adı" opens the
// registered document-type picker "TfrmDekontBelgeSec" (DekontBelgeEkranlariniKaydet).
#include <QDialog>
#include <functional>
#include <optional>

#include "core/picklist/SecimDugmesi.h"
#include "documents/debitnote/rules/DekontDetayKurallari.h"
#include "platform/Clock.h"
#include "platform/ui/FormBuilder.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace kf {
class Binder;
class Dataset;
class TDM1;

struct DekontDetayPencereleri {
    // The pick list (SecimYap); answers the chosen value, or `mevcut` when none.
    SecimPenceresi Secim;
    // The supplier picker: the chosen KOD1, or empty.
    std::function<QString(const QString& mevcut)> TedarikciSec;
    // The net/gross calculator from a gross text and a rate; nullopt: nothing taken over.
    struct KdvHesapSonucu {
        Money kdvsiz;
        Money kdv;
        int oran;
    };
    std::function<std::optional<KdvHesapSonucu>(const QString& kdvDahil, int oran)> KdvHesap;
    Clock Saat;
};

class TfrmDekontDetay : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDekontDetay(TDM1& dm, QWidget* parent = nullptr);
    ~TfrmDekontDetay() override;

    DekontDetayPencereleri Pencereler;

    Dataset& Detay();
    Dataset& Dekont();

    // ---- the commands ------------------------------------------------------------
    void BelgeKoduCikildi();       // leaving "Belge Kodu"
    void BelgeSec();               // ">" beside "Belge Adı", F4 in the code
    void KilidiAc();               // the unlock button
    void KdvOraniDegisti(int tip); // "KDV Oran"
    void TutarCikildi();           // leaving "Tutar"
    void KdvHesap();               // "< KDV Hs."
    void MasrafTuruSec();          // ">" beside "Masraf Türü"
    void TedarikciSec();           // ">" beside "Masraf Tedarikçi Firma"
    void EBirlikGetir();           // Ctrl+O
    bool Kaydet();                 // "Ka&ydet": true when the line was stored
    bool HesapTusu();              // F10

    // The declaration tax of a document type for the note's registration
    // number; its message shown, the result written all the same.
    Money BeyannameVergidenUcretGetir(const QString& vergiKodu);

    const form::Builder& Form() const { return form_; }
    QWidget* AlanWidget(const QString& sutun) const;
    template <class W = QWidget>
    W* Bilesen(const QString& ad) const { return findChild<W*>(ad); }

    QLineEdit* EditBelgeKodu = nullptr;
    QPushButton* BitBtnKaydet = nullptr;
    QPushButton* BitBtnKapat = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void done(int r) override;

private:
    void EkraniKur();
    void Bagla();
    void Ac();
    void KilitKurali();
    void KdvKurali(bool hesapla);
    void AdlariGoster();
    void yaz(const QString& sutun, const QVariant& deger);
    void tutarYaz(Money tutar, const QString& vergiKodu, int ucretTipi);

    TDM1& dm_;
    form::Builder form_;
    Binder* baglayici_ = nullptr;
    bool kapaniyor_ = false;
};

// Registers the line window as "TfrmDekontDetay".
void DekontSatirEkranlariniKaydet();

} // namespace kf
