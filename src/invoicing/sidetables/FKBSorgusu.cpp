#include "invoicing/sidetables/FKBSorgusu.h"

#include "platform/Dataset.h"


namespace kf {

FKBSorgusu FKBSorgusuOlustur(const FKBKosulu& kosul)
{
    // Void invoices (FTIPTAL 1) are not joined, so a declaration whose only
    // invoice is void is listed again.
    FKBSorgusu s;
    Select& secim = s.secim;
    secim.columns = QStringLiteral("D.DOSYAID,D.DOSYAYIL,D.DOSYANO,D.TESCILNO,D.TESCILTARIHI,D.BEYANTURU,D.REJIMKODU,"
                                   "FATURATUTARI,D.FATURADK,D.GONDERICIADRESID,GA.ADI AS GADI,D.ALICIADRESID,"
                                   "AA.ADI AS AADI,FTF.FTFATURANO,FTF.FTIPTAL");
    secim.from = {QStringLiteral("DOSYALAR"), QStringLiteral("D")};
    secim.joins = {{Join::Left, {QStringLiteral("FTFATURA"), QStringLiteral("FTF")},
                    QStringLiteral("FTF.FTDOSYAYIL = D.DOSYAYIL AND FTF.FTDOSYANO = D.DOSYANO AND FTF.FTIPTAL <> 1")},
                   {Join::Left, {QStringLiteral("ADRES"), QStringLiteral("GA")},
                    QStringLiteral("GA.ADRESID = D.GONDERICIADRESID")},
                   {Join::Left, {QStringLiteral("ADRES"), QStringLiteral("AA")},
                    QStringLiteral("AA.ADRESID = D.ALICIADRESID")}};
    secim.where = {QStringLiteral("D.TESCILNO <> ''"), QStringLiteral("D.BEYANNAMEIPTAL < 1"),
                   QStringLiteral("(FTF.FTFATURANO IS NULL AND FTF.FTIPTAL IS NULL)")};
    const QString tescilNo = kosul.tescilNo.trimmed();
    if (!tescilNo.isEmpty()) {
        secim.where << QStringLiteral("D.TESCILNO = :TESCILNO");
        s.parametreler.insert(QStringLiteral("TESCILNO"), tescilNo);
    } else {
        secim.where << QStringLiteral("D.DOSYAYIL = :YIL");
        s.parametreler.insert(QStringLiteral("YIL"), kosul.yil);
        if (kosul.tur == FKBTuru::Ithalat)
            secim.where << QStringLiteral("(D.BEYANTURU = 'IM' OR D.BEYANTURU = 'AN' OR D.REJIMKODU = 'TRIM')");
        else if (kosul.tur == FKBTuru::Ihracat)
            secim.where << QStringLiteral("(D.BEYANTURU = 'EX' OR D.REJIMKODU = 'TREX')");
    }
    secim.orderBy = {{QStringLiteral("D.DOSYANO"), true}};
    return s;
}

void FKBListele(Dataset& ds, const FKBKosulu& kosul)
{
    const FKBSorgusu s = FKBSorgusuOlustur(kosul);
    ds.close();
    ds.setSql(s.secim);
    ds.clearParams();
    for (auto it = s.parametreler.cbegin(); it != s.parametreler.cend(); ++it)
        ds.setParam(it.key(), it.value());
    ds.open();
}

FKBSecimi FKBSecimiOku(Dataset& ds)
{
    FKBSecimi s;
    s.dosyaYil = int(ds.field(QStringLiteral("DOSYAYIL")).asInteger());
    s.dosyaNo = int(ds.field(QStringLiteral("DOSYANO")).asInteger());
    const bool ihracat = ds.field(QStringLiteral("BEYANTURU")).asString() == QStringLiteral("EX") ||
                         ds.field(QStringLiteral("REJIMKODU")).asString() == QStringLiteral("TREX");
    s.firmaId = ds.field(ihracat ? QStringLiteral("GONDERICIADRESID") : QStringLiteral("ALICIADRESID")).asInteger();
    return s;
}

} // namespace kf
