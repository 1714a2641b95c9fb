#pragma once

#include "journal/Journal.h"

#include <functional>
#include <memory>
#include <thread>

class QObject;

// How an attempt to open a journal's server ended: the database's state and message, and how the
// connection went when it was made.
struct ServerAnswer {
    JournalDatabase::State state = JournalDatabase::State::Closed;
    QString message;
    JournalDatabase::Transport transport;
};

// Opens the journal at a server location on a thread of its own, with the connection's own time
// limit, so that the thread that asks (the windows') never waits on a server that accepts
// connections but does not answer. The connection made there is closed there; the outcome is told
// on the asking thread, through its event loop. When the server answered, the asking thread's own
// connection opens at once.
class JournalConnector {
public:
    JournalConnector();
    // Never waits: an attempt still running is left to end on its own (it is bound by the
    // connection's time limit), and told to no one; the program waits for it only as it quits.
    ~JournalConnector();
    JournalConnector(const JournalConnector&) = delete;
    JournalConnector& operator=(const JournalConnector&) = delete;

    // Starts opening the location's server at `schemaVersion` (as JournalDatabase::OpenAtVersion)
    // unless an attempt runs; `done` is called on this thread when it ends, unless this object is
    // gone by then. Returns whether an attempt started.
    bool Start(const JournalLocation& location, int schemaVersion,
               std::function<void(const ServerAnswer&)> done);
    bool Running() const { return worker_.joinable(); }

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<QObject> receiver_;
    std::thread worker_;
};
