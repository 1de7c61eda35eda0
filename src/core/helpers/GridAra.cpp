#include "core/helpers/GridAra.h"

#include <QSignalBlocker>

#include "core/helpers/BeklemeImleci.h"
#include "core/helpers/MetinYardimcilari.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/Dialect.h"
#include "platform/ListQuery.h"
#include "platform/Select.h"

namespace kf {
namespace {

bool uyar(Dataset& ds, const QString& alan, const QString& aranan, bool icerir)
{
    const QString deger = TurkceBuyukHarfeCevir(ds.field(alan).asString());
    if (icerir)
        return !aranan.isEmpty() && deger.contains(aranan);
    return deger.startsWith(aranan);
}

// A list read page by page in the order of its key alone (DatasetWindow) is
// searched by the database, not by walking its rows, which would read every
// page of it: the first key after the current row's (or from the start, and
// once more from the start) whose field holds the text. False where the list
// is none such; the row is then found by the walk.
bool anahtarSirasindaAra(Dataset& ds, const QString& alan, const QString& aranan, bool bastanBasla, bool icerir)
{
    const DatasetWindow* w = ds.isWindowed() ? ds.window() : nullptr;
    if (!w || w->order().size() != 1 || aranan.isEmpty())
        return false;
    const ListQuery& liste = w->statements().query();
    const QString anahtar = w->statements().keyColumn();
    Connection& c = *ds.connection();
    Select s{.columns = QStringLiteral("MIN(%1)").arg(anahtar), .from = {liste.table}};
    if (const QString kosul = liste.condition(c.dialect()); !kosul.isEmpty())
        s.where << kosul;
    s.where << c.dialect().likeIgnoringCase(alan, QStringLiteral(":KFARANAN"));
    QVariantMap parametreler = ds.params();
    parametreler.insert(QStringLiteral("KFARANAN"),
                        Dialect::likePattern(aranan, icerir ? LikeMatch::Contains : LikeMatch::Prefix));
    QVariant bulunan;
    if (!bastanBasla && ds.recNo() >= 0) {
        Select sonra = s;
        sonra.where << anahtar + QStringLiteral(" > :KFSONRA");
        parametreler.insert(QStringLiteral("KFSONRA"), ds.field(anahtar).value());
        bulunan = c.scalar(sonra, parametreler);
    }
    if (bulunan.isNull())
        bulunan = c.scalar(s, parametreler);
    if (!bulunan.isNull()) {
        QSignalBlocker sessiz(&ds);
        ds.locate(anahtar, bulunan);
    }
    return true;
}

} // namespace

void GridAra(Dataset& ds, const QString& alan, QString aranan, QChar tus, const QString& alan2, QString aranan2,
             QChar tus2, bool bastanBasla, bool icerir)
{
    BeklemeImleci imlec;
    if (!tus.isNull())
        aranan += tus;
    if (!tus2.isNull())
        aranan2 += tus2;
    if (!ds.isOpen() || ds.isEmpty())
        return;

    const int baslangic = ds.recNo();
    if (aranan2.isEmpty() && anahtarSirasindaAra(ds, alan, aranan, bastanBasla, icerir)) {
        if (ds.recNo() != baslangic)
            emit ds.afterScroll();
        return;
    }
    bool bulundu = false;
    {
        // The grid follows the dataset; it sees only where the search ends.
        QSignalBlocker sessiz(&ds);
        if (bastanBasla) {
            ds.first();
        } else {
            ds.next();
            if (ds.eof())
                ds.first();
        }
        bool basaDonuldu = ds.recNo() == 0;
        for (;;) {
            if (uyar(ds, alan, aranan, icerir) && (aranan2.isEmpty() || uyar(ds, alan2, aranan2, icerir))) {
                bulundu = true;
                break;
            }
            ds.next();
            if (ds.eof()) {
                if (basaDonuldu)
                    break;
                basaDonuldu = true;
                ds.first();
            }
        }
        if (!bulundu)
            ds.setRecNo(baslangic);
    }
    if (ds.recNo() != baslangic)
        emit ds.afterScroll();
}

} // namespace kf
