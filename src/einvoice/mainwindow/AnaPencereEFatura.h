#pragma once
// The e-invoice commands of the main window's invoice list: the status query
// and the document fetch of the current row or of every suitable row, and the
// status reset that lets a sent invoice be deleted. The integrator work is the
// invoice screen's own (GidenFaturaDurumunuSorgula, EBelgeyiGetir); here are
// the row tests, the progress window, the collected text of the bulk runs and
// the list.

#include <QString>
#include <functional>

#include "einvoice/send/EntegratorOturumu.h"
#include "einvoice/status/GidenFaturaDurumu.h"

class QWidget;

namespace kf {
class Dataset;
class TDM1;
class TfrmMain;
} // namespace kf

namespace kf::einvoice {

struct AnaPencereEFaturaOrtami {
    std::function<EntegratorBaglantisi()> baglanti = &EntegratorBaglantisi::DM1den;
    // The folder below which the fetched documents are kept (the data folder).
    std::function<QString()> kokKlasor;
    FaaliyetDamgasi faaliyetDamgasi; // empty: FaaliyetRaporEkGuncelle
};

enum TekliCoklu { Tekli = 1, Coklu = 2 };

// Row tests on the list's current row.
bool TopluStatuSorgulanabilir(Dataset& liste);
bool PDFGetirilebilir(Dataset& liste, bool pdfDahil, bool servisDahil = true);

// One row of the list (its current row). Tekli shows its notices and errors;
// Coklu returns them as text to collect. A skipped row gives "".
QString StatuSorgula(TDM1& dm, TekliCoklu tc, QWidget* pencere, const AnaPencereEFaturaOrtami& o);
QString FaturaPDFSorgula(TDM1& dm, TekliCoklu tc, bool pdfDahil, QWidget* pencere, const AnaPencereEFaturaOrtami& o);

// The window's commands.
void TekliStatuSorgula(TfrmMain& w, const AnaPencereEFaturaOrtami& o);
void TopluStatuSorgula(TfrmMain& w, const AnaPencereEFaturaOrtami& o);
void TekliPDFSorgula(TfrmMain& w, const AnaPencereEFaturaOrtami& o);
void TopluPDFSorgula(TfrmMain& w, const AnaPencereEFaturaOrtami& o);
void EFaturaStatuSifirla(TfrmMain& w);

extern const QString kUuidYokMesaji;
inline constexpr int kTopluPDFSiniri = 100;

// Registers the commands under the main window's names.
void AnaPencereEFaturaKomutlariniKaydet(const AnaPencereEFaturaOrtami& o = {});

} // namespace kf::einvoice
