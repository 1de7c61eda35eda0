#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace kf {
class FaturaEkrani;
}

namespace kf::einvoice {

// Shows the envelope's text to the user and returns when it was dismissed.
using ZarfGosterici = std::function<void(QWidget* ust, const QString& xml)>;

// The modal viewer of TfrmZarfXml.
void ZarfXmlGoster(QWidget* ust, const QString& xml);

// The send command's branch for an invoice of Digital Planet (EFATURASERVICE
// 1), run right after the screen's save: builds the invoice's envelope, shows
// its XML and drops it. Nothing is sent, stored or written, whatever the
// invoice's kind and status; the command then sets the screen's e-invoice
// buttons as usual. A build error reaches the caller before anything is shown.
void DigitalPlanet_FaturaGonder(FaturaEkrani& ekran, const ZarfGosterici& goster = ZarfXmlGoster);

} // namespace kf::einvoice
