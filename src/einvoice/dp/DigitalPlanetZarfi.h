#pragma once
#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include "einvoice/object/EFaturaSaati.h"

namespace kf {
class Dataset;
}

namespace kf::einvoice {

// What the envelope build reads besides the invoice row.
struct ZarfAyarlari {
    EFaturaSaati saat;
    qint64 firmaId = 0; // the issuing company in the address book (EFaturaFirmaID)
    QString firmaWeb;   // its web address (EFaturaFirmaWeb)

    static ZarfAyarlari DM1den();
};

// The Digital Planet invoice envelope ("Invoices", one invoice) of the
// invoice the screen stands on: receiver, issuer, invoice information, the
// lines of its layout, VAT (and the withholding of layout 5) and totals,
// in the order the envelope's elements are first reached. Nothing is sent,
// stored or written; the document is the caller's to show and drop.
QDomDocument DigitalPlanetZarfiOlustur(Dataset& fatura, const ZarfAyarlari& ayarlar);

// The document's whole text: the XML declaration, every element on its own
// line indented by two blanks, UTF-8 without a byte-order mark.
QByteArray ZarfXmlMetni(const QDomDocument& zarf);

} // namespace kf::einvoice
