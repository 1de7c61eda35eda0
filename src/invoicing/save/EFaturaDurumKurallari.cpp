#include "invoicing/save/EFaturaDurumKurallari.h"

namespace kf {

namespace {

constexpr int kTurkkep = 2;
constexpr int kTaslak = 0;
constexpr int kGeriCekildi = 10;
constexpr int kEArsivIptal = 15;
constexpr int kGonderilemedi = 9;

bool eBelge(int tur) { return tur == 1 || tur == 2; }

} // namespace

bool EFaturaGonderilmedi(const QVariant& durum)
{
    if (!durum.isValid() || durum.isNull())
        return true;
    const int d = durum.toInt();
    return d < 0 || d == kGeriCekildi;
}

std::optional<EFaturaDurumAyari> EFaturaDurumAyariGetir(int entegrator, const QVariant& durum, int efaturaTuru,
                                                       bool yeniFatura)
{
    if (entegrator != kTurkkep)
        return std::nullopt;
    EFaturaDurumAyari a;
    a.gonderBasligi = QStringLiteral("Fatura &Gönder");
    if (EFaturaGonderilmedi(durum)) {
        a.gonderAcik = !yeniFatura;
        a.durumSorAcik = !yeniFatura;
        return a;
    }
    const int d = durum.toInt();
    a.alanlarKilitli = true;
    a.durumSorAcik = true;
    if (d == kTaslak) {
        a.gonderBasligi = QStringLiteral("Taslak Onay / Sil");
        a.gonderAcik = true;
    } else if (d != kEArsivIptal) {
        a.iptalAcik = efaturaTuru == 2;
    }
    a.tekrarGonderAcik = d == kGonderilemedi;
    return a;
}

TarihSayiKilidi TarihSayiKilidiGetir(int efaturaTuru, bool superKullanici, const QVariant& durum)
{
    if (!eBelge(efaturaTuru))
        return {true, true};
    const bool taslak = durum.isValid() && !durum.isNull() && durum.toInt() == kTaslak;
    return {false, superKullanici && taslak};
}

} // namespace kf
