#pragma once
// The demo office's service-item catalogue (commission cards): a handful of
// items, one of each pricing method, with a floor and a ceiling, CIF$
// brackets of both kinds, a per-truck and a per-declaration-item rule, a
// volume discount for one client and one client's own card. The demo's
// item-layout invoices carry these items in their free rows.

#include <QList>
#include <QtGlobal>

namespace kf::standin {
class Yazici;

struct DemoKalemi {
    const char16_t* adi;
    const char* kodu;
    qint64 kurus; // the amount a demo invoice row carries, in kuruş
};

// The general items as the demo's invoices use them, in catalogue order.
const QList<DemoKalemi>& DemoKalemleri();

// Fills the catalogue while it is empty; `ozelFirma` gets its own card.
void DemoKataloguEkle(Yazici& y, qint64 ozelFirma, qint64 indirimliFirma);

} // namespace kf::standin
