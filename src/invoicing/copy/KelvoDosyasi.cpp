#include "invoicing/copy/KelvoDosyasi.h"

#include "platform/Dataset.h"

namespace kf {

KelvoDosyasi KelvoDosyasiOku(Dataset& ds)
{
    auto f = [&ds](const char* sutun) -> Field& { return ds.field(QString::fromLatin1(sutun)); };
    auto metin = [&f](const char* sutun) { return f(sutun).asString(); };
    auto para = [&f](const char* sutun) { return f(sutun).asMoney(); };
    auto deger = [&f](const char* sutun) { return f(sutun).value(); };

    KelvoDosyasi d;
    d.DosyaId = f("DOSYAID").asInteger();
    d.DosyaYil = int(f("DOSYAYIL").asInteger());
    d.DosyaNo = f("DOSYANO").asInteger();
    d.BeyanTuru = metin("BEYANTURU");
    d.GondericiAdresId = f("GONDERICIADRESID").asInteger();
    d.AliciAdresId = f("ALICIADRESID").asInteger();
    d.TescilNo = metin("TESCILNO");
    d.TescilTarihi = f("TESCILTARIHI").asDateTime();
    d.GonderilenGumrukKodu = metin("GONDERILENGUMRUKKODU");
    d.ReferansNumarasi = metin("REFERANSNUMARASI");
    d.FaturaTlKarsiligi = para("FATURATLKARSILIGI");
    d.NavlunTlKarsiligi = para("NAVLUNTLKARSILIGI");
    d.SigortaTlKarsiligi = para("SIGORTATLKARSILIGI");
    d.YurtDisiHarcamalarTlKarsiligi = para("YURTDISIHARCAMALARTLKARSILIGI");
    d.FaturaTutari = deger("FATURATUTARI");
    d.FaturaDk = metin("FATURADK");
    d.CikistakiAracinTipininKodu = metin("CIKISTAKIARACINTIPININKODU");
    d.BrutAgirlik = deger("BRUTAGIRLIK");
    d.KapAdedi = deger("KAPADEDI");
    d.EsyaninBulunduguYer = metin("ESYANINBULUNDUGUYER");
    d.ProjeAdi = metin("PROJEADI");
    d.GidecegiUlkeKodu = metin("GIDECEGIULKEKODU");
    d.CikisUlkeKodu = metin("CIKISULKEKODU");
    d.TeslimSekli = metin("TESLIMSEKLI");
    return d;
}

bool IthalatTuruMu(const QString& beyanTuru)
{
    return beyanTuru == QLatin1String("IM") || beyanTuru == QLatin1String("TRIM") || beyanTuru == QLatin1String("AN");
}

} // namespace kf
