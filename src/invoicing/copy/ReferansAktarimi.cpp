#include "invoicing/copy/ReferansAktarimi.h"

#include "core/DM1.h"
#include "platform/Dataset.h"
#include "core/sidetables/YanSatirDegisimi.h"

#include <QScopeGuard>

namespace kf {

const char* const kProjeKontroluMesaji =
    "HATA: Bu firma proje ilişkilendirmede kontrole tabi bir firmadır! Beyanname üzerinde FİRMA REFERANS "
    "bilgi(leri) girilmemiş. Lütfen kontrol ediniz.";

namespace {

void ac(Dataset& ds, const char* parametre, qint64 id)
{
    ds.reopen(QString::fromLatin1(parametre), id);
}

} // namespace

bool ReferanslariDegistir(TDM1& dm, qint64 dosyaId, qint64 faturaId)
{
    Dataset& referanslar = *dm.AQKelvoFirmaReferans;
    Dataset& kodlar = *dm.AQKelvoProjeKodu;
    const auto kapat = qScopeGuard([&] {
        referanslar.close();
        kodlar.close();
    });
    ac(referanslar, "DOSYAID", dosyaId);
    if (faturaId <= 0)
        return !referanslar.isEmpty();
    ac(kodlar, "DOSYAID", dosyaId);
    const QList<int> yazilan = YanSatirlariDegistir(
        *dm.ADOConnection1, "FTFATURAID", faturaId,
        {{dm.AQFtFirmaReferans, "FIRMAREFERANSNO", &referanslar, "FIRMAREFERANSNO"},
         {dm.AQFtProjeKodu, "KODU", &kodlar, "KODU"}});
    return yazilan.front() > 0;
}

} // namespace kf
