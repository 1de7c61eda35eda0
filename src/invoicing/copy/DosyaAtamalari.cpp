#include "invoicing/copy/DosyaAtamalari.h"

#include "invoicing/copy/KonuMetni.h"

namespace kf {

std::pair<QString, QString> GtipSatirlari(const QStringList& gtipler)
{
    return {gtipler.mid(0, 3).join(u'-'), gtipler.mid(3, 3).join(u'-')};
}

qint64 FaturalananFirma(const KelvoDosyasi& d)
{
    return IthalatTuruMu(d.BeyanTuru) ? d.AliciAdresId : d.GondericiAdresId;
}

SatirAtamalari DosyaAtamalari(const DosyaAktarimGirdisi& g)
{
    const KelvoDosyasi& d = g.dosya;
    const bool ithalat = IthalatTuruMu(d.BeyanTuru);
    SatirAtamalari a;
    auto ata = [&a](const char* sutun, QVariant deger) { a.push_back({QString::fromLatin1(sutun), std::move(deger)}); };
    auto para = [](Money m) { return QVariant::fromValue(m); };

    ata("FTDOSYAYIL", d.DosyaYil);
    ata("FTDOSYANO", d.DosyaNo);
    ata("FTADRESID", FaturalananFirma(d));
    // The firm that is not billed is named as the importer or exporter.
    ata("FTITHALATCIIHRACACATCI", ithalat ? g.gondericiAdi : g.aliciAdi);
    ata("FTTESCILNO", d.TescilNo);
    ata("FTTESCILTARIHI", d.TescilTarihi.isValid() ? QVariant(d.TescilTarihi) : QVariant());
    ata("FTGUMRUGU", d.GonderilenGumrukKodu);
    ata("FTREFERANSNUMARASI", d.ReferansNumarasi);
    ata("FTCIFKIYMETI", para(d.FaturaTlKarsiligi + d.NavlunTlKarsiligi + d.SigortaTlKarsiligi
                             + d.YurtDisiHarcamalarTlKarsiligi));
    ata("FTFATURATUTARI", d.FaturaTutari);
    ata("FTFATURADK", d.FaturaDk);
    ata("FTGETIRENVASITA", g.tasimaAraciAdi);
    const auto [gtip1, gtip2] = GtipSatirlari(g.gtipler);
    ata("FTGTIPSATIR1", gtip1);
    ata("FTGTIPSATIR2", gtip2);
    ata("FTMALCINSISATIR1", QString());
    ata("FTMALCINSISATIR2", QString());
    ata("FTMIKTARI", d.BrutAgirlik);
    ata("FTMIKTARBIRIMI", QStringLiteral("KGM"));
    ata("FTKAPADETI", d.KapAdedi);
    ata("FTESYANINBULUNDUGUYER", d.EsyaninBulunduguYer);
    ata("FTREFERANSIMIZ", d.ReferansNumarasi);

    switch (g.faturaTuru) {
    case 0:
        ata("FTPROJEADI", d.ProjeAdi);
        break;
    case 2:
        ata("FTILGI", KonuMetniOlustur(d, g.gumrukAdi));
        break;
    case 3:
        ata("FTGELDIGIGITTIGIULKE", ithalat ? d.CikisUlkeKodu : d.GidecegiUlkeKodu);
        ata("FTTESLIMSEKLI", d.TeslimSekli);
        break;
    case 4:
        if (g.aracSayisi && *g.aracSayisi > 0)
            ata("FTKONTEYNERSAYISI", *g.aracSayisi);
        break;
    default:
        break;
    }
    // Without a VAT row in the customs answer the invoice keeps its value.
    if (g.beyannameKdv)
        ata("FTBEYANNAMEKDVTUTARI", para(*g.beyannameKdv));
    return a;
}

} // namespace kf
