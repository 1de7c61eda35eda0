#include "einvoice/ubl/FaturaFormatKomutu.h"
#include "einvoice/ubl/UblTablosu.h"
#include "integrator/xmlbind/BindingError.h"
#include "integrator/xmlbind/XmlReading.h"
#include "platform/ui/Messages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <chrono>
#include <future>

namespace kf::einvoice {

FaturaFormatYazimi FaturaFormatYaz(const QByteArray& ublXml, QIODevice& cikis)
{
    // The checks and the root the loader makes, read as a stream: the
    // command needs no tree, which costs a few kilobytes an element.
    try {
        xmlbind::checkXml(ublXml);
    } catch (const xmlbind::BindingError&) {
        return FaturaFormatYazimi::Gecersiz;
    }
    if (xmlbind::rootLocalName(ublXml) != ubl::ublSemasi().options().rootName)
        return FaturaFormatYazimi::Gecersiz;
    return xmlbind::writeRootAsRead(ublXml, cikis) ? FaturaFormatYazimi::Yazildi : FaturaFormatYazimi::Yazilamadi;
}

FaturaFormatSonucu FaturaFormatMetni(const QByteArray& ublXml)
{
    QBuffer metin;
    metin.open(QIODevice::WriteOnly);
    if (FaturaFormatYaz(ublXml, metin) != FaturaFormatYazimi::Yazildi)
        return {false, kGecersizFormatMesaji};
    return {true, QString::fromUtf8(metin.data())};
}

void FaturaFormatKaydet(const QByteArray& ublXml, const std::function<void(QFile&)>& goster)
{
    const QString yazilamadi =
        QStringLiteral("HATA: Faturanın XML metni geçici klasöre (%1) yazılamadı (disk dolu ya da erişilemiyor)! "
                       "Geçici klasörde yer açıp tekrar deneyiniz.");
    QTemporaryFile dosya(QDir::temp().filePath(QStringLiteral("kf-fatura-format-XXXXXX.xml")));
    if (!dosya.open()) {
        showErrorMessage(yazilamadi.arg(QDir::toNativeSeparators(QDir::tempPath())));
        return;
    }
    // The reading touches no widget and nothing shared: the caller's bytes
    // and the file stay alive, untouched here, until it has ended.
    std::future<FaturaFormatYazimi> is = std::async(std::launch::async, [&ublXml, &dosya] {
        const FaturaFormatYazimi y = FaturaFormatYaz(ublXml, dosya);
        return y == FaturaFormatYazimi::Yazildi && !dosya.flush() ? FaturaFormatYazimi::Yazilamadi : y;
    });
    while (is.wait_for(std::chrono::milliseconds(15)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 15);
    switch (is.get()) {
    case FaturaFormatYazimi::Gecersiz:
        showErrorMessage(kGecersizFormatMesaji);
        return;
    case FaturaFormatYazimi::Yazilamadi:
        showErrorMessage(yazilamadi.arg(QDir::toNativeSeparators(QDir::tempPath())));
        return;
    case FaturaFormatYazimi::Yazildi:
        break;
    }
    dosya.seek(0);
    goster(dosya);
}

} // namespace kf::einvoice
