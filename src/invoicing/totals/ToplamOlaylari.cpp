/*
 * Decides, per totals field, whether leaving it must recompute. Girildi copies the field's value,
 * or its group's sums, into the shared Eski* snapshots. Cikildi compares the value on exit with
 * them, runs the layout's rule when they differ and reports the outcome in a ToplamCikisi. Calls
 * must pair up on the same field, since Cikildi trusts whatever the last Girildi left.
 */
#include "invoicing/totals/ToplamOlaylari.h"
#include "invoicing/totals/FaturaToplamlari.h"
#include "invoicing/totals/IskontoKurallari.h"

namespace kf {

// Kept as one sum so that a change in any of the nine amounts or rows 1 to 4 shows as a change of
// the sum; two edits that cancel out, +10 on one and −10 on another, recompute nothing.
Money Fatura3HizmetToplami(const FaturaTutarlari& f)
{
    return f.FTKOMISYONTUTARI + f.FTPULTUTAR + f.FTSUPALANTUTAR + f.FTKIMYAGERLIKTUTAR + f.FTOZETBEYANTUTAR
        + f.FTKONTROLBELGETUTAR + f.FTKOLCUMUHAFAZATUTAR + f.FTTIRKARNETUTAR + f.FTBANKADEKONTTUTAR
        + f.satir(1).DEGER + f.satir(2).DEGER + f.satir(3).DEGER + f.satir(4).DEGER;
}

Money SerbestSatirToplami(const FaturaTutarlari& f, int adet)
{
    Money s;
    for (int n = 1; n <= adet; ++n)
        s += f.satir(n).DEGER;
    return s;
}

namespace {
// 14 rows for FaturaTuru 3 and 4 and 5 for any other, so a FaturaTuru 5 or 6 row sum covers rows 1
// to 5.
int satirAdedi(const FaturaTutarlari& f)
{
    return f.FTFATURATIPKODU == 3 || f.FTFATURATIPKODU == 4 ? 14 : 5;
}
} // namespace

bool ToplamOlaylari::Girildi(ToplamAlani alan, const FaturaTutarlari& f)
{
    const int tur = f.FTFATURATIPKODU;
    switch (alan) {
    case ToplamAlani::KomisyonTutari:
    case ToplamAlani::KdvTutari:
        EskiKomisyonTutari = f.FTKOMISYONTUTARI;
        return false;
    case ToplamAlani::KdvOrani:
        EskiKDVOrani = f.FTKDV;
        // The rate of FaturaTuru 5 also belongs to the group of its rows.
        if (tur == 5) {
            EskiOnTOplam = SerbestSatirToplami(f, 5);
            EskiMsfOrani = f.FTMSFORAN;
        }
        return false;
    case ToplamAlani::StopajOrani:
        EskiStopajOrani = f.FTSTOPAJORAN;
        return false;
    case ToplamAlani::MsfOrani:
        EskiMsfOrani = f.FTMSFORAN;
        // On FaturaTuru 5 either rate refreshes the whole group. Its exit compares rows, VAT and
        // withholding together and would otherwise meet a sum or rate left by an earlier field.
        if (tur == 5) {
            EskiOnTOplam = SerbestSatirToplami(f, 5);
            EskiKDVOrani = f.FTKDV;
        }
        return false;
    case ToplamAlani::HizmetTutari:
        EskiPulTutari = Fatura3HizmetToplami(f);
        return true;
    case ToplamAlani::SerbestSatir:
        EskiOnTOplam = SerbestSatirToplami(f, satirAdedi(f));
        if (tur == 5)
            EskiMsfOrani = f.FTMSFORAN;
        if (tur == 5 || tur == 6)
            EskiKDVOrani = f.FTKDV;
        // Only FaturaTuru 3 and 4 scroll from a row.
        return tur == 3 || tur == 4;
    case ToplamAlani::IskontoTutari:
        EskiIskontoTutari = f.FTTOPLAMISKONTO;
        return false;
    case ToplamAlani::IskontoOrani:
        EskiIskontoOrani = f.FTTOPLAMISKONTOORAN;
        return false;
    }
    return false;
}

ToplamCikisi ToplamOlaylari::Cikildi(ToplamAlani alan, FaturaTutarlari& f)
{
    ToplamCikisi c;
    const int tur = f.FTFATURATIPKODU;
    const auto hesapla = [&] {
        FaturaToplamHesapla(f);
        c.Hesaplandi = true;
    };
    // FaturaTuru 5 recomputes when any of its rows, its VAT rate or its
    // withholding rate changed; FaturaTuru 6 when its rows or its VAT rate did.
    const auto grupDegisti = [&] {
        return SerbestSatirToplami(f, 5) != EskiOnTOplam || f.FTKDV != EskiKDVOrani
            || (tur == 5 && f.FTMSFORAN != EskiMsfOrani);
    };

    switch (alan) {
    case ToplamAlani::KomisyonTutari:
    case ToplamAlani::KdvTutari:
        // Both fields share this exit and the commission's snapshot, so leaving the VAT amount
        // recomputes only when the commission differs. FaturaTuru 0 runs its own commission rule
        // instead of the general recompute.
        c.AlanKontrol = tur <= 2;
        if (f.FTKOMISYONTUTARI != EskiKomisyonTutari) {
            if (tur == 0)
                Tip0KomisyonDegisti(f);
            else
                FaturaToplamHesapla(f);
            c.Hesaplandi = true;
        }
        break;
    case ToplamAlani::KdvOrani:
        c.AlanKontrol = tur == 1 || tur == 2;
        if (tur == 5) {
            if (grupDegisti())
                hesapla();
        } else if (f.FTKDV != EskiKDVOrani) {
            if (tur == 0) {
                Tip0KdvOraniDegisti(f);
                c.Hesaplandi = true;
            } else {
                hesapla();
            }
        }
        break;
    case ToplamAlani::StopajOrani:
        c.AlanKontrol = tur == 1;
        if (f.FTSTOPAJORAN != EskiStopajOrani)
            hesapla();
        break;
    case ToplamAlani::MsfOrani:
        c.AlanKontrol = tur == 1;
        if (tur == 5) {
            if (grupDegisti())
                hesapla();
        } else if (f.FTMSFORAN != EskiMsfOrani) {
            hesapla();
        }
        break;
    case ToplamAlani::HizmetTutari:
        c.AlanKontrol = true;
        if (Fatura3HizmetToplami(f) != EskiPulTutari)
            hesapla();
        break;
    case ToplamAlani::SerbestSatir:
        // Example, FaturaTuru 5: rows summing 100 on entry and 120 on exit recompute. Retyping the
        // same amount leaves all compared values equal, and nothing runs.
        if (tur == 5 || tur == 6) {
            if (grupDegisti())
                hesapla();
        } else if (SerbestSatirToplami(f, satirAdedi(f)) != EskiOnTOplam) {
            hesapla();
        }
        break;
    case ToplamAlani::IskontoTutari:
        if (f.FTTOPLAMISKONTO != EskiIskontoTutari) {
            c.Mesaj = IskontoTutariDegisti(f);
            c.Hesaplandi = true;
        }
        break;
    case ToplamAlani::IskontoOrani:
        // No comparison here: the old rate goes to IskontoOraniCikisi, and Hesaplandi is set on
        // every exit.
        c.Mesaj = IskontoOraniCikisi(f, EskiIskontoOrani);
        c.Hesaplandi = true;
        break;
    }
    return c;
}

} // namespace kf
