#pragma once
// Reading and writing the program's text files: Windows-1252 bytes, lines ended by CR LF,
// every write whole and safe (temporary file, then rename).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textfile {

// Characters no file the program writes holds: control characters other than TAB, LF and CR (the NUL that
// ends the message text among them). Writers leave them out.
constexpr bool isLeftOutOfFiles(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0x7F && c < 0xA0);
}

// Splits text into lines the way the program has always read them: CR LF ends a line, a lone CR ends a
// line, a lone LF is an ordinary character. A final line end does not start another (empty) line.
QStringList splitLines(const QString& text);

// Reads a whole file as Windows-1252 lines. Returns false and sets *error when it cannot be read.
bool readLines(const QString& path, QStringList* lines, QString* error = nullptr);

// No limit to the size of a file read.
constexpr qint64 kNoLimit = -1;

// Reads a whole file's bytes. Only a regular file is read: a pipe, a device or a folder is refused at
// once, without waiting for a writer. A file larger than maxBytes is refused without being read.
bool readBytes(const QString& path, QByteArray* bytes, QString* error = nullptr, qint64 maxBytes = kNoLimit);

// Writes bytes to path whole: a temporary file beside it, then a rename over the old one.
bool writeBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes bytes to path whole, as writeBytes does, but without waiting for them to reach the disk: for
// the files the program makes again on its own each time (the search page, the temporary message
// file), which a power cut may at worst take back to an older whole version or leave out. The wait for
// the disk costs far more than the writing.
bool writeScratchBytes(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes each line followed by CR LF, in Windows-1252.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// The name of a new temporary file for a whole-file write of the file fileName: a dot, the file's name
// (shortened when the whole would not fit in a file name), the mark ".kestrava-tmp-" and six random
// letters or digits, as in ".Notes.Dat.kestrava-tmp-x4Tq9Z". No file of the user's is named so.
QString temporaryFileName(const QString& fileName);

// Whether a file name has the form of temporaryFileName's names.
bool isTemporaryFileName(QStringView name);

// Removes what interrupted writes left in folder: the regular files whose names have the temporary
// form. Nothing else is touched.
void removeStaleTemporaries(const QString& folder);

// Whether a file name matches a wildcard pattern: '*' stands for any run of characters, '?' for one, and
// letters match in either case.
bool wildcardMatches(QStringView name, QStringView pattern);
// The files of a folder (not hidden ones) whose names match a wildcard pattern, in name order without
// regard to case.
QStringList filesMatching(const QString& folder, const QString& pattern);

// UTF-8 bytes as text, every character as it stands: a U+FEFF at the start is kept (the plain
// conversion would drop it), so a file's own mark is the only one its reader takes off.
QString fromUtf8Exactly(const QByteArray& bytes);

// Joins lines with CR LF after each one.
QByteArray joinLinesCrLf(const QStringList& lines);

} // namespace textfile
