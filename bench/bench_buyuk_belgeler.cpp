// What large documents cost in memory and time, each measured in a process of
// its own (a process's peak memory holds everything it ever did):
//   geri-okuma  the read-back of a sent invoice whose UBL is 50 MB: the
//               integrator's answer read and turned into EFATURAUBLXML's bytes;
//   satira      the same read-back as the send does it, into the invoice row
//               and its post to the database;
//   durum       the status query of that invoice, whose row already holds
//               its UBL: the answer into the row, the row posted;
//   en-buyuk    the largest read-back the integrator may return: a UBL whose
//               answer just fits the 64 MB the program reads, into the row;
//   belge       the largest signed document (PDF) the integrator may return,
//               fetched into the row (EFATURAFILE);
//   standin     the stand-in integrator reading a 60 MB FaturaGonder request
//               (an attachment of 45 MB); `standin 63` the largest it takes;
//   standin-metin  the same with a note of escaped text instead, which the
//               stand-in keeps and writes into the UBL it makes;
//   gorunum     the UBL viewer opening a 22 MB document.
// Without an argument all of them run and print their figures; with one, only
// that case (sizes in MB may follow it).
#include "bench_bos_ofis.h"
#include "einvoice/documents/EBelgeOngoruntu.h"
#include "einvoice/send/EntegratorOturumu.h"
#include "einvoice/send/FaturaSatiriYazimi.h"
#include "einvoice/send/GeriOkunanFatura.h"
#include "einvoice/status/GidenFaturaDurumu.h"
#include "einvoice/viewers/XmlGorunumu.h"
#include "integrator/service/EFaturaEntegrasyon2Soap.h"
#include "integrator/service/SoapHatalari.h"
#include "platform/Dataset.h"
#include "platform/soap/SoapWriter.h"
#include "platform/soap/transport/SoapHttpTransport.h"
#include "GonderilecekFatura.h"
#include "standin/IntegratorStandin.h"
#include "standin/StandinHttp.h"
#include "TepeBellek.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <cstdio>

using namespace kf;
using kf::test::tepeBellek;

namespace {

constexpr qint64 kMb = 1024 * 1024;

// A UBL-shaped invoice of about `boyut` bytes, laid out in lines.
QByteArray ublBelgesi(qint64 boyut)
{
    QByteArray b = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                   "<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
                   "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
                   "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">\r\n";
    b.reserve(boyut + 1024);
    for (int i = 1; b.size() < boyut; ++i) {
        const QByteArray n = QByteArray::number(i);
        b += "  <cac:InvoiceLine>\r\n    <cbc:ID>" + n + "</cbc:ID>\r\n    <cbc:Note>GÜMRÜKLEME HİZMETİ " + n
            + " &amp; ARDİYE</cbc:Note>\r\n    <cbc:LineExtensionAmount currencyID=\"TRY\">1200.00"
              "</cbc:LineExtensionAmount>\r\n  </cac:InvoiceLine>\r\n";
    }
    return b + "</Invoice>\r\n";
}

// The bytes of the text as an answer or a request carries it, escaped as
// the program's SOAP writer escapes it (a carriage return as "&#13;").
qint64 kacisliBoyut(const QByteArray& metin)
{
    QByteArray y;
    QXmlStreamWriter w(&y);
    w.writeStartElement(QStringLiteral("x"));
    soap::writeText(w, QString::fromUtf8(metin));
    w.writeEndElement();
    return y.size() - 7;
}

// A UBL document that takes about `yanit` bytes escaped (in an answer or a
// request).
QByteArray yanitaSigan(qint64 yanit)
{
    const QByteArray ornek = ublBelgesi(1024 * 1024);
    return ublBelgesi(qint64(double(yanit) * double(ornek.size()) / double(kacisliBoyut(ornek))));
}

void rakam(const char* ne, qint64 belge, qint64 artis, qint64 ms)
{
    std::printf("[ figure ] %s: document %.1f MB, peak memory +%.1f MB (%.2f x the document), %.2f s\n", ne,
                double(belge) / kMb, double(artis) / kMb, double(artis) / double(belge), double(ms) / 1000);
    std::fflush(stdout);
}

// ---- the cases, each in its own process ------------------------------------------

int geriOkumaOlc(const QString& adres, qint64 id, qint64 boyut)
{
    // The UBL's markup travels escaped: the answer is larger than the
    // document, beyond the default ceiling an office may raise.
    soap::SoapHttpTransport::setDefaultAnswerLimit(4 * boyut);
    auto servis = integrator::EFaturaEntegrasyon2ServisiGetir(false, adres);
    const QString token = servis->OturumAc(QStringLiteral("kelvo"), QStringLiteral("gizli"));
    const qint64 once = tepeBellek();
    QElapsedTimer sure;
    sure.start();
    QByteArray ubl;
    {
        const std::optional<integrator::Invoice> okunan = servis->GidenFaturaOku(token, id);
        if (!okunan || !okunan->XMLContent)
            return 1;
        ubl = einvoice::UblBaytlari(*okunan->XMLContent);
    }
    rakam("read-back of a sent invoice's UBL", boyut, tepeBellek() - once, sure.elapsed());
    return ubl.size() > boyut / 2 ? 0 : 1;
}

// An empty office with one sent invoice, its row open for editing as the
// invoice screen keeps it.
// (`dosya`: an office made beforehand, whose invoice already holds its UBL.)
struct FaturaSatiri {
    QTemporaryDir klasor;
    std::unique_ptr<Connection> baglanti;
    Dataset satir;

    explicit FaturaSatiri(qint64 saglayiciNo, const QString& dosya = {})
        : baglanti(dosya.isEmpty() ? bench::bosOfis(klasor) : Connection::openSqlite(dosya, false)),
          satir(baglanti.get(), QStringLiteral("AQFatura"))
    {
        if (dosya.isEmpty())
            faturaEkle(*baglanti, saglayiciNo, {});
        satir.setSql(QStringLiteral("SELECT * FROM FTFATURA WHERE FTFATURAID = :FTFATURAID"));
        satir.setUpdateTable(QStringLiteral("FTFATURA"), QStringLiteral("FTFATURAID"));
        satir.reopen(QStringLiteral("FTFATURAID"), baglanti->scalar(QStringLiteral("SELECT MAX(FTFATURAID) FROM FTFATURA")));
        satir.edit();
    }

    static void faturaEkle(Connection& c, qint64 saglayiciNo, const QByteArray& ubl)
    {
        c.insert(QStringLiteral("INSERT INTO FTFATURA (FTFATURASERI, FTFATURANO, FTFATURATARIHI, EFATURATYPE, "
                                "EFATURASERVICE, EFATURAINVOICEID, EFATURAPROVIDERID, EFATURASTATUS, EFATURAUBLXML) "
                                "VALUES ('KLV', 1, :T, 1, 2, 'KLV2024000000001', :P, 4, :U)"),
                 {{QStringLiteral("T"), QDateTime(QDate(2024, 3, 5), QTime(14, 30))},
                  {QStringLiteral("P"), saglayiciNo},
                  {QStringLiteral("U"), ubl.isEmpty() ? QVariant() : QVariant(ubl)}});
    }
};

// The read-back of a send (TURKKEP_FaturaGonder): the answer into the row,
// the row posted.
// `sinirda`: the program's own answer limit stays, so the answer is seen to
// fit it.
int satiraGeriOkumaOlc(const QString& adres, qint64 id, qint64 boyut, const char* ne, bool sinirda = false)
{
    FaturaSatiri f(id);
    if (!sinirda)
        soap::SoapHttpTransport::setDefaultAnswerLimit(
            std::max(4 * boyut, soap::SoapHttpTransport::kDefaultAnswerLimit));
    auto servis = integrator::EFaturaEntegrasyon2ServisiGetir(false, adres);
    const QString token = servis->OturumAc(QStringLiteral("kelvo"), QStringLiteral("gizli"));
    const qint64 once = tepeBellek();
    QElapsedTimer sure;
    sure.start();
    {
        std::optional<integrator::Invoice> okunan = servis->GidenFaturaOku(token, id);
        if (!okunan || !okunan->XMLContent)
            return 1;
        einvoice::GeriOkunanFaturayiYaz(f.satir, *okunan, QTimeZone("Europe/Istanbul"));
    }
    einvoice::FaturaSatiriniKaydet(f.satir);
    rakam(ne, boyut, tepeBellek() - once, sure.elapsed());
    const qint64 saklanan = f.baglanti->scalar(QStringLiteral("SELECT EFATURAUBLXML FROM FTFATURA")).toByteArray().size();
    return saklanan > boyut / 2 ? 0 : 1;
}

// The status query ("Fatura Durumu Sor") of an invoice whose row already
// holds its UBL: the answer into the row, the row posted.
int durumOlc(const QString& adres, qint64 id, qint64 boyut, const QString& dosya)
{
    FaturaSatiri f(id, dosya);
    soap::SoapHttpTransport::setDefaultAnswerLimit(std::max(4 * boyut, soap::SoapHttpTransport::kDefaultAnswerLimit));
    const einvoice::EntegratorBaglantisi b{adres, QStringLiteral("kelvo"), QStringLiteral("gizli")};
    const qint64 once = tepeBellek();
    QElapsedTimer sure;
    sure.start();
    const einvoice::DurumSorgusuSonucu s = einvoice::GidenFaturaDurumunuSorgula(f.satir, b, [](auto&&...) {});
    rakam("status query of an invoice whose row holds its UBL", boyut, tepeBellek() - once, sure.elapsed());
    return s.sonuc == einvoice::DurumSorgusuSonucu::Sonuc::Yazildi ? 0 : 1;
}

// The document fetch of the preview (EBelgeyiGetir): the PDF into the row.
int belgeOlc(const QString& adres, qint64 id, qint64 boyut)
{
    FaturaSatiri f(id);
    f.satir.field(QStringLiteral("EFATURAUUID")).setString(QStringLiteral("6A1B7C3E-0000-4000-8000-000000000001"));
    const einvoice::EntegratorBaglantisi b{adres, QStringLiteral("kelvo"), QStringLiteral("gizli")};
    const qint64 once = tepeBellek();
    QElapsedTimer sure;
    sure.start();
    if (einvoice::EBelgeyiGetir(f.satir, id, b) != einvoice::EBelgeGetirmeSonucu::Getirildi)
        return 1;
    rakam("signed document fetched into the row", boyut, tepeBellek() - once, sure.elapsed());
    return 0;
}

// Serves until its input ends, then reports what reading the requests cost.
int standinOlc()
{
    standin::IntegratorStandin s;
    s.sinirlariAyarla(standin::IntegratorStandin::programSinirlari());
    if (!s.baslat())
        return 1;
    s.hesapEkle(QStringLiteral("kelvo"), QStringLiteral("gizli"));
    s.etiketleriAyarla(QStringLiteral("1234567890"), {QStringLiteral("urn:mail:defaultpk@cagdas.com.tr")});
    const qint64 once = tepeBellek();
    std::printf("%s\n", s.adres().toString().toUtf8().constData());
    std::fflush(stdout);
    QFile girdi;
    girdi.open(stdin, QIODevice::ReadOnly);
    const QByteArray boyut = girdi.readLine().trimmed(); // the request's size, once it has been answered
    rakam("stand-in reading a FaturaGonder request", boyut.toLongLong(), tepeBellek() - once, 0);
    return 0;
}

int gorunumOlc(qint64 boyut)
{
    const QByteArray belge = ublBelgesi(boyut);
    einvoice::XmlGorunumu w;
    w.resize(900, 700);
    w.show();
    QCoreApplication::processEvents();
    const qint64 once = tepeBellek();
    QElapsedTimer sure;
    sure.start();
    w.XmlYukle(belge);
    QCoreApplication::processEvents();
    w.Gorunen()->verticalScrollBar()->setValue(w.Gorunen()->verticalScrollBar()->maximum() / 2);
    QCoreApplication::processEvents();
    rakam("UBL viewer opening a document", belge.size(), tepeBellek() - once, sure.elapsed());
    return 0;
}

// ---- the runs -------------------------------------------------------------------

int kendiniCalistir(const QStringList& arguman)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationFilePath(), arguman);
    return p.waitForFinished(-1) ? p.exitCode() : 1;
}

// The stand-in holds an invoice with the UBL (or the PDF) given, while a
// measured process of its own (`sureci` and its arguments) reads it back.
int entegratordenOku(const QString& sureci, const QByteArray& ubl, const QByteArray& pdf = {}, bool satirda = false)
{
    standin::IntegratorStandin s;
    if (!s.baslat())
        return 1;
    s.hesapEkle(QStringLiteral("kelvo"), QStringLiteral("gizli"));
    standin::StandinFatura f;
    f.kullanici = QStringLiteral("kelvo");
    f.faturaNo = QStringLiteral("KLV2024000000001");
    f.durum = 4;
    f.uuid = QStringLiteral("6A1B7C3E-0000-4000-8000-000000000001");
    f.duzenlemeTarihi = QDateTime(QDate(2024, 3, 5), QTime(14, 30));
    f.ubl = QString::fromUtf8(ubl);
    f.pdf = pdf;
    const qint64 id = s.faturaEkle(f);
    QStringList arguman{sureci, s.adres().toString(), QString::number(id),
                        QString::number(ubl.isEmpty() ? pdf.size() : ubl.size())};
    QTemporaryDir klasor;
    if (satirda) {
        FaturaSatiri::faturaEkle(*bench::bosOfis(klasor), id, einvoice::UblBaytlari(f.ubl));
        arguman << klasor.filePath(QStringLiteral("bench.db"));
    }
    // The stand-in serves on its own thread while the measured process asks.
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QCoreApplication::applicationFilePath(), arguman);
    while (!p.waitForFinished(50))
        QCoreApplication::processEvents();
    return p.exitCode();
}

int standinOku(qint64 mb, bool notMetni = false)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--standin-sureci")});
    if (!p.waitForReadyRead(30000))
        return 1;
    const QString adres = QString::fromUtf8(p.readLine().trimmed());
    integrator::Invoice fatura =
        kftest::gonderilecekFatura(integrator::Profile::TEMELFATURA, QStringLiteral("KLV2024000000002"));
    integrator::Document ek;
    if (notMetni) {
        fatura.NoteList = QStringList{QString::fromUtf8(yanitaSigan(mb * kMb))};
    } else {
        ek.Data = QByteArray(qsizetype(mb * kMb * 3 / 4), '\x5a');
        ek.Name_ = QStringLiteral("ek.pdf");
        ek.Extention = QStringLiteral("pdf");
        fatura.Attachments = std::vector<integrator::Document>{ek};
    }
    auto servis = integrator::EFaturaEntegrasyon2ServisiGetir(false, adres);
    const QString token = servis->OturumAc(QStringLiteral("kelvo"), QStringLiteral("gizli"));
    // A request the stand-in refused measures nothing: the run fails.
    bool alindi = true;
    try {
        servis->FaturaGonder(token, fatura, false);
    } catch (const integrator::ESoapHatasi& e) {
        std::printf("(the stand-in answered: %s)\n", e.Message().left(200).toUtf8().constData());
        alindi = !e.Message().contains(QStringLiteral("sınırını aşıyor"));
    }
    p.write(QByteArray::number(mb * kMb) + '\n');
    p.closeWriteChannel();
    p.waitForFinished(-1);
    std::printf("%s", p.readAllStandardOutput().constData());
    return alindi ? p.exitCode() : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    const auto mb = [&](int i, qint64 varsayilan) { return a.size() > i ? a[i].toLongLong() : varsayilan; };
    if (a.value(0) == u"--istemci")
        return geriOkumaOlc(a.value(1), a.value(2).toLongLong(), a.value(3).toLongLong());
    if (a.value(0) == u"--satira")
        return satiraGeriOkumaOlc(a.value(1), a.value(2).toLongLong(), a.value(3).toLongLong(),
                                  "read-back of a sent invoice's UBL into its row");
    if (a.value(0) == u"--en-buyuk")
        return satiraGeriOkumaOlc(a.value(1), a.value(2).toLongLong(), a.value(3).toLongLong(),
                                  "largest read-back the 64 MB answer limit lets in, into its row", true);
    if (a.value(0) == u"--durum")
        return durumOlc(a.value(1), a.value(2).toLongLong(), a.value(3).toLongLong(), a.value(4));
    if (a.value(0) == u"--belge")
        return belgeOlc(a.value(1), a.value(2).toLongLong(), a.value(3).toLongLong());
    if (a.value(0) == u"--standin-sureci")
        return standinOlc();
    if (a.value(0) == u"--gorunum-sureci")
        return gorunumOlc(mb(1, 22) * kMb);
    std::printf("[ limit ] answers the program reads: %lld MB; requests the stand-in reads: %lld MB\n",
                soap::SoapHttpTransport::kDefaultAnswerLimit / kMb, qint64(standin::HttpIstekOkuyucu::kEnBuyukGovde) / kMb);
    std::fflush(stdout);
    int sonuc = 0;
    if (a.isEmpty() || a[0] == u"geri-okuma")
        sonuc |= entegratordenOku(QStringLiteral("--istemci"), ublBelgesi(mb(1, 50) * kMb));
    if (a.isEmpty() || a[0] == u"satira")
        sonuc |= entegratordenOku(QStringLiteral("--satira"), ublBelgesi(mb(1, 50) * kMb));
    if (a.isEmpty() || a[0] == u"durum")
        sonuc |= entegratordenOku(QStringLiteral("--durum"), ublBelgesi(mb(1, 50) * kMb), {}, true);
    if (a.isEmpty() || a[0] == u"en-buyuk")
        sonuc |= entegratordenOku(QStringLiteral("--en-buyuk"), yanitaSigan(soap::SoapHttpTransport::kDefaultAnswerLimit - kMb));
    // The PDF travels as base64: four bytes for every three.
    if (a.isEmpty() || a[0] == u"belge")
        sonuc |= entegratordenOku(QStringLiteral("--belge"), {},
                                  QByteArray(qsizetype((soap::SoapHttpTransport::kDefaultAnswerLimit - kMb) * 3 / 4), '%'));
    if (a.isEmpty() || a[0] == u"standin")
        sonuc |= standinOku(mb(1, 60));
    if (a.isEmpty())
        sonuc |= standinOku(63);
    if (a.isEmpty() || a[0] == u"standin-metin")
        sonuc |= standinOku(mb(1, 60), true);
    if (a.isEmpty() || a[0] == u"gorunum")
        sonuc |= kendiniCalistir({QStringLiteral("--gorunum-sureci"), QString::number(mb(1, 22))});
    return sonuc;
}
