/*
 * Builds bookmark items from a page selection, splits and renames them, finds an item's paragraph,
 * moves items, and converts the list to and from file bytes. Every item is a name and a key joined
 * by kSeparator, each cut and padded to kFieldLength by padded(). Reading and saving go through
 * keptfile, and the encoder and decoder agree that a leading UTF-8 mark alone decides the
 * encoding.
 */
#include "features/bookmarks/bookmark_list.h"

#include "platform/code_page.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"
#include "shared/kept_file.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

// Cuts to 100 characters, then pads with blanks: "Intro" becomes "Intro" and 95 spaces, and a
// longer text loses its tail.
QString padded(const QString& text) {
    return text.left(bookmarks::kFieldLength).leftJustified(bookmarks::kFieldLength, u' ');
}

bool isEmptyLine(const QStringList& lines, int i) {
    return i < 0 || i >= lines.size() || lines[i].isEmpty();
}

} // namespace

namespace bookmarks {

Added MakeBookmark(const AddRequest& request, const QStringList& displayLines, const QStringList& paragraphs,
                   int count) {
    int s = request.selectionStart;
    if (s <= 0 || s > count || isEmptyLine(displayLines, s)) return {};
    if (!request.highlightVisible || isEmptyLine(displayLines, request.clickedLine)) return {};
    // Walks up to the nearest line that has paragraph text, the line where the selected paragraph
    // begins: a selection on 7 with 6 and 7 empty and 5 filled gives 5.
    while (s >= 1 && isEmptyLine(paragraphs, s))
        --s;
    if (s < 1) return {};
    const QString key = padded(displayLines[s]);
    // The key also serves as the first name, so a new bookmark shows its own text until it is
    // renamed.
    return {true, s, key + kSeparator + key};
}

Split SplitItem(const QString& item) {
    // A name that holds "~" itself is padded to its full length, so the separator stands right after it.
    if (item.size() > kFieldLength && item[kFieldLength] == kSeparator)
        return {true, item.left(kFieldLength), item.mid(kFieldLength + 1)};
    const qsizetype at = item.indexOf(kSeparator);
    if (at < 0) return {};
    return {true, item.left(at), item.mid(at + 1)};
}

QString BookmarkKey(const QString& item) {
    const Split split = SplitItem(item);
    return vbmath::trimSpaces(split.ok ? split.key : item);
}

Found FindBookmark(const QString& item, const QStringList& paragraphs, int count) {
    const QString key = BookmarkKey(item);
    if (key.isEmpty())
        return {0, QCoreApplication::translate("Kestrava",
                                               "This bookmark is empty: it does not lead to a message.")};
    // Bounded by both count and the list's last index, so a large count cannot read past the list;
    // entry 0 is never searched.
    const qsizetype last = std::min<qsizetype>(count, paragraphs.size() - 1);
    for (qsizetype i = 1; i <= last; ++i)
        if (paragraphs[i].startsWith(key)) return {static_cast<int>(i), QString()};
    return {0, QCoreApplication::translate("Kestrava",
                                           "The message of this bookmark was not found in the text:\n\n%1")
                   .arg(key)};
}

QString NameForRenameBox(const Split& split) {
    QString name = split.name;
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

QString RenamedItem(const Split& split, const QString& newName) {
    return padded(newName) + kSeparator + split.key;
}

int MoveTarget(int itemCount, int selected, Direction direction) {
    if (selected < 0 || selected >= itemCount) return -1;
    if (direction == Direction::Up) return selected == 0 ? -1 : selected - 1;
    return selected == itemCount - 1 ? -1 : selected + 1;
}

QByteArray EncodeBookmarks(const QStringList& items) {
    // A single item outside Windows-1252 turns the whole file to UTF-8.
    bool all = true;
    for (const QString& item : items)
        all = all && cp1252::canEncode(item);
    if (all) {
        const QByteArray bytes = textfile::joinLinesCrLf(items);
        // Windows-1252 bytes that happen to begin like the mark would be read back as UTF-8.
        if (!bytes.startsWith(kUtf8Mark)) return bytes;
    }
    QByteArray bytes = kUtf8Mark;
    for (const QString& item : items)
        bytes += item.toUtf8() + "\r\n";
    return bytes;
}

QStringList DecodeBookmarks(const QByteArray& bytes) {
    // The mark is dropped before strict UTF-8 decoding; any file without it is read as
    // Windows-1252.
    const QString text = bytes.startsWith(kUtf8Mark) ? textfile::fromUtf8Exactly(bytes.mid(kUtf8Mark.size()))
                                                     : cp1252::decode(bytes);
    return textfile::splitLines(text);
}

BookmarkFile ReadBookmarks(const QString& path) {
    // Counted in the bytes first: a file of millions of empty lines is refused before it is split.
    const auto decode = [](const QByteArray& bytes) {
        // More CRs than kMaxItems give kMaxItems + 1 empty items without splitting, which the size
        // check below turns into the too-many-lines error.
        return bytes.count('\r') > kMaxItems ? QStringList(kMaxItems + 1, QString()) : DecodeBookmarks(bytes);
    };
    BookmarkFile file = keptfile::readInto(
        path, kMaxFileBytes,
        {QCoreApplication::translate("Kestrava", "It is not a file."),
         QCoreApplication::translate("Kestrava", "It is too large to be a bookmark list.")},
        &BookmarkFile::items, decode);
    if (file.state == BookmarkFile::State::Read && file.items.size() > kMaxItems) {
        file.state = BookmarkFile::State::Unreadable;
        file.items.clear();
        file.error =
            QCoreApplication::translate("Kestrava", "It holds too many lines to be a bookmark list.");
    }
    return file;
}

bool SaveBookmarks(const QString& path, const QStringList& items, QString* error) {
    // An empty list passes an empty array, the case in which the file is deleted rather than
    // written.
    return keptfile::saveOrRemove(path, items.isEmpty() ? QByteArray() : EncodeBookmarks(items), error);
}

} // namespace bookmarks
