#include "einvoice/object/FaturaNotlari.h"

#include <optional>

#include "core/dm/GosterimMetinleri.h"
#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Select.h"
#include "einvoice/object/NesneDegerleri.h"

namespace kf::einvoice {

namespace {

// How a note's value is formed from its columns.
enum class Bicim {
    Metin,        // the column's text
    IkiSatir,     // the column, a blank and the second column
    KapKg,        // the column, " - " and the second column
    Ad,           // the name of the column's code in the code table `ikinci`
    Tutar,        // the amount, a blank and the text of `ikinci` (the invoice's currency without one)
    TutarBirimli, // the amount, a blank and the unit's name, trimmed
    MetinBirimli, // the column, a blank and the unit's name (unit code in `ikinci`)
    FirmaReferans,
    KomisyonTipi,
    Ekler,
    Indirimler,   // one note per discount line
};

// When a note is added.
enum class Kosul {
    Her,          // always
    Dolu,         // its value is not the empty text
    DoluKirpik,   // its value holds more than blanks and control characters
    KolonDolu,    // its column's text is not empty
    SatirVarsa,   // the looked-up row exists
};

struct NotTanimi {
    int tur;
    const char* etiket;
    Bicim bicim;
    const char* kolon;
    const char* ikinci;
    Kosul kosul;
};

using B = Bicim;
using K = Kosul;

// The notes of each layout in the order they are written; layout 2 has none
// of its own.
constexpr NotTanimi kNotlar[] = {
    {0, "GÜMRÜK: ", B::Ad, "FTGUMRUGU", "GUMRUKLER", K::KolonDolu},
    {0, "CIF KIYMETİ: ", B::Tutar, "FTCIFKIYMETI", nullptr, K::Her},
    {0, "DÖVİZ TUTARI: ", B::Tutar, "FTFATURATUTARI", "FTFATURADK", K::Her},
    {0, "GTİP: ", B::IkiSatir, "FTGTIPSATIR1", "FTGTIPSATIR2", K::DoluKirpik},
    {0, "MAL CİNSİ: ", B::IkiSatir, "FTMALCINSISATIR1", "FTMALCINSISATIR2", K::DoluKirpik},
    {0, "KAP ADET: ", B::Metin, "FTKAPADETI", nullptr, K::DoluKirpik},
    {0, "MİKTARI: ", B::TutarBirimli, "FTMIKTARI", "FTMIKTARBIRIMI", K::Her},
    {0, "ANTREPO: ", B::Metin, "FTESYANINBULUNDUGUYER", nullptr, K::Dolu},
    {0, "İTH./İHR.FİRMA: ", B::Metin, "FTITHALATCIIHRACACATCI", nullptr, K::Dolu},
    {0, "FİRMA REFERANS: ", B::FirmaReferans, nullptr, nullptr, K::Dolu},
    {0, "BEYANNAME REFERANS NO: ", B::Metin, "FTREFERANSNUMARASI", nullptr, K::Dolu},
    {0, "KOMİSYON TİPİ: (", B::KomisyonTipi, "FTKOMISYONTIPIKODU", nullptr, K::SatirVarsa},
    {0, "İLGİ: ", B::Metin, "FTILGI", nullptr, K::Dolu},
    {0, "EKLER: ", B::Ekler, nullptr, nullptr, K::Her},

    {1, "GETİREN VASITA: ", B::Metin, "FTGETIRENVASITA", nullptr, K::Dolu},
    {1, "DÖVİZ KIYMETİ: ", B::Tutar, "FTFATURATUTARI", "FTFATURADK", K::Her},
    {1, "KAP ADET: ", B::Metin, "FTKAPADETI", nullptr, K::DoluKirpik},
    {1, "GELEN FATURA NO: ", B::Metin, "FTGELENFATURANO", nullptr, K::Dolu},
    {1, "CIF KIYMETİ: ", B::Tutar, "FTCIFKIYMETI", nullptr, K::Her},
    {1, "BRÜT KG: ", B::Metin, "FTMIKTARI", nullptr, K::Her},
    {1, "CİNSİ: ", B::Metin, "FTMALCINSISATIR1", nullptr, K::Dolu},
    {1, "AÇIKLAMA: ", B::Metin, "FTILGI", nullptr, K::Dolu},

    {3, "DEKONT NO: ", B::Metin, "FTDEKONTNO", nullptr, K::Dolu},
    {3, "GÜMRÜK: ", B::Ad, "FTGUMRUGU", "GUMRUKLER", K::Her},
    {3, "İŞLEM: ", B::Metin, "FTISLEM", nullptr, K::Dolu},
    {3, "REFERANSINIZ: ", B::Metin, "FTREFERANSINIZ", nullptr, K::Dolu},
    {3, "REFERANSIMIZ & DOSYA NO: ", B::Metin, "FTREFERANSIMIZ", nullptr, K::Her},
    {3, "GELDİĞİ/GİTTİĞİ ÜLKE: ", B::Ad, "FTGELDIGIGITTIGIULKE", "ULKELER", K::Her},
    {3, "GÖNDEREN/ALICI: ", B::Metin, "FTITHALATCIIHRACACATCI", nullptr, K::Dolu},
    {3, "ALICI: ", B::Metin, "FTALICI", nullptr, K::Dolu},
    {3, "MALIN CİNSİ: ", B::Metin, "FTMALCINSISATIR1", nullptr, K::Dolu},
    {3, "MALIN KIYMETİ: ", B::Tutar, "FTCIFKIYMETI", nullptr, K::Her},
    {3, "KAP & KG: ", B::KapKg, "FTKAPADETI", "FTMIKTARI", K::Her},
    {3, "TESLİM ŞEKLİ: ", B::Metin, "FTTESLIMSEKLI", nullptr, K::Dolu},
    {3, "AÇIKLAMA: ", B::Metin, "FTILGI", nullptr, K::Dolu},

    {4, "ARAÇ PLAKA NO (IWK-Kennz / Truck - Nr.): ", B::Metin, "FTGETIRENVASITA", nullptr, K::Dolu},
    {4, "KAMYON/KONTEYNER SAYISI: ", B::Metin, "FTKONTEYNERSAYISI", nullptr, K::DoluKirpik},
    {4, "GÖNDEREN/ALICI (Absender / Dispatcher): ", B::Metin, "FTITHALATCIIHRACACATCI", nullptr, K::Dolu},
    {4, "BRÜT AĞIRLIK (Brutto Cewicht / Gross Weight): ", B::Metin, "FTMIKTARI", nullptr, K::Her},
    {4, "NET AĞIRLIK (Netto Cewicht / Net Weight): ", B::Metin, "FTNETAGIRLIK", nullptr, K::Her},
    {4, "DOSYA NO: ", B::Metin, "FTREFERANSIMIZ", nullptr, K::Her},
    {4, "GÜMRÜK: ", B::Ad, "FTGUMRUGU", "GUMRUKLER", K::Her},
    {4, "KIYMETİ: ", B::Tutar, "FTFATURATUTARI", "FTFATURADK", K::Her},
    {4, "İNDİRİM: ", B::Indirimler, nullptr, nullptr, K::Her},
    {4, "AÇIKLAMA: ", B::Metin, "FTILGI", nullptr, K::Dolu},

    {5, "BEYANNAME REFERANS NO: ", B::Metin, "FTREFERANSNUMARASI", nullptr, K::Her},
    {5, "İNDİRİM: ", B::Indirimler, nullptr, nullptr, K::Her},
    {5, "AÇIKLAMA: ", B::Metin, "FTILGI", nullptr, K::Dolu},

    {6, "GÖNDERİCİ/ALICI FİRMA: ", B::Metin, "FTITHALATCIIHRACACATCI", nullptr, K::Dolu},
    {6, "KAP ADET: ", B::Metin, "FTKAPADETI", nullptr, K::DoluKirpik},
    {6, "MİKTAR: ", B::MetinBirimli, "FTMIKTARI", "FTMIKTARBIRIMI", K::Her},
    {6, "GÜMRÜĞÜ: ", B::Ad, "FTGUMRUGU", "GUMRUKLER", K::Her},
    {6, "DÖVİZİN MİKTARI/CİNSİ: ", B::Tutar, "FTFATURATUTARI", "FTFATURADK", K::Her},
    {6, "CIF KIYMETİ: ", B::Tutar, "FTCIFKIYMETI", nullptr, K::Her},
    {6, "İNDİRİM: ", B::Indirimler, nullptr, nullptr, K::Her},
    {6, "AÇIKLAMA: ", B::Metin, "FTILGI", nullptr, K::Dolu},
};

// The three attachment boxes of layout 0 and their captions.
constexpr struct {
    const char* kolon;
    const char* etiket;
} kEkKutulari[] = {
    {"FTTASTIKLIFATURA", "Tastikli Fatura"},
    {"FTBEYANNAMESURETI", " Beyanname Sureti"},
    {"FTDIGER", " Diğer"},
};

QString DovizMetni(qint64 liraTuru)
{
    static constexpr struct {
        qint64 kod;
        const char* metin;
    } kDovizler[] = {{0, "TL"}, {1, "TL"}, {2, "USD"}, {3, "EUR"}};
    for (const auto& d : kDovizler)
        if (d.kod == liraTuru)
            return QLatin1String(d.metin);
    return {};
}

QString BirimAdi(const FaturaSatiri& f, const char* kolon)
{
    return KodAdiGetir(QStringLiteral("OLCUBIRIMLERI"), f.text(kolon));
}

QString FirmaReferanslari(const FaturaSatiri& f)
{
    AramaSorgusu q(Select{.columns = QStringLiteral("FTFIRMAREFERANSID,FIRMAREFERANSNO"),
                          .from = {QStringLiteral("FTFIRMAREFERANS")},
                          .where = {QStringLiteral("FTFATURAID = :FTFATURAID")},
                          .orderBy = {{QStringLiteral("FTFIRMAREFERANSID")}}},
                   {{QStringLiteral("FTFATURAID"), f.integer("FTFATURAID")}});
    QStringList nolar;
    for (q.ds().first(); !q.ds().eof(); q.ds().next())
        nolar << q.ds().field(QStringLiteral("FIRMAREFERANSNO")).asString();
    return nolar.join(u',');
}

std::optional<QString> KomisyonTipi(const FaturaSatiri& f, const char* kolon)
{
    AramaSorgusu q(Select{.columns = QStringLiteral("KODU,ADI"),
                          .from = {QStringLiteral("KOMISYONTIPI")},
                          .where = {QStringLiteral("KODU = :KODU")}},
                   {{QStringLiteral("KODU"), f.text(kolon)}});
    if (!q.var())
        return std::nullopt;
    return q.metin(QStringLiteral("KODU")) + QStringLiteral(") ") + q.metin(QStringLiteral("ADI"));
}

QString EkKutulari(const FaturaSatiri& f)
{
    QString metin;
    for (const auto& k : kEkKutulari)
        metin += QString::fromUtf8(k.etiket) + (f.flag(k.kolon) ? QStringLiteral(" [X]") : QStringLiteral(" [ ]"));
    return metin;
}

// The value of a note; nullopt when the row it names does not exist.
std::optional<QString> Deger(const FaturaSatiri& f, const NotTanimi& n)
{
    switch (n.bicim) {
    case B::Metin: return f.text(n.kolon);
    case B::IkiSatir: return f.text(n.kolon) + u' ' + f.text(n.ikinci);
    case B::KapKg: return f.text(n.kolon) + QStringLiteral(" - ") + f.text(n.ikinci);
    case B::Ad: return KodAdiGetir(QString::fromLatin1(n.ikinci), f.text(n.kolon));
    case B::Tutar:
        return dm::TutarMetni(f.money(n.kolon)) + u' '
             + (n.ikinci ? f.text(n.ikinci) : DovizMetni(f.integer("FTLIRATURU")));
    case B::TutarBirimli: return Kirp(dm::TutarMetni(f.money(n.kolon)) + u' ' + BirimAdi(f, n.ikinci));
    case B::MetinBirimli: return f.text(n.kolon) + u' ' + BirimAdi(f, n.ikinci);
    case B::FirmaReferans: return FirmaReferanslari(f);
    case B::KomisyonTipi: return KomisyonTipi(f, n.kolon);
    case B::Ekler: return EkKutulari(f);
    case B::Indirimler: break;
    }
    return QString();
}

bool Eklenir(const NotTanimi& n, const std::optional<QString>& deger)
{
    switch (n.kosul) {
    case K::Her: return true;
    case K::Dolu: return !deger->isEmpty();
    case K::DoluKirpik: return !Kirp(*deger).isEmpty();
    case K::KolonDolu: return true; // decided before the value was formed
    case K::SatirVarsa: return deger.has_value();
    }
    return false;
}

} // namespace

QStringList FaturaNotlari(const FaturaSatiri& f, const TFaturaLines& satirlar)
{
    QStringList notlar;
    if (const QString tescilNo = f.text("FTTESCILNO"); !tescilNo.isEmpty())
        notlar << QStringLiteral("BEYANNAME TESCİL TARİHİ / NO: ") + f.text("FTTESCILTARIHI") + QStringLiteral(" / ")
                      + tescilNo;

    const qint64 tur = f.integer("FTFATURATIPKODU");
    for (const NotTanimi& n : kNotlar) {
        if (n.tur != tur)
            continue;
        const QString etiket = QString::fromUtf8(n.etiket);
        if (n.bicim == B::Indirimler) {
            for (const TFaturaLine& s : satirlar.Satir)
                if (s.Tutar < Money())
                    notlar << etiket + s.Aciklama;
            continue;
        }
        // A condition on the column alone is decided before any look-up.
        if (n.kosul == K::KolonDolu && f.text(n.kolon).isEmpty())
            continue;
        const std::optional<QString> deger = Deger(f, n);
        if (Eklenir(n, deger))
            notlar << etiket + *deger;
    }

    if (!notlar.isEmpty())
        notlar << kNotKapanisi;
    return notlar;
}

} // namespace kf::einvoice
