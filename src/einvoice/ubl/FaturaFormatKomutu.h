#pragma once
#include <QByteArray>
#include <QString>

namespace kf::einvoice {

// The UBL viewer's format command ("Fatura Format Kaydet (xslt)"): loads the
// invoice's stored UBL text through the UBL-TR binding straight from the bytes
// (nothing is written to disk) and yields the XML text of its root element, or
// the refusal for anything that is not an invoice.
struct FaturaFormatSonucu
{
    bool gecerli = false;
    QString metin;
};

inline const QString kGecersizFormatMesaji = QStringLiteral("HATA: Geçersiz format! Şema kaydedilemedi.");

FaturaFormatSonucu FaturaFormatMetni(const QByteArray& ublXml);
// The command itself: shows the result through the message layer.
void FaturaFormatKaydet(const QByteArray& ublXml);

} // namespace kf::einvoice
