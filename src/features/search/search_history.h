#pragma once
// The search history: the texts searched so far, one a line, as the history box shows them (line breaks
// as LF), and Search.dat, the file in the app folder that keeps it between runs: one quoted value, a
// double quote, the history with CR LF line breaks, a double quote, CR LF. A double quote inside the
// history is written doubled so that the history comes back whole; a history without one is written
// byte for byte as it always was. Windows-1252 when every character has a byte there, otherwise UTF-8
// behind a byte-order mark (nothing typed is turned into '?'). Reading honours the mark.
#include "shared/kept_file.h"

#include <QByteArray>
#include <QString>

namespace search {

// Files larger than this are not read (they were not written by the program).
constexpr qint64 kMaxHistoryFileBytes = 16 * 1024 * 1024;

// The most a history holds that the box can show at once without a wait: its lines (searches) and the
// characters of one line (the longest text the search box takes). A file beyond either was not written
// by the program, and is read as unreadable.
constexpr qsizetype kMaxHistoryLines = 200000;
constexpr qsizetype kMaxHistoryLineLength = 32767;
// Whether a decoded history is within those limits.
bool LooksLikeHistory(const QString& history);

// Adds a search text to the history when the history does not hold it yet (an exact, case-sensitive
// test on the whole history): the text and a line break go at the end, after a line break of their own
// when the history's last line has none. True when it was added.
bool RecordSearch(QString* history, const QString& text);

// A typed or pasted search text on one line: each line break (CR LF, CR, LF, or a Unicode line or
// paragraph separator) becomes one space.
QString OneLineSearchText(const QString& typed);

// The file's bytes for a history.
QByteArray EncodeHistory(const QString& history);

// The history in a file's bytes: the value between the first double quote and the closing one (a doubled
// quote inside stands for one). A file that does not begin with a double quote (blanks aside) is taken
// whole, without its last line break; one whose closing quote is missing, up to its end.
QString DecodeHistory(const QByteArray& bytes);

struct HistoryFile {
    using State = keptfile::State; // Missing, Read or Unreadable
    State state = State::Missing;
    QString history;
    QString error; // why it could not be read (without the file name)
};

// Reads Search.dat. A file that cannot be read, or is too large, is Unreadable: the caller must then
// leave it alone at the end unless the user changed the history.
HistoryFile ReadHistory(const QString& path);

// Writes the history whole and safely, or deletes the file when the history is empty (a missing file
// is no failure). False with *error (the reason) when that failed.
bool SaveHistory(const QString& path, const QString& history, QString* error = nullptr);

} // namespace search
