#include "documents/expense/rules/GiderTutarlari.h"

#include "platform/Dataset.h"

namespace kf {

namespace {

const Money kYuz = Money::fromInt(100);

GiderTutarlari temiz(GiderTutarlari t)
{
    t.TUTAR = t.KDVTUTAR = t.TOPLAMTUTAR = Money();
    return t;
}

} // namespace

GiderTutarlari TutardanHesapla(GiderTutarlari t)
{
    if (t.TUTAR <= Money())
        return temiz(t);
    t.KDVTUTAR = t.KDVORAN > Money() ? t.TUTAR.percent(Decimal::fromMoney(t.KDVORAN), Cents) : Money();
    t.TOPLAMTUTAR = t.TUTAR + t.KDVTUTAR;
    return t;
}

GiderTutarlari ToplamdanHesapla(GiderTutarlari t)
{
    if (t.TOPLAMTUTAR <= Money())
        return temiz(t);
    // The VAT share of the gross: gross × rate / (100 + rate).
    t.KDVTUTAR = t.KDVORAN > Money() ? t.TOPLAMTUTAR.share(t.KDVORAN, kYuz + t.KDVORAN, Cents) : Money();
    t.TUTAR = t.TOPLAMTUTAR - t.KDVTUTAR;
    return t;
}

void GiderTutarlariniHesapla(Dataset& ds, bool toplamdan)
{
    auto alan = [&ds](const char* ad) -> Field& { return ds.field(QString::fromLatin1(ad)); };
    GiderTutarlari t{alan("TUTAR").asMoney(), alan("KDVORAN").asMoney(), alan("KDVTUTAR").asMoney(),
                     alan("TOPLAMTUTAR").asMoney()};
    t = toplamdan ? ToplamdanHesapla(t) : TutardanHesapla(t);
    alan("TUTAR").setMoney(t.TUTAR);
    alan("KDVTUTAR").setMoney(t.KDVTUTAR);
    alan("TOPLAMTUTAR").setMoney(t.TOPLAMTUTAR);
}

} // namespace kf
