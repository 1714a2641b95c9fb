#pragma once

// A measuring instrument with no hardware: a pair of pseudo-terminals joined by socat
// (`socat pty,raw,echo=0,link=PROGRAM pty,raw,echo=0,link=INSTRUMENT`) in a temporary folder. The
// program opens Port() by its path; the fake writes at the other end what an instrument sends
// (lines whole or in pieces, noise, error lines), reads what the program asks and answers a
// request text with the next queued line, and is unplugged (socat ends: both ends vanish) and
// plugged back (socat again, on the same paths).

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

class FakeInstrument {
public:
    FakeInstrument()
        : program_(dir_.filePath(
              QStringLiteral("instrument-%1").arg(QCoreApplication::applicationPid()))),
          instrument_(dir_.filePath(QStringLiteral("instrument-end"))) {}
    ~FakeInstrument() { Unplug(); }
    FakeInstrument(const FakeInstrument&) = delete;
    FakeInstrument& operator=(const FakeInstrument&) = delete;

    // The program's end, as a user types it in the dialog.
    QString Port() const { return program_; }

    // Starts socat and opens the instrument's end; false (with the reason in Error()) when it
    // cannot.
    bool Plug() {
        const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (socat.isEmpty()) {
            error_ = QStringLiteral("socat is missing: scripts/install-deps.sh --with-checks");
            return false;
        }
        socat_ = std::make_unique<QProcess>();
        socat_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        socat_->start(socat, {QStringLiteral("pty,raw,echo=0,link=") + program_,
                              QStringLiteral("pty,raw,echo=0,link=") + instrument_});
        if (!socat_->waitForStarted(10000)) {
            error_ = QStringLiteral("socat did not start");
            return false;
        }
        // Both links are there once socat has made its pseudo-terminals.
        for (int i = 0; i < 500 && !(QFileInfo::exists(program_) && QFileInfo::exists(instrument_));
             ++i)
            QTest::qWait(10);
        fd_ = ::open(QFile::encodeName(instrument_).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) {
            error_ = QStringLiteral("the instrument's end did not open");
            return false;
        }
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadRequests(); });
        return true;
    }

    // socat ends: both pseudo-terminals close and their links go, as when a cable is pulled out.
    void Unplug() {
        notifier_.reset();
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (socat_) {
            socat_->terminate();
            if (!socat_->waitForFinished(10000)) {
                socat_->kill();
                socat_->waitForFinished(5000);
            }
            socat_.reset();
        }
    }

    QString Error() const { return error_; }

    // Writes the bytes at once.
    void Send(const QByteArray& bytes) {
        if (fd_ < 0)
            return;
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(fd_, bytes.constData() + done, bytes.size() - done);
            if (written > 0)
                done += written;
            else
                QTest::qWait(5);
        }
    }
    // Writes the bytes a few at a time with pauses between, as a slow instrument does.
    void SendInPieces(const QByteArray& bytes, int piece = 3, int pauseMilliseconds = 15) {
        for (qsizetype at = 0; at < bytes.size(); at += piece) {
            Send(bytes.mid(at, piece));
            QTest::qWait(pauseMilliseconds);
        }
    }

    // Answers each `request` followed by CR with the next of these lines.
    void AnswerRequests(const QByteArray& request, const QList<QByteArray>& answers) {
        request_ = request;
        answers_ = answers;
    }
    // Every byte the program sent.
    QByteArray Received() const { return received_; }

private:
    void ReadRequests() {
        char buffer[256];
        ssize_t read = 0;
        while ((read = ::read(fd_, buffer, sizeof buffer)) > 0) {
            received_.append(buffer, read);
            pending_.append(buffer, read);
        }
        const QByteArray asked = request_ + '\r';
        qsizetype at = 0;
        while (!request_.isEmpty() && (at = pending_.indexOf(asked)) >= 0) {
            pending_.remove(0, at + asked.size());
            if (!answers_.isEmpty())
                Send(answers_.takeFirst());
        }
    }

    QTemporaryDir dir_;
    QString program_;
    QString instrument_;
    QString error_;
    std::unique_ptr<QProcess> socat_;
    std::unique_ptr<QSocketNotifier> notifier_;
    int fd_ = -1;
    QByteArray request_;
    QList<QByteArray> answers_;
    QByteArray received_;
    QByteArray pending_;
};
