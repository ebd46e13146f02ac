#pragma once
// A file that could not be read when the program started may still hold what another run can read: it
// is replaced only when the user agrees. The question's default is No, so one Enter leaves the file.
#include <QString>

class ReplaceGuard {
public:
    // `question` names the file with %1 (its native path).
    explicit ReplaceGuard(QString question) : question_(std::move(question)) {}

    // What reading the file at start-up gave.
    void loaded(bool unreadable) { unreadable_ = unreadable; }
    bool unreadable() const { return unreadable_; }

    // True when the file at `path` may be written: it was read (or missing), or the user said Yes.
    bool mayReplace(const QString& path) const;

private:
    QString question_;
    bool unreadable_ = false;
};
