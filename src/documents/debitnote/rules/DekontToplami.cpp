#include "documents/debitnote/rules/DekontToplami.h"

#include "platform/Dataset.h"

namespace kf {

namespace {

Money tutarHucresi(Dataset& ds, int satir, int sutun)
{
    const QVariant v = ds.cell(satir, sutun);
    return v.isValid() ? v.value<Money>() : Money();
}

} // namespace

Money DekontToplami(Dataset& detay)
{
    if (!detay.isOpen())
        return {};
    const int tutar = detay.field(QStringLiteral("FTTUTAR")).index();
    const int kdv = detay.field(QStringLiteral("FTKDV")).index();
    const int odenmis = detay.field(QStringLiteral("ODENMIS")).index();
    Money toplam;
    for (int r = 0; r < detay.recordCount(); ++r) {
        if (detay.cell(r, odenmis).toBool())
            continue;
        toplam += tutarHucresi(detay, r, tutar) + tutarHucresi(detay, r, kdv);
    }
    return toplam.rounded(Cents);
}

bool DekontDetayVar(Dataset& detay, const QString& aciklama, Money tutar)
{
    if (!detay.isOpen())
        return false;
    const int ad = detay.field(QStringLiteral("FTBELGEADI")).index();
    const int tutarSutunu = detay.field(QStringLiteral("FTTUTAR")).index();
    for (int r = 0; r < detay.recordCount(); ++r) {
        const QVariant a = detay.cell(r, ad);
        if (a.isValid() && a.toString() == aciklama && tutarHucresi(detay, r, tutarSutunu) == tutar)
            return true;
    }
    return false;
}

} // namespace kf
