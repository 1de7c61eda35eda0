/*
 * Each lane's thread loops in runRequests. It takes the next request from its queue, runs it on a
 * connection opened on the lane's first request and kept, and posts the answer to the receiver on
 * the owner's thread. submit starts the lane on first use. cancel and the destructor reach the
 * running statement through the running and connection pointers the thread publishes under the
 * state's lock.
 */
#include "platform/BackgroundQuery.h"
#include "platform/Connection.h"
#include <QMetaObject>

namespace kf {

namespace {

// The request the lane's thread runs (none on any other thread).
thread_local const BackgroundQuery::Request* t_running = nullptr;

void runRequests(const std::shared_ptr<BackgroundQueryState>& s, QObject* receiver)
{
    std::unique_ptr<Connection> connection;
    for (;;) {
        std::shared_ptr<BackgroundQuery::Request> r;
        {
            std::unique_lock<std::mutex> l(s->lock);
            s->wake.wait(l, [&] { return s->stopping || !s->waiting.empty(); });
            // Once stopping is set the loop ends even with requests queued; the destructor has
            // already cancelled and cleared them.
            if (s->stopping)
                break;
            r = std::move(s->waiting.front());
            s->waiting.pop_front();
            if (r->cancelled())
                continue;
            // Published under the lock so that cancel can tell whether its own request is the one
            // running and interrupt only that statement.
            s->running = r.get();
        }
        QVariant value;
        QString error;
        t_running = r.get();
        try {
            // Opened inside the try, so an opener throwing a std::exception fails just this
            // request with its words, and the next request tries again.
            if (!connection) {
                connection = s->opener();
                const std::lock_guard<std::mutex> l(s->lock);
                s->connection = connection.get();
            }
            value = r->work() ? r->work()(*connection) : connection->scalar(r->sql(), r->params());
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        t_running = nullptr;
        {
            const std::lock_guard<std::mutex> l(s->lock);
            s->running = nullptr;
        }
        if (r->cancelled())
            continue;
        // Answered on the caller's thread, where the request is looked at
        // again: it may have been let go while the answer travelled.
        QMetaObject::invokeMethod(
            receiver, [r, value, error] { r->answer(value, error); }, Qt::QueuedConnection);
    }
    // Cleared under the lock before the connection is destroyed, so a racing cancel never
    // interrupts a freed connection.
    const std::lock_guard<std::mutex> l(s->lock);
    s->connection = nullptr;
    connection.reset();
}

} // namespace

void BackgroundQuery::Request::cancel()
{
    // exchange lets only the first cancel go on to interrupt. If the state is already gone with
    // its owner, there is nothing to interrupt.
    if (m_cancelled.exchange(true))
        return;
    if (const auto s = m_state.lock()) {
        const std::lock_guard<std::mutex> l(s->lock);
        if (s->running == this && s->connection)
            s->connection->interrupt();
    }
}

void BackgroundQuery::Request::answer(const QVariant& value, const QString& error)
{
    // m_context is a QPointer and reads null once the context object is destroyed, which drops the
    // answer.
    if (!cancelled() && m_context)
        m_answer(value, error);
}

bool BackgroundQuery::cancelledHere() { return t_running && t_running->cancelled(); }

BackgroundQuery::BackgroundQuery(Opener opener) : m_opener(std::move(opener)), m_receiver(std::make_unique<QObject>()) {}

BackgroundQuery::~BackgroundQuery()
{
    // Every lane is told to stop before any is joined, so both stop together. The flags are set
    // directly because cancel would lock the mutex already held here.
    for (Thread& lane : m_lanes) {
        if (!lane.state)
            continue;
        BackgroundQueryState& s = *lane.state;
        {
            const std::lock_guard<std::mutex> l(s.lock);
            s.stopping = true;
            for (auto& r : s.waiting)
                r->m_cancelled = true;
            s.waiting.clear();
            if (s.running) {
                s.running->m_cancelled = true;
                if (s.connection)
                    s.connection->interrupt();
            }
        }
        s.wake.notify_all();
    }
    for (Thread& lane : m_lanes)
        if (lane.thread.joinable())
            lane.thread.join();
}

BackgroundQuery::Thread& BackgroundQuery::started(Lane lane)
{
    // The lock keeps two callers from starting the same lane twice; index 0 is Counts and 1 is
    // Pages.
    const std::lock_guard<std::mutex> l(m_starting);
    Thread& t = m_lanes[std::size_t(lane)];
    if (!t.state) {
        t.state = std::make_shared<BackgroundQueryState>();
        t.state->opener = m_opener;
        t.thread = std::thread(runRequests, t.state, m_receiver.get());
    }
    return t;
}

std::shared_ptr<BackgroundQuery::Request> BackgroundQuery::run(const QString& what, Work work, QObject* context,
                                                               Answer answer, Lane lane)
{
    return submit(lane, what, {}, context, std::move(answer), std::move(work));
}

std::shared_ptr<BackgroundQuery::Request> BackgroundQuery::scalar(const QString& sql, const QVariantMap& params,
                                                                  QObject* context, Answer answer)
{
    return submit(Lane::Counts, sql, params, context, std::move(answer), {});
}

std::shared_ptr<BackgroundQuery::Request> BackgroundQuery::submit(Lane lane, const QString& sql,
                                                                  const QVariantMap& params, QObject* context,
                                                                  Answer answer, Work work)
{
    // The request is filled in full before it is queued under the lock, so the lane's thread never
    // sees a half-made one.
    const std::shared_ptr<BackgroundQueryState> state = started(lane).state;
    BackgroundQueryState& s = *state;
    auto r = std::make_shared<Request>();
    r->m_work = std::move(work);
    r->m_state = state;
    r->m_sql = sql;
    r->m_params = params;
    r->m_context = context;
    r->m_answer = std::move(answer);
    {
        const std::lock_guard<std::mutex> l(s.lock);
        s.waiting.push_back(r);
    }
    s.wake.notify_all();
    return r;
}

} // namespace kf
