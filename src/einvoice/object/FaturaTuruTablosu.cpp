#include "einvoice/object/FaturaTuruTablosu.h"

namespace kf::einvoice {

namespace {

constexpr FaturaTuruBilgisi kTurler[] = {
    {0, "FTKOMISYONTUTARI", "FTTOPLAMTUTAR", false, false, false},
    {1, "FTKOMISYONTUTARI", "FTONTOPLAMTUTAR", false, true, false},
    {2, "FTONTOPLAMTUTAR", "FTTOPLAMTUTAR", false, true, false},
    {3, "FTONTOPLAMTUTAR", "FTTOPLAMTUTAR", false, true, false},
    {4, "FTONTOPLAMTUTAR", "FTTOPLAMTUTAR", false, false, true},
    {5, "FTKOMISYONTUTARI", "FTONTOPLAMTUTAR", true, false, true},
    {6, "FTKOMISYONTUTARI", "FTTOPLAMTUTAR", false, false, true},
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
