#include "documents/debitnote/rules/DekontSecimleri.h"

namespace kf {

namespace {

constexpr int kTumAdresler = 9;

const SecimDugmesi kSecimler[] = {
    FirmaSecimDugmesi("ButtonFirmaSec", "FTDFIRMA", 0),
    {"ButtonGumruk", "FTDGUMRUGU", "Gümrük Kodu Seçimi", "GUMRUKLER", "KODU,ADI", "KODU", true, true, kTumAdresler},
    {"ButtonKur", "FTDFATURADK", "Para Birimi Seçimi", "DOVIZCINSLERI", "KODU,ADI", "KODU", true, true, kTumAdresler},
    // The means of transport is stored by name and picked by code from an empty start.
    {"ButtonVasita", "FTDGETIRENVASITA", "Taşıma Aracı Seçimi", "TASIMAARACLARI", "KODU,ADI", "ADI", false, false,
     kTumAdresler},
    {"ButtonUlke", "FTDGELDIGIGITTIGIULKE", "Ülke Seçimi", "ULKELER", "KODU,ADI", "KODU", true, true, kTumAdresler},
    {"ButtonTeslim", "FTDTESLIMSEKLI", "Teslim Şekilleri", "TESLIMSEKILLERI", "KODU,ADI", "KODU", true, true,
     kTumAdresler},
};

const char* const kF4[] = {"FTDGUMRUGU", "FTDFATURADK", "FTDGETIRENVASITA", "FTDGELDIGIGITTIGIULKE",
                           "FTDTESLIMSEKLI"};

} // namespace

const FirmaSutunlari kDekontFirmaSutunlari{"FTDADI", "FTDCADDE", "FTDPOSTAKODU", "FTDILILCE", "FTDVERGIDAIRESI",
                                           "FTDVERGINO"};

std::span<const SecimDugmesi> DekontSecimDugmeleri()
{
    return kSecimler;
}

std::span<const char* const> DekontF4Sutunlari()
{
    return kF4;
}

} // namespace kf
