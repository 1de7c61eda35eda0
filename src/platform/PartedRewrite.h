#pragma once
// A long rewrite of a set of rows (a year's rows of a report's work table),
// whole or not at all where that costs no one anything:
// - on the server a transaction locks only the rows it writes: the whole run
//   is one transaction;
// - on the embedded file a write transaction holds the whole database, and a
//   run of minutes would keep every other workstation's save waiting until
//   its wait ran out ("database is locked"): each part commits by itself, the
//   lock let go between them, and a run that does not end takes away again
//   what it wrote (`undo`), so that no half of it stays.
//
//     PartedRewrite r(c, [&] { deleteRows(c); });
//     r.apart([&] { deleteRows(c); });          // the last run's rows
//     for (...) r.part([&] { ...insert a range... });
//     r.finish();
#include <functional>
#include <memory>

namespace kf {
class Connection;
class Transaction;

class PartedRewrite {
public:
    PartedRewrite(Connection& c, std::function<void()> undo);
    ~PartedRewrite();
    PartedRewrite(const PartedRewrite&) = delete;
    PartedRewrite& operator=(const PartedRewrite&) = delete;

    // Work whose statements each commit by themselves on the embedded file
    // (a deletion a range at a time).
    void apart(const std::function<void()>& work);
    // One part: a transaction of its own on the embedded file.
    void part(const std::function<void()>& work);
    // The run has ended well: commits the whole (server).
    void finish();
    bool inParts() const { return m_inParts; }

private:
    Connection& m_c;
    std::function<void()> m_undo;
    bool m_inParts;
    bool m_wrote = false;
    bool m_finished = false;
    std::unique_ptr<Transaction> m_whole;
};

} // namespace kf
