#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

class QFile;
class QIODevice;

namespace kf::einvoice {

// The UBL viewer's format command ("Fatura Format Kaydet (xslt)"): loads the
// invoice's stored UBL text through the UBL-TR binding straight from the bytes
// and yields the XML text of its root element as the document has it, or the
// refusal for anything that is not an invoice. The text is written out as the
// document is read: a signed invoice's attachment makes it tens of megabytes,
// which held as text took five times the document's size.
struct FaturaFormatSonucu
{
    bool gecerli = false;
    QString metin;
};

inline const QString kGecersizFormatMesaji = QStringLiteral("HATA: Geçersiz format! Şema kaydedilemedi.");

enum class FaturaFormatYazimi {
    Yazildi,    // the root's text is in the device
    Gecersiz,   // not an invoice: nothing written
    Yazilamadi, // the device took the text only in part (a full disk)
};

// The root's text written into `cikis` (UTF-8) as the document is read.
FaturaFormatYazimi FaturaFormatYaz(const QByteArray& ublXml, QIODevice& cikis);

// The same for a document whose text may be held: the text, or the refusal.
FaturaFormatSonucu FaturaFormatMetni(const QByteArray& ublXml);

// The command itself. The document is read on a thread of its own while the
// window keeps answering, its text written to a temporary file that goes
// once it is shown; the file goes to `goster` (a viewer that shows a large
// text by lines from the file: a message box cannot hold a document), a
// refusal to the message layer.
void FaturaFormatKaydet(const QByteArray& ublXml, const std::function<void(QFile& metin)>& goster);

} // namespace kf::einvoice
