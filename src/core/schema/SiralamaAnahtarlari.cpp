#include "core/schema/SiralamaAnahtarlari.h"

namespace kf::schema {

namespace {

struct Anahtar {
    const char* tablo;
    const char* metin;
    const char* anahtar;
    const char* satir; // the table's own key
};

// The firm's name of the invoices, receipts and debit notes; the expense
// invoice's number, the expense slip's number and kind (all text); the
// name in the address book, by which the expense invoices and payment
// vouchers, which carry only the firm's id, are listed.
const Anahtar kAnahtarlar[] = {
    {"FTFATURA", "FTADI", "FTADI_SIRA", "FTFATURAID"},
    {"FTTAHSILMAKBUZU", "FTTMADI", "FTTMADI_SIRA", "FTTAHSILMAKBUZUID"},
    {"FTDEKONT", "FTDADI", "FTDADI_SIRA", "FTDEKONTID"},
    {"FTTEDIYEMAKBUZU", "FTTDADI", "FTTDADI_SIRA", "FTTEDIYEMAKBUZUID"},
    {"FTGIDERFATURASI", "FATURANO", "FATURANO_SIRA", "GIDERFATURASIID"},
    {"FTGIDERFISI", "FISNO", "FISNO_SIRA", "GIDERFISIID"},
    {"FTGIDERFISI", "FISTURU", "FISTURU_SIRA", "GIDERFISIID"},
    {"ADRES", "ADI", "ADI_SIRA", "ADRESID"},
};

} // namespace

const QList<SortKeyColumn>& siralamaAnahtarlari()
{
    static const QList<SortKeyColumn> out = [] {
        QList<SortKeyColumn> l;
        for (const Anahtar& a : kAnahtarlar)
            l << SortKeyColumn{QString::fromLatin1(a.tablo), QString::fromLatin1(a.metin), QString::fromLatin1(a.anahtar),
                               QString::fromLatin1(a.satir)};
        return l;
    }();
    return out;
}

} // namespace kf::schema
