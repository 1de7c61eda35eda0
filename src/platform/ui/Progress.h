#pragma once
// The progress of a long task the user may stop: a window-modal dialog over
// its owner with the task's text, a bar and "İptal". It appears only once the
// task has run for half a second, so a short task shows nothing. The task
// reports its steps; the window's events are processed between them (at most
// every 50 ms), so the bar moves, the window repaints and the button answers.
//
//     Progress p(this, QStringLiteral("Masraf satıcı firmalar yükleniyor..."), dosyaBoyu);
//     while (...) {
//         ... one step ...
//         if (!p.step(okunan))
//             return; // the user cancelled
//     }
//
// Tests cancel through the dialog itself (a timer that finds the owner's
// QProgressDialog and calls cancel()): the first step processes the events.
#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>
#include <memory>

class QProgressDialog;
class QWidget;

namespace kf {

class Progress {
public:
    Progress(QWidget* owner, const QString& text, qint64 total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // `done` out of the total; false once the user has cancelled. A
    // `detail` (a count of what is done so far) shows under the task's text.
    bool step(qint64 done, const QString& detail = {});
    bool cancelled() const;

private:
    QProgressDialog* m_dialog;
    QString m_text;
    qint64 m_total;
    QElapsedTimer m_sinceEvents;
    bool m_first = true;
};

// A Progress made only once the task has run for `afterMs` (0: at its first
// step): a short task shows nothing. Before that a step costs next to nothing,
// and about every 50 ms lets the window repaint and run its timers, user
// input aside: nothing the user does reaches the window before the dialog
// can hold it.
//
//     DeferredProgress p(this, QStringLiteral("Excel dosyası yazılıyor..."), 200);
//     ... if (!p.step(bitti, toplam)) return; // the user cancelled ...
//     p.close(); // before the task's own message
class DeferredProgress {
public:
    DeferredProgress(QWidget* owner, const QString& text, int afterMs);
    // `done` out of `total`; false once the user has cancelled. `detail` as
    // Progress::step.
    bool step(qint64 done, qint64 total, const QString& detail = {});
    bool cancelled() const;
    // The dialog goes (the task has ended).
    void close() { m_progress.reset(); }

private:
    QWidget* m_owner;
    QString m_text;
    int m_afterMs;
    QElapsedTimer m_clock;
    QElapsedTimer m_sinceEvents;
    std::unique_ptr<Progress> m_progress;
};

} // namespace kf
