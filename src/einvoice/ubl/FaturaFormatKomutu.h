#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace kf::einvoice {

// The UBL viewer's format command ("Fatura Format Kaydet (xslt)"): loads the
// invoice's stored UBL text through the UBL-TR binding straight from the bytes
// (nothing is written to disk) and yields the XML text of its root element as
// the document has it, or the refusal for anything that is not an invoice.
struct FaturaFormatSonucu
{
    bool gecerli = false;
    QString metin;
};

inline const QString kGecersizFormatMesaji = QStringLiteral("HATA: Geçersiz format! Şema kaydedilemedi.");

FaturaFormatSonucu FaturaFormatMetni(const QByteArray& ublXml);

// The command itself. The document is read on a thread of its own while the
// window keeps answering (a signed invoice may carry a large attachment); the
// text goes to `goster` (a scrollable viewer: a message box cannot hold a
// document), a refusal to the message layer.
void FaturaFormatKaydet(const QByteArray& ublXml, const std::function<void(const QString&)>& goster);

} // namespace kf::einvoice
