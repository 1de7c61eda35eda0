// Files from outside that once cost the program its memory, its disk, its
// time or its life, each read the way the program reads it, in a process of
// its own: an old book with one byte changed, markup hidden in UTF-7 (a
// sheet, an integrator answer, a UBL file) or in UTF-16 behind ASCII bytes
// that declare it (an answer, a UBL file), a shared-string bomb read three
// times in one process, a compound file whose small-sector chain loops, a UBL
// file of 600 000 small elements, the format command on an invoice that
// carries a 31.5 MB attachment, invoice attachments at and beyond their
// bound, books whose shared strings inflate to about a gigabyte while packing
// within the ratio a part may, and the address book shown after an import of
// 65 535 and of 1 048 575 firms. Each line gives the peak memory, the most
// the temporary folder held and the time beside their limits, what became of
// the file, and what the file cost before it was bounded.
//   bench_dis_girdiler [part of a file's name …]      (every file by default)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "AcikGeciciDosyalar.h"
#include "CocuktaOlcum.h"
#include "Utf16Kacagi.h"
#include "Utf7Belgesi.h"
#include "ZararliKitaplar.h"
#include "bench_bos_ofis.h"
#include "core/DM1.h"
#include "core/address/TfrmAdres.h"
#include "core/workbook/CalismaSayfasiOkuyucu.h"
#include "einvoice/dp/TfrmZarfXml.h"
#include "einvoice/ubl/FaturaFormatKomutu.h"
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
// The temporary folder: what an honest book's shared strings may take.
constexpr double kGeciciSiniriMB = 256;

// The most the process's open files in a folder held while a piece of work
// ran, sampled every few milliseconds from a thread of its own (temporary
// files may have no name in the folder: AcikGeciciDosyalar.h).
class GeciciDiskTepesi {
public:
    explicit GeciciDiskTepesi(const QString& klasor)
        : klasor_(klasor)
        , izleyici_([this] {
              while (!bitti_) {
                  olc();
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~GeciciDiskTepesi() { bitir(); }
    qint64 bitir()
    {
        bitti_ = true;
        if (izleyici_.joinable())
            izleyici_.join();
        return tepe_;
    }
    // Also after the work, before its files are closed.
    void olc() { tepe_ = std::max(tepe_.load(), acikDosyalarinBoyutu(klasor_)); }

private:
    QString klasor_;
    std::atomic<bool> bitti_{false};
    std::atomic<qint64> tepe_{0};
    std::thread izleyici_;
};

// A book whose `n` shared strings (a dozen letters of their own and a
// thousand of a repeated text each) pack about 70:1, inside the ratio a part
// may inflate by, and come to about a kilobyte each: 900 000 of them make a
// 13 MB book of 925 MB of strings. Written a string at a time.
bool sisenMetinliKitap(const QString& dosya, int n)
{
    zipFile zip = zipOpen64(QFile::encodeName(dosya).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    auto parca = [&](const char* ad, const std::function<bool(const std::function<bool(const QByteArray&)>&)>& yaz) {
        if (zipOpenNewFileInZip64(zip, ad, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1)
            != ZIP_OK)
            return false;
        const bool tamam = yaz([&](const QByteArray& b) {
            return zipWriteInFileInZip(zip, b.constData(), unsigned(b.size())) == ZIP_OK;
        });
        return zipCloseFileInZip(zip) == ZIP_OK && tamam;
    };
    auto tek = [](const QByteArray& x) { return [x](const auto& yaz) { return yaz(x); }; };
    QRandomGenerator rastgele(1);
    const QByteArray dolgu = QByteArray("FIRMA ADI ").repeated(100);
    const bool tamam =
        parca("xl/workbook.xml", tek(kKitap))
        && parca("xl/worksheets/sheet1.xml",
                 tek(R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
                     R"(</sheetData></worksheet>)"))
        && parca("xl/sharedStrings.xml", [&](const auto& yaz) {
               QByteArray blok = "<sst>";
               for (int i = 0; i < n; ++i) {
                   blok += "<si><t>";
                   for (int k = 0; k < 12; ++k)
                       blok += char('A' + rastgele.bounded(23));
                   blok += dolgu + "</t></si>";
                   if (blok.size() > (1 << 20)) {
                       if (!yaz(blok))
                           return false;
                       blok.clear();
                   }
               }
               return yaz(blok + "</sst>");
           });
    return zipClose(zip, nullptr) == ZIP_OK && tamam;
}

// The office an import of `n` firms of one kind leaves, written by one
// statement: each firm its reference, name, address and numbers, and the
// name's sort key the import writes beside it.
bool firmaOfisi(const QString& dosya, int n)
{
    const auto c = bench::bosOfis(dosya);
    c->exec(QStringLiteral(
                "WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < %1) "
                "INSERT INTO ADRES (ADRESSAHIBICINSI, FIRMAREFERANS, ADI, ADI_SIRA, CADDE, POSTAKODU, ILILCE, "
                "EFATURAILCE, EFATURAIL, TELEFON1, VERGIDAIRESI, VERGINO, KIMLIKTURUKODU, EMAIL, ULKEKODU, "
                "VERGINOTIPI, IPTAL) "
                "SELECT 0, 'REF-' || I, 'ÇAĞDAŞ DIŞ TİCARET ' || printf('%07d', I) || ' A.Ş.', "
                "TR_SORTKEY('ÇAĞDAŞ DIŞ TİCARET ' || printf('%07d', I) || ' A.Ş.'), 'ATATÜRK CAD. NO ' || I, "
                "'34000', 'KADIKÖY / İSTANBUL', 'KADIKÖY', 'İSTANBUL', '0216' || I, 'KADIKÖY VD', 1000000000 + I, 1, "
                "'firma' || I || '@ornek.com.tr', '052', I % 3, 0 FROM S")
                .arg(n));
    return c->scalar(QStringLiteral("SELECT COUNT(*) FROM ADRES")).toInt() == n;
}

std::unique_ptr<TDM1> g_dm;

// The address book as the main window opens it on that office: its first
// rows, its last ones, a search for a firm halfway down.
QByteArray adresDefteri(int firmalar)
{
    ScriptedMessages mesajlar;
    g_dm->SecilenAdresTipi = 0;
    TfrmAdres liste(*g_dm);
    liste.show();
    QApplication::processEvents();
    liste.Grid->scrollToBottom();
    QApplication::processEvents();
    liste.AramaKutusu->setText(QStringLiteral("TİCARET %1").arg(firmalar / 2, 7, 10, QLatin1Char('0')));
    liste.ArastirDugmesi->click();
    QApplication::processEvents();
    return "shown, " + QByteArray::number(g_dm->DsAdres->recordCount()) + " firms, found at row "
        + QByteArray::number(g_dm->DsAdres->recNo()) + mesajlar.shown().join(u' ').toUtf8();
}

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

// An integrator answer whose result element carries `oznitelik`, in UTF-16
// behind an ASCII declaration of UTF-16.
QByteArray utf16Yaniti(const QByteArray& oznitelik)
{
    return utf16Kacagi(QString::fromLatin1(soapZarfi("<OturumAcResponse xmlns=\"http://tempuri.org/\"><OturumAcResult"
                                                      + oznitelik + ">t</OturumAcResult></OturumAcResponse>")));
}

// ` xmlns:p0="urn:p0" …`: `n` namespace declarations of one element.
QByteArray adAlanlari(int n)
{
    QByteArray x;
    for (int i = 0; i < n; ++i)
        x += " xmlns:p" + QByteArray::number(i) + "=\"urn:p" + QByteArray::number(i) + "\"";
    return x;
}

const QByteArray kFaturaAcilisi = "<Invoice xmlns='urn:oasis:names:specification:ubl:schema:xsd:Invoice-2'>";

// A signed invoice carrying a PDF of 31.5 MB, its base64 in lines of 76 as
// such a document carries it: a UBL file of 42.6 MB.
bool ekliFatura(const QString& dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator rastgele(7);
    QByteArray pdf(33066912, Qt::Uninitialized);
    rastgele.fillRange(reinterpret_cast<quint32*>(pdf.data()), pdf.size() / 4);
    const QByteArray base64 = pdf.toBase64();
    f.write(kFaturaAcilisi.left(kFaturaAcilisi.size() - 1)
            + " xmlns:cac='urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2'"
              " xmlns:cbc='urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2'>\n"
              "<cbc:ID>KLV2024000000042</cbc:ID>\n<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cac:Attachment>"
              "<cbc:EmbeddedDocumentBinaryObject mimeCode=\"application/pdf\" filename=\"ek.pdf\">");
    for (qsizetype i = 0; i < base64.size(); i += 76)
        f.write(base64.mid(i, 76) + '\n');
    f.write("</cbc:EmbeddedDocumentBinaryObject></cac:Attachment></cac:AdditionalDocumentReference>\n</Invoice>\n");
    return f.error() == QFileDevice::NoError;
}

// "Fatura Format Kaydet (xslt)" on that invoice: the text it makes, and
// (`pencerede`) that text shown in the viewer the program shows it in.
QByteArray ublFormat(const QString& dosya, bool pencerede)
{
    ScriptedMessages mesajlar;
    QByteArray sonuc = "refused";
    einvoice::FaturaFormatKaydet(dosyaOku(dosya), [&](auto& metin) {
        sonuc = "made";
        if (!pencerede)
            return;
        einvoice::TfrmZarfXml pencere(metin);
        pencere.show();
        QApplication::processEvents();
        sonuc = "shown";
    });
    return sonuc + mesajlar.shown().join(u' ').toUtf8();
}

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
        // Writes a large file only when its line is asked for.
        std::function<bool(const QString&)> hazirla = {};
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
        // ASCII declaring UTF-16: the reader reads on in UTF-16 past what the
        // limits walked as one comment.
        {"1", "utf16-yanit-20k.xml", yaz("utf16-yanit-20k.xml", utf16Yaniti(oznitelikler(20000))), soapOku,
         "2.8 s, accepted"},
        {"1", "utf16-yanit-60k.xml", yaz("utf16-yanit-60k.xml", utf16Yaniti(oznitelikler(60000))), soapOku,
         "21.9 s, accepted"},
        {"1", "utf16-yanit-200k.xml", yaz("utf16-yanit-200k.xml", utf16Yaniti(oznitelikler(200000))), soapOku,
         "over 15 min"},
        {"1", "utf16-ad-alani-20k.xml", yaz("utf16-ad-alani-20k.xml", utf16Yaniti(adAlanlari(20000))), soapOku,
         "accepted"},
        {"1", "utf16-fatura-200k.xml",
         yaz("utf16-fatura-200k.xml",
             utf16Kacagi(QString::fromLatin1(kFaturaAcilisi + "<Note" + oznitelikler(200000) + ">x</Note></Invoice>"))),
         ublYukle, "287 s"},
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
        {"5", "ekli-fatura.xml (format)", true, [](const QString& d) { return ublFormat(d, false); }, "227 MB",
         ekliFatura},
        {"5", "ekli-fatura.xml (format shown)", true, [](const QString& d) { return ublFormat(d, true); }, "509 MB",
         ekliFatura},
        {"8", "ek-50MB.pdf", boyutluDosya(yol("ek-50MB.pdf"), kEnBuyukFaturaEki), ekYukle, "(4 copies: ~200 MB)"},
        {"8", "ek-200MB.pdf", boyutluDosya(yol("ek-200MB.pdf"), 200LL << 20), ekYukle, "834 MB, stored"},
        {"3", "metinler-13MB.xlsx", true, satirSatirOku, "36.7 MB, 1.85 GB disk",
         [](const QString& d) { return sisenMetinliKitap(d, 900000); }},
        {"3", "metinler-16MB.xlsx", true, satirSatirOku, "2.12 GB disk, 43 s",
         [](const QString& d) { return sisenMetinliKitap(d, 1090000); }},
        {"2", "adres-65535.db (list)", true, [](const QString&) { return adresDefteri(65535); }, "88 MB",
         [](const QString& d) { return firmaOfisi(d, 65535); }},
        {"2", "adres-1048575.db (list)", true, [](const QString&) { return adresDefteri(1048575); }, "686 MB",
         [](const QString& d) { return firmaOfisi(d, 1048575); }},
    };

    double yuk = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &yuk) != 1)
            yuk = 0;
        std::fclose(f);
    }
    std::printf("machine load %.1f; memory limit %.0f MB, temporary folder %.0f MB\n", yuk, kBellekSiniriMB,
                kGeciciSiniriMB);
    std::printf("%-5s %-24s %9s %12s %10s %10s %10s %8s  %-24s %s\n", "fault", "file", "size", "peak memory",
                "temp disk", "clock", "processor", "limit", "before", "outcome");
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
        if (!d.hazir || (d.hazirla && !d.hazirla(dosya))) {
            std::printf("%-5s %-24s not written\n", d.kusur, d.ad);
            continue;
        }
        // The reading's temporary files go to a folder of their own, watched.
        QTemporaryDir gecici(klasor.filePath(QStringLiteral("gecici-XXXXXX")));
        const QByteArray eskiTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(gecici.path()));
        const CocukOlcumu o = cocuktaOlc(
                                         [&] {
                                             GeciciDiskTepesi disk(gecici.path());
                                             const QByteArray sonuc = d.oku(dosya);
                                             return QByteArray::number(disk.bitir()) + ' ' + sonuc;
                                         },
                                         [&] {
                                             if (QByteArray(d.ad).startsWith("ek-"))
                                             {
                                                 g_ofis = bench::bosOfis(dosya + QStringLiteral(".db"));
                                                 // The attachments' invoice: only its key matters here.
                                                 g_ofis->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
                                             }
                                             if (QByteArray(d.ad).startsWith("adres-"))
                                                 g_dm = std::make_unique<TDM1>(Connection::openSqlite(dosya, false));
                                         });
        qputenv("TMPDIR", eskiTmp);
        const qsizetype bosluk = o.cikti.indexOf(' ');
        const qint64 diskTepesi = o.cikti.left(bosluk).toLongLong();
        const QByteArray cikti = o.cikti.mid(bosluk + 1);
        const double mb = double(QFileInfo(dosya).size()) / (1 << 20);
        std::printf("%-5s %-24s %6.1f MB %9.1f MB %7.1f MB %8.2f s %8.2f s %6.2f s  %-24s %s\n", d.kusur, d.ad, mb,
                    double(o.tepeArtisi) / (1 << 20), double(diskTepesi) / (1 << 20), o.saniye, o.islemciSaniyesi,
                    std::max(0.5, kSaniyeMB * mb), d.once, o.bitti ? cikti.constData() : "the reading process died");
    }
    return 0;
}
