#include "einvoice/ubl/FaturaFormatKomutu.h"
#include "einvoice/ubl/UblTablosu.h"
#include "integrator/xmlbind/BindingError.h"
#include "integrator/xmlbind/XmlReading.h"
#include "platform/ui/Messages.h"

#include <QCoreApplication>
#include <chrono>
#include <future>

namespace kf::einvoice {

FaturaFormatSonucu FaturaFormatMetni(const QByteArray& ublXml)
{
    // The checks and the root the loader makes, read as a stream: the
    // command needs no tree, which costs a few kilobytes an element.
    try {
        xmlbind::checkXml(ublXml);
    } catch (const xmlbind::BindingError&) {
        return {false, kGecersizFormatMesaji};
    }
    if (xmlbind::rootLocalName(ublXml) != ubl::ublSemasi().options().rootName)
        return {false, kGecersizFormatMesaji};
    return {true, xmlbind::rootTextAsRead(ublXml)};
}

void FaturaFormatKaydet(const QByteArray& ublXml, const std::function<void(const QString&)>& goster)
{
    // The reading touches no widget and nothing shared: the caller's bytes
    // stay alive until it has ended.
    std::future<FaturaFormatSonucu> is = std::async(std::launch::async, [&ublXml] { return FaturaFormatMetni(ublXml); });
    while (is.wait_for(std::chrono::milliseconds(15)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 15);
    const FaturaFormatSonucu sonuc = is.get();
    if (!sonuc.gecerli) {
        showErrorMessage(sonuc.metin);
        return;
    }
    goster(sonuc.metin);
}

} // namespace kf::einvoice
