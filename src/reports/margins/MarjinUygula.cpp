/*
 * Looks up one stored margin set in dm's shared AQFtMarjin dataset and copies the first row's six
 * millimetre values onto a layout's page. The guard closes the dataset on every exit, including
 * the empty case and exceptions.
 */
#include "reports/margins/MarjinUygula.h"

#include "core/DM1.h"
#include "platform/Dataset.h"

namespace kf {

namespace {

// The query is closed again however the reading ends.
struct KapanirKalir {
    Dataset& ds;
    ~KapanirKalir() { ds.close(); }
};

double mm(Dataset& ds, const char* alan)
{
    // The stored decimal is converted to the double PageSetup holds.
    return double(ds.field(QString::fromLatin1(alan)).asDecimal());
}

} // namespace

void MarjinUygula(TDM1& dm, int marjinNo, report::PageSetup& sayfa)
{
    Dataset& q = *dm.AQFtMarjin;
    KapanirKalir kapat{q};
    q.reopen(QStringLiteral("FTMARJINNO"), marjinNo);
    if (q.isEmpty())
        return;
    q.first();
    sayfa.width = mm(q, "FTWIDTH");
    sayfa.length = mm(q, "FTLENGTH");
    sayfa.top = mm(q, "FTTOPMARJIN");
    sayfa.left = mm(q, "FTLEFTMARJIN");
    sayfa.right = mm(q, "FTRIGHTMARJIN");
    sayfa.bottom = mm(q, "FTBOTTOMMARJIN");
}

} // namespace kf
