#include "reports/coverletter/rules/UstYazi2Belgeleri.h"

#include "core/helpers/YerelAyarlar.h"
#include "core/lookup/BelgeAramalari.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "platform/Dataset.h"
#include "platform/RowReader.h"
#include "reports/coverletter/rules/UstYazi1Hesabi.h"
#include "reports/document/BelgeDokumOrtak.h"

#include <algorithm>
#include <vector>

namespace kf {

namespace {

const QString kHizmetFaturasi = QStringLiteral("HİZMET FATURASI");
const QString kBorcDekontu = QStringLiteral("BORÇ DEKONTU");
const QString kFatura = QStringLiteral("FATURA");

QString tarihMetni(const QDateTime& t)
{
    return t.isValid() ? t.date().toString(kisaTarihFormati()) : QString();
}

void tutarYaz(UstYazi2Satiri& s, std::optional<Money> m, int liraTuru = -1)
{
    s.miktar = m;
    s.liraTuru = m ? liraTuru : -1;
    s.tutar = m ? UstYaziTutari(*m) : QString();
}

// A document of rows 3 to 8; nullopt when the row is not in use or nothing has that number.
std::optional<BelgeBilgisi> belgeBul(const UstYazi2Belgesi& b)
{
    const QString no = b.no.trimmed();
    if (!b.isaret || no.isEmpty())
        return std::nullopt;
    // Letters without a digit name no invoice.
    if (!std::any_of(no.begin(), no.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    BelgeBilgisi bilgi;
    if (!BelgeBilgisiGetir(b.yil, no, bilgi))
        return std::nullopt;
    return bilgi;
}

void beyanname(UstYazi2Gorunumu& g, const UstYazi2Dekont& d)
{
    g.kiymeti = TescilNodanFaturaTutariGetir(d.FTDTESCILNO.trimmed());
    g.beyannameNo = d.FTDTESCILNO;
    g.beyannameTarihi = tarihMetni(d.FTDTESCILTARIHI);
}

void hizmetFaturasi(UstYazi2Satiri& s, const UstYazi2Dekont& d)
{
    s.no = FaturaNoYaziGetir(d.FTDFATURASERI, d.FTDFATURAYIL, d.FTDFATURANO);
    s.tarih = FaturaTarihiGetir(d.FTDFATURASERI, d.FTDFATURAYIL, d.FTDFATURANO);
    tutarYaz(s, FaturaTutariGetir(d.FTDFATURASERI, d.FTDFATURAYIL, d.FTDFATURANO),
             FaturaLiraTuruGetir(d.FTDFATURASERI, d.FTDFATURAYIL, d.FTDFATURANO));
}

void toplamYaz(UstYazi2Gorunumu& g, Money dekontToplami)
{
    // A row found without its kind counts as lira.
    const auto turu = [](const UstYazi2Satiri& s) { return s.liraTuru < 0 ? 1 : s.liraTuru; };
    std::vector<ParaTutari> tutarlar;
    for (std::size_t i = 0; i < g.satirlar.size(); ++i)
        if (const UstYazi2Satiri& s = g.satirlar[i]; s.miktar)
            tutarlar.push_back({turu(s), i == 1 ? dekontToplami : *s.miktar});
    const std::optional<ParaTutari> toplam = AyniParadaTopla(tutarlar);
    bool tekPara = true;
    for (const ParaTutari& t : tutarlar)
        tekPara = tekPara && t.liraTuru == tutarlar.front().liraTuru;
    g.toplamMiktari = toplam ? std::optional(toplam->tutar) : std::nullopt;
    g.toplam = toplam ? UstYaziTutari(toplam->tutar) : QString();
    if (tekPara)
        return;
    // Different currencies: each amount says its own; old lira and lira are
    // added in lira (then "TL" and "TRY" tell them apart), anything else not at all.
    for (UstYazi2Satiri& s : g.satirlar)
        if (s.miktar)
            s.tutar = (UstYaziTutari(*s.miktar) + u' ' + ParaBirimiMetni(turu(s), toplam.has_value())).trimmed();
    if (toplam)
        g.toplam += QStringLiteral(" TRY");
}

} // namespace

UstYazi2Dekont UstYazi2DekontOku(Dataset& dekont)
{
    const RowReader r(dekont);
    auto tarih = [&](const char* s) {
        return r.hasRow() ? dekont.field(QString::fromLatin1(s)).asDateTime() : QDateTime();
    };
    return {r.text("FTDTESCILNO"),  tarih("FTDTESCILTARIHI"),        r.integer("FTDSIRANO"),
            tarih("FTDTARIH"),       r.text("FTDFATURASERI"),          int(r.integer("FTDFATURAYIL")),
            r.integer("FTDFATURANO"), int(r.integer("FTDLIRATURU"))};
}

std::array<UstYazi2Belgesi, 6> UstYazi2BelgeleriOku(Dataset& ustYazi)
{
    const RowReader r(ustYazi);
    std::array<UstYazi2Belgesi, 6> b{};
    for (std::size_t i = 0; i < b.size(); ++i) {
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        b[i].isaret = r.flag(("ALAN" + n + "CHECK").constData());
        b[i].no = r.text(("ALAN" + n + "STR").constData());
        b[i].yil = int(r.integer(("ALAN" + n + "YIL").constData()));
    }
    return b;
}

UstYazi2Gorunumu UstYazi2Bos()
{
    UstYazi2Gorunumu g;
    g.satirlar[0].tur = kHizmetFaturasi;
    for (std::size_t i = 1; i < g.satirlar.size(); ++i)
        g.satirlar[i].tur = kBorcDekontu;
    return g;
}

void UstYazi2Doldur(UstYazi2Gorunumu& g, const UstYazi2Dekont& d, const QString& isEmriNo, Money dekontToplami,
                    const std::array<UstYazi2Belgesi, 6>& belgeler)
{
    g.dosyaNo = isEmriNo;
    const bool tescilVar = !d.FTDTESCILNO.trimmed().isEmpty();
    if (isEmriNo.trimmed().isEmpty() && tescilVar)
        g.dosyaNo = TescilNodanDosyaNoGetir(d.FTDTESCILNO.trimmed());
    if (tescilVar)
        beyanname(g, d);
    g.satirlar[1].no = QString::number(d.FTDSIRANO);
    g.satirlar[1].tarih = tarihMetni(d.FTDTARIH);
    tutarYaz(g.satirlar[1], dekontToplami, d.FTDLIRATURU);
    if (d.FTDFATURANO > 0)
        hizmetFaturasi(g.satirlar[0], d);
    for (std::size_t i = 0; i < belgeler.size(); ++i) {
        UstYazi2Satiri& s = g.satirlar[i + 2];
        s.no = belgeler[i].no;
        const std::optional<BelgeBilgisi> b = belgeBul(belgeler[i]);
        if (!b) {
            s.tarih.clear();
            tutarYaz(s, std::nullopt);
            continue;
        }
        s.tur = b->NoYazi.isEmpty() ? kBorcDekontu : kFatura;
        s.tarih = tarihMetni(b->Tarih);
        tutarYaz(s, b->Tutar, b->LiraTuru);
    }
    toplamYaz(g, dekontToplami);
}

void UstYazi2NumaraBirakildi(UstYazi2Belgesi& b, int dekontYili)
{
    const bool dolu = !b.no.trimmed().isEmpty();
    if (dolu && !b.isaret) {
        b.isaret = true;
        b.yil = dekontYili;
    } else if (!dolu && b.isaret) {
        b.isaret = false;
        b.yil = 0;
    }
}

UstYazi2Gorunumu UstYazi2Dokumu(const UstYazi2Dekont& d, const QString& isEmriNo, Money dekontToplami,
                                const std::array<UstYazi2Belgesi, 6>& belgeler)
{
    UstYazi2Gorunumu g = UstYazi2Bos();
    g.dosyaNo = isEmriNo;
    if (!d.FTDTESCILNO.trimmed().isEmpty())
        beyanname(g, d);
    else
        g.satirlar[0].tur.clear();
    g.satirlar[1].no = QString::number(d.FTDSIRANO);
    g.satirlar[1].tarih = tarihMetni(d.FTDTARIH);
    tutarYaz(g.satirlar[1], dekontToplami, d.FTDLIRATURU);
    if (d.FTDFATURANO > 0)
        hizmetFaturasi(g.satirlar[0], d);
    for (std::size_t i = 0; i < belgeler.size(); ++i) {
        UstYazi2Satiri& s = g.satirlar[i + 2];
        s = {};
        const std::optional<BelgeBilgisi> b = belgeBul(belgeler[i]);
        if (!b)
            continue;
        s.tur = b->NoYazi.isEmpty() ? kBorcDekontu : kFatura;
        s.no = b->NoYazi.isEmpty() ? belgeler[i].no : b->NoYazi;
        s.tarih = tarihMetni(b->Tarih);
        tutarYaz(s, b->Tutar, b->LiraTuru);
    }
    toplamYaz(g, dekontToplami);
    return g;
}

} // namespace kf
