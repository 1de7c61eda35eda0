#pragma once
// The commands of the invoice screen that higher layers carry out: the
// e-invoice commands (src/einvoice) and the print commands (src/reports),
// through the invoice's command table (platform/ui/CommandTable.h). The
// invoice screen owns the buttons, captions and shortcuts; the layer that
// does the work registers a handler at start-up:
//
//     FaturaKomutlari::add(FaturaKomutu::FaturaYaz, [](FaturaEkrani& e) { ... });
//
// A command nobody registered stays disabled on the screen (and the screen
// refreshes its buttons when a registration changes). Tests register for a
// scope with FaturaKomutKaydi.
//
// Commands marked "saved first" are called only after the screen's save
// stored the invoice: when a check of the save stopped it, the screen has
// shown the check's message and does not call the handler. A handler that
// writes e-invoice columns posts the row itself (through e.Fatura()) and
// calls e.eFaturaStatusSettings() at the end, also on its early exits.
// Handlers may throw: the screen shows the error ("HATA: ..." or the
// integrator's "<Class> hatası oluştu. Hata Mesajı : ...") and stays usable.

#include <QString>
#include <QStringList>

#include "platform/ui/CommandTable.h"

class QWidget;

namespace kf {
class Dataset;

// What the invoice screen (TfrmFatura) offers the commands hung on it.
class FaturaEkrani {
public:
    virtual ~FaturaEkrani() = default;

    // The screen itself, as the parent of dialogs and previews.
    virtual QWidget* Pencere() = 0;
    // The invoice row being edited (the data module's AQFatura, in edit or
    // insert mode while the screen is open).
    virtual Dataset& Fatura() = 0;
    // The layout of the invoice, 0 to 6 (FTFATURATIPKODU of a stored invoice).
    virtual int FaturaTuru() const = 0;
    // The screen's save without its confirmation message; true when the row
    // was stored. A stopped check has shown its message already.
    virtual bool Kaydet() = 0;
    // "Fatura öngt. yaz": the print command previews instead of printing.
    virtual bool OngoruntuYaz() const = 0;
    // "Tazele": the e-document preview fetches the document again.
    virtual bool Tazele() const = 0;
    // Replaces the item list of the "ePosta:" / "Alıcı Etiket:" box (the
    // receiver's aliases of an e-Fatura); the stored alias is not changed.
    virtual void EtiketListesiniAyarla(const QStringList& etiketler) = 0;
    // Buttons, field locks and status texts from the row's e-invoice status.
    virtual void eFaturaStatusSettings() = 0;
    // Disables the send, status and e-Arşiv cancel buttons while a command
    // works with the integrator; eFaturaStatusSettings enables them again.
    virtual void EFaturaDugmeleriniKapat() {}
    // Puts the focus on the "ePosta:" / "Alıcı Etiket:" box (a check of the
    // receiver's alias or e-mail failed).
    virtual void AliciEtiketineOdaklan() {}
    // Puts the focus on the edit of a column (a check on it failed).
    virtual void AlanaOdaklan(const QString& sutun) { (void)sutun; }
};

enum class FaturaKomutu {
    // ---- e-invoicing --------------------------------------------------------
    FaturaGonder,     // "Fatura &Gönder" / "Taslak Onay / Sil" (BitBtn10); saved first
    FaturaDurumuSor,  // "Fatura Durumu Sor" (BitBtn11)
    EArsivIptalEt,    // "Gön.e-Arşiv İptal Et" (BitBtn12)
    TekrarGonder,     // "Tkr.Gön." (BitBtn17)
    TaslakSil,        // the draft-delete button of the header (SpeedButton34)
    UBLXMLGoster,     // "eFaturaUBLXML" (BitBtn13) and "eFaturaUBLXML Göster..." (Shift+F5)
    GidenXMLGoster,   // "eFatura Giden XML Göster..." (Shift+F6)
    MukellefSorgula,  // "?" beside the firm (ButtonEFaturaMukellef)
    // The preview button of an e-Fatura or e-Arşiv invoice of TÜRKKEP
    // (eFaturaEarsivOngoruntuTURKKEP); the kind text is EBelgeTurMetni of the
    // row's EFATURATYPE. Saved first.
    EBelgeOngoruntu,
    // ---- printing -----------------------------------------------------------
    KagitFaturaOngoruntu, // the preview button of a paper invoice ("Fatura Ön&görüntü"); saved first
    FaturaYaz,            // "&Fatura Yaz"; saved first. Batch printing: DM1->OtomatikFaturaDok is set
    MarjinAyar,           // "&Marjin Ayar"
    // ---- invoicing ----------------------------------------------------------
    AzamiUcretKontrol,    // "A.Ü.T. Azami Ücret Kontrol..." (Shift+F9)
};

// "eFatura" for an e-Fatura (1), "eArsiv" for an e-Arşiv invoice (2), else empty.
QString EBelgeTurMetni(int efaturaTuru);

using FaturaKomutlari = CommandTable<FaturaKomutu, FaturaEkrani>;
using FaturaKomutIslemi = FaturaKomutlari::Handler;
// Registers a handler for its lifetime (tests stand in for a layer with it).
using FaturaKomutKaydi = CommandRegistration<FaturaKomutlari>;

} // namespace kf
