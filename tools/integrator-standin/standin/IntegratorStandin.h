#pragma once
#include "integrator/types/InvoiceClasses.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace kf::standin {

// One invoice as the stand-in integrator keeps it.
struct StandinFatura {
    qint64 id = 0;
    QString kullanici;        // the account that sent it
    qint64 durum = 0;         // the integrator's status code
    QString uuid;
    QString faturaNo;         // the 16-character e-invoice number, may be empty
    bool earsiv = false;
    QString aliciVkn;
    QString aliciEtiket;
    QDateTime duzenlemeTarihi; // issue date and time of day, as the sender wrote them
    int saatOfseti = 3 * 3600; // the offset from UTC they were written with (Turkish time unless sent otherwise)
    QString ubl;
    QByteArray pdf;
    QByteArray imzaliPdf;
    integrator::Invoice gonderilen; // the invoice object as it arrived
};

// A request as it arrived, for tests to inspect.
struct StandinIstekKaydi {
    QByteArray yontem;
    QByteArray yol;
    QByteArray soapAction;   // header value without quotes
    QString islem;           // local name of the body's operation element
    QString islemAdAlani;
    QStringList ogeler;      // local names of its child elements, in order
    QStringList ogeAdAlanlari;
    QByteArray govde;        // empty unless bodies are kept
};

// Misbehaviour to put on an operation's answers.
enum class StandinAriza {
    SoapHatasi,     // SOAP fault with the given text
    Http500Govdesiz, // status 500 and no body
    BaglantiKopar,   // connection closed without an answer
    Gecikme,         // answer only after the given delay
    Tut,             // answer only when tutulanlariBirak() releases it
    SonucOgesiYok,   // a response element without the result element
    BozukXml,        // a body that is not well-formed XML
    SonucMetni,      // the result element holds the given text as it is
    HamYanit,        // the given text is the whole body, as it is
    BuyukSonuc,      // a well-formed answer whose result holds `boyut` bytes, streamed
};

struct StandinArizaTanimi {
    StandinAriza tur = StandinAriza::SoapHatasi;
    QString metin{};
    int gecikmeMs = 0;
    qint64 boyut = 0;          // BuyukSonuc: bytes of result text
    bool uzunlukBildir = true; // BuyukSonuc: send Content-Length (otherwise the close ends the body)
};

enum class HataliGirisYaniti { SoapHatasi, BosToken };

// How much the stand-in keeps. A test keeps everything it may want to look
// at; the companion program keeps little, since it runs for as long as an
// office tries the program.
struct StandinSinirlari {
    int enFazlaKayit = -1;         // request records kept, the newest; -1: all
    bool govdeleriSakla = true;    // request bodies in the records
    int enFazlaFatura = -1;        // invoices kept, the newest; -1: all
    bool ekleriSakla = true;       // attachment bytes of the sent invoices
    qint64 oturumOmruMs = 30 * 60 * 1000; // a token unused this long expires
    int enFazlaOturum = 1000;      // beyond this, the least recently used token goes
    int bostaBaglantiMs = 30000;   // a connection that sends nothing this long is closed
};

// The integrator's SOAP service on loopback, serving the operations the program
// calls. It runs on its own thread, so it can serve a client that waits
// synchronously on the calling thread. All members are safe to call from any
// thread.
class IntegratorStandin {
public:
    IntegratorStandin();
    ~IntegratorStandin();
    IntegratorStandin(const IntegratorStandin&) = delete;
    IntegratorStandin& operator=(const IntegratorStandin&) = delete;

    // Listens on 127.0.0.1; port 0 picks a free one. False when it cannot listen.
    bool baslat(quint16 port = 0);
    void durdur();
    quint16 port() const;
    QUrl adres() const; // http://127.0.0.1:<port>/EFaturaEntegrasyon2.asmx

    // Accounts, credits, aliases.
    void hesapEkle(const QString& kullanici, const QString& sifre, qint64 efaturaKontor = 100,
                   qint64 earsivKontor = 100);
    void kontorAyarla(const QString& kullanici, qint64 efaturaKontor, qint64 earsivKontor);
    qint64 efaturaKontor(const QString& kullanici) const;
    qint64 earsivKontor(const QString& kullanici) const;
    void etiketleriAyarla(const QString& vknTckn, const QStringList& etiketler);
    void hataliGirisYaniti(HataliGirisYaniti y);
    // Status a sent or approved invoice takes (4 sent, unless set).
    void gonderimSonrasiDurum(qint64 durum);
    // The number the next sent invoice gets (then counting up).
    void sonrakiFaturaId(qint64 id);

    // Invoice store.
    qint64 faturaEkle(StandinFatura f); // keeps f.id when set, else assigns one
    std::optional<StandinFatura> fatura(qint64 id) const;
    QList<StandinFatura> faturalar() const;
    void faturaDurumuAyarla(qint64 id, qint64 durum);

    // Recorded requests.
    QList<StandinIstekKaydi> istekler() const;
    std::optional<StandinIstekKaydi> sonIstek() const;
    void istekleriTemizle();

    // One line per request (method, operation, outcome); never a password,
    // control characters escaped so that no text can forge a line.
    void gunlukAyarla(std::function<void(const QString&)> yazici);

    // Faults by operation name ("?wsdl": the service description, HamYanit
    // only); they stay until cleared.
    void arizaEkle(const QString& islem, const StandinArizaTanimi& ariza);
    void arizalariTemizle();
    // Sends the answers that Tut holds (each request's own, as it was taken
    // when it arrived); later requests are held again while the fault stays.
    void tutulanlariBirak();

    // Limits; set before baslat() for the idle time of connections.
    void sinirlariAyarla(const StandinSinirlari& s);
    // The companion program's limits: the last 100 requests without their
    // bodies, the last 1000 invoices without attachment bytes.
    static StandinSinirlari programSinirlari();
    // The clock of token expiry, in milliseconds.
    void saatAyarla(std::function<qint64()> ms);
    int oturumSayisi() const;
    // Connections accepted and not yet closed (a request still being read,
    // answered or held among them).
    int acikBaglantiSayisi() const;

private:
    struct Ic;
    std::unique_ptr<Ic> d;
};

} // namespace kf::standin
