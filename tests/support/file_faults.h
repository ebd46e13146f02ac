#pragma once
// Real file-system faults for tests, made and undone around one step: a folder or file that may not be
// written or read, and a disk that fills up part of the way through a write. Header only, POSIX only,
// usable from GoogleTest and QtTest alike.
#include <QFile>
#include <QString>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace filefaults {

// Permissions apply to root only in name: root reads and writes whatever the mode bits say. While an
// OrdinaryUser lives, a process run by root acts as the user nobody, so that a folder or file made
// read-only or unreadable by the mode bits is denied to it as to any user. Undone when it goes. For a
// process that is not root it changes nothing. ok() is false when the identity could not be taken.
class OrdinaryUser {
public:
    OrdinaryUser() {
        if (geteuid() != 0) return;
        switched_ = seteuid(kNobody) == 0;
        ok_ = switched_;
    }
    ~OrdinaryUser() {
        if (switched_ && seteuid(0) != 0) std::abort();
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    bool ok() const { return ok_; }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
    bool ok_ = true;
};

// Gives a file or folder other permissions while it lives and puts the old ones back after. Made before
// an OrdinaryUser and undone after it (declare it first): only the owner may change the mode bits.
class Mode {
public:
    Mode(const QString& path, QFile::Permissions permissions) : path_(path), old_(QFile::permissions(path)) {
        ok_ = QFile::setPermissions(path, permissions);
    }
    ~Mode() { QFile::setPermissions(path_, old_); }
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;
    bool ok() const { return ok_; }

private:
    QString path_;
    QFile::Permissions old_;
    bool ok_ = false;
};

// A folder everyone may read and enter but nobody may write into.
inline constexpr QFile::Permissions kReadOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser |
                                                      QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup |
                                                      QFile::ReadOther | QFile::ExeOther;
// A folder everyone may write into (so that only a file's own mode decides).
inline constexpr QFile::Permissions kOpenFolder =
    kReadOnlyFolder | QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
// A file nobody may read or write (chmod 000).
inline constexpr QFile::Permissions kLockedFile = {};

// While a DiskFull lives, no file can grow beyond `bytes` bytes: a write that goes further is cut off
// there and fails ("File too large"), as a write fails on a disk that has filled up. Writes that stay
// within the size are untouched, and so are pipes and the terminal.
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        // Without this the process would be killed at the limit instead of seeing the write fail.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ok_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

} // namespace filefaults
