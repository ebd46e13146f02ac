// Every reader of the program's files meets something that is not a regular file where its file should
// be: a named pipe (which would make a plain open wait for a writer, for ever) or a folder. Each one
// refuses it at once and leaves it as it is.
#include "features/bookmarks/bookmark_list.h"
#include "features/notes/notes_file.h"
#include "features/search/search_history.h"
#include "platform/text_file.h"
#include "settings/profile_file.h"
#include "settings/window_settings.h"
#include "support/pipe_watchdog.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Reader {
    const char* what;
    const char* file;
    // Reads the file at path; true when the reader behaved as it must with a file it cannot read.
    std::function<bool(const QString& path)> refuses;
};

const Reader kReaders[] = {
    {"readBytes", "SearchLog.html",
     [](const QString& path) {
         QByteArray bytes("untouched");
         QString error;
         return !textfile::readBytes(path, &bytes, &error) && error == u"It is not a regular file." &&
                bytes == "untouched";
     }},
    {"readLines", "~KesvMessages",
     [](const QString& path) {
         QStringList lines;
         return !textfile::readLines(path, &lines);
     }},
    {"ReadNotes", "Notes.Dat",
     [](const QString& path) {
         QString text, error;
         return !notesfile::ReadNotes(path, &text, &error) && !error.isEmpty();
     }},
    {"ReadBookmarks", "Bookmarks.dat",
     [](const QString& path) {
         return bookmarks::ReadBookmarks(path).state == bookmarks::BookmarkFile::State::Unreadable;
     }},
    {"ReadHistory", "Search.dat",
     [](const QString& path) {
         return search::ReadHistory(path).state == search::HistoryFile::State::Unreadable;
     }},
    {"ReadIni", "KesvMesgs.ini",
     [](const QString& path) {
         return Moduleini::ReadIni(path, QStringLiteral("Settings"), QStringLiteral("TxtSze"),
                                   QStringLiteral("Small")) == u"Small";
     }},
    // The window falls back to the defaults of a file that lacks every key.
    {"LoadWindowSettings", "KesvMesgs.ini",
     [](const QString& path) {
         QString textSize;
         const Moduleini::WindowPlacement p =
             Moduleini::LoadWindowSettings(path, {9000, 6000, 30, 40}, &textSize);
         return p == Moduleini::WindowPlacement{12000, 8364, 30, 40} && textSize == u"Small";
     }},
    // Writing over it would lose it: it is left alone, and the write fails.
    {"WriteIni", "KesvMesgs.ini",
     [](const QString& path) {
         return !Moduleini::WriteIni(path, QStringLiteral("Settings"), QStringLiteral("TxtSze"),
                                     QStringLiteral("Large"));
     }},
    {"writeBytes", "Notes.Dat", [](const QString& path) { return !textfile::writeBytes(path, "new\r\n"); }},
};

} // namespace

TEST(FileKinds, APipeIsRefusedAtOnceAndLeftAsItIs) {
    for (const Reader& r : kReaders) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(r.file));
        ASSERT_TRUE(pipes::make(path));
        bool refused = false;
        bool fired = false;
        {
            pipes::Watchdog watchdog({path});
            refused = r.refuses(path);
            fired = watchdog.fired();
        }
        EXPECT_FALSE(fired) << r.what << " waited on the pipe";
        EXPECT_TRUE(refused) << r.what;
        EXPECT_TRUE(pipes::isPipe(path)) << r.what;
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QString::fromLatin1(r.file)})
            << r.what;
    }
}

TEST(FileKinds, AFolderIsRefusedAndLeftAsItIs) {
    for (const Reader& r : kReaders) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(r.file));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(r.file)));
        EXPECT_TRUE(r.refuses(path)) << r.what;
        EXPECT_TRUE(QFileInfo(path).isDir()) << r.what;
        EXPECT_TRUE(QDir(path).isEmpty()) << r.what;
    }
}

namespace {

// A file of exactly `size` bytes that begins with `head` (the rest zeros, without using the disk).
void makeFile(const QString& path, const QByteArray& head, qint64 size) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(head), head.size());
    ASSERT_TRUE(f.resize(size));
}

} // namespace

// The notes and the settings file have a size limit, as the bookmark list and the search history have:
// a file over it is not read (the readers give what they give for an unreadable file) and not written
// over; one of exactly the limit, or just under it, is read.
TEST(FileKinds, FilesOverTheirLimitAreNotReadNorWrittenOver) {
    const QByteArray settings("[Settings]\r\nForm1W=9000\r\nTxtSze=Large\r\n");
    struct Case {
        const char* what;
        const char* file;
        QByteArray head;
        qint64 limit;
        // True when the reader read the file; false when it refused it as it must refuse a file too large.
        std::function<bool(const QString& path)> reads;
    } cases[] = {
        {"ReadNotes", "Notes.Dat", "my notes\r\n", notesfile::kMaxFileBytes,
         [](const QString& path) {
             QString text, error;
             if (notesfile::ReadNotes(path, &text, &error)) return text.startsWith(u"my notes");
             EXPECT_EQ(error, u"It is larger than 4 MB, more than the program reads for it.");
             return false;
         }},
        {"ReadBookmarks", "Bookmarks.dat", "bookmark\r\n", bookmarks::kMaxFileBytes,
         [](const QString& path) {
             const bookmarks::BookmarkFile file = bookmarks::ReadBookmarks(path);
             return file.state == bookmarks::BookmarkFile::State::Read && file.items.value(0) == u"bookmark";
         }},
        {"ReadIni", "KesvMesgs.ini", settings, Moduleini::kMaxIniFileBytes,
         [](const QString& path) {
             return Moduleini::ReadIni(path, QStringLiteral("Settings"), QStringLiteral("TxtSze"),
                                       QStringLiteral("Small")) == u"Large";
         }},
        {"LoadWindowSettings", "KesvMesgs.ini", settings, Moduleini::kMaxIniFileBytes,
         [](const QString& path) {
             QString textSize;
             const Moduleini::WindowPlacement p =
                 Moduleini::LoadWindowSettings(path, {9500, 6000, 30, 40}, &textSize);
             if (p == Moduleini::WindowPlacement{9000, 8364, 30, 40} && textSize == u"Large") return true;
             EXPECT_EQ(p, (Moduleini::WindowPlacement{12000, 8364, 30, 40}));
             EXPECT_EQ(textSize, u"Small");
             return false;
         }},
        // Written only over a file that could be read.
        {"WriteIni", "KesvMesgs.ini", settings, Moduleini::kMaxIniFileBytes,
         [](const QString& path) {
             return Moduleini::WriteIni(path, QStringLiteral("Settings"), QStringLiteral("Form1H"),
                                        QStringLiteral("6000"));
         }},
    };
    for (const Case& c : cases) {
        for (const qint64 size : {c.limit - 1, c.limit, c.limit + 1, qint64(200) * 1024 * 1024}) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromLatin1(c.file));
            makeFile(path, c.head, size);
            const bool within = size <= c.limit;
            EXPECT_EQ(c.reads(path), within) << c.what << ' ' << size;
            if (!within) {
                EXPECT_EQ(QFileInfo(path).size(), size) << c.what;
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.read(c.head.size()), c.head) << c.what;
            }
        }
    }
}
