#include "platform/ui/Progress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>

namespace kf {

namespace {

constexpr int kSteps = 1000; // the bar's range, whatever the total's unit
constexpr int kShowAfterMs = 500;
constexpr int kEventsEveryMs = 50;

} // namespace

Progress::Progress(QWidget* owner, const QString& text, qint64 total)
    : m_dialog(new QProgressDialog(text, QStringLiteral("İptal"), 0, kSteps, owner)), m_text(text),
      m_total(std::max<qint64>(total, 1))
{
    m_dialog->setObjectName(QStringLiteral("Progress"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(kShowAfterMs);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    if (owner)
        m_dialog->setWindowTitle(owner->windowTitle());
    m_dialog->setValue(0);
    m_sinceEvents.start();
}

Progress::~Progress()
{
    delete m_dialog;
}

bool Progress::step(qint64 done, const QString& detail)
{
    if (!m_first && m_sinceEvents.elapsed() < kEventsEveryMs)
        return !cancelled();
    m_first = false;
    if (!detail.isEmpty())
        m_dialog->setLabelText(m_text + u'\n' + detail);
    // setValue() shows the dialog once the task has lasted long enough, and
    // processes the events of a modal one.
    m_dialog->setValue(int(std::clamp<qint64>(done, 0, m_total) * kSteps / m_total));
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
    return !cancelled();
}

bool Progress::cancelled() const
{
    return m_dialog->wasCanceled();
}

DeferredProgress::DeferredProgress(QWidget* owner, const QString& text, int afterMs)
    : m_owner(owner), m_text(text), m_afterMs(afterMs)
{
    m_clock.start();
    m_sinceEvents.start();
}

bool DeferredProgress::step(qint64 done, qint64 total, const QString& detail)
{
    if (!m_progress) {
        if (m_clock.elapsed() < m_afterMs) {
            // The window repaints and its timers run meanwhile, input aside
            // (no dialog holds it yet): a task that follows another's
            // progress, as a file written after its rows, left the window
            // still for the whole wait and what came before it, over 200 ms.
            if (m_sinceEvents.elapsed() >= kEventsEveryMs) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                m_sinceEvents.restart();
            }
            return true;
        }
        m_progress = std::make_unique<Progress>(m_owner, m_text, total);
    }
    return m_progress->step(done, detail);
}

bool DeferredProgress::cancelled() const { return m_progress && m_progress->cancelled(); }

} // namespace kf
