#include "reports/invoice/FaturaDokumu.h"

#include "reports/document/BelgeCizimi.h"

namespace kf {

namespace {
// An e-invoice by its e-invoice number, a paper one by its series and number.
QString faturaNo(Dataset& f)
{
    const QString e = f.field(QStringLiteral("EFATURAINVOICEID")).asString().trimmed();
    if (!e.isEmpty())
        return e;
    return (f.field(QStringLiteral("FTFATURASERI")).asString().trimmed() + u' ' +
            f.field(QStringLiteral("FTFATURANO")).asString().trimmed())
        .trimmed();
}
} // namespace

const BelgeKaynagi kFaturaKaynagi{"FTFATURA", "FTFATURAID", "AQFatura", "Fatura", faturaNo};

FaturaDokumu::FaturaDokumu(TDM1& dm, const FaturaDokumTanimi& t, report::Form form)
    : TasarliDokum(dm, kFaturaKaynagi, t, form), AQFatura(Sorgu)
{
    tasarla();
    // What the layouts print of amounts, numbers, codes and vehicle plates
    // beside the columns that hold numbers and dates (those are values by their type).
    DegerleriIsaretle(*this, {"LblKdvOrani", "LblCif", "LblVergiDaireNo", "LblToplam", "LblKomisyon", "LblKdvTutari",
                              "LblDovizTutar", "LblSaat", "LblKapMiktar", "LblKalemTutar", "LblIskTutar",
                              "LblIskOran", "LblHizmetTutar", "LblFirmaReferans", "LblBeyannameReferans",
                              "LblAraToplam", "LblFTMSF", "LblFTMSF2", "LblFTKDVTUTARI", "LblTutarYazi", "LblPara",
                              "LblPara1", "LblPara2", "LblPara3", "LblSatirPara", "LblIskPara", "LblHizmetPara",
                              "LblCifPara", "LblFTKOMISYONTUTARI", "LblFTONTOPLAMTUTAR", "LblFTTOPLAMTUTAR", "FTFATURASERI", "FTVERGINO", "FTTESCILNO", "FTPOSTAKODU",
                              "FTREFERANSNUMARASI", "FTDEKONTNO", "FTIRSALIYENO", "FTREFERANSIMIZ", "FTREFERANSINIZ",
                              "FTGETIRENVASITA"});
    for (int i = 1; i <= 14; ++i)
        if (auto* t = dynamic_cast<report::TextElement*>(find(QStringLiteral("LblFTSERBEST%1DEGER").arg(i))))
            t->content = report::Content::Value;
    // The quantity and its unit's name: set smaller to fit, then cut in the unit's name.
    if (auto* miktar = dynamic_cast<report::TextElement*>(find(QStringLiteral("LblMiktar"))))
        miktar->content = report::Content::Line;
}

namespace {

FaturaDokumuYapici& yapici()
{
    static FaturaDokumuYapici y;
    return y;
}

} // namespace

std::unique_ptr<FaturaDokumu> FaturaDokumuYap(TDM1& dm, int faturaTuru, report::Form form)
{
    if (yapici())
        return yapici()(dm, faturaTuru, form);
    const FaturaDokumTanimi* t = FaturaDokumTanimiBul(faturaTuru);
    return t ? std::make_unique<FaturaDokumu>(dm, *t, form) : nullptr;
}

void FaturaDokumuYapiciAta(FaturaDokumuYapici y)
{
    yapici() = std::move(y);
}

} // namespace kf
