/*
 * Runs each change in turn inside one transaction: the target is reopened on the document's key,
 * emptied, then refilled by walking the source from its first row. commit comes only after every
 * target is written, so an exception on the way leaves the transaction uncommitted.
 */
#include "core/sidetables/YanSatirDegisimi.h"

#include "platform/Dataset.h"
#include "platform/Transaction.h"

#include <QList>

namespace kf {

QList<int> YanSatirlariDegistir(Connection& c, const char* anahtar, qint64 belgeId,
                                std::initializer_list<YanSatirDegisimi> degisimler)
{
    const QString anahtarSutunu = QString::fromLatin1(anahtar);
    QList<int> yazilan;
    Transaction t(c, true);
    for (const YanSatirDegisimi& d : degisimler) {
        Dataset& hedef = *d.hedef;
        hedef.reopen(anahtarSutunu, belgeId);
        // Deletes from the first row until none are left.
        while (!hedef.isEmpty()) {
            hedef.first();
            hedef.remove();
        }
        int n = 0;
        for (d.kaynak->first(); !d.kaynak->eof(); d.kaynak->next()) {
            hedef.append();
            hedef.field(anahtarSutunu).setInteger(belgeId);
            // Each new row gets the document's key and one copied value; with two source rows n
            // ends at 2, and 2 is appended to the result.
            hedef.field(QString::fromLatin1(d.hedefSutun)).setValue(d.kaynak->field(QString::fromLatin1(d.kaynakSutun)).value());
            hedef.post();
            ++n;
        }
        yazilan << n;
    }
    t.commit();
    return yazilan;
}

} // namespace kf
