#pragma once
// When the invoice screen recomputes its totals: each amount, rate and
// discount field takes a snapshot when it is entered and, when it is left
// with a different value, runs its layout's rule. Leaving a field unchanged
// recomputes nothing. The snapshots are shared, as the screen's were: a
// snapshot belongs to the field entered last, and commands that run an exit
// handler directly compare with that one.
//
//     ToplamOlaylari olaylar;                      // one per screen
//     // on entering a field:
//     if (olaylar.Girildi(ToplamAlani::SerbestSatir, degerler)) scrollDown();
//     // on leaving it (the values as the row holds them now):
//     const ToplamCikisi c = olaylar.Cikildi(ToplamAlani::SerbestSatir, degerler);
//     write `degerler` back; if (c.AlanKontrol) AlanKontrol(); if (!c.Mesaj.isEmpty()) show it
#include <QString>
#include "invoicing/totals/FaturaTutarlari.h"

namespace kf {

enum class ToplamAlani {
    KomisyonTutari,  // FTKOMISYONTUTARI (FaturaTuru 0, 1, 2)
    KdvTutari,       // FTKDVTUTARI, typed on FaturaTuru 0 (its exit is the commission's)
    KdvOrani,        // FTKDV
    StopajOrani,     // FTSTOPAJORAN (FaturaTuru 1)
    MsfOrani,        // FTMSFORAN (FaturaTuru 1 and 5)
    HizmetTutari,    // the stamp duty, the seven service amounts and rows 1–4 of FaturaTuru 2
    SerbestSatir,    // a row amount of FaturaTuru 3 to 6
    IskontoTutari,   // FTTOPLAMISKONTO (FaturaTuru 3, 4, 6)
    IskontoOrani,    // FTTOPLAMISKONTOORAN (FaturaTuru 3, 4, 6)
};

struct ToplamCikisi {
    bool Hesaplandi = false;  // some value of the row may have changed
    bool AlanKontrol = false; // the field is one of those after which the empty-field colouring runs
    QString Mesaj;            // to show ("HATA: …"), empty for none
};

class ToplamOlaylari {
public:
    // Takes the field's snapshot; true when the entry area should scroll to
    // its totals (the row and service amounts of FaturaTuru 2, 3 and 4).
    bool Girildi(ToplamAlani alan, const FaturaTutarlari& f);
    ToplamCikisi Cikildi(ToplamAlani alan, FaturaTutarlari& f);

    // The snapshot fields of the screen.
    Money EskiKomisyonTutari;
    Money EskiPulTutari;
    Money EskiIskontoTutari;
    Decimal EskiKDVOrani;
    Decimal EskiStopajOrani;
    Decimal EskiMsfOrani;
    Money EskiOnTOplam;
    Decimal EskiIskontoOrani;
};

// The sums the snapshots of the amount groups hold.
Money Fatura3HizmetToplami(const FaturaTutarlari& f);
Money SerbestSatirToplami(const FaturaTutarlari& f, int adet);

} // namespace kf
