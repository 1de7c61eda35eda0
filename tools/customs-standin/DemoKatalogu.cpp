/*
 * Writes the demo's service-fee catalogue once, while FTFATURAKALEM is empty. It inserts six
 * general cards from kartlar, then the rule rows their formula kinds need, a volume discount on
 * the first card and an optional card for one client. kartlar is the only source of the general
 * cards and its order matters: DemoKataloguEkle reaches the new ids by position, and DemoKalemleri
 * lists the same six in that order.
 */
#include "DemoKatalogu.h"

#include "DemoYazici.h"

namespace kf::standin {

namespace {

enum Yontem { Standart = 0, CifDolar = 1, KamyonBasi = 2, TcgbKalem = 3 };

struct Kart {
    DemoKalemi kalem;
    int yontem;
    // Nonzero only for the Standart cards.
    qint64 standartKurus;
    int toplamTipi; // CIF$ brackets: 0 cumulative, 1 only the bracket the value falls in
    qint64 tabanKurus, tavanKurus; // 0: none
};

const QList<Kart>& kartlar()
{
    // DemoKataloguEkle uses these positions by index: 0 gets the discount, 2 and 3 the CIF
    // brackets, 4 the truck rule and 5 the item rule. Inserting a row between them shifts all of
    // these.
    static const QList<Kart> t{
        {{u"GÜMRÜK MÜŞAVİRLİK HİZMET BEDELİ", "GMH", 350000}, Standart, 350000, 0, 0, 0},
        {{u"BEYANNAME TANZİM ÜCRETİ", "BTU", 75000}, Standart, 75000, 0, 0, 0},
        {{u"CIF DEĞERİNE GÖRE HİZMET BEDELİ", "CIF", 420000}, CifDolar, 0, 0, 100000, 1500000},
        {{u"CIF DİLİMİNE GÖRE HİZMET BEDELİ", "CIFD", 250000}, CifDolar, 0, 1, 0, 0},
        {{u"KAMYON BAŞI HİZMET BEDELİ", "KMY", 120000}, KamyonBasi, 0, 0, 0, 0},
        {{u"BEYANNAME KALEM ÜCRETİ", "TCGB", 50000}, TcgbKalem, 0, 0, 25000, 500000},
    };
    return t;
}

// Writes one FTFATURAKALEM row and returns its id. The floor and ceiling flags are derived from
// nonzero amounts, and FTKELVOFRDAHIL is 1 only for Standart cards.
qint64 kartEkle(Yazici& y, const Kart& k, qint64 firma)
{
    return y.ekle(QStringLiteral("FTFATURAKALEM"),
                  {{QStringLiteral("FTFATURAKALEMADI"), QString::fromUtf16(k.kalem.adi)},
                   {QStringLiteral("FTFATURAKALEMKODU"), QString::fromLatin1(k.kalem.kodu)},
                   {QStringLiteral("FTFATURAKALEMSTANDARTUCRET"), y.kurus(k.standartKurus)},
                   {QStringLiteral("FTKELVOFRDAHIL"), k.yontem == Standart ? 1 : 0},
                   {QStringLiteral("FORMULTIPI"), k.yontem},
                   {QStringLiteral("FTFORMULTOPLAMATIPI"), k.toplamTipi},
                   {QStringLiteral("FTFIRMAID"), firma},
                   {QStringLiteral("TABANUCRETVAR"), k.tabanKurus > 0 ? 1 : 0},
                   {QStringLiteral("TABANUCRET"), y.kurus(k.tabanKurus)},
                   {QStringLiteral("TAVANUCRETVAR"), k.tavanKurus > 0 ? 1 : 0},
                   {QStringLiteral("TAVANUCRET"), y.kurus(k.tavanKurus)},
                   {QStringLiteral("FASILDAHILHARIC"), 0},
                   {QStringLiteral("FASILLAR"), QString()}});
}

// CIF$ brackets: a fixed fee up to 10 000 USD, then a percentage of each bracket.
void cifDilimleri(Yazici& y, qint64 kalem)
{
    struct Dilim {
        const char* altKod;
        qint64 bas, bit; // USD
        int tip;         // 0 fixed TL, 1 percentage of CIF$
        qint64 degerKurus;
        const char* yuzde;
    };
    // Bounds are whole USD multiplied by 100 before y.kurus, so D2's start of 10001 becomes
    // 1000100. A fixed row fills DEGER and a percentage row fills CIFYZD with a decimal string;
    // the other column stays null.
    const Dilim dilimler[] = {{"D1", 0, 10000, 0, 100000, nullptr},
                              {"D2", 10001, 50000, 1, 0, "0.25"},
                              {"D3", 50001, 999999999, 1, 0, "0.1"}};
    // KURALSIRANO runs 1 to 3 and restarts on each call, once per CIF card.
    int sira = 0;
    for (const Dilim& d : dilimler)
        y.ekle(QStringLiteral("FTFKFORMULCIF"),
               {{QStringLiteral("FTFTFATURAKALEMID"), kalem},
                {QStringLiteral("KURALSIRANO"), ++sira},
                {QStringLiteral("ALTKOD"), QString::fromLatin1(d.altKod)},
                {QStringLiteral("BASLANGICCIF"), y.kurus(d.bas * 100)},
                {QStringLiteral("BITISCIF"), y.kurus(d.bit * 100)},
                {QStringLiteral("DEGERTIPI"), d.tip},
                {QStringLiteral("DEGER"), d.tip == 0 ? y.kurus(d.degerKurus) : QVariant()},
                {QStringLiteral("CIFYZD"), d.yuzde ? QVariant(QString::fromLatin1(d.yuzde)) : QVariant()}});
}

} // namespace

const QList<DemoKalemi>& DemoKalemleri()
{
    // Built once from kartlar, so the client card added in DemoKataloguEkle is never listed.
    static const QList<DemoKalemi> t = [] {
        QList<DemoKalemi> v;
        for (const Kart& k : kartlar())
            v << k.kalem;
        return v;
    }();
    return t;
}

void DemoKataloguEkle(Yazici& y, qint64 ozelFirma, qint64 indirimliFirma)
{
    if (!y.bos(QStringLiteral("FTFATURAKALEM")))
        return;
    QList<qint64> idler;
    // General cards are written with firm 0.
    for (const Kart& k : kartlar())
        idler << kartEkle(y, k, 0);
    cifDilimleri(y, idler[2]);
    cifDilimleri(y, idler[3]);
    // The truck rule and the item rule point at the ids of positions 4 and 5.
    y.ekle(QStringLiteral("FTFKFORMULKSAYI"), {{QStringLiteral("FTFTFATURAKALEMID"), idler[4]},
                                               {QStringLiteral("EKSIKAMYONSAYISI"), 1},
                                               {QStringLiteral("MAKSIMUMKAMYONSAYISI"), 10},
                                               {QStringLiteral("KAMYONBASIUCRET"), y.kurus(40000)}});
    y.ekle(QStringLiteral("FTFKBEYANNAMEKALEM"), {{QStringLiteral("FTFTFATURAKALEMID"), idler[5]},
                                                  {QStringLiteral("MUAFKALEMSAYISI"), 5},
                                                  {QStringLiteral("KALEMBASIUCRET"), y.kurus(5000)}});
    // A volume discount on the advisory fee for one client: 5 % from its 3rd
    // declaration of the year, 10 % from its 11th, 15 % from its 51st.
    const qint64 indirim = y.ekle(
        QStringLiteral("FATURAKALEMINDIRIM"),
        {{QStringLiteral("FTFTFATURAKALEMID"), idler[0]}, {QStringLiteral("IM_SCOPE1BAS"), 3},
         {QStringLiteral("IM_SCOPE1SON"), 10},           {QStringLiteral("IM_SCOPE1ORAN"), QStringLiteral("5")},
         {QStringLiteral("IM_SCOPE2BAS"), 11},          {QStringLiteral("IM_SCOPE2SON"), 50},
         {QStringLiteral("IM_SCOPE2ORAN"), QStringLiteral("10")}, {QStringLiteral("IM_SCOPE3BAS"), 51},
         {QStringLiteral("IM_SCOPE3SON"), 99999},       {QStringLiteral("IM_SCOPE3ORAN"), QStringLiteral("15")},
         {QStringLiteral("EX_SCOPE1BAS"), 3},           {QStringLiteral("EX_SCOPE1SON"), 10},
         {QStringLiteral("EX_SCOPE1ORAN"), QStringLiteral("5")}, {QStringLiteral("EX_SCOPE2BAS"), 11},
         {QStringLiteral("EX_SCOPE2SON"), 99999},       {QStringLiteral("EX_SCOPE2ORAN"), QStringLiteral("10")}});
    // Without a firm id the discount row is still written, just with no firm attached.
    if (indirimliFirma > 0)
        y.ekle(QStringLiteral("FATURAKALEMINDIRIMFIRMA"),
               {{QStringLiteral("FATURAKALEMINDIRIMID"), indirim}, {QStringLiteral("ADRESID"), indirimliFirma}});
    // One client's own card: it is priced only from it.
    if (ozelFirma > 0)
        kartEkle(y, {{u"ÖZEL ANLAŞMALI MÜŞAVİRLİK ÜCRETİ", "OZL", 280000}, Standart, 280000, 0, 150000, 0}, ozelFirma);
}

} // namespace kf::standin
