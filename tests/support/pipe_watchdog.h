#pragma once
// Named pipes for tests of the file readers, and a watchdog for the readers that would wait on one for
// ever: opening a pipe for reading waits until a writer comes. Header only, POSIX only.
#include <QFile>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace pipes {

// Makes a named pipe (FIFO) at path.
inline bool make(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Whether path is (still) a named pipe.
inline bool isPipe(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// While it lives, a reader that waits on one of the pipes for longer than the grace time is released:
// the watchdog then keeps opening each pipe for writing and closing it again, so that a waiting open
// returns and its read finds the end at once. fired() tells that it had to: a test then fails instead
// of hanging.
class Watchdog {
public:
    explicit Watchdog(QStringList paths, std::chrono::milliseconds grace = std::chrono::seconds(3))
        : paths_(std::move(paths)), thread_([this, grace] { run(grace); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    bool fired() const { return fired_; }

private:
    void run(std::chrono::milliseconds grace) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, grace, [this] { return stop_; })) return;
        fired_ = true;
        while (!wake_.wait_for(lock, std::chrono::milliseconds(5), [this] { return stop_; })) {
            for (const QString& path : paths_) {
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) ::close(fd);
            }
        }
    }

    QStringList paths_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

} // namespace pipes
