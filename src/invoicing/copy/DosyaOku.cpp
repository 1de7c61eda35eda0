#include "invoicing/copy/DosyaOku.h"

#include "core/DM1.h"
#include "core/lookup/AramaSorgusu.h"
#include "core/lookup/VeritabaniAramalari.h"
#include "invoicing/copy/BeyannameKdv.h"
#include "platform/Dataset.h"
#include "platform/Select.h"

#include <QScopeGuard>

namespace kf {

namespace {

QStringList gtipleriOku(Dataset& kalem, qint64 dosyaId)
{
    kalem.reopen(QStringLiteral("DOSYAID"), dosyaId);
    QStringList gtipler;
    for (kalem.first(); !kalem.eof(); kalem.next())
        gtipler << kalem.field(QStringLiteral("GTIP")).asString();
    kalem.close();
    return gtipler;
}

std::optional<int> aracSayisiOku(qint64 dosyaId)
{
    AramaSorgusu q(Select{.columns = QStringLiteral("FAALIYETRAPOREKID,ARACSAYISI"),
                          .from = {QStringLiteral("FAALIYETRAPOREK")},
                          .where = {QStringLiteral("DOSYAID = :DOSYAID")}},
                   {{QStringLiteral("DOSYAID"), dosyaId}});
    if (!q.var())
        return std::nullopt;
    return int(q.tamSayi(QStringLiteral("ARACSAYISI")));
}

} // namespace

std::optional<DosyaAktarimGirdisi> DosyaAktarimGirdisiOku(TDM1& dm, qint64 dosyaId, int faturaTuru)
{
    Dataset& dosya = *dm.AQKelvoDosya;
    const auto kapat = qScopeGuard([&dosya] { dosya.close(); });
    dosya.setSql(Select{.from = {QStringLiteral("DOSYALAR")}, .where = {QStringLiteral("DOSYAID = :DOSYAID")}});
    dosya.clearParams();
    dosya.reopen(QStringLiteral("DOSYAID"), dosyaId);
    if (dosya.isEmpty())
        return std::nullopt;

    DosyaAktarimGirdisi g;
    g.dosya = KelvoDosyasiOku(dosya);
    g.faturaTuru = faturaTuru;
    g.gtipler = gtipleriOku(*dm.AQKelvoKalem, dosyaId);
    g.gondericiAdi = FirmaAdiGetir(QString::number(g.dosya.GondericiAdresId));
    g.aliciAdi = FirmaAdiGetir(QString::number(g.dosya.AliciAdresId));
    g.tasimaAraciAdi = KodAdiGetir(QStringLiteral("TASIMAARACLARI"), g.dosya.CikistakiAracinTipininKodu);
    if (faturaTuru == 2)
        g.gumrukAdi = KodAdiGetir(QStringLiteral("GUMRUKLER"), g.dosya.GonderilenGumrukKodu);
    if (faturaTuru == 4)
        g.aracSayisi = aracSayisiOku(dosyaId);
    g.beyannameKdv = BeyannameKdvTutariGetir(*dm.ADOConnection1, dosyaId);
    return g;
}

} // namespace kf
