#pragma once
// The bookmark rules. A bookmark is one item of the bookmark list: its name (100 characters, padded with
// blanks), the separator "~", and its key (the first 100 characters of the display line on which the
// bookmarked paragraph begins, padded). A bookmark is found again by matching its key against the
// beginnings of whole paragraphs, so it works at any window width. The list lives in Bookmarks.dat in the
// app folder, one item a line.
#include "shared/kept_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace bookmarks {

inline const QString kFileName = QStringLiteral("Bookmarks.dat");
constexpr qsizetype kFieldLength = 100;
inline constexpr QChar kSeparator = u'~';
inline constexpr const char* kClickTextFirst = QT_TRANSLATE_NOOP("Kestrava", "Click Text First");

// ---- adding

struct AddRequest {
    int selectionStart = 0;        // the first selected display line
    int clickedLine = 0;           // the display line the selection was started on
    bool highlightVisible = false; // a selection is shown
};

struct Added {
    bool ok = false;        // false: nothing usable is selected ("Click Text First")
    int paragraphStart = 0; // the display line on which the selected paragraph begins
    QString item;           // the new item: key, separator, key
};

// The bookmark for the paragraph that holds the selection. Nothing outside the new item changes: the
// display lines stay as they are, and so does the selection.
Added MakeBookmark(const AddRequest& request, const QStringList& displayLines, const QStringList& paragraphs,
                   int count);

// ---- opening

// The key of an item, trimmed of blanks: the text after the separator that ends the 100-character name
// when one stands there, otherwise after the first "~"; an item without "~" is taken whole.
QString BookmarkKey(const QString& item);

struct Found {
    int line = 0;    // the display line on which the paragraph begins; 0 when none
    QString problem; // why the bookmark leads nowhere, when line is 0
};

// The first paragraph of entries 1 to `count` that begins with the item's key (case-sensitive). An item
// with an empty key leads nowhere (an empty key would match the first paragraph).
Found FindBookmark(const QString& item, const QStringList& paragraphs, int count);

// ---- renaming

struct Split {
    bool ok = false; // false: the item has no separator
    QString name;    // the name as stored (padded)
    QString key;     // the key as stored (padded)
};
Split SplitItem(const QString& item);

// The name to put in the rename box: the stored name without its trailing blanks.
QString NameForRenameBox(const Split& split);

// The renamed item: the new name padded to 100 characters (a longer one cut there), the separator and
// the old key.
QString RenamedItem(const Split& split, const QString& newName);

// ---- moving

enum class Direction { Up, Down };

// Where the selected item goes (0-based), or -1 when it does not move: nothing selected, the first item
// up or the last item down.
int MoveTarget(int itemCount, int selected, Direction direction);

// ---- the file

// The file's bytes: each item and CR LF, in Windows-1252 when every character has a byte there,
// otherwise UTF-8 behind a byte-order mark.
QByteArray EncodeBookmarks(const QStringList& items);

// The items in a file's bytes, one a line (CR LF or a lone CR ends a line); an empty line is an empty item.
QStringList DecodeBookmarks(const QByteArray& bytes);

// Files larger than this are not read (they were not written by the program).
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
// Nor files of more items than this: far more than the largest file the program writes (its items are
// 201 characters long) holds, and as many as the list takes at once without a wait.
constexpr qsizetype kMaxItems = 200000;

struct BookmarkFile {
    using State = keptfile::State; // Missing, Read or Unreadable
    State state = State::Missing;
    QStringList items;
    QString error; // why it could not be read (without the file name)
};

// Reads Bookmarks.dat. A file that cannot be read, or is too large, is Unreadable: the caller must then
// leave it alone at the end unless the user changed the list.
BookmarkFile ReadBookmarks(const QString& path);

// Writes the list whole and safely, or deletes the file when the list is empty (a missing file is no
// failure). False with *error (the reason) when that failed.
bool SaveBookmarks(const QString& path, const QStringList& items, QString* error = nullptr);

} // namespace bookmarks
