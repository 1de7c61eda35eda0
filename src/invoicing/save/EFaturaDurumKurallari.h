#pragma once
// What an e-invoice's status allows on the invoice screen: the captions and
// states of the integrator commands, whether the data fields are frozen, and
// whether the number and date may still be changed.

#include <QString>
#include <QVariant>
#include <optional>

namespace kf {

// The integrator commands of the button bar and the field lock, for an
// invoice of the TÜRKKEP integrator.
struct EFaturaDurumAyari {
    QString gonderBasligi;  // "Fatura &Gönder" (BitBtn10)
    bool gonderAcik = false;
    bool durumSorAcik = false; // "Fatura Durumu Sor" (BitBtn11)
    bool iptalAcik = false;    // "Gön.e-Arşiv İptal Et" (BitBtn12)
    bool tekrarGonderAcik = false; // "Tkr.Gön." (BitBtn17)
    bool alanlarKilitli = false;   // KontrolleriAcKapa
};

// An empty status, -1 and 10 mean not sent; a status below -1 is taken the same way.
bool EFaturaGonderilmedi(const QVariant& durum);

// nullopt for an invoice of another integrator (EFATURASERVICE other than 2):
// its buttons and fields keep their state. `yeniFatura`: never saved yet.
std::optional<EFaturaDurumAyari> EFaturaDurumAyariGetir(int entegrator, const QVariant& durum, int efaturaTuru,
                                                       bool yeniFatura);

// Number and date freeze (TarihSayiKapat).
struct TarihSayiKilidi {
    bool numaraAcik; // series, number and year edits
    bool tarihAcik;  // the date edit
};
// A paper invoice keeps both; an e-invoice freezes both, except that a user
// with full rights may still change the date of a draft (status 0).
TarihSayiKilidi TarihSayiKilidiGetir(int efaturaTuru, bool superKullanici, const QVariant& durum);

} // namespace kf
