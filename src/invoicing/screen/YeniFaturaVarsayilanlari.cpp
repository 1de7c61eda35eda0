#include "invoicing/screen/YeniFaturaVarsayilanlari.h"

#include "core/numbering/EFaturaNumarasi.h"

namespace kf {

SatirAtamalari YeniFaturaVarsayilanlari(const YeniFaturaGirdisi& g)
{
    const bool eBelge = g.efaturaTuru > 0;
    SatirAtamalari a;
    auto ata = [&a](const char* sutun, QVariant deger) { a.push_back({QString::fromLatin1(sutun), std::move(deger)}); };
    auto sabit = [&g](const char* sutun) { return g.sabitler.value(QString::fromLatin1(sutun)); };

    ata("EFATURATYPE", g.efaturaTuru);
    ata("EFATURATEMELTICARI", g.senaryo);
    if (eBelge)
        ata("EFATURASTATUS", -1);
    ata("FTFATURATIPKODU", g.faturaTuru);
    ata("FTFATURATARIHI", g.simdi);
    ata("FTTASTIKLIFATURA", true);
    ata("FTBEYANNAMESURETI", true);
    ata("FTDIGER", false);
    ata("FTGERCEKKISI", false);
    ata("EFFATURAISLEMTIPI", 1);
    if (g.numara) {
        ata("FTFATURASERI", g.numara->seri);
        ata("FTFATURANO", g.numara->no);
        if (eBelge)
            ata("EFATURAINVOICEID", EFaturaNoOlustur(g.numara->seri, quint16(g.simdi.date().year()), g.numara->no));
    }
    // A paper invoice has no integrator: 0, which the reports count; left
    // empty, every report that keeps the delivered invoices would drop it.
    ata("EFATURASERVICE", eBelge ? g.entegrator : 0);
    ata("EARSIVELEKTRONIK", g.efaturaTuru == 2);
    ata("FTKAPALI", false);
    ata("FTIPTAL", false);
    ata("FTDOSYAYIL", g.simdi.date().year());
    ata("FTKDV", sabit("FTKDVSABITI"));
    ata("FTSTOPAJORAN", sabit("FTSTOPAJSABITI"));
    if (g.faturaTuru == 1)
        ata("FTMSFORAN", sabit("FTMSFSABITI"));
    ata("FTLIRATURU", 1);
    ata("FTPULSTR", QString::fromUtf16(PulSatiriMetni));
    for (int n = 1; n <= 14; ++n)
        a.push_back({QStringLiteral("FTSERBEST%1TC").arg(n), false});
    if (g.faturaTuru == 5)
        ata("FTMSFORAN", sabit("FTGVTEVKIFATSABITI"));
    if (g.faturaTuru == 0)
        ata("FTILGI", sabit("FTILGISABITI"));
    ata("FTOLUSTURAN", g.kullanici);
    ata("FTGUNCELLEYEN", g.kullanici);
    ata("FTOLUSTURMAZAMANI", g.simdi);
    ata("FTGUNCELLEMEZAMANI", g.simdi);
    return a;
}

} // namespace kf
