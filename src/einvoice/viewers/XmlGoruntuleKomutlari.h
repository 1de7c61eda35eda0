#pragma once
// The invoice screen's two XML views: "eFaturaUBLXML" / "eFaturaUBLXML
// Göster..." for the UBL text the integrator returned (EFATURAUBLXML) and
// "eFatura Giden XML Göster..." for the copy of the invoice object as it was
// sent (FTEFGIDENXML). The column is written to a file of the viewer's folder
// below the data folder, shown in TfrmUBLXMLGoster and removed when the
// viewer closes, however it closes.

namespace kf {
class FaturaEkrani;
}

namespace kf::einvoice {

struct EBelgeOrtami;

// BitBtn13Click
void UBLXMLGoster(FaturaEkrani& ekran, const EBelgeOrtami& ortam);
// eFaturaGidenXMLGster1Click: an empty copy is built first (nothing is sent).
void GidenXMLGoster(FaturaEkrani& ekran, const EBelgeOrtami& ortam);

extern const char* const kUblXmlYokMesaji;
extern const char* const kGidenXmlYokMesaji;

} // namespace kf::einvoice
