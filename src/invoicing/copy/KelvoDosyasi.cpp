#include "invoicing/copy/KelvoDosyasi.h"

#include "platform/RowReader.h"

namespace kf {

KelvoDosyasi KelvoDosyasiOku(Dataset& ds)
{
    const RowReader r(ds);
    KelvoDosyasi d;
    d.DosyaId = r.integer("DOSYAID");
    d.DosyaYil = int(r.integer("DOSYAYIL"));
    d.DosyaNo = r.integer("DOSYANO");
    d.BeyanTuru = r.text("BEYANTURU");
    d.GondericiAdresId = r.integer("GONDERICIADRESID");
    d.AliciAdresId = r.integer("ALICIADRESID");
    d.TescilNo = r.text("TESCILNO");
    d.TescilTarihi = r.date("TESCILTARIHI");
    d.GonderilenGumrukKodu = r.text("GONDERILENGUMRUKKODU");
    d.ReferansNumarasi = r.text("REFERANSNUMARASI");
    d.FaturaTlKarsiligi = r.money("FATURATLKARSILIGI");
    d.NavlunTlKarsiligi = r.money("NAVLUNTLKARSILIGI");
    d.SigortaTlKarsiligi = r.money("SIGORTATLKARSILIGI");
    d.YurtDisiHarcamalarTlKarsiligi = r.money("YURTDISIHARCAMALARTLKARSILIGI");
    d.FaturaTutari = r.value("FATURATUTARI");
    d.FaturaDk = r.text("FATURADK");
    d.CikistakiAracinTipininKodu = r.text("CIKISTAKIARACINTIPININKODU");
    d.BrutAgirlik = r.value("BRUTAGIRLIK");
    d.KapAdedi = r.value("KAPADEDI");
    d.EsyaninBulunduguYer = r.text("ESYANINBULUNDUGUYER");
    d.ProjeAdi = r.text("PROJEADI");
    d.GidecegiUlkeKodu = r.text("GIDECEGIULKEKODU");
    d.CikisUlkeKodu = r.text("CIKISULKEKODU");
    d.TeslimSekli = r.text("TESLIMSEKLI");
    return d;
}

bool IthalatTuruMu(const QString& beyanTuru)
{
    return beyanTuru == QLatin1String("IM") || beyanTuru == QLatin1String("TRIM") || beyanTuru == QLatin1String("AN");
}

} // namespace kf
