#include "features/bookmarks/bookmark_list.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bookmarks;

using testsupport::bytesOf;

namespace {

QString pad(const char* text) {
    return QString::fromUtf8(text).leftJustified(100, u' ');
}

const QString kLong = QStringLiteral("Chers enfants, je vous appelle aujourd'hui encore à la prière du cœur, "
                                     "afin que vos cœurs s'ouvrent à la grâce");

// Display lines and paragraphs of a small text, as the store builds them: a year line, a paragraph
// wrapped over three lines, a blank line, a paragraph whose first line is longer than 100 characters,
// and a paragraph that begins like the second one.
struct Text {
    QStringList display{QString(),
                        QStringLiteral("1984"),
                        QStringLiteral("Chers enfants, aujourd'hui je vous"),
                        QStringLiteral("invite à la prière. Merci d'avoir"),
                        QStringLiteral("répondu à mon appel."),
                        QString(),
                        kLong,
                        QStringLiteral("ouverts."),
                        QStringLiteral("Chers enfants, aujourd'hui je vous"),
                        QStringLiteral("bénis.")};
    QStringList paragraphs{
        QString(),
        QStringLiteral("1984"),
        QStringLiteral("Chers enfants, aujourd'hui je vous invite à la prière. Merci d'avoir "
                       "répondu à mon appel."),
        QString(),
        QString(),
        QString(),
        kLong + QStringLiteral(" ouverts."),
        QString(),
        QStringLiteral("Chers enfants, aujourd'hui je vous bénis."),
        QString()};
    int count = 9;
};

} // namespace

TEST(Bookmarks, AddsTheParagraphOfTheSelectionByItsFirstDisplayLine) {
    const Text t;
    struct Case {
        AddRequest request;
        int paragraphStart; // 0: "Click Text First"
        QString key;
    } cases[] = {
        {{2, 2, true}, 2, pad("Chers enfants, aujourd'hui je vous")},
        {{4, 4, true}, 2, pad("Chers enfants, aujourd'hui je vous")}, // a later line of the paragraph
        {{3, 2, true}, 2, pad("Chers enfants, aujourd'hui je vous")},
        {{1, 1, true}, 1, pad("1984")},
        {{7, 7, true}, 6, kLong.left(100)}, // a first line longer than 100 characters
        {{0, 2, true}, 0, {}},
        {{-3, 2, true}, 0, {}},
        {{10, 2, true}, 0, {}}, // beyond the count
        {{5, 5, true}, 0, {}},  // a blank line
        {{2, 2, false}, 0, {}}, // no highlight shown
        {{2, 5, true}, 0, {}},  // the line first clicked is blank
    };
    for (const Case& c : cases) {
        const Added added = MakeBookmark(c.request, t.display, t.paragraphs, t.count);
        SCOPED_TRACE(c.request.selectionStart);
        EXPECT_EQ(added.ok, c.paragraphStart != 0);
        if (!c.paragraphStart) continue;
        EXPECT_EQ(added.paragraphStart, c.paragraphStart);
        EXPECT_EQ(added.item, c.key + u'~' + c.key);
        EXPECT_EQ(added.item.size(), 201);
    }
}

TEST(Bookmarks, OpensTheFirstParagraphThatBeginsWithTheKey) {
    const Text t;
    const QString second = pad("Chers enfants, aujourd'hui je vous");
    struct Case {
        QString item;
        int line; // 0: leads nowhere
    } cases[] = {
        {second + u'~' + second, 2},              // two paragraphs begin alike: the first wins
        {pad("Renamed") + u'~' + pad("1984"), 1}, // the name plays no part
        // Made at another window width: a shorter first line is still the start of the paragraph.
        {pad("x") + u'~' + pad("Chers enfants, aujourd'hui je vous invite"), 2},
        {pad("x") + u'~' + kLong.left(100), 6},
        {pad("x") + u'~' + pad("Chers enfants, aujourd'hui je vous b"), 8},
        // A name holding "~": the separator after the 100-character name counts.
        {pad("Fatima ~ 13 mai") + u'~' + pad("1984"), 1},
        // Without the padding, the first "~" separates.
        {QStringLiteral("name~1984"), 1},
        {QStringLiteral("1984"), 1},                 // no "~": the line is the key
        {pad("x") + u'~' + pad("chers enfants"), 0}, // letter case counts
        {pad("x") + u'~' + pad("Bonjour"), 0},       // edited by hand
        {pad("x") + u'~' + pad("bénis."), 0},        // not the beginning of a paragraph
        {QString(), 0},                              // an empty item would match entry 1
        {pad("x") + u'~' + pad(""), 0},
    };
    for (const Case& c : cases) {
        const Found found = FindBookmark(c.item, t.paragraphs, t.count);
        EXPECT_EQ(found.line, c.line) << c.item.toStdString();
        EXPECT_EQ(found.problem.isEmpty(), c.line != 0) << c.item.toStdString();
    }
    // Only entries up to the count are searched.
    EXPECT_EQ(FindBookmark(QStringLiteral("x~Chers enfants, aujourd'hui je vous b"), t.paragraphs, 7).line,
              0);
}

TEST(Bookmarks, RenamingKeepsTheKeyAndTheLength) {
    const QString key = pad("Chers enfants, aujourd'hui je vous");
    const Split split = SplitItem(key + u'~' + key);
    ASSERT_TRUE(split.ok);
    EXPECT_EQ(NameForRenameBox(split), QStringLiteral("Chers enfants, aujourd'hui je vous"));

    const QString renamed = RenamedItem(split, QStringLiteral("Fatima ~ 13 mai"));
    EXPECT_EQ(renamed, pad("Fatima ~ 13 mai") + u'~' + key);
    EXPECT_EQ(NameForRenameBox(SplitItem(renamed)), QStringLiteral("Fatima ~ 13 mai"));
    EXPECT_EQ(SplitItem(renamed).key, key);
    // A name longer than the field is cut there; blanks the user typed at the end are not kept.
    EXPECT_EQ(RenamedItem(split, QString(120, u'n')), QString(100, u'n') + u'~' + key);
    EXPECT_EQ(NameForRenameBox(SplitItem(RenamedItem(split, QStringLiteral("a b  ")))),
              QStringLiteral("a b"));

    EXPECT_FALSE(SplitItem(QStringLiteral("no separator")).ok);
    EXPECT_FALSE(SplitItem(QString()).ok);
}

TEST(Bookmarks, MovesOnlyWithinTheList) {
    struct Case {
        int count, selected;
        Direction direction;
        int target;
    } cases[] = {
        {3, 1, Direction::Up, 0},    {3, 1, Direction::Down, 2}, {3, 0, Direction::Up, -1},
        {3, 2, Direction::Down, -1}, {3, -1, Direction::Up, -1}, {3, -1, Direction::Down, -1},
        {1, 0, Direction::Down, -1}, {0, 0, Direction::Up, -1},  {3, 5, Direction::Up, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveTarget(c.count, c.selected, c.direction), c.target)
            << c.count << " " << c.selected << " " << (c.direction == Direction::Up ? "up" : "down");
}

TEST(Bookmarks, TheFileHoldsOneItemALine) {
    const QString item = pad("Prière") + u'~' + pad("Chers enfants");
    const QString other = pad("Māra") + u'~' + pad("1984");
    // Windows-1252, 201 characters and CR LF a line; an empty item is an empty line.
    const QByteArray bytes = EncodeBookmarks({item, QString(), item});
    const QByteArray line =
        "Pri\xE8re" + QByteArray(94, ' ') + "~Chers enfants" + QByteArray(87, ' ') + "\r\n";
    EXPECT_EQ(line.size(), 203);
    EXPECT_EQ(bytes, line + "\r\n" + line);
    EXPECT_EQ(DecodeBookmarks(bytes), QStringList({item, QString(), item}));
    // A name outside Windows-1252 is kept: UTF-8 behind a mark, lines still 201 characters.
    const QByteArray utf8 = EncodeBookmarks({item, other});
    EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(DecodeBookmarks(utf8), QStringList({item, other}));
    EXPECT_EQ(DecodeBookmarks(utf8)[1].size(), 201);

    // Files written elsewhere: other lengths, no separator, binary bytes, a lone LF inside a line.
    EXPECT_EQ(DecodeBookmarks(QByteArray("short~key\r\nno separator\r\n\x01\x00\xFF\r\na\nb", 33)),
              QStringList({QStringLiteral("short~key"), QStringLiteral("no separator"),
                           QString::fromLatin1("\x01\x00\xFF", 3), QStringLiteral("a\nb")}));
    EXPECT_TRUE(DecodeBookmarks(QByteArray()).isEmpty());

    // Only the file's own mark is taken off: a list whose first item begins with U+FEFF comes back whole
    // (a file the fuzzer found: three marks, then bytes that are not UTF-8).
    const QByteArray marks("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF a\0\xA9\x11", 14);
    const QStringList read = DecodeBookmarks(marks);
    EXPECT_EQ(read,
              QStringList({QStringLiteral("\uFEFF\uFEFF a") + QChar(0) + QStringLiteral("\uFFFD\x11")}));
    EXPECT_EQ(DecodeBookmarks(EncodeBookmarks(read)), read);
}

TEST(Bookmarks, ReadsSavesAndDeletesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kFileName);
    EXPECT_EQ(ReadBookmarks(path).state, BookmarkFile::State::Missing);

    const QString item = pad("a") + u'~' + pad("b");
    ASSERT_TRUE(SaveBookmarks(path, {item, item}));
    EXPECT_EQ(bytesOf(path).size(), 2 * 203);
    const BookmarkFile read = ReadBookmarks(path);
    EXPECT_EQ(read.state, BookmarkFile::State::Read);
    EXPECT_EQ(read.items, QStringList({item, item}));

    ASSERT_TRUE(SaveBookmarks(path, {}));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(SaveBookmarks(path, {}));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // Not a file, or far too large: not read, and reported as such.
    ASSERT_TRUE(QDir(dir.path()).mkdir(kFileName));
    EXPECT_EQ(ReadBookmarks(path).state, BookmarkFile::State::Unreadable);
    QString error;
    EXPECT_FALSE(SaveBookmarks(path, {item}, &error));
    EXPECT_FALSE(error.isEmpty());
    const QString huge = dir.filePath(QStringLiteral("huge.dat"));
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kMaxFileBytes + 1));
    f.close();
    const BookmarkFile tooLarge = ReadBookmarks(huge);
    EXPECT_EQ(tooLarge.state, BookmarkFile::State::Unreadable);
    EXPECT_FALSE(tooLarge.error.isEmpty());
    EXPECT_TRUE(tooLarge.items.isEmpty());
}

// A file under the size limit may still hold more lines than any list the program writes: up to the
// item limit it is read whole, beyond it refused as unreadable (and so never written over unasked).
TEST(Bookmarks, AFileOfMoreItemsThanTheLimitIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(kFileName);
    for (const qsizetype lines : {kMaxItems - 1, kMaxItems, kMaxItems + 1}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("x\r\n").repeated(lines));
        f.close();
        const BookmarkFile read = ReadBookmarks(path);
        const bool within = lines <= kMaxItems;
        EXPECT_EQ(read.state, within ? BookmarkFile::State::Read : BookmarkFile::State::Unreadable) << lines;
        EXPECT_EQ(read.items.size(), within ? lines : 0) << lines;
        EXPECT_EQ(read.error.isEmpty(), within) << lines;
    }
}
