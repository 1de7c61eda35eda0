#include "invoicing/dialogs/KalemAciklamaGetir.h"

#include "core/DM1.h"
#include "invoicing/dialogs/TfrmFaturaKalemSec.h"
#include "invoicing/dialogs/TfrmFormulDetayGosterOnayla.h"
#include "invoicing/totals/FaturaTutarlariSatiri.h"
#include "invoicing/totals/KalemAktarimi.h"
#include "platform/ui/Messages.h"

namespace kf {

KalemSecimPencereleri KalemSecimPencereleriGetir(QWidget* ebeveyn)
{
    return {[ebeveyn](const QString& firmaId) {
                TfrmFaturaKalemSec secim(ebeveyn);
                secim.FirmaID = firmaId;
                secim.exec();
            },
            [ebeveyn] {
                TfrmFormulDetayGosterOnayla onay(ebeveyn);
                onay.exec();
                return onay.OnaySonuc;
            }};
}

namespace {
void cevapAlanlariniTemizle(TDM1& dm)
{
    dm.SecilenFaturaKalemFormul.clear();
    dm.SecilenFaturaKalemFormul_DetayKodu.clear();
    dm.SecilenFaturaKalemFormul_DetayAciklama.clear();
    dm.SecilenFaturaKalemFormul_DetayDeger.clear();
}
} // namespace

void KalemAciklamaGetir(Dataset& fatura, int Alan, int Tip, const KalemSecimPencereleri& pencereler)
{
    TDM1& dm = *DM1;
    const QString n = QString::number(Alan);
    dm.SecilenFaturaKalemAdi = fatura.field(QStringLiteral("FTSERBEST") + n + QStringLiteral("STR")).asString();
    dm.SecilenFaturaKalemUcret = Money();
    dm.SecilenFaturaKalemKodu.clear();
    cevapAlanlariniTemizle(dm);

    const qint64 firma = fatura.field(QStringLiteral("FTADRESID")).asInteger();
    pencereler.secim(firma > 0 ? QString::number(firma) : QStringLiteral("0"));

    const KalemFiyatSonucu cevap{dm.SecilenFaturaKalemAdi,
                                 dm.SecilenFaturaKalemKodu,
                                 dm.SecilenFaturaKalemUcret,
                                 dm.SecilenFaturaKalemFormul,
                                 dm.SecilenFaturaKalemFormul_DetayAciklama,
                                 dm.SecilenFaturaKalemFormul_DetayKodu,
                                 dm.SecilenFaturaKalemFormul_DetayDeger};
    if (!cevap.Adi.isEmpty()) {
        const FaturaTutarlari once = FaturaTutarlariOku(fatura);
        FaturaTutarlari f = once;
        const QString mesaj = KalemAciklamaAktar(f, Alan, Tip, cevap, pencereler.onay);
        FaturaTutarlariYaz(fatura, once, f);
        if (!mesaj.isEmpty())
            showErrorMessage(mesaj);
    }
    cevapAlanlariniTemizle(dm);
}

} // namespace kf
