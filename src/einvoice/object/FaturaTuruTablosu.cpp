#include "einvoice/object/FaturaTuruTablosu.h"

namespace kf::einvoice {

namespace {

constexpr FaturaTuruBilgisi kTurler[] = {
    {0, "FTKOMISYONTUTARI", "FTTOPLAMTUTAR", false, false},
    {1, "FTKOMISYONTUTARI", "FTONTOPLAMTUTAR", false, true},
    {2, "FTONTOPLAMTUTAR", "FTTOPLAMTUTAR", false, true},
    {3, "FTONTOPLAMTUTAR", "FTTOPLAMTUTAR", false, true},
    {4, "FTONTOPLAMTUTAR", "FTTOPLAMTUTAR", false, false},
    {5, "FTKOMISYONTUTARI", "FTONTOPLAMTUTAR", true, false},
    {6, "FTKOMISYONTUTARI", "FTTOPLAMTUTAR", false, false},
};

} // namespace

const FaturaTuruBilgisi* FaturaTuruBul(qint64 tur)
{
    for (const auto& t : kTurler)
        if (t.tur == tur)
            return &t;
    return nullptr;
}

} // namespace kf::einvoice
