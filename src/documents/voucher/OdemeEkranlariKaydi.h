#pragma once
// Registers the payment-voucher and transfer screens under the names the
// main window's lists open them by: "TfrmOdemeMakbuzu" (reads
// YeniOdemeMakbuzu, gives back Kaydedildi) and "TfrmVirman" (takes YeniKayit).
namespace kf {
void OdemeEkranlariniKaydet();
}
