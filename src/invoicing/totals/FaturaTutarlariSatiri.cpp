/*
 * Copies the totals columns of the dataset's current row into a FaturaTutarlari and writes the
 * differences back. Four tables pair each column name with a member pointer, one table per type.
 * Both directions walk the same tables, then the date and the fourteen free rows, so a member left
 * out of the tables is neither read nor written.
 */
#include "invoicing/totals/FaturaTutarlariSatiri.h"
#include "platform/Dataset.h"
#include "platform/FieldDecimal.h"

namespace kf {

namespace {

// Member pointers let one loop per type handle every listed column: f.*k.uye is the member of f
// that entry k names.
struct ParaKolonu { const char* ad; Money FaturaTutarlari::*uye; };
struct OranKolonu { const char* ad; Decimal FaturaTutarlari::*uye; };
struct MetinKolonu { const char* ad; QString FaturaTutarlari::*uye; };
struct SayiKolonu { const char* ad; int FaturaTutarlari::*uye; };

const ParaKolonu kParalar[] = {
    {"FTKOMISYONTUTARI", &FaturaTutarlari::FTKOMISYONTUTARI},
    {"FTKDVTUTARI", &FaturaTutarlari::FTKDVTUTARI},
    {"FTONTOPLAMTUTAR", &FaturaTutarlari::FTONTOPLAMTUTAR},
    {"FTTOPLAMTUTAR", &FaturaTutarlari::FTTOPLAMTUTAR},
    {"FTSTOPAJ", &FaturaTutarlari::FTSTOPAJ},
    {"FTSTOPAJBAKIYE", &FaturaTutarlari::FTSTOPAJBAKIYE},
    {"FTMSF", &FaturaTutarlari::FTMSF},
    {"FTPULTUTAR", &FaturaTutarlari::FTPULTUTAR},
    {"FTSUPALANTUTAR", &FaturaTutarlari::FTSUPALANTUTAR},
    {"FTKIMYAGERLIKTUTAR", &FaturaTutarlari::FTKIMYAGERLIKTUTAR},
    {"FTOZETBEYANTUTAR", &FaturaTutarlari::FTOZETBEYANTUTAR},
    {"FTKONTROLBELGETUTAR", &FaturaTutarlari::FTKONTROLBELGETUTAR},
    {"FTKOLCUMUHAFAZATUTAR", &FaturaTutarlari::FTKOLCUMUHAFAZATUTAR},
    {"FTTIRKARNETUTAR", &FaturaTutarlari::FTTIRKARNETUTAR},
    {"FTBANKADEKONTTUTAR", &FaturaTutarlari::FTBANKADEKONTTUTAR},
    {"FTTOPLAMISKONTO", &FaturaTutarlari::FTTOPLAMISKONTO},
};
const OranKolonu kOranlar[] = {
    {"FTKDV", &FaturaTutarlari::FTKDV},
    {"FTSTOPAJORAN", &FaturaTutarlari::FTSTOPAJORAN},
    {"FTMSFORAN", &FaturaTutarlari::FTMSFORAN},
    {"FTTOPLAMISKONTOORAN", &FaturaTutarlari::FTTOPLAMISKONTOORAN},
};
const MetinKolonu kMetinler[] = {
    {"FTPULSTR", &FaturaTutarlari::FTPULSTR},
    {"FTKOMISYONTIPIKODU", &FaturaTutarlari::FTKOMISYONTIPIKODU},
    {"FTILGI", &FaturaTutarlari::FTILGI},
    {"HESAPACIKLAMA", &FaturaTutarlari::HESAPACIKLAMA},
};
const SayiKolonu kSayilar[] = {
    {"FTFATURATIPKODU", &FaturaTutarlari::FTFATURATIPKODU},
    {"FTLIRATURU", &FaturaTutarlari::FTLIRATURU},
    {"EFATURATYPE", &FaturaTutarlari::EFATURATYPE},
};

// Column names are ASCII, so the Latin-1 conversion keeps them as written.
Field& alan(Dataset& ds, const char* ad) { return ds.field(QString::fromLatin1(ad)); }
Field& satirAlani(Dataset& ds, int n, const char* ek)
{
    // Builds free-row column names: row 3 with "DEGER" becomes FTSERBEST3DEGER.
    return ds.field(QStringLiteral("FTSERBEST") + QString::number(n) + QString::fromLatin1(ek));
}

} // namespace

FaturaTutarlari FaturaTutarlariOku(Dataset& ds)
{
    FaturaTutarlari f;
    for (const auto& k : kSayilar)
        f.*k.uye = int(alan(ds, k.ad).asInteger());
    // The date has no table of its own, so it is read and written separately from the tables.
    f.FTFATURATARIHI = alan(ds, "FTFATURATARIHI").asDateTime();
    for (const auto& k : kParalar)
        f.*k.uye = alan(ds, k.ad).asMoney();
    for (const auto& k : kOranlar)
        f.*k.uye = decimalOf(alan(ds, k.ad));
    for (const auto& k : kMetinler)
        f.*k.uye = alan(ds, k.ad).asString();
    for (int n = 1; n <= SerbestSatirSayisi; ++n) {
        SerbestSatir& s = f.satir(n);
        s.STR = satirAlani(ds, n, "STR").asString();
        s.KODU = satirAlani(ds, n, "KODU").asString();
        s.DEGER = satirAlani(ds, n, "DEGER").asMoney();
        s.TC = satirAlani(ds, n, "TC").asBoolean();
    }
    return f;
}

void FaturaTutarlariYaz(Dataset& ds, const FaturaTutarlari& once, const FaturaTutarlari& sonra)
{
    for (const auto& k : kSayilar)
        if (once.*k.uye != sonra.*k.uye)
            alan(ds, k.ad).setInteger(sonra.*k.uye);
    if (once.FTFATURATARIHI != sonra.FTFATURATARIHI)
        alan(ds, "FTFATURATARIHI").setDateTime(sonra.FTFATURATARIHI);
    for (const auto& k : kParalar)
        if (once.*k.uye != sonra.*k.uye)
            alan(ds, k.ad).setMoney(sonra.*k.uye);
    for (const auto& k : kOranlar)
        if (once.*k.uye != sonra.*k.uye)
            setDecimalOf(alan(ds, k.ad), sonra.*k.uye);
    for (const auto& k : kMetinler)
        if (once.*k.uye != sonra.*k.uye)
            alan(ds, k.ad).setString(sonra.*k.uye);
    // A free row's four columns are compared and written separately, so changing one row's text
    // leaves its amount column as it was.
    for (int n = 1; n <= SerbestSatirSayisi; ++n) {
        const SerbestSatir& a = once.satir(n);
        const SerbestSatir& b = sonra.satir(n);
        if (a.STR != b.STR)
            satirAlani(ds, n, "STR").setString(b.STR);
        if (a.KODU != b.KODU)
            satirAlani(ds, n, "KODU").setString(b.KODU);
        if (a.DEGER != b.DEGER)
            satirAlani(ds, n, "DEGER").setMoney(b.DEGER);
        if (a.TC != b.TC)
            satirAlani(ds, n, "TC").setBoolean(b.TC);
    }
}

} // namespace kf
