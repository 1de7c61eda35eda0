#pragma once
// A statement answered on a connection of its own, on a thread of its own,
// while the window goes on taking input: a list shows its first rows at once
// and the count of all its rows, which can take a while on a large table,
// follows when the database has it. Requests go in one of two lanes, each
// with its connection (opened the first time the lane is needed and kept for
// the next statement) and its thread: the requests of a lane run one after the
// other, one that was let go before its turn is never run, and neither lane
// waits behind the other (a list's count never waits behind another list's
// pages).
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kf {

class Connection;
struct BackgroundQueryState;

class BackgroundQuery {
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;
    // The value of the statement, or an invalid one and the database's words.
    using Answer = std::function<void(const QVariant& value, const QString& error)>;
    // A reading of more than one value, run on the thread's connection; it
    // throws with the database's words.
    using Work = std::function<QVariant(Connection&)>;

    enum class Lane {
        Counts, // counts, the reports' work tables, the log's cut
        Pages,  // the pages of long lists read beside their windows, and the walks of their sort values
    };

    // What a caller holds while its statement is waiting or running; `cancel`
    // drops the answer (and stops the statement where the database can).
    class Request {
    public:
        void cancel();
        bool cancelled() const { return m_cancelled.load(); }
        const QString& sql() const { return m_sql; }
        const QVariantMap& params() const { return m_params; }
        // The reading to run instead of the statement; empty for a scalar.
        const Work& work() const { return m_work; }
        // On the caller's thread: hands the answer on unless let go.
        void answer(const QVariant& value, const QString& error);

    private:
        friend class BackgroundQuery;
        std::atomic<bool> m_cancelled{false};
        std::weak_ptr<BackgroundQueryState> m_state;
        QString m_sql;
        QVariantMap m_params;
        QPointer<QObject> m_context;
        Answer m_answer;
        Work m_work;
    };

    explicit BackgroundQuery(Opener opener);
    // Drops what waits, stops what runs and waits for the threads.
    ~BackgroundQuery();
    BackgroundQuery(const BackgroundQuery&) = delete;
    BackgroundQuery& operator=(const BackgroundQuery&) = delete;

    // The first column of the first row of `sql`, in the counts' lane;
    // `answer` runs on the thread that made this object (the window's, as
    // `context` must live there too) unless the request was cancelled or
    // `context` is gone by then.
    std::shared_ptr<Request> scalar(const QString& sql, const QVariantMap& params, QObject* context, Answer answer);
    // The same for what `work` reads and returns (`what` names it, as a
    // scalar's statement does).
    std::shared_ptr<Request> run(const QString& what, Work work, QObject* context, Answer answer,
                                 Lane lane = Lane::Counts);
    // Inside a Work: whether its request was let go meanwhile. A reading of
    // many statements looks between two and stops (the database stops only
    // the statement running, and the server not even that). False on any
    // other thread.
    static bool cancelledHere();

private:
    std::shared_ptr<Request> submit(Lane lane, const QString& sql, const QVariantMap& params, QObject* context,
                                    Answer answer, Work work);
    struct Thread {
        std::shared_ptr<BackgroundQueryState> state;
        std::thread thread;
    };
    Thread& started(Lane lane);
    Opener m_opener;
    std::unique_ptr<QObject> m_receiver; // lives on the caller's thread; answers are posted to it
    std::mutex m_starting;
    std::array<Thread, 2> m_lanes; // a lane's thread starts with its first request
};

// What a lane's thread, its owner and the requests share (a request may outlive them).
struct BackgroundQueryState {
    BackgroundQuery::Opener opener;
    std::mutex lock;
    std::condition_variable wake;
    std::deque<std::shared_ptr<BackgroundQuery::Request>> waiting;
    BackgroundQuery::Request* running = nullptr;
    Connection* connection = nullptr; // the thread's own, while it lives
    bool stopping = false;
};

} // namespace kf
