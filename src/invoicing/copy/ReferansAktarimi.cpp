#include "invoicing/copy/ReferansAktarimi.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"

namespace kf {

const char* const kProjeKontroluMesaji =
    "HATA: Bu firma proje ilişkilendirmede kontrole tabi bir firmadır! Beyanname üzerinde FİRMA REFERANS "
    "bilgi(leri) girilmemiş. Lütfen kontrol ediniz.";

namespace {

void ac(Dataset& ds, const char* parametre, qint64 id)
{
    ds.close();
    ds.setParam(QString::fromLatin1(parametre), id);
    ds.open();
}

// Every row of the invoice's table goes; one row per row of the file's table comes.
int degistir(Dataset& fatura, Dataset& dosya, qint64 dosyaId, qint64 faturaId, const char* kaynak,
             const char* hedef)
{
    ac(fatura, "FTFATURAID", faturaId);
    ac(dosya, "DOSYAID", dosyaId);
    while (!fatura.isEmpty()) {
        fatura.first();
        fatura.remove();
    }
    int eklenen = 0;
    for (dosya.first(); !dosya.eof(); dosya.next()) {
        fatura.append();
        fatura.field(QStringLiteral("FTFATURAID")).setInteger(faturaId);
        fatura.field(QString::fromLatin1(hedef)).setValue(dosya.field(QString::fromLatin1(kaynak)).value());
        fatura.post();
        ++eklenen;
    }
    dosya.close();
    return eklenen;
}

} // namespace

bool ReferanslariDegistir(TDM1& dm, qint64 dosyaId, qint64 faturaId)
{
    if (faturaId <= 0) {
        Dataset& dosya = *dm.AQKelvoFirmaReferans;
        ac(dosya, "DOSYAID", dosyaId);
        const bool var = !dosya.isEmpty();
        dosya.close();
        return var;
    }
    Transaction t(*dm.ADOConnection1, true);
    const int referanslar = degistir(*dm.AQFtFirmaReferans, *dm.AQKelvoFirmaReferans, dosyaId, faturaId,
                                     "FIRMAREFERANSNO", "FIRMAREFERANSNO");
    degistir(*dm.AQFtProjeKodu, *dm.AQKelvoProjeKodu, dosyaId, faturaId, "KODU", "KODU");
    t.commit();
    return referanslar > 0;
}

} // namespace kf
