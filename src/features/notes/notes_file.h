#pragma once
// Notes.Dat, the file in the app folder that keeps the user's notes: the notes text followed by one
// CR LF, line breaks as CR LF. Written in Windows-1252 when every character has a byte there (as the
// program's other files are); otherwise as UTF-8 behind a byte-order mark, so that no typed character
// is ever turned into '?'. Reading honours the mark and takes Windows-1252 without it.
#include <QByteArray>
#include <QString>

namespace notesfile {

// The file's name in the app folder; address it through appfolder::file.
inline const QString kFileName = QStringLiteral("Notes.Dat");

// The file's bytes for a notes text whose line breaks are LF (as the editor gives them); any CR in the
// text is kept as a character.
QByteArray EncodeNotes(const QString& text);

// The notes text in a file's bytes: a final CR LF dropped, CR LF line breaks turned into LF. Decoding
// what EncodeNotes gave returns the same text.
QString DecodeNotes(const QByteArray& bytes);

// Notes files larger than this are not read: the Notes window takes long to lay out much more, and a
// file of hundreds of megabytes makes the text layout fail. About 2,000 pages of typed text.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

// Reads the notes file. False with *error (the reason, without the file name) when it cannot be read, is
// not a regular file or is larger than kMaxFileBytes.
bool ReadNotes(const QString& path, QString* text, QString* error = nullptr);

// Writes the notes file whole and safely: a half-written file never replaces the old one.
bool WriteNotes(const QString& path, const QString& text, QString* error = nullptr);

// Deletes the notes file; a file that is not there is no failure.
bool DeleteNotes(const QString& path, QString* error = nullptr);

} // namespace notesfile
