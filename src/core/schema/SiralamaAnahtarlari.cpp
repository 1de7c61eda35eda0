#include "core/schema/SiralamaAnahtarlari.h"

namespace kf::schema {

namespace {

struct Anahtar {
    const char* tablo;
    const char* metin;
    const char* anahtar;
};

// The firm's name of the invoices, receipts and debit notes; the expense
// invoice's number, the expense slip's number and kind (all text).
const Anahtar kAnahtarlar[] = {
    {"FTFATURA", "FTADI", "FTADI_SIRA"},
    {"FTTAHSILMAKBUZU", "FTTMADI", "FTTMADI_SIRA"},
    {"FTDEKONT", "FTDADI", "FTDADI_SIRA"},
    {"FTTEDIYEMAKBUZU", "FTTDADI", "FTTDADI_SIRA"},
    {"FTGIDERFATURASI", "FATURANO", "FATURANO_SIRA"},
    {"FTGIDERFISI", "FISNO", "FISNO_SIRA"},
    {"FTGIDERFISI", "FISTURU", "FISTURU_SIRA"},
};

} // namespace

const QList<SortKeyColumn>& siralamaAnahtarlari()
{
    static const QList<SortKeyColumn> out = [] {
        QList<SortKeyColumn> l;
        for (const Anahtar& a : kAnahtarlar)
            l << SortKeyColumn{QString::fromLatin1(a.tablo), QString::fromLatin1(a.metin), QString::fromLatin1(a.anahtar)};
        return l;
    }();
    return out;
}

} // namespace kf::schema
