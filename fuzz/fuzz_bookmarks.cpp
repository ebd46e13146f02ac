// Bookmarks.dat: any bytes are read as a list; the list written back is read as the same list; each
// item's key, its rename and its lookup keep their promises.
#include "features/bookmarks/bookmark_list.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList items = bookmarks::DecodeBookmarks(fuzzBytes(data, size));
    FUZZ_CHECK(bookmarks::DecodeBookmarks(bookmarks::EncodeBookmarks(items)) == items);
    // The bytes as a list the user made (names typed in, one character a byte): it comes back whole.
    const QStringList typed = QString::fromLatin1(fuzzBytes(data, size)).split(u'\r');
    FUZZ_CHECK(bookmarks::DecodeBookmarks(bookmarks::EncodeBookmarks(typed)) == typed);

    // A page whose paragraph i + 1 begins with the key of item i, so every bookmark with a key leads
    // somewhere, at that paragraph or an earlier one with the same beginning.
    QStringList paragraphs{QString()};
    for (const QString& item : items)
        paragraphs.append(bookmarks::BookmarkKey(item) + QStringLiteral(" et la suite"));
    const int count = static_cast<int>(items.size());

    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString& item = items[i];
        const QString key = bookmarks::BookmarkKey(item);
        const bookmarks::Found found = bookmarks::FindBookmark(item, paragraphs, count);
        if (key.isEmpty()) {
            FUZZ_CHECK(found.line == 0 && !found.problem.isEmpty());
        } else {
            FUZZ_CHECK(found.line >= 1 && found.line <= i + 1);
            FUZZ_CHECK(paragraphs[found.line].startsWith(key));
        }

        const bookmarks::Split split = bookmarks::SplitItem(item);
        if (!split.ok) continue;
        // Renaming changes the name only: the item still leads to the same paragraph.
        const QString renamed = bookmarks::RenamedItem(split, bookmarks::NameForRenameBox(split));
        FUZZ_CHECK(bookmarks::SplitItem(renamed).key == split.key);
        FUZZ_CHECK(bookmarks::BookmarkKey(renamed) == key);
        const QString other = bookmarks::RenamedItem(split, item);
        FUZZ_CHECK(bookmarks::BookmarkKey(other) == key);
    }
    return 0;
}
