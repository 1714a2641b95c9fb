#pragma once

// A server that takes connections and never answers: a listening socket from which no one
// accepts. The system completes each connection, so a client's connect succeeds and it then waits
// for an answer that never comes, as with a server that hangs. Unix-like systems only.

#include <QByteArray>
#include <QFile>
#include <QString>

#ifndef _WIN32
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

class SilentServer {
public:
    // On TCP at 127.0.0.1, on a free port.
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(fd_, 64) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            Close();
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    // On a Unix socket at `path` (a PostgreSQL server's is FOLDER/.s.PGSQL.PORT).
    explicit SilentServer(const QString& path) : path_(QFile::encodeName(path)) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd_ < 0 || size_t(path_.size()) >= sizeof address.sun_path) {
            Close();
            return;
        }
        std::memcpy(address.sun_path, path_.constData(), size_t(path_.size()));
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd_, 64) != 0) {
            Close();
            return;
        }
        bound_ = true;
    }
    ~SilentServer() { Close(); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool IsListening() const { return fd_ >= 0; }
    int Port() const { return port_; }
    // Stops listening: the connections waiting are reset, and the Unix socket's file goes.
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (bound_)
            ::unlink(path_.constData());
        bound_ = false;
    }

private:
    int fd_ = -1;
    int port_ = 0;
    QByteArray path_;
    bool bound_ = false;
};
#endif
