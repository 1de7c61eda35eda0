#include "reports/document/BelgeDokumOrtak.h"

#include "core/DM1.h"
#include "platform/Select.h"
#include "core/helpers/TutarYazi.h"
#include "platform/Dataset.h"
#include "reports/document/BelgeDokumu.h"
#include "reports/lists/rules/ListeKurallari.h"

namespace kf {

QString ParaBirimiMetni(int liraTuru, bool tryYaz)
{
    switch (liraTuru) {
    case 0: return QStringLiteral("TL");
    case 1: return tryYaz ? QStringLiteral("TRY") : QStringLiteral("TL");
    case 2: return QStringLiteral("USD");
    case 3: return QStringLiteral("EUR");
    default: return {};
    }
}

std::optional<ParaTutari> AyniParadaTopla(const std::vector<ParaTutari>& tutarlar)
{
    bool eski = false, yeni = false;
    std::optional<int> tur;
    for (const ParaTutari& t : tutarlar) {
        eski = eski || t.liraTuru == 0;
        yeni = yeni || t.liraTuru == 1;
        const bool tl = t.liraTuru == 0 || t.liraTuru == 1;
        if (tur && *tur != t.liraTuru && !(tl && (*tur == 0 || *tur == 1)))
            return std::nullopt;
        tur = t.liraTuru;
    }
    ParaTutari toplam{tur.value_or(1), Money()};
    if (eski && yeni)
        toplam.liraTuru = 1;
    for (const ParaTutari& t : tutarlar)
        toplam.tutar += eski && yeni && t.liraTuru == 0 ? EskiLiraYTL(t.tutar) : t.tutar;
    return toplam;
}

std::optional<ParaTutari> AyniParadaTopla(std::initializer_list<ParaTutari> tutarlar)
{
    return AyniParadaTopla(std::vector<ParaTutari>(tutarlar));
}

QString TutarYazisiMetni(int liraTuru, Money tutar)
{
    switch (liraTuru) {
    case 1: return TutarYaziDoviz(true, QStringLiteral("TRY"), tutar);
    case 2: return TutarYaziDoviz(true, QStringLiteral("USD"), tutar);
    case 3: return TutarYaziDoviz(true, QStringLiteral("EUR"), tutar);
    case 0: return TutarYazi(true, tutar);
    default: return {}; // a kind without a currency has no words either
    }
}

void AyarSatiriOku(TDM1& dm, const std::function<void(const RowReader&)>& oku)
{
    Dataset* s = dm.AQSabit;
    if (!s) {
        Dataset bos;
        oku(RowReader(bos));
        return;
    }
    const bool acikti = s->isOpen();
    if (!acikti)
        s->open();
    oku(RowReader(*s));
    if (!acikti)
        s->close();
}

SirketBasligi SirketBasligiOku(const RowReader& a)
{
    return {a.text("FTUNVAN"), {a.text("FTADRES1"), a.text("FTADRES2"), a.text("FTADRES3"), a.text("FTADRES4")}};
}

void SirketBasligiYaz(BelgeDokumu& d, const SirketBasligi& s, bool anahtar)
{
    d.label(QStringLiteral("LblUnvan")).text = anahtar ? s.unvan : QString();
    for (int i = 0; i < 4; ++i)
        d.label(QStringLiteral("LblAdres%1").arg(i + 1)).text = anahtar ? s.adresler.value(i) : QString();
}

QStringList FirmaReferanslari(TDM1& dm, const QString& tablo, const QString& idKolonu, const QString& anahtar,
                              qint64 id)
{
    Dataset& q = *dm.QryGenel;
    q.setSql(Select{.columns = idKolonu + QStringLiteral(",FIRMAREFERANSNO"), .from = {tablo},
                    .where = {anahtar + QStringLiteral(" = :") + anahtar}});
    q.clearParams();
    q.reopen(anahtar, id);
    QStringList referanslar;
    for (q.first(); !q.eof(); q.next())
        referanslar << q.field(QStringLiteral("FIRMAREFERANSNO")).asString();
    q.close();
    return referanslar;
}

} // namespace kf
