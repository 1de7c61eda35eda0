// Files from outside that once cost the program its memory, its time or its
// life, each read the way the program reads it, in a process of its own: an
// old book with one byte changed, markup hidden in UTF-7 (a sheet, an
// integrator answer, a UBL file), a shared-string bomb read three times in one
// process, a compound file whose small-sector chain loops, a UBL file of
// 600 000 small elements, invoice attachments at and beyond their bound. Each
// line gives the peak memory and the time beside their limits, what became
// of the file, and what the file cost before it was bounded.
//   bench_dis_girdiler [part of a file's name …]      (every file by default)
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "CocuktaOlcum.h"
#include "Utf7Belgesi.h"
#include "ZararliKitaplar.h"
#include "bench_bos_ofis.h"
#include "core/workbook/CalismaSayfasiOkuyucu.h"
#include "einvoice/ubl/LoadUblInvoiceFile.h"
#include "einvoice/viewers/XmlGorunumu.h"
#include "integrator/VeriTipleri.h"
#include "integrator/service/EFaturaEntegrasyon2Tanimi.h"
#include "integrator/service/SoapCagrisi.h"
#include "integrator/service/SoapHatalari.h"
#include "integrator/xmlbind/BindingError.h"
#include "invoicing/sidetables/FaturaEkDosyalari.h"
#include "platform/Dataset.h"
#include "platform/ui/Messages.h"

using namespace kf;
using namespace kf::test;

namespace {

// The limits: any of these files read or refused within this much memory,
// and within a few seconds of the processor for each MB of the file (half a
// second for a small one), as bench_kitap_sinirlari judges the books.
constexpr double kBellekSiniriMB = 100;
constexpr double kSaniyeMB = 3;

// ` a0="" a1="" …`: `n` attributes of one element, each of its own name.
QByteArray oznitelikler(int n)
{
    QByteArray x;
    for (int i = 0; i < n; ++i)
        x += " a" + QByteArray::number(i) + "=\"\"";
    return x;
}

// The address import's way in: thirteen columns, a row at a time.
QByteArray satirSatirOku(const QString& dosya)
{
    struct : SatirAlicisi {
        int sutunSiniri() const override { return 13; }
        Alim satir(const SayfaSatiri&) override
        {
            ++sayi;
            return Alim::Devam;
        }
        int sayi = 0;
    } alici;
    if (const auto hata = CalismaSayfasiSatirlari(dosya, alici))
        return "refused: " + CalismaSayfasiHatasi(dosya, *hata).left(70).toUtf8();
    return "read, " + QByteArray::number(alici.sayi) + " rows";
}

QByteArray dosyaOku(const QString& dosya)
{
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The integrator client's reading of an answer to OturumAc.
QByteArray soapOku(const QString& dosya)
{
    using namespace kf::integrator;
    const SoapArayuzu& arayuz = EFaturaEntegrasyon2Soap_Tanimi();
    const SoapIslem* islem = nullptr;
    for (const SoapIslem& i : arayuz.islemler)
        if (i.ad == u"OturumAc")
            islem = &i;
    soap::HttpResult yanit;
    yanit.outcome = soap::HttpResult::Outcome::Answered;
    yanit.status = 200;
    yanit.contentType = "text/xml; charset=utf-8";
    yanit.body = dosyaOku(dosya);
    try {
        (void)soapYanitiOku(arayuz, EntegratorTipleri(), *islem, yanit, QUrl(QStringLiteral("http://127.0.0.1/")));
        return "read";
    } catch (const ESoapHatasi& e) {
        return "refused: " + e.Message().left(70).toUtf8();
    }
}

QByteArray ublYukle(const QString& dosya)
{
    try {
        (void)einvoice::ubl::LoadUblInvoiceFile(dosyaOku(dosya));
        return "loaded";
    } catch (const xmlbind::BindingError& e) {
        return "refused: " + e.message().left(70).toUtf8();
    }
}

QByteArray ublGoster(const QString& dosya)
{
    return "laid out, " + QByteArray::number(einvoice::XmlGorunumBaytlari(dosyaOku(dosya)).size() >> 20) + " MB";
}

std::unique_ptr<Connection> g_ofis;

// "Dosya Yükle" of the invoice's attachments, on an empty office.
QByteArray ekYukle(const QString& dosya)
{
    ScriptedMessages mesajlar;
    Dataset ekler(g_ofis.get(), QStringLiteral("Ekler"));
    ekler.setSql(QStringLiteral("SELECT * FROM FTFATURAEK WHERE FTFATURAID = :FTFATURAID"));
    ekler.setParam(QStringLiteral("FTFATURAID"), 1);
    ekler.setUpdateTable(QStringLiteral("FTFATURAEK"), QStringLiteral("FTFATURAEKID"));
    ekler.open();
    const bool yuklendi = FaturaEkiYukle(ekler, 1, dosya);
    return (yuklendi ? QByteArray("stored: ") : QByteArray("refused: ")) + mesajlar.shown().value(0).left(60).toUtf8();
}

bool boyutluDosya(const QString& dosya, qint64 boy)
{
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray parca(1 << 20, 'x');
    for (qint64 yazilan = 0; yazilan < boy; yazilan += parca.size())
        f.write(parca.left(int(std::min<qint64>(parca.size(), boy - yazilan))));
    return true;
}

// An honest old book written by python3-xlwt, its two-byte code-page record
// retyped as the shared strings.
QByteArray tekBaytDegismisXls(const QString& gecici)
{
    static const char* betik = R"(
import sys, xlwt
k = xlwt.Workbook(encoding="utf-8")
s = k.add_sheet("Adresler")
for r in range(20):
    s.write(r, 0, "REF-%d" % r)
    s.write(r, 1, "FIRMA %d" % r)
k.save(sys.argv[1])
)";
    if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(betik), gecici})
        != 0)
        return {};
    QByteArray b = dosyaOku(gecici);
    const QByteArray kodSayfasi("\x42\x00\x02\x00\xB0\x04", 6);
    if (b.count(kodSayfasi) != 1)
        return {};
    return b.replace(kodSayfasi, QByteArray("\xFC\x00", 2) + kodSayfasi.mid(2));
}

QByteArray soapZarfi(const QByteArray& govde)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" + govde
        + "</soap:Body></soap:Envelope>";
}

const QByteArray kFaturaAcilisi = "<Invoice xmlns='urn:oasis:names:specification:ubl:schema:xsd:Invoice-2'>";

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir klasor;
    auto yol = [&](const char* ad) { return klasor.filePath(QString::fromLatin1(ad)); };
    auto yaz = [&](const char* ad, const QByteArray& b) { return !b.isEmpty() && dosyaYaz(yol(ad), b); };
    const QByteArray bomba = [&] {
        const QString d = yol("bomba.xlsx");
        kitapYaz(d, {{"xl/workbook.xml", kKitap},
                     {"xl/sharedStrings.xml", cokPaylasilanMetin(3500000)},
                     {"xl/worksheets/sheet1.xml", R"(<worksheet><sheetData><row><c t="s"><v>0</v></c></row></sheetData></worksheet>)"}});
        return dosyaOku(d);
    }();
    const struct {
        const char* kusur; // the fault's number
        const char* ad;
        bool hazir;
        std::function<QByteArray(const QString&)> oku;
        const char* once; // what it cost before it was bounded
    } dosyalar[] = {
        {"1", "tek-bayt.xls", yaz("tek-bayt.xls", tekBaytDegismisXls(yol("durust.xls"))), satirSatirOku,
         "SIGSEGV (negative memcpy)"},
        {"2", "utf7-ic-ice.xlsx",
         kitapYaz(yol("utf7-ic-ice.xlsx"), {{"xl/workbook.xml", kKitap},
                                            {"xl/worksheets/sheet1.xml", utf7Belgesi(kapanmayanOgeler(8000000))}}),
         satirSatirOku, "1.34 GB"},
        {"2", "utf7-oznitelik.xlsx",
         kitapYaz(yol("utf7-oznitelik.xlsx"),
                  {{"xl/workbook.xml", kKitap},
                   {"xl/worksheets/sheet1.xml",
                    utf7Belgesi("<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is" + oznitelikler(90000)
                                + "/></c></row></sheetData></worksheet>")}}),
         satirSatirOku, "22.8 s"},
        {"2", "utf7-yanit.xml",
         yaz("utf7-yanit.xml", utf7Belgesi(soapZarfi("<OturumAcResponse xmlns=\"http://tempuri.org/\"><OturumAcResult"
                                                     + oznitelikler(200000) + ">t</OturumAcResult></OturumAcResponse>"))),
         soapOku, "173 s"},
        {"2", "utf7-fatura.xml",
         yaz("utf7-fatura.xml", utf7Belgesi(kFaturaAcilisi + "<Note" + oznitelikler(200000) + ">x</Note></Invoice>")),
         ublYukle, "173 s"},
        {"3", "durust-65536.xls / -1048576.xlsx", false, {}, "see bench_kitap_sinirlari"},
        {"4", "bomba.xlsx (once)", yaz("bomba.xlsx", bomba), satirSatirOku, "86.5 MB"},
        {"4", "bomba.xlsx (3 times)", yaz("bomba.xlsx", bomba),
         [](const QString& d) { return satirSatirOku(d) + " / " + satirSatirOku(d) + " / " + satirSatirOku(d); },
         "129.9 MB from the 2nd"},
        {"5", "dongulu-mini.xls", yaz("dongulu-mini.xls", kucukAkisliKitap(eskiKitapKayitlari({{1, 1, QStringLiteral("REF-1")}}, {1, 1}),
                                                                           100LL << 20, true)),
         satirSatirOku, "153 MB"},
        {"6", "600k-oge.xml (loader)",
         yaz("600k-oge.xml", kFaturaAcilisi + QByteArray("<Note>abcdefgh</Note>").repeated(600000) + "</Invoice>"), ublYukle, "3.1 GB"},
        {"6", "600k-oge.xml (format)", true, ublGoster, "1.6 GB"},
        {"8", "ek-50MB.pdf", boyutluDosya(yol("ek-50MB.pdf"), kEnBuyukFaturaEki), ekYukle, "(4 copies: ~200 MB)"},
        {"8", "ek-200MB.pdf", boyutluDosya(yol("ek-200MB.pdf"), 200LL << 20), ekYukle, "834 MB, stored"},
    };

    double yuk = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &yuk) != 1)
            yuk = 0;
        std::fclose(f);
    }
    std::printf("machine load %.1f; memory limit %.0f MB\n", yuk, kBellekSiniriMB);
    std::printf("%-5s %-24s %9s %12s %10s %10s %8s  %-24s %s\n", "fault", "file", "size", "peak memory", "clock",
                "processor", "limit", "before", "outcome");
    QStringList secilen;
    for (int i = 1; i < argc; ++i)
        secilen << QString::fromLocal8Bit(argv[i]);
    for (const auto& d : dosyalar) {
        if (!secilen.isEmpty()
            && std::none_of(secilen.cbegin(), secilen.cend(), [&](const QString& s) { return QString::fromLatin1(d.ad).contains(s); }))
            continue;
        if (!d.oku) {
            std::printf("%-5s %-24s %s\n", d.kusur, d.ad, d.once);
            continue;
        }
        QString dosya = yol(d.ad);
        if (const int bosluk = dosya.indexOf(u' '); bosluk > 0)
            dosya.truncate(bosluk);
        if (!d.hazir) {
            std::printf("%-5s %-24s not written\n", d.kusur, d.ad);
            continue;
        }
        const CocukOlcumu o = cocuktaOlc([&] { return d.oku(dosya); },
                                         [&] {
                                             if (QByteArray(d.ad).startsWith("ek-"))
                                             {
                                                 g_ofis = bench::bosOfis(dosya + QStringLiteral(".db"));
                                                 // The attachments' invoice: only its key matters here.
                                                 g_ofis->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
                                             }
                                         });
        const double mb = double(QFileInfo(dosya).size()) / (1 << 20);
        std::printf("%-5s %-24s %6.1f MB %9.1f MB %8.2f s %8.2f s %6.2f s  %-24s %s\n", d.kusur, d.ad, mb,
                    double(o.tepeArtisi) / (1 << 20), o.saniye, o.islemciSaniyesi, std::max(0.5, kSaniyeMB * mb), d.once,
                    o.bitti ? o.cikti.constData() : "the reading process died");
    }
    return 0;
}
