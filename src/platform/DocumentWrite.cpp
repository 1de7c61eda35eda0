#include "platform/DocumentWrite.h"

#include "platform/ColumnTotal.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Transaction.h"

namespace kf {

namespace {

QString column(const char* name) { return QString::fromLatin1(name); }

// The header's columns the action writes, as they were before it: a failed
// action puts them back into the row the user is typing.
struct Written {
    const char* column;
    QVariant value;
};

} // namespace

DocumentWrite::DocumentWrite(Connection& c, DocumentKind kind, Dataset& header, LastUpdate update)
    : c_(c), kind_(kind), header_(header), update_(std::move(update))
{
}

DocumentWrite::Lines DocumentWrite::storedLines()
{
    Lines lines;
    if (!kind_.total || !kind_.lineTable)
        return lines;
    const QVariant key = header_.field(column(kind_.key)).value();
    if (!key.isValid())
        return lines; // never stored: no line can name it
    Dataset rows(&c_);
    QStringList columns{column(kind_.lineAmount)};
    rows.addField(column(kind_.lineAmount), FieldType::Money);
    if (kind_.lineAmount2) {
        columns << column(kind_.lineAmount2);
        rows.addField(column(kind_.lineAmount2), FieldType::Money);
    }
    if (kind_.lineLeftOut) {
        columns << column(kind_.lineLeftOut);
        rows.addField(column(kind_.lineLeftOut), FieldType::Boolean);
    }
    rows.setSql(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :ID")
                    .arg(columns.join(u','), column(kind_.lineTable), column(kind_.key)));
    rows.setParam(QStringLiteral("ID"), key);
    rows.open();
    lines.count = rows.recordCount();
    const QString leftOut = kind_.lineLeftOut ? column(kind_.lineLeftOut) : QString();
    lines.total = columnTotal(rows, column(kind_.lineAmount), leftOut);
    if (kind_.lineAmount2)
        lines.total += columnTotal(rows, column(kind_.lineAmount2), leftOut);
    lines.total = lines.total.rounded(Cents);
    return lines;
}

void DocumentWrite::postHeader()
{
    Dataset& h = header_;
    if (!h.isEditing())
        h.edit();
    bool stamp = update_.when == LastUpdate::Always;
    if (kind_.total) {
        const Lines now = storedLines();
        if (update_.when == LastUpdate::IfLinesChanged)
            stamp = now.count != before_.count || now.total != before_.total;
        // An empty total stays empty while the lines add up to nothing (a
        // new document, or one whose only line has no amount yet).
        Field& total = h.field(column(kind_.total));
        if (!(total.isNull() && now.total.isZero()))
            total.setMoney(now.total);
    }
    // Once per action: a header the action stored already carries the
    // stamp as its database keeps it (the embedded file to the second), and
    // writing the clock's value again would only send a second statement
    // under the write lock.
    if (stamp && kind_.updater && !stamped_) {
        h.field(column(kind_.updater)).setString(update_.user);
        h.field(column(kind_.updatedAt)).setDateTime(update_.at);
        stamped_ = true;
    }
    h.post();
}

void DocumentWrite::run(const std::function<void()>& writes)
{
    Dataset& h = header_;
    if (!h.isEditing())
        h.edit();
    std::vector<Written> before;
    for (const char* c : {kind_.total, kind_.updater, kind_.updatedAt})
        if (c)
            before.push_back({c, h.field(column(c)).value()});
    stamped_ = false;
    try {
        Transaction t(c_, true);
        if (update_.when == LastUpdate::IfLinesChanged && kind_.total) {
            before_ = storedLines();
            // What the header says, not what its lines add up to: a total
            // that disagreed with them is a change when it is put right.
            before_.total = h.field(column(kind_.total)).asMoney();
        }
        if (writes)
            writes();
        postHeader();
        t.commit();
    } catch (...) {
        // The rollback has put the stored rows back; the row being typed
        // keeps the user's values but not the action's own.
        if (h.isOpen() && h.isEditing())
            for (const Written& w : before)
                h.field(column(w.column)).setValue(w.value);
        throw;
    }
    if (!h.isEditing())
        h.edit();
}

} // namespace kf
