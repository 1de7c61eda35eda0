#include "einvoice/ubl/FaturaFormatKomutu.h"
#include "einvoice/ubl/LoadUblInvoiceFile.h"
#include "platform/ui/Messages.h"

namespace kf::einvoice {

FaturaFormatSonucu FaturaFormatMetni(const QByteArray& ublXml)
{
    try {
        return {true, ubl::LoadUblInvoiceFile(ublXml).xml()};
    } catch (const xmlbind::BindingError&) {
        return {false, kGecersizFormatMesaji};
    }
}

void FaturaFormatKaydet(const QByteArray& ublXml)
{
    const FaturaFormatSonucu sonuc = FaturaFormatMetni(ublXml);
    showMessage(sonuc.gecerli ? MessageKind::Information : MessageKind::Error, sonuc.metin);
}

} // namespace kf::einvoice
