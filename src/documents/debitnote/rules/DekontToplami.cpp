#include "documents/debitnote/rules/DekontToplami.h"

#include "platform/ColumnTotal.h"
#include "platform/Dataset.h"

namespace kf {

void DekontSatiriniYuvarla(Dataset& detay)
{
    for (const char* sutun : {"FTTUTAR", "FTKDV"}) {
        Field& f = detay.field(QString::fromLatin1(sutun));
        if (!f.isNull())
            f.setMoney(f.asMoney().rounded(Cents));
    }
}

bool DekontDetayVar(Dataset& detay, const QString& aciklama, Money tutar)
{
    if (!detay.isOpen())
        return false;
    const int ad = detay.field(QStringLiteral("FTBELGEADI")).index();
    const int tutarSutunu = detay.field(QStringLiteral("FTTUTAR")).index();
    for (int r = 0; r < detay.recordCount(); ++r) {
        const QVariant a = detay.cell(r, ad);
        if (a.isValid() && a.toString() == aciklama && moneyCell(detay, r, tutarSutunu) == tutar)
            return true;
    }
    return false;
}

} // namespace kf
