#include "invoicing/screen/commands/FaturaAlanKurallari.h"

#include <QStringList>

namespace kf {

namespace {

constexpr int kTumTurler = 9;

const SecimDugmesi kSecimDugmeleri[] = {
    FirmaSecimDugmesi("Button1", "FTADRESID", 0),
    {"Button3", "FTGUMRUGU", "Gümrük Kodu Seçimi", "GUMRUKLER", "KODU,ADI", "KODU", true, true, kTumTurler},
    {"Button5", "FTFATURADK", "Para Birimi Seçimi", "DOVIZCINSLERI", "KODU,ADI", "KODU", true, true, kTumTurler},
    {"Button6", "FTMIKTARBIRIMI", "Ölçü Birimleri Seçimi", "OLCUBIRIMLERI", "KODU,ADI", "KODU", false, true,
     kTumTurler},
    {"Button43", "FTMIKTARBIRIMI", "Ölçü Birimleri Seçimi", "OLCUBIRIMLERI", "KODU,ADI", "KODU", false, true,
     kTumTurler},
    // The vehicle kind's name is stored, and the list starts without a value.
    {"Button4", "FTGETIRENVASITA", "Taşıma Aracı Seçimi", "TASIMAARACLARI", "KODU,ADI", "ADI", false, false,
     kTumTurler},
    {"Button7", "FTGETIRENVASITA", "Taşıma Aracı Seçimi", "TASIMAARACLARI", "KODU,ADI", "ADI", false, false,
     kTumTurler},
    {"Button14", "FTGELDIGIGITTIGIULKE", "Ülke Seçimi", "ULKELER", "KODU,ADI", "KODU", true, true, kTumTurler},
    {"Button23", "FTTESLIMSEKLI", "Teslim Şekilleri", "TESLIMSEKILLERI", "KODU,ADI", "KODU", true, true, kTumTurler},
    {"Button42", "FTKOMISYONTIPIKODU", "Komisyon Tipi Seçimi", "KOMISYONTIPI", "KODU,ADI", "KODU", true, true,
     kTumTurler},
    {"Button53", "EFAKULKEKODU", "Ülke Seçimi", "ULKELER", "KODU,ADI", "KODU", true, true, kTumTurler},
    {"Button54", "EFKDVISTISNAKODU", "KDV İstisna Seçimi", "KDVISTISNALARI", "KODU,ADI", "KODU", true, true,
     kTumTurler},
};

const char* const kF4Sutunlari[] = {"FTGUMRUGU",       "FTFATURADK",           "FTMIKTARBIRIMI", "FTKOMISYONTIPIKODU",
                                    "FTGETIRENVASITA", "FTGELDIGIGITTIGIULKE", "FTTESLIMSEKLI"};
const char* const kF4Dugmeleri[] = {"Button1", "Button34", "Button35"};

} // namespace

std::span<const SecimDugmesi> FaturaSecimDugmeleri()
{
    return kSecimDugmeleri;
}

const SecimDugmesi* SecimDugmesiBul(const QString& dugme)
{
    for (const SecimDugmesi& d : kSecimDugmeleri)
        if (dugme == QLatin1String(d.dugme))
            return &d;
    return nullptr;
}

std::span<const char* const> F4SecimSutunlari()
{
    return kF4Sutunlari;
}

std::span<const char* const> F4Dugmeleri()
{
    return kF4Dugmeleri;
}

int F4SerbestSatirSayisi(int faturaTuru)
{
    switch (faturaTuru) {
    case 3: return 14;
    case 4: return 10;
    case 5:
    case 6: return 5;
    default: return 0;
    }
}

std::pair<QString, QString> GercekKisiAdiBol(const QString& ad)
{
    const QString t = ad.trimmed();
    const int bosluk = t.lastIndexOf(QLatin1Char(' '));
    if (bosluk < 0)
        return {t, QString()};
    return {t.left(bosluk).trimmed(), t.mid(bosluk + 1)};
}

} // namespace kf
