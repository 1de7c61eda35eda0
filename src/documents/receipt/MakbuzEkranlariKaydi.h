#pragma once
// Registers the receipt screens under the names the main window's lists
// open them by: "TfrmTahsilMakbuzu" and "TfrmTediye" (they read the data
// module's YeniTahsilMakbuzu / YeniTediyeMakbuzu and the list's current row).
namespace kf {
void MakbuzEkranlariniKaydet();
}
