#pragma once
// One user action, one transaction. Whatever a document screen's command
// writes – the header row, its lines, side rows, the number – it writes
// through DocumentWrite::run, which
//
//   - opens one write transaction (a routine inside that opens its own, such
//     as a number pool's, joins it);
//   - runs the command's writes;
//   - sets the header's total to the sum of its lines as they are stored at
//     that moment, and the last updater and time where the action asks for
//     them, posts the header and commits once.
//
// On any failure (the database refusing a statement, a total too large for an
// amount) everything rolls back, the error goes on to the command boundary,
// and the datasets show the document as stored: the rows of the lines and of
// the header are those of the database again, while the row the user was
// typing keeps what was typed so that it can be saved again. A stored total
// therefore always equals the sum of its stored lines.
//
//     const DocumentKind kDekontBelgesi{.key = "FTDEKONTID", .total = "FTDTOPLAMTUTAR", ...};
//
//     DocumentWrite(conn, kDekontBelgesi, dekont, {LastUpdate::Always, user, now})
//         .run([&] { satir.post(); });            // the line, then header and total, one commit
//
//     DocumentWrite w(conn, kMakbuz, makbuz, {LastUpdate::Always, user, now});
//     w.run([&] {                                 // a new document whose lines need its key:
//         havuz.takeAndSave(conn, yil, [&](const QString& seri, int no) { ...; w.postHeader(); });
//         ilkSatir.post();
//     });
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/Money.h"

namespace kf {

class Connection;
class Dataset;

// How one kind of document keeps its rows, written once per kind as data.
struct DocumentKind {
    const char* key = nullptr;         // the header's key; its lines name their header by the same column
    const char* total = nullptr;       // the header's sum of its lines (nullptr: a document without lines)
    const char* lineTable = nullptr;
    const char* lineAmount = nullptr;  // summed over the lines
    const char* lineAmount2 = nullptr; // added to it on every line (a line's VAT), or nullptr
    const char* lineLeftOut = nullptr; // a line whose flag is set counts nothing, or nullptr
    const char* updater = nullptr;     // the last updater and the time (nullptr: none)
    const char* updatedAt = nullptr;
};

// Whether an action writes the last updater and the time.
struct LastUpdate {
    enum When {
        Always,
        Never,
        IfLinesChanged, // only when a line came or went, or the total moved
    };
    When when = Never;
    QString user;
    QDateTime at;
};

class DocumentWrite {
public:
    DocumentWrite(Connection& c, DocumentKind kind, Dataset& header, LastUpdate update = {});

    // The action: `writes`, then the header (postHeader), one commit. The
    // header is in edit mode afterwards, whether the action worked or not;
    // the exception of a failure goes on to the caller.
    void run(const std::function<void()>& writes = {});

    // Writes the header with its total and last updater as they stand now,
    // for an action that needs the header stored before its other writes.
    void postHeader();

    // The sum of the document's stored lines and their number.
    struct Lines {
        int count = 0;
        Money total;
    };
    Lines storedLines();

private:
    Connection& c_;
    DocumentKind kind_;
    Dataset& header_;
    LastUpdate update_;
    Lines before_;
    bool stamped_ = false; // the action has set the last updater and the time
};

} // namespace kf
