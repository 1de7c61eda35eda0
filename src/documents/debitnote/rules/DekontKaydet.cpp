#include "documents/debitnote/rules/DekontKaydet.h"

#include "platform/Dataset.h"
#include "platform/Transaction.h"
#include "platform/UserError.h"

namespace kf {

const char* const kDekontTarihiYok = "HATA: Dekont tarihi girilmemiş!";
const char* const kDekontFaturaNoUzun =
    "HATA: Yılıyla verilen fatura numarası en fazla 9 haneli olabilir! e-Fatura numarası 16 karakterdir; "
    "lütfen düzeltiniz.";

bool DekontFaturaNoSigmaz(Dataset& dekont)
{
    return dekont.field(QStringLiteral("FTDFATURAYIL")).asInteger() > 0 &&
           dekont.field(QStringLiteral("FTDFATURANO")).asInteger() > 999999999;
}

const DocumentKind kDekontBelgesi{.key = "FTDEKONTID",
                                  .total = "FTDTOPLAMTUTAR",
                                  .lineTable = "FTDEKONTDETAIL",
                                  .lineAmount = "FTTUTAR",
                                  .lineAmount2 = "FTKDV",
                                  .lineLeftOut = "ODENMIS",
                                  .updater = "FTDGUNCELLEYEN",
                                  .updatedAt = "FTDGUNCELLEMEZAMANI"};

const NumaraHavuzu kDekontHavuzu{.ad = "Dekont",
                                 .baskaBelgede = "başka bir dekontta",
                                 .tablo = "FTDEKONT",
                                 .noKolonu = "FTDSIRANO",
                                 .tarihKolonu = "FTDTARIH",
                                 .sayacKolonu = "FTDEKONTBASLANGICNO"};

qint64 DekontKaydet(Connection& c, Dataset& dekont, const DekontKayitOrtami& o)
{
    Field& tarih = dekont.field(QStringLiteral("FTDTARIH"));
    if (o.yeni && !tarih.asDateTime().isValid())
        throw UserError(QString::fromUtf8(kDekontTarihiYok));
    if (DekontFaturaNoSigmaz(dekont))
        throw UserError(QString::fromUtf8(kDekontFaturaNoUzun));
    Field& no = dekont.field(QStringLiteral("FTDSIRANO"));
    DocumentWrite w(c, kDekontBelgesi, dekont, {LastUpdate::Always, o.kullanici, o.simdi});
    const int yil = tarih.asDateTime().date().year();
    // The pool read before the write lock: a counter set back is walked past the stored numbers here.
    if (o.yeni && !Transaction::active(c))
        kDekontHavuzu.propose(c, yil);
    w.run([&] {
        if (o.yeni)
            kDekontHavuzu.takeAndSave(c, yil, [&](const QString&, int alinan) {
                no.setInteger(alinan);
                w.postHeader();
            });
        else
            kDekontHavuzu.yazilanNoyuDenetle(c, "FTDEKONTID", dekont.field(QStringLiteral("FTDEKONTID")).value(), {},
                                             no.value(), tarih.asDateTime(), QStringLiteral("FTDSIRANO"));
    });
    return no.asInteger();
}

} // namespace kf
