#include "invoicing/sidetables/FKBSorgusu.h"

#include "platform/Dataset.h"

#include <QStringList>

namespace kf {

FKBSorgusu FKBSorgusuOlustur(const FKBKosulu& kosul)
{
    // Void invoices (FTIPTAL 1) are not joined, so a declaration whose only
    // invoice is void is listed again.
    QStringList satirlar{
        QStringLiteral("SELECT D.DOSYAID,D.DOSYAYIL,D.DOSYANO,D.TESCILNO,D.TESCILTARIHI,D.BEYANTURU,D.REJIMKODU,"
                       "FATURATUTARI,D.FATURADK,"),
        QStringLiteral("D.GONDERICIADRESID,GA.ADI AS GADI,D.ALICIADRESID,AA.ADI AS AADI,"),
        QStringLiteral("FTF.FTFATURANO,FTF.FTIPTAL FROM DOSYALAR AS D WITH(NOLOCK)"),
        QStringLiteral("LEFT JOIN FTFATURA AS FTF WITH(NOLOCK) ON FTF.FTDOSYAYIL = D.DOSYAYIL AND FTF.FTDOSYANO = "
                       "D.DOSYANO AND FTF.FTIPTAL <> 1"),
        QStringLiteral("LEFT JOIN ADRES AS GA WITH(NOLOCK) ON GA.ADRESID = D.GONDERICIADRESID"),
        QStringLiteral("LEFT JOIN ADRES AS AA WITH(NOLOCK) ON AA.ADRESID = D.ALICIADRESID"),
        QStringLiteral("WHERE D.TESCILNO <> '' AND D.BEYANNAMEIPTAL < 1 AND"),
        QStringLiteral("(FTF.FTFATURANO IS NULL AND FTF.FTIPTAL IS NULL)"),
    };
    FKBSorgusu s;
    const QString tescilNo = kosul.tescilNo.trimmed();
    if (!tescilNo.isEmpty()) {
        satirlar << QStringLiteral("AND D.TESCILNO = :TESCILNO");
        s.parametreler.insert(QStringLiteral("TESCILNO"), tescilNo);
    } else {
        satirlar << QStringLiteral("AND D.DOSYAYIL = :YIL");
        s.parametreler.insert(QStringLiteral("YIL"), kosul.yil);
        if (kosul.tur == FKBTuru::Ithalat)
            satirlar << QStringLiteral("AND (D.BEYANTURU = 'IM' OR D.BEYANTURU = 'AN' OR D.REJIMKODU = 'TRIM')");
        else if (kosul.tur == FKBTuru::Ihracat)
            satirlar << QStringLiteral("AND (D.BEYANTURU = 'EX' OR D.REJIMKODU = 'TREX')");
    }
    satirlar << QStringLiteral("ORDER BY D.DOSYANO DESC");
    s.sql = satirlar.join(u'\n');
    return s;
}

void FKBListele(Dataset& ds, const FKBKosulu& kosul)
{
    const FKBSorgusu s = FKBSorgusuOlustur(kosul);
    ds.close();
    ds.setSql(s.sql);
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
