#include "platform/BackgroundQuery.h"
#include "platform/Connection.h"
#include <QMetaObject>

namespace kf {

namespace {

void runRequests(const std::shared_ptr<BackgroundQueryState>& s, QObject* receiver)
{
    std::unique_ptr<Connection> connection;
    for (;;) {
        std::shared_ptr<BackgroundQuery::Request> r;
        {
            std::unique_lock<std::mutex> l(s->lock);
            s->wake.wait(l, [&] { return s->stopping || !s->waiting.empty(); });
            if (s->stopping)
                break;
            r = std::move(s->waiting.front());
            s->waiting.pop_front();
            if (r->cancelled())
                continue;
            s->running = r.get();
        }
        QVariant value;
        QString error;
        try {
            if (!connection) {
                connection = s->opener();
                const std::lock_guard<std::mutex> l(s->lock);
                s->connection = connection.get();
            }
            value = r->work() ? r->work()(*connection) : connection->scalar(r->sql(), r->params());
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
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
    const std::lock_guard<std::mutex> l(s->lock);
    s->connection = nullptr;
    connection.reset();
}

} // namespace

void BackgroundQuery::Request::cancel()
{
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
    if (!cancelled() && m_context)
        m_answer(value, error);
}

BackgroundQuery::BackgroundQuery(Opener opener)
    : m_receiver(std::make_unique<QObject>()), m_state(std::make_shared<BackgroundQueryState>())
{
    m_state->opener = std::move(opener);
    m_thread = std::thread(runRequests, m_state, m_receiver.get());
}

BackgroundQuery::~BackgroundQuery()
{
    {
        const std::lock_guard<std::mutex> l(m_state->lock);
        m_state->stopping = true;
        for (auto& r : m_state->waiting)
            r->m_cancelled = true;
        m_state->waiting.clear();
        if (m_state->running) {
            m_state->running->m_cancelled = true;
            if (m_state->connection)
                m_state->connection->interrupt();
        }
    }
    m_state->wake.notify_all();
    m_thread.join();
}

std::shared_ptr<BackgroundQuery::Request> BackgroundQuery::run(const QString& what, Work work, QObject* context,
                                                               Answer answer)
{
    return scalar(what, {}, context, std::move(answer), std::move(work));
}

std::shared_ptr<BackgroundQuery::Request> BackgroundQuery::scalar(const QString& sql, const QVariantMap& params,
                                                                  QObject* context, Answer answer)
{
    return scalar(sql, params, context, std::move(answer), {});
}

std::shared_ptr<BackgroundQuery::Request> BackgroundQuery::scalar(const QString& sql, const QVariantMap& params,
                                                                  QObject* context, Answer answer, Work work)
{
    auto r = std::make_shared<Request>();
    r->m_work = std::move(work);
    r->m_state = m_state;
    r->m_sql = sql;
    r->m_params = params;
    r->m_context = context;
    r->m_answer = std::move(answer);
    {
        const std::lock_guard<std::mutex> l(m_state->lock);
        m_state->waiting.push_back(r);
    }
    m_state->wake.notify_all();
    return r;
}

} // namespace kf
