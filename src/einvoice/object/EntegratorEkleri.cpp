#include "core/lookup/AramaSorgusu.h"
#include "platform/Select.h"
#include "einvoice/object/EntegratorFaturasiAdimlari.h"

namespace kf::einvoice::adim {

using namespace kf::integrator;

namespace {

// The stored name without any folder part, whichever separator it was saved with.
QString YalinAd(const QString& ad)
{
    const qsizetype ayirac = std::max(ad.lastIndexOf(u'/'), ad.lastIndexOf(u'\\'));
    return ad.mid(ayirac + 1);
}

// From the last point on, the point included; "" when there is none.
QString Uzanti(const QString& ad)
{
    const qsizetype nokta = ad.lastIndexOf(u'.');
    return nokta < 0 ? QString() : ad.mid(nokta);
}

} // namespace

// The attachments travel from their stored bytes: nothing is written to the
// program's folder, so a file left there by another invoice can never stand
// in for one, and a stored name cannot point a write anywhere else.
std::vector<Document> Ekler(qint64 faturaId)
{
    AramaSorgusu ekler(Select{.columns = QStringLiteral("FTFATURAEKID,DOSYAADI,DOSYA"),
                              .from = {QStringLiteral("FTFATURAEK")},
                              .where = {QStringLiteral("FTFATURAID = :FTFATURAID")},
                              .orderBy = {{QStringLiteral("FTFATURAEKID")}}},
                       {{QStringLiteral("FTFATURAID"), faturaId}});
    std::vector<Document> belgeler;
    Dataset& ds = ekler.ds();
    for (ds.first(); !ds.eof(); ds.next()) {
        const QString ad = YalinAd(ds.field(QStringLiteral("DOSYAADI")).asString());
        if (ad.isEmpty())
            continue;
        Document belge;
        belge.Data = ds.field(QStringLiteral("DOSYA")).asBytes();
        belge.Name_ = ad;
        belge.Extention = Uzanti(ad);
        belgeler.push_back(std::move(belge));
    }
    return belgeler;
}

} // namespace kf::einvoice::adim
