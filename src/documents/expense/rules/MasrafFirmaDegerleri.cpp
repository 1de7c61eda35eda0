#include "documents/expense/rules/MasrafFirmaAktarimi.h"

namespace kf {

// Apart from the import, which writes to the database: the fuzz build reads
// a seller file's lines with this alone.
std::optional<QStringList> MasrafFirmaDegerleri(const QString& satir)
{
    QStringList d = satir.split(u';');
    d.removeLast(); // the text after the last ";" is no value
    if (d.size() < qsizetype(kMasrafFirmaSutunlari.size()))
        return std::nullopt;
    d.resize(qsizetype(kMasrafFirmaSutunlari.size()));
    return d;
}

} // namespace kf
