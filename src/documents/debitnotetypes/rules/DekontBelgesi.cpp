#include "documents/debitnotetypes/rules/DekontBelgesi.h"

#include "core/DM1.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Select.h"


namespace kf {

DekontBelgesi DekontBelgesiOku(Dataset& ds)
{
    DekontBelgesi b;
    if (!ds.isOpen() || ds.isEmpty())
        return b;
    b.BelgeAdi = ds.field(QStringLiteral("FTDEKONTBELGEADI")).asString();
    b.UcretTipi = int(ds.field(QStringLiteral("FTDUCRETTIPI")).asInteger());
    b.MasrafTuru = ds.field(QStringLiteral("FTMASRAFTIPI")).asString();
    if (b.UcretTipi == 0)
        b.BelgeUcret = ds.field(QStringLiteral("FTSTANDARTUCRET")).asMoney();
    else if (b.UcretTipi == 1)
        b.BeyannameVergiKodu = ds.field(QStringLiteral("FTDBEYANNAMEVERGIKODU")).asString();
    return b;
}

DekontBelgesi DekontBelgesiGetir(TDM1& dm, qint64 belgeNo)
{
    // The code is no key: the first type stored with it is the one meant.
    Dataset q(dm.ADOConnection1);
    q.setSql(Select{.from = {QStringLiteral("FTDEKONTBELGE")},
                    .where = {QStringLiteral("FTDEKONTBELGENO = :NO")},
                    .orderBy = {{QStringLiteral("FTDEKONTBELGEID")}}});
    q.setParam(QStringLiteral("NO"), belgeNo);
    q.open();
    DekontBelgesi b = DekontBelgesiOku(q);
    q.close();
    return b;
}

void DekontBelgesiYaz(TDM1& dm, const DekontBelgesi& b)
{
    dm.SecilenBelgeAdi = b.BelgeAdi;
    dm.SecilenUcretTipi = b.UcretTipi;
    dm.SecilenBelgeUcret = b.BelgeUcret;
    dm.SecilenBeyannameVergiKodu = b.BeyannameVergiKodu;
    dm.SecilenMasrafTuru = b.MasrafTuru;
}

} // namespace kf
