/*
 * Wires a side-row list: YanSatirListesiBagla connects only the widgets given, each through
 * command(...), and YanSatiriSil does the delete behind the delete button.
 */
#include "core/sidetables/YanSatirListesi.h"

#include "platform/Dataset.h"
#include "platform/ui/Command.h"
#include "platform/ui/Messages.h"

#include <QAbstractButton>
#include <QTableView>

namespace kf {

bool YanSatiriSil(Dataset& ds, const QString& soru)
{
    // The question is asked only on an open, non-empty dataset; answering No returns false with
    // nothing removed.
    if (!ds.isOpen() || ds.isEmpty() || !askYesNo(soru))
        return false;
    ds.remove();
    return true;
}

void YanSatirListesiBagla(QObject* sahip, const YanSatirListesi& l)
{
    Dataset* ds = l.ds;
    // ds and duzenle are copied into the lambdas, so the connections do not depend on the
    // YanSatirListesi passed in, which may be a temporary.
    const auto duzenle = l.duzenle;
    if (l.ekle)
        QObject::connect(l.ekle, &QAbstractButton::clicked, sahip, command([duzenle] { duzenle(true); }));
    if (l.grid)
        QObject::connect(l.grid, &QTableView::doubleClicked, sahip, command([ds, duzenle] {
                             if (ds->isOpen() && !ds->isEmpty())
                                 duzenle(false);
                         }));
    if (l.sil)
        QObject::connect(l.sil, &QAbstractButton::clicked, sahip,
                         command([ds, soru = l.silmeSorusu] { YanSatiriSil(*ds, soru); }));
}

} // namespace kf
