#include "journal/JournalConnector.h"

#include <QCoreApplication>
#include <QObject>

#include <mutex>
#include <utility>
#include <vector>

struct JournalConnector::Shared {
    std::mutex mutex;
    QObject* receiver = nullptr; // null once the connector is gone
};

namespace {

// Attempts whose connector went before they ended: joined as the application quits, before Qt
// SQL's own state goes.
std::mutex leftMutex;
std::vector<std::thread>& LeftThreads() {
    static std::vector<std::thread> threads;
    return threads;
}

void JoinLeftThreads() {
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(leftMutex);
        threads.swap(LeftThreads());
    }
    for (std::thread& t : threads)
        t.join();
}

void Leave(std::thread thread) {
    if (!QCoreApplication::instance()) {
        thread.join();
        return;
    }
    const std::lock_guard lock(leftMutex);
    static const bool registered = [] {
        qAddPostRoutine(JoinLeftThreads);
        return true;
    }();
    (void)registered;
    LeftThreads().push_back(std::move(thread));
}

} // namespace

JournalConnector::JournalConnector()
    : shared_(std::make_shared<Shared>()), receiver_(std::make_unique<QObject>()) {
    shared_->receiver = receiver_.get();
}

JournalConnector::~JournalConnector() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->receiver = nullptr;
    }
    if (worker_.joinable())
        Leave(std::move(worker_));
    // The receiver goes last: an outcome already posted to it goes with it, untold.
    receiver_.reset();
}

bool JournalConnector::Start(const JournalLocation& location, int schemaVersion,
                             std::function<void(const ServerAnswer&)> done) {
    if (worker_.joinable())
        return false;
    worker_ = std::thread(
        [shared = shared_, location, schemaVersion, this, done = std::move(done)]() mutable {
            ServerAnswer answer;
            {
                // A connection of this thread's own, removed here.
                JournalDatabase db;
                db.OpenAtVersion(location, schemaVersion);
                answer.state = db.GetState();
                answer.message = db.Message();
                answer.transport = db.ConnectionSecurity();
            }
            const std::lock_guard lock(shared->mutex);
            if (!shared->receiver)
                return;
            // Posted while the connector cannot go: it is there when the outcome is told.
            QMetaObject::invokeMethod(
                shared->receiver,
                [this, answer, done = std::move(done)] {
                    worker_.join();
                    done(answer);
                },
                Qt::QueuedConnection);
        });
    return true;
}
