#include "core/helpers/GridAra.h"

#include <QSignalBlocker>
#include <QSqlQuery>

#include <algorithm>

#include "core/helpers/BeklemeImleci.h"
#include "core/helpers/MetinYardimcilari.h"
#include "platform/CodePageColumns.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/DatasetWindow.h"
#include "platform/Dialect.h"
#include "platform/ListQuery.h"
#include "platform/ListStatements.h"

namespace kf {
namespace {

bool uyar(Dataset& ds, const QString& alan, const QString& aranan, bool icerir)
{
    const QString deger = TurkceBuyukHarfeCevir(ds.field(alan).asString());
    if (icerir)
        return !aranan.isEmpty() && deger.contains(aranan);
    return deger.startsWith(aranan);
}

// A list read page by page (DatasetWindow) is searched by the database, not
// by walking its rows, which would read every page of it: the first row in
// the list's order after the current one (or from the start, and once more
// from the start) whose field holds the text, read by its sort values as a
// page of one row is. Letters the field's column cannot hold (outside the
// server's code page) are in no row: nothing is found and nothing is asked.
// False where the list is none such (its order names another table's
// value); the row is then found by the walk.
bool pencerelideAra(Dataset& ds, const QString& alan, const QString& aranan, bool bastanBasla, bool icerir)
{
    const DatasetWindow* w = ds.isWindowed() ? ds.window() : nullptr;
    if (!w || aranan.isEmpty())
        return false;
    const QList<DatasetWindow::Term>& terimler = w->order();
    if (std::any_of(terimler.cbegin(), terimler.cend(), [](const DatasetWindow::Term& t) { return t.joined(); }))
        return false;
    ListQuery liste = w->statements().query();
    Connection& c = *ds.connection();
    if (!unstorableInColumn(c, liste.table, alan, aranan).isEmpty())
        return true;
    liste.conditions << c.dialect().likeIgnoringCase(alan, QStringLiteral(":KFARANAN"));
    liste.conditionHoldsMost = false;
    ListStatements s(liste);
    s.prepare(c);
    QVariantMap parametreler = ds.params();
    parametreler.insert(QStringLiteral("KFARANAN"),
                        Dialect::likePattern(aranan, icerir ? LikeMatch::Contains : LikeMatch::Prefix));
    // The first row after `sonra` (its sort values; none: from the start).
    auto ilk = [&](const QVariantList& sonra) -> QVariant {
        for (const ListStatements::Statement& st : s.conditions(true, sonra, false)) {
            QVariantMap p = parametreler;
            p.insert(st.params);
            QSqlQuery q = c.query(s.rowsSql(1, true, st, true), p);
            if (q.next())
                return q.value(int(s.terms().size()) - 1);
        }
        return {};
    };
    QVariant bulunan;
    if (!bastanBasla && ds.recNo() >= 0) {
        QVariantList sonra;
        for (const ListStatements::Term& t : s.terms()) {
            const QVariant v = ds.field(t.column).value();
            sonra << (t.day && !v.isNull() ? QVariant(v.toDateTime().date()) : v);
        }
        bulunan = ilk(sonra);
    }
    if (bulunan.isNull())
        bulunan = ilk({});
    if (!bulunan.isNull()) {
        QSignalBlocker sessiz(&ds);
        ds.locate(s.keyColumn(), bulunan);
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
    if (aranan2.isEmpty() && pencerelideAra(ds, alan, aranan, bastanBasla, icerir)) {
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
