#pragma once
// The files the program keeps for the user between runs (the bookmarks, the search history, the notes):
// each read whole, at most a given size, and found Missing, Read or Unreadable; each saved whole and
// safely, or removed when there is nothing left to keep.
#include <QByteArray>
#include <QString>

namespace keptfile {

enum class State { Missing, Read, Unreadable };

struct Contents {
    State state = State::Missing;
    QByteArray bytes; // the whole file, when Read
    QString error;    // why it was not read (without the file name)
};

// What a kept file's reader says when it refuses a file before reading it. An empty reason leaves the
// refusal to the reading itself, which gives its own reason.
struct Reasons {
    QString notAFile; // something other than a file stands at the path (a folder, a pipe)
    QString tooLarge; // the file is larger than the size given
};

// Reads a kept file whole. Missing when nothing stands at the path; Unreadable when something does but
// it is not a regular file, is larger than maxBytes or cannot be read (a link that leads nowhere too).
Contents read(const QString& path, qint64 maxBytes, const Reasons& reasons = {});

// Reads a kept file into its own struct (a `state` of this State, the decoded contents and an error):
// the bytes of a file that was read are decoded, the error of an Unreadable one is kept.
template <typename File, typename Value, typename Decode>
File readInto(const QString& path, qint64 maxBytes, const Reasons& reasons, Value File::*value,
              const Decode& decode) {
    const Contents found = read(path, maxBytes, reasons);
    File file;
    file.state = found.state;
    if (found.state == State::Read) file.*value = decode(found.bytes);
    if (found.state == State::Unreadable) file.error = found.error;
    return file;
}

// Removes the file; nothing at the path is no failure. False with *error (the reason) when it stays.
bool remove(const QString& path, QString* error = nullptr);

// Writes the bytes whole and safely (a half-written file never replaces the old one); with no bytes,
// removes the file instead. False with *error (the reason) when that failed.
bool saveOrRemove(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace keptfile
