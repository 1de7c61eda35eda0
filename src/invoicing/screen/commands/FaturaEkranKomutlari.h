#pragma once
// The invoice screen's small commands and field helpers: pick buttons, the
// free rows' ">" and "X", the number proposal, today buttons, the firm clear,
// the fixed commission, project codes and firm references, the bank account
// and spending-unit buttons, the scanned invoice's path, the note, the
// expense notes of the customs file, the pick key (F4), the wheel and
// scrolling, Turkish upper case while typing, "Gerçek Kişi" and the file
// number check. The screen creates it once its widgets exist.
//
// The windows it opens are reached through Pencereler, so that tests answer
// them in their place.
#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "core/picklist/SecimDugmesi.h"

class QAbstractButton;
class QWidget;

namespace kf {
class Dataset;
class TDM1;
class TfrmFatura;

// The bank account a user picked for the e-invoice's payment details.
struct IbanSecimi {
    QString iban;
    int doviz = 0;
    QString odemeNot;
};

struct FaturaKomutPencereleri {
    // The pick list (SecimYap); answers the chosen value, or `mevcut` when none.
    SecimPenceresi Secim;
    // The open dialog of the scanned invoice's file; empty when cancelled.
    std::function<QString(const QString& baslangic)> DosyaSec;
    // The shell's "open".
    std::function<void(const QString& dosya)> DosyaAc;
    // The note viewer (TfrmBilgi) on the note of the kind given.
    std::function<void(const QString& tur)> Not;
    // The side-table windows.
    std::function<void(bool yeni)> ProjeKoduGir;
    std::function<void(bool yeni)> FirmaReferansGir;
    std::function<std::optional<IbanSecimi>()> IbanSec;
    std::function<void()> EkDosyalar;
};

class FaturaEkranKomutlari : public QObject {
    Q_OBJECT
public:
    FaturaEkranKomutlari(TfrmFatura& ekran, TDM1& dm);

    FaturaKomutPencereleri Pencereler;

    void SecimYap(const SecimDugmesi& d);
    void FaturaNoGetir();                      // "<< Fatura No G&etir"
    void BugununTarihi(const QString& sutun);  // the "Günün Tarihi" buttons
    void FirmaTemizle();                       // "X" beside the firm
    void SabitKomisyonAktar();                 // ">" "Komisyon Tutarı" aktar
    void ProjeKoduEkle(bool yeni);             // "< + K&od Ekle", double click on the codes
    void FirmaReferansEkle(bool yeni);         // "< + &Ref. Ekle", double click on the references
    void IbanGetir();                          // ">" beside "IBAN No:"
    void HarcamaBirimiGetir(bool firmadan);    // "H.Bir.>" (false), "F.Fir.>" (true)
    void FaturaDosyasiSec();                   // ". . ."
    void FaturaDosyasiTemizle();               // "x"
    void FaturaDosyasiAc();                    // double click on the path
    void NotGoster();                          // "      &Not     "
    void EkDosyalarGoster();                   // "Ek Dosyalar"
    void GiderPusulasiGoster();                // "&1"
    void GercekKisiTiklandi(bool isaretli);
    void DosyaNoCikildi();
    void SerbestSatirKilidiniAc(int satir);    // a free row's "X"
    // F4: the pick button of the focused field; false when there is none.
    bool SecimTusu();
    void Kaydir(int konum);
    // The expense-note button follows the registration of its screen.
    void DugmeleriTazele();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void baglaSecimDugmeleri();
    void baglaKomutlar();
    void baglaAlanlar();
    void baglaKaydirma();
    QAbstractButton* dugme(const char* ad) const;
    Dataset& fatura();
    void yaz(const QString& sutun, const QVariant& deger);

    TfrmFatura& ekran_;
    TDM1& dm_;
};

} // namespace kf
