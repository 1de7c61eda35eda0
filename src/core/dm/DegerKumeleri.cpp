#include "core/dm/DegerKumeleri.h"

#include <QVariant>
#include <algorithm>

namespace kf {

DegerKumesi::DegerKumesi(const char* ad, std::initializer_list<std::pair<int, const char*>> kodlar,
                         const char* digerMetin)
    : DegerKumesi(ad, std::vector<std::pair<int, const char*>>(kodlar), digerMetin)
{
}

DegerKumesi::DegerKumesi(const char* ad, const std::vector<std::pair<int, const char*>>& kodlar,
                         const char* digerMetin)
    : ad_(QString::fromUtf8(ad)), diger_(QString::fromUtf8(digerMetin))
{
    kodlar_.reserve(kodlar.size());
    for (const auto& [kod, metin] : kodlar)
        kodlar_.emplace_back(kod, QString::fromUtf8(metin));
}

QString DegerKumesi::metin(int kod) const
{
    for (const auto& [k, m] : kodlar_)
        if (k == kod)
            return m;
    return diger_;
}

bool DegerKumesi::icerir(int kod) const
{
    for (const auto& p : kodlar_)
        if (p.first == kod)
            return true;
    return false;
}

std::vector<int> DegerKumesi::kodlar() const
{
    std::vector<int> out;
    for (const auto& p : kodlar_)
        out.push_back(p.first);
    return out;
}

int DegerKumesi::enUzun() const
{
    qsizetype n = diger_.size();
    for (const auto& p : kodlar_)
        n = std::max(n, p.second.size());
    return int(n);
}

const DegerKumesi EFaturaTipi("EFaturaTipi", {{0, "Kağıt"}, {1, "e-Fatura"}, {2, "e-Arşiv"}});

const DegerKumesi EFaturaSenaryo("EFaturaSenaryo", {{0, "TEMEL"}, {1, "TİCARİ"}, {2, "KAMU"}});

const DegerKumesi EntegratorTuru("EntegratorTuru", {{0, ""}, {1, "Digital Planet"}, {2, "TÜRKKEP"}});

const DegerKumesi EFaturaDurumu("EFaturaDurumu", {
    {-1, "Yeni(Gönderilmemiş)"},
    {0, "0-Taslak"},
    {1, "1-Gönderim için onaylanmış"},
    {2, "2-Gönderim için işleniyor"},
    {3, "3-Şematron hatası"},
    {4, "4-Gitti"},
    {5, "5-GIB'e ulaştı"},
    {6, "6-Müşteriye ulaştı"},
    {7, "7-Kabul edildi"},
    {8, "8-Reddedildi"},
    {9, "9-Gönderim başarısız"},
    {10, "10-İptal edildi, gönderilmedi"},
    {11, "11-İşleniyor"},
    {12, "12-Import edildi"},
    {15, "15-eArşiv Fatura iptal"},
});

const std::vector<ParaBirimi>& ParaBirimleri()
{
    static const std::vector<ParaBirimi> birimler = {
        {LiraTuruKod::TLEski, "TL(E)", "  TL", " TL"},
        {LiraTuruKod::TRY, "TRY", " TRY", "TRY"},
        {LiraTuruKod::USD, "USD", " USD", "USD"},
        {LiraTuruKod::EUR, "EUR", " EUR", "EUR"},
    };
    return birimler;
}

const ParaBirimi* ParaBirimiBul(int kod)
{
    for (const ParaBirimi& b : ParaBirimleri())
        if (b.kod == kod)
            return &b;
    return nullptr;
}

namespace {

std::vector<std::pair<int, const char*>> paraBirimiAdlari()
{
    std::vector<std::pair<int, const char*>> adlar;
    for (const ParaBirimi& b : ParaBirimleri())
        adlar.emplace_back(b.kod, b.ad);
    return adlar;
}

} // namespace

const DegerKumesi LiraTuruKodu("LiraTuruKodu", paraBirimiAdlari());

const DegerKumesi FaturaTasarimi("FaturaTasarimi",
                                 {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}, {6, "7"}});

const DegerKumesi DekontTasarimi("DekontTasarimi", {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}});

const DegerKumesi MarjinTuru("MarjinTuru", {
    {1, "Fatura Dökümü"},
    {2, "Dekont"},
    {3, "Tahsil Makbuzu"},
    {4, "Genel Dökümler"},
    {5, "Üst Yazı"},
    {6, "Marjin"},
});

const DegerKumesi TahsilTuru("TahsilTuru",
                             {{0, "Tahsilat Makbuzu"}, {1, "Banka Havale"}, {2, "Çek"}, {3, "Kredi Kartı"}});

const DegerKumesi OdemeTuru("OdemeTuru", {{0, "NAKİT"}, {1, "BANKA"}, {2, "ÇEK"}});

const DegerKumesi CariHareketTuru("CariHareketTuru", {
    {'F', "FATURA"},
    {'D', "DEKONT"},
    {'T', "TAHSİL MAKBUZU"},
    {'B', "BANKA HAVALE"},
    {'C', "ÇEK"},
    {'K', "KREDİ KARTI"},
    {'Y', "TEDİYE"},
    {'V', "VİRMAN(F.BORÇ)"},
    {'Z', "VİRMAN(F.ALACAK)"},
});

const DegerKumesi FormulTipi("FormulTipi",
                             {{0, "Standart Değer"}, {1, "CIF$ Formül"}, {2, "Kamyon Başı Ücret"}, {3, "TCGB Kalem Ücret"}});

const DegerKumesi CifDegerTipi("CifDegerTipi", {{0, "Sabit Değer"}, {1, "CIF$ %"}});

const DegerKumesi UcretTipi("UcretTipi", {{0, "Standart Değer"}, {1, "Beyanname Vergi Değeri"}}, "Belirsiz");

const DegerKumesi AdresSahibiCinsi("AdresSahibiCinsi", {
    {0, "YURT İÇİ FİRMALAR"},
    {1, "YURT DIŞI FİRMALAR"},
    {2, "MUHASEBECİ / MALİ MÜŞAVİRLER"},
    {3, "BEYAN SAHİBİ / TEMSİLCİLER"},
    {4, "SORUMLULAR"},
    {5, "ADRES"},
    {6, "NAKLİYECİLER"},
    {7, "TEDARİKÇİLER"},
});

const DegerKumesi FaturaNoHavuzu("FaturaNoHavuzu", {{0, "Ortak (FTSABIT)"}, {1, "Yerel (yerelfaturano.ini)"}});

const DegerKumesi GelirGiderBelgeTipi("GelirGiderBelgeTipi", {
    {0, "Gelir Faturası"},
    {1, "Nakit Tahsilat"},
    {2, "Banka Tahsilat"},
    {3, "Çek Tahsilat"},
    {4, "Dekont"},
    {5, "Tediye"},
    {6, "Gider Faturası"},
    {7, "Ödeme Makbuzu"},
    {8, "Gider Fişi"},
    {9, "Virman(F.Borç)"},
    {10, "Virman(F.Alacak)"},
});

QString LiraTuruEki(int kod)
{
    const ParaBirimi* b = ParaBirimiBul(kod);
    return b ? QString::fromUtf8(b->ek) : QString();
}

bool EFaturaGonderilmemis(const QVariant& durum)
{
    if (durum.isNull() || !durum.isValid())
        return true;
    bool ok = false;
    const int d = durum.toInt(&ok);
    return !ok || d == -1 || d == 10;
}

} // namespace kf
