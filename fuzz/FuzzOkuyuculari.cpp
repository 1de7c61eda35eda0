// The readers as the fuzz targets and the regression test call them (FuzzOkuyuculari.h).
#include "FuzzOkuyuculari.h"

#include "core/helpers/MetinSatirlari.h"
#include "core/workbook/CalismaSayfasiOkuyucu.h"
#include "documents/expense/rules/MasrafFirmaAktarimi.h"
#include "einvoice/ubl/LoadUblInvoiceFile.h"
#include "einvoice/viewers/XmlGorunumu.h"
#include "integrator/VeriTipleri.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "integrator/service/SoapCagrisi.h"
#include "integrator/service/SoapHatalari.h"
#include "integrator/xmlbind/BindingError.h"
#include "integrator/xmlbind/XmlReading.h"
#include "platform/UserError.h"
#include "platform/xml/XmlMarkupLimits.h"
#include "platform/xml/XmlMarkupScanner.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <sys/mman.h>
#include <unistd.h>

namespace kf::fuzz {

namespace {

// The bytes as a file of their own while this lives, named by path.
class BellekDosyasi {
public:
    BellekDosyasi(const uint8_t* veri, size_t n) : fd_(memfd_create("girdi", 0))
    {
        for (size_t yazilan = 0; fd_ >= 0 && yazilan < n;) {
            const ssize_t k = ::write(fd_, veri + yazilan, n - yazilan);
            if (k <= 0)
                break;
            yazilan += size_t(k);
        }
    }
    ~BellekDosyasi()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    BellekDosyasi(const BellekDosyasi&) = delete;
    BellekDosyasi& operator=(const BellekDosyasi&) = delete;
    QString yol() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

private:
    int fd_;
};

} // namespace

// Qt's own warnings about a damaged document are no finding.
void sessiz()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

// The markup scanner and the limits every reader of outside XML checks
// first: bytes in any encoding, as bytes and as decoded text, and a
// workbook part's bounds with the input cut in two where its first byte says.
void xmlIsaret(const uint8_t* veri, size_t n)
{
    const QByteArrayView b(reinterpret_cast<const char*>(veri), qsizetype(n));
    (void)xml::markupLimitFault(b);
    (void)xml::markupLimitFault(b, 1000);
    const QString metin = QString::fromUtf8(b);
    (void)xml::markupLimitFault(QStringView(metin));
    xml::XmlMarkupScanner s({.depth = 32, .construct = 1 << 20, .attributes = 64, .namespacesInScope = 64,
                             .doctype = true, .nul = true, .foreignEncoding = true});
    qint64 toplam = 0;
    s.watchTexts([&](qint64 bas, qint64 uzunluk, int) { toplam += bas + uzunluk; });
    const qsizetype kes = n ? qsizetype(veri[0]) % (b.size() + 1) : 0;
    if (s.feed(b.data(), kes))
        s.feed(b.data() + kes, b.size() - kes);
}

namespace {

// What the XML reader meets in a document the markup limits let through:
// the most attributes and namespace declarations on one element, the most
// declarations in scope, and the elements.
struct OkunanIsaret {
    qsizetype oznitelik = 0;
    qsizetype adAlani = 0;
    qsizetype kapsamda = 0;
    qint64 oge = 0;
};

OkunanIsaret okunanIsaret(QXmlStreamReader& r)
{
    OkunanIsaret o;
    std::vector<qsizetype> kapsam; // declarations of each open element
    qsizetype kapsamda = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            const qsizetype bildirim = r.namespaceDeclarations().size();
            o.oznitelik = std::max(o.oznitelik, r.attributes().size() + bildirim);
            o.adAlani = std::max(o.adAlani, bildirim);
            kapsam.push_back(bildirim);
            kapsamda += bildirim;
            o.kapsamda = std::max(o.kapsamda, kapsamda);
            ++o.oge;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!kapsam.empty()) {
                kapsamda -= kapsam.back();
                kapsam.pop_back();
            }
            break;
        default:
            break;
        }
    }
    return o;
}

[[noreturn]] void farkBulundu(const char* okuma, const char* ne, qint64 okunan, qint64 sinir)
{
    std::fprintf(stderr, "the markup limits let through a document whose reader (%s) met %lld %s (bound %lld)\n", okuma,
                 static_cast<long long>(okunan), ne, static_cast<long long>(sinir));
    std::abort();
}

} // namespace

// The markup limits against what the XML reader then meets: a document they
// let through never shows the reader more than their bounds, read from its
// bytes whole or through a device a block at a time, as the program's
// readers read it. (A document they refuse may be anything.)
void isaretKapisi(const uint8_t* veri, size_t n)
{
    const QByteArray b(reinterpret_cast<const char*>(veri), qsizetype(n));
    constexpr qint64 kOgeSiniri = 1000;
    if (xml::markupLimitFault(QByteArrayView(b), kOgeSiniri))
        return;
    const auto denetle = [](const char* okuma, QXmlStreamReader& r) {
        const OkunanIsaret o = okunanIsaret(r);
        if (o.oznitelik > xml::kMaxXmlAttributes)
            farkBulundu(okuma, "attributes on one element", o.oznitelik, xml::kMaxXmlAttributes);
        if (o.adAlani > xml::kMaxNamespaceDeclarations)
            farkBulundu(okuma, "namespace declarations on one element", o.adAlani, xml::kMaxNamespaceDeclarations);
        if (o.kapsamda > xml::kMaxNamespacesInScope)
            farkBulundu(okuma, "namespace declarations in scope", o.kapsamda, xml::kMaxNamespacesInScope);
        if (o.oge > kOgeSiniri)
            farkBulundu(okuma, "elements", o.oge, kOgeSiniri);
    };
    QXmlStreamReader butun(b);
    denetle("whole", butun);
    QBuffer aygit;
    aygit.setData(b);
    aygit.open(QIODevice::ReadOnly);
    QXmlStreamReader parcali(&aygit);
    denetle("device", parcali);
}

// A workbook (.xlsx or .xls, told by its content) read as the address import
// reads it, a row at a time in its thirteen columns, and whole as a short
// sheet is read.
void kitap(const uint8_t* veri, size_t n)
{
    struct Alici : SatirAlicisi {
        int sutunSiniri() const override { return 13; }
        Alim satir(const SayfaSatiri& s) override
        {
            for (const QString& h : s.hucreler)
                karakter += h.size();
            return Alim::Devam;
        }
        qint64 karakter = 0;
    } alici;
    const BellekDosyasi dosya(veri, n);
    if (const auto hata = CalismaSayfasiSatirlari(dosya.yol(), alici))
        (void)CalismaSayfasiHatasi(dosya.yol(), *hata);
    SayfaOkumaHatasi hata;
    if (const auto sayfa = CalismaSayfasiOku(dosya.yol(), &hata))
        (void)sayfa->hucre(sayfa->satirSayisi(), 1);
}

// A seller file ("Dosyadan Yükle (; .csv)") read a line at a time in its own
// encoding, each line split into its thirteen values.
void saticiDosyasi(const uint8_t* veri, size_t n)
{
    QBuffer b;
    b.setData(reinterpret_cast<const char*>(veri), qsizetype(n));
    b.open(QIODevice::ReadOnly);
    MetinSatirlari satirlar(b);
    if (satirlar.metinDegil())
        return;
    try {
        QString satir;
        while (satirlar.oku(satir))
            (void)MasrafFirmaDegerleri(satir);
    } catch (const UserError&) {
    }
}

// The integrator client's reading of an answer: any operation of the service
// (the first byte picks it: 40 OturumAc, 49 EFaturaKalanKontorSorgula, 66
// GidenFaturaDurumSorgula, 85 GidenFaturaPdfAl), its body as the server sent
// it, with the status of a success or of a fault (the second byte).
void soapYaniti(const uint8_t* veri, size_t n)
{
    if (n < 2)
        return;
    using namespace kf::integrator;
    const SoapArayuzu& arayuz = EFaturaEntegrasyon2Soap_Tanimi();
    const SoapIslem& islem = arayuz.islemler[veri[0] % arayuz.islemler.size()];
    soap::HttpResult yanit;
    yanit.outcome = soap::HttpResult::Outcome::Answered;
    yanit.status = veri[1] & 1 ? 500 : 200;
    yanit.contentType = "text/xml; charset=utf-8";
    yanit.body = QByteArray(reinterpret_cast<const char*>(veri + 2), qsizetype(n - 2));
    try {
        (void)soapYanitiOku(arayuz, EntegratorTipleri(), islem, yanit, QUrl(QStringLiteral("http://127.0.0.1/")));
    } catch (const ESoapHatasi&) {
    }
}

// A UBL-TR invoice as the program reads one: the loader and its conformance
// walk, the format command's text, and the viewer's laid-out bytes.
void ubl(const uint8_t* veri, size_t n)
{
    const QByteArray xml(reinterpret_cast<const char*>(veri), qsizetype(n));
    try {
        const einvoice::ubl::IXMLInvoiceType fatura = einvoice::ubl::LoadUblInvoiceFile(xml);
        (void)einvoice::ubl::ublUygunlugu(fatura);
        (void)xmlbind::rootTextAsRead(xml);
    } catch (const xmlbind::BindingError&) {
    }
    (void)einvoice::XmlGorunumBaytlari(xml);
}

} // namespace kf::fuzz
