#pragma once
// Coded columns shared by many screens, with the texts the lists and screens
// show for them. One table per value set; `metin(kod)` gives the text, an
// unknown code gives an empty text (or the set's fallback text).

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kf {

class DegerKumesi {
public:
    DegerKumesi(const char* ad, std::initializer_list<std::pair<int, const char*>> kodlar,
                const char* digerMetin = "");
    DegerKumesi(const char* ad, const std::vector<std::pair<int, const char*>>& kodlar,
                const char* digerMetin = "");

    const QString& ad() const { return ad_; }
    // Text of a code; codes outside the set give the fallback text.
    QString metin(int kod) const;
    bool icerir(int kod) const;
    // The codes in their order, e.g. to fill a combo box.
    std::vector<int> kodlar() const;
    // Characters of the longest text the set shows, the fallback included:
    // the size of a field that shows them.
    int enUzun() const;

private:
    QString ad_;
    std::vector<std::pair<int, QString>> kodlar_;
    QString diger_;
};

// Names of the codes, for code that compares or stores them.
namespace EFaturaTipiKod { enum : int { Kagit = 0, EFatura = 1, EArsiv = 2 }; }
namespace EFaturaSenaryoKod { enum : int { Temel = 0, Ticari = 1, Kamu = 2 }; }
namespace EntegratorTuruKod { enum : int { Yok = 0, DigitalPlanet = 1, Turkkep = 2 }; }
namespace LiraTuruKod { enum : int { TLEski = 0, TRY = 1, USD = 2, EUR = 3 }; }
namespace MarjinTuruKod {
enum : int { Fatura = 1, Dekont = 2, TahsilMakbuzu = 3, TediyeMakbuzu = 4, UstYazi1 = 5, UstYazi2 = 6 };
}
namespace FaturaNoHavuzuKod { enum : int { Ortak = 0, Yerel = 1 }; }

// The value sets. Texts are those the program shows.
extern const DegerKumesi EFaturaTipi;      // EFATURATYPE
extern const DegerKumesi EFaturaSenaryo;   // EFATURATEMELTICARI
extern const DegerKumesi EntegratorTuru;   // EFATURASERVICE
extern const DegerKumesi EFaturaDurumu;    // EFATURASTATUS
extern const DegerKumesi LiraTuruKodu;     // FTLIRATURU and its like: "TL(E)", "TRY", "USD", "EUR"
extern const DegerKumesi FaturaTasarimi;   // FTFATURATIPKODU 0..6 shown "1".."7"
extern const DegerKumesi DekontTasarimi;   // FTDTIPKODU 0..4 shown "1".."5"
extern const DegerKumesi MarjinTuru;       // FTMARJINNO 1..6
extern const DegerKumesi TahsilTuru;       // FTTAHSILTURU
extern const DegerKumesi OdemeTuru;        // ODEMETURU
extern const DegerKumesi CariHareketTuru;  // FTTURU, keyed by the character code ('F', 'D', …)
extern const DegerKumesi FormulTipi;       // FORMULTIPI
extern const DegerKumesi CifDegerTipi;     // DEGERTIPI
extern const DegerKumesi UcretTipi;        // FTDUCRETTIPI, other codes "Belirsiz"
extern const DegerKumesi AdresSahibiCinsi; // ADRESSAHIBICINSI
extern const DegerKumesi FaturaNoHavuzu;   // FTFATURANOTIPI
extern const DegerKumesi GelirGiderBelgeTipi; // BELGETIPI of the income/expense work table, 0..10

// The currency kinds and the three forms the program writes them in: the
// name ("TL(E)", "TRY" …: value set, combo boxes), the suffix after an amount
// ("  TL", " TRY" …) and the transfers' text (" TL", "TRY" …).
struct ParaBirimi {
    int kod;
    const char* ad;
    const char* ek;
    const char* virmanMetni;
};
const std::vector<ParaBirimi>& ParaBirimleri();
// The currency of a code; null for an unknown one.
const ParaBirimi* ParaBirimiBul(int kod);

// Suffix written after an amount of a currency code ("  TL", " TRY", …);
// empty for an unknown code.
QString LiraTuruEki(int kod);

// An e-invoice status that counts as "not sent yet": null, -1 and 10.
bool EFaturaGonderilmemis(const QVariant& durum);

} // namespace kf
