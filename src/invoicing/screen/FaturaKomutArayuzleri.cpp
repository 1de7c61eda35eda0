#include "invoicing/screen/FaturaKomutArayuzleri.h"

#include <map>

namespace kf {

namespace {

struct Kayitlar {
    std::map<FaturaKomutu, FaturaKomutIslemi> islemler;
    std::map<int, std::function<void()>> dinleyiciler;
    int sonId = 0;
};

Kayitlar& kayitlar()
{
    static Kayitlar k;
    return k;
}

void haberVer()
{
    // A listener may remove itself (a screen closing); walk a copy.
    const auto dinleyiciler = kayitlar().dinleyiciler;
    for (const auto& [id, d] : dinleyiciler)
        d();
}

} // namespace

QString EBelgeTurMetni(int efaturaTuru)
{
    switch (efaturaTuru) {
    case 1: return QStringLiteral("eFatura");
    case 2: return QStringLiteral("eArsiv");
    default: return {};
    }
}

void FaturaKomutlari::Tanimla(FaturaKomutu komut, FaturaKomutIslemi islem)
{
    if (!islem) {
        Kaldir(komut);
        return;
    }
    kayitlar().islemler[komut] = std::move(islem);
    haberVer();
}

void FaturaKomutlari::Kaldir(FaturaKomutu komut)
{
    if (kayitlar().islemler.erase(komut))
        haberVer();
}

bool FaturaKomutlari::Tanimli(FaturaKomutu komut)
{
    return kayitlar().islemler.count(komut) > 0;
}

bool FaturaKomutlari::Calistir(FaturaKomutu komut, FaturaEkrani& ekran)
{
    const auto it = kayitlar().islemler.find(komut);
    if (it == kayitlar().islemler.end())
        return false;
    // A copy: the handler may replace its own registration while it runs.
    const FaturaKomutIslemi islem = it->second;
    islem(ekran);
    return true;
}

int FaturaKomutlari::Dinle(std::function<void()> dinleyici)
{
    const int id = ++kayitlar().sonId;
    kayitlar().dinleyiciler[id] = std::move(dinleyici);
    return id;
}

void FaturaKomutlari::DinleyiciKaldir(int id)
{
    kayitlar().dinleyiciler.erase(id);
}

FaturaKomutKaydi::FaturaKomutKaydi(FaturaKomutu komut, FaturaKomutIslemi islem) : komut_(komut)
{
    FaturaKomutlari::Tanimla(komut, std::move(islem));
}

FaturaKomutKaydi::~FaturaKomutKaydi()
{
    FaturaKomutlari::Kaldir(komut_);
}

} // namespace kf
