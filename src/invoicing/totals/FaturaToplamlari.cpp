/*
 * Computes an invoice's VAT, withholding, fund, discount and totals in place on a FaturaTutarlari
 * value, one routine per layout, chosen in FaturaToplamHesapla by FTFATURATIPKODU. Each routine
 * sums its input amounts and zeroes its outputs when that sum is not positive. Otherwise it fills
 * the outputs in order, since later fields are built from earlier ones. VAT goes through
 * kdvTuruneGore: once over the base for a paper invoice, or row by row for e-invoices, each time
 * via KDVHesap with its share of the invoice discount.
 */
#include "invoicing/totals/FaturaToplamlari.h"
#include <QList>

namespace kf {

int SerbestSatirAdedi(int faturaTuru)
{
    switch (faturaTuru) {
    case 2: return 4;
    case 3:
    case 4: return 14;
    case 5:
    case 6: return 5;
    default: return 0;
    }
}

Rounding LiraTuruYuvarlamasi(int LIRATURU)
{
    return LIRATURU == 0 ? WholeUnits : Cents;
}

Money KDVHesap(Money ToplamTutar, Decimal KdvOran, int LIRATURU, Money FaturaToplamTutar, Money FaturaToplamIskonto)
{
    Money pay;
    // Without an invoice total there is no proportion to take a share by.
    if (FaturaToplamIskonto > Money() && !FaturaToplamTutar.isZero()) {
        const Decimal yuzde = Money::percentOf(ToplamTutar, FaturaToplamTutar, HundredThousandths);
        pay = FaturaToplamIskonto.percent(yuzde, Cents);
    }
    return (ToplamTutar - pay).percent(KdvOran, LiraTuruYuvarlamasi(LIRATURU));
}

Money STOPAJHesap(Money ToplamTutar, Decimal STOPAJOran, int LIRATURU)
{
    return ToplamTutar.percent(STOPAJOran, LiraTuruYuvarlamasi(LIRATURU));
}

QDateTime StopajKalkisZamani()
{
    return QDateTime(QDate(2003, 4, 1), QTime(0, 0));
}

namespace {

Money topla(const QList<Money>& tutarlar)
{
    Money s;
    for (Money t : tutarlar)
        s += t;
    return s;
}

// adet must stay within 1..14, because satir indexes the fourteen-element array at n - 1.
QList<Money> serbestTutarlar(const FaturaTutarlari& f, int adet)
{
    QList<Money> t;
    for (int n = 1; n <= adet; ++n)
        t << f.satir(n).DEGER;
    return t;
}

// VAT by kind: the whole base for a paper invoice, each row separately for
// an e-invoice (so the VAT equals the sum of its lines' VAT), unchanged for
// an unknown kind.
void kdvTuruneGore(FaturaTutarlari& f, Money matrah, Money iskonto, const QList<Money>& satirlar)
{
    switch (f.EFATURATYPE) {
    case 0:
        f.FTKDVTUTARI = KDVHesap(matrah, f.FTKDV, f.FTLIRATURU, matrah, iskonto);
        break;
    case 1:
    case 2: {
        Money kdv;
        for (Money satir : satirlar)
            kdv += KDVHesap(satir, f.FTKDV, f.FTLIRATURU, matrah, iskonto);
        f.FTKDVTUTARI = kdv;
        break;
    }
    default:
        break;
    }
}

QList<Money> fatura3Tutarlari(const FaturaTutarlari& f)
{
    // The thirteen amounts of layout 2: nine fixed charges with the commission first, then free
    // rows 1 to 4.
    return {f.FTKOMISYONTUTARI,     f.FTPULTUTAR,          f.FTSUPALANTUTAR,       f.FTKIMYAGERLIKTUTAR,
            f.FTOZETBEYANTUTAR,     f.FTKONTROLBELGETUTAR, f.FTKOLCUMUHAFAZATUTAR, f.FTTIRKARNETUTAR,
            f.FTBANKADEKONTTUTAR,   f.satir(1).DEGER,      f.satir(2).DEGER,       f.satir(3).DEGER,
            f.satir(4).DEGER};
}

} // namespace

void Fatura2Hesap(FaturaTutarlari& f)
{
    const Money K = f.FTKOMISYONTUTARI;
    if (K <= Money()) {
        f.FTKDVTUTARI = f.FTONTOPLAMTUTAR = f.FTSTOPAJ = f.FTSTOPAJBAKIYE = f.FTMSF = f.FTTOPLAMTUTAR = Money();
        return;
    }
    // With no discount, the VAT is simply the rate applied to the commission: 1000 at 18 gives 180
    // and a pre-total of 1180.
    f.FTKDVTUTARI = KDVHesap(K, f.FTKDV, f.FTLIRATURU, K, Money());
    f.FTONTOPLAMTUTAR = K + f.FTKDVTUTARI;
    // An empty date counts as the earliest one, as the stored zero date does.
    if (!f.FTFATURATARIHI.isValid() || f.FTFATURATARIHI < StopajKalkisZamani()) {
        // Before the cut-off, 1000 with withholding rate 20 and fund rate 10 gives withholding
        // 200, balance 980, fund 20 and total 960. The fund is a share of the withholding, not of
        // the commission.
        const Rounding r = LiraTuruYuvarlamasi(f.FTLIRATURU);
        f.FTSTOPAJ = K.percent(f.FTSTOPAJORAN, r);
        f.FTSTOPAJBAKIYE = f.FTONTOPLAMTUTAR - f.FTSTOPAJ;
        f.FTMSF = f.FTSTOPAJ.percent(f.FTMSFORAN, r);
        f.FTTOPLAMTUTAR = f.FTSTOPAJBAKIYE - f.FTMSF;
    } else {
        f.FTSTOPAJ = f.FTSTOPAJBAKIYE = f.FTMSF = Money();
        f.FTTOPLAMTUTAR = f.FTONTOPLAMTUTAR;
    }
}

void Fatura3Hesap(FaturaTutarlari& f)
{
    const QList<Money> tutarlar = fatura3Tutarlari(f);
    const Money S = topla(tutarlar);
    if (S <= Money()) {
        f.FTKDVTUTARI = f.FTONTOPLAMTUTAR = f.FTTOPLAMTUTAR = Money();
        return;
    }
    f.FTONTOPLAMTUTAR = S;
    kdvTuruneGore(f, f.FTONTOPLAMTUTAR, Money(), tutarlar);
    f.FTTOPLAMTUTAR = f.FTONTOPLAMTUTAR + f.FTKDVTUTARI;
}

void FaturaMovelkanHesap(FaturaTutarlari& f)
{
    const QList<Money> satirlar = serbestTutarlar(f, 14);
    const Money S = topla(satirlar);
    // A non-positive sum clears VAT and the totals but leaves the discount amount and rate as they
    // were.
    if (S <= Money()) {
        f.FTKDVTUTARI = f.FTONTOPLAMTUTAR = f.FTTOPLAMTUTAR = Money();
        return;
    }
    f.FTONTOPLAMTUTAR = S;
    // Without a positive rate the stored discount amount is kept as typed; with one, the amount is
    // recomputed from the fresh row sum. Rows summing to 1000 at 10 percent give 100.00, paper VAT
    // at 18 on the remaining 900 gives 162, and the total is 1062.
    if (f.FTTOPLAMISKONTOORAN > Decimal())
        f.FTTOPLAMISKONTO = f.FTONTOPLAMTUTAR.percent(f.FTTOPLAMISKONTOORAN, Cents);
    kdvTuruneGore(f, f.FTONTOPLAMTUTAR, f.FTTOPLAMISKONTO, satirlar);
    f.FTTOPLAMTUTAR = f.FTONTOPLAMTUTAR - f.FTTOPLAMISKONTO + f.FTKDVTUTARI;
}

void Fatura6Hesap(FaturaTutarlari& f)
{
    const QList<Money> satirlar = serbestTutarlar(f, 5);
    const Money S = topla(satirlar);
    if (S <= Money()) {
        f.FTKOMISYONTUTARI = f.FTKDVTUTARI = f.FTONTOPLAMTUTAR = f.FTTOPLAMTUTAR = f.FTMSF = Money();
        return;
    }
    f.FTKOMISYONTUTARI = S;
    kdvTuruneGore(f, f.FTKOMISYONTUTARI, Money(), satirlar);
    f.FTONTOPLAMTUTAR = f.FTKOMISYONTUTARI + f.FTKDVTUTARI;
    // The fund is withheld on the commission, either once or row by row like the VAT. With a
    // positive rate and an EFATURATYPE other than 0, 1 or 2, FTMSF keeps its old value.
    if (f.FTMSFORAN > Decimal()) {
        if (f.EFATURATYPE == 0) {
            f.FTMSF = STOPAJHesap(f.FTKOMISYONTUTARI, f.FTMSFORAN, f.FTLIRATURU);
        } else if (f.EFATURATYPE == 1 || f.EFATURATYPE == 2) {
            Money msf;
            for (Money satir : satirlar)
                msf += STOPAJHesap(satir, f.FTMSFORAN, f.FTLIRATURU);
            f.FTMSF = msf;
        }
    } else {
        f.FTMSF = Money();
    }
    f.FTTOPLAMTUTAR = f.FTONTOPLAMTUTAR - f.FTMSF;
}

void Fatura7Hesap(FaturaTutarlari& f)
{
    const QList<Money> satirlar = serbestTutarlar(f, 5);
    const Money S = topla(satirlar);
    if (S <= Money()) {
        f.FTKOMISYONTUTARI = f.FTKDVTUTARI = f.FTONTOPLAMTUTAR = f.FTTOPLAMTUTAR = Money();
        return;
    }
    f.FTKOMISYONTUTARI = S;
    if (f.FTTOPLAMISKONTOORAN > Decimal())
        f.FTTOPLAMISKONTO = f.FTKOMISYONTUTARI.percent(f.FTTOPLAMISKONTOORAN, Cents);
    kdvTuruneGore(f, f.FTKOMISYONTUTARI, f.FTTOPLAMISKONTO, satirlar);
    // Here the discount lowers the pre-total, and the total equals it because nothing is withheld.
    f.FTONTOPLAMTUTAR = f.FTKOMISYONTUTARI - f.FTTOPLAMISKONTO + f.FTKDVTUTARI;
    f.FTTOPLAMTUTAR = f.FTONTOPLAMTUTAR;
}

void FaturaToplamHesapla(FaturaTutarlari& f)
{
    // FTFATURATIPKODU 0 and any unknown code leave every field unchanged.
    switch (f.FTFATURATIPKODU) {
    case 1: Fatura2Hesap(f); break;
    case 2: Fatura3Hesap(f); break;
    case 3:
    case 4: FaturaMovelkanHesap(f); break;
    case 5: Fatura6Hesap(f); break;
    case 6: Fatura7Hesap(f); break;
    default: break;
    }
}

void Tip0KomisyonDegisti(FaturaTutarlari& f)
{
    // With a zero or negative rate, the VAT amount is left as it stands and only the total follows
    // the commission.
    if (f.FTKOMISYONTUTARI > Money() && f.FTKDV > Decimal()) {
        f.FTKDVTUTARI = f.FTKOMISYONTUTARI.percent(f.FTKDV, LiraTuruYuvarlamasi(f.FTLIRATURU));
        f.FTTOPLAMTUTAR = f.FTKOMISYONTUTARI + f.FTKDVTUTARI;
    } else if (f.FTKOMISYONTUTARI > Money()) {
        f.FTTOPLAMTUTAR = f.FTKOMISYONTUTARI;
    } else {
        f.FTTOPLAMTUTAR = Money();
    }
}

void Tip0KdvOraniDegisti(FaturaTutarlari& f)
{
    if (f.FTKOMISYONTUTARI <= Money()) {
        f.FTTOPLAMTUTAR = Money();
    } else if (f.FTKDV <= Decimal()) {
        f.FTTOPLAMTUTAR = f.FTKOMISYONTUTARI;
    } else {
        f.FTKDVTUTARI = KDVHesap(f.FTKOMISYONTUTARI, f.FTKDV, f.FTLIRATURU, f.FTKOMISYONTUTARI, Money());
        f.FTTOPLAMTUTAR = f.FTKOMISYONTUTARI + f.FTKDVTUTARI;
    }
}

} // namespace kf
