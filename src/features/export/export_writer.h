#pragma once
// The whole collection written out as one HTML page (KesvMessages.html) or one text file
// (KesvMessages.txt) in the app folder. Both walk the paragraph table the same way: every paragraph once,
// whole, and after each year line and each paragraph one separator (a rule in the page, an empty line in
// the text) at the first empty entry that follows it. Bytes are Windows-1252, lines end in CR LF, and no
// control character other than TAB, CR and LF is written (the NUL that ends the message text is left out).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace exportfile {

// The files' names in the app folder; address them through appfolder::file.
inline const QString kHtmlFileName = QStringLiteral("KesvMessages.html");
inline const QString kTextFileName = QStringLiteral("KesvMessages.txt");

// The page's bytes for paragraphs 1 to count (entry 0 is never used; entries past the end of the table
// read as empty). title heads the page. &, < and > of the text are written as entities, so that no
// message text is read as markup.
QByteArray HtmlBytes(const QStringList& paragraphs, int count, const QString& title);

// The text file's bytes, built by the same walk.
QByteArray TextBytes(const QStringList& paragraphs, int count, const QString& title);

// Write the page or the text file whole and safely: a half-written file never replaces the old one.
// False with *error (the reason, without the file name) when the file cannot be written.
bool WriteHtmlExport(const QString& path, const QStringList& paragraphs, int count, const QString& title,
                     QString* error = nullptr);
bool WriteTextExport(const QString& path, const QStringList& paragraphs, int count, const QString& title,
                     QString* error = nullptr);

// The text of the box that tells the user where the file was saved; shownPath is the file's full path
// as the user reads it.
QString SavedMessage(const QString& shownPath);

} // namespace exportfile
