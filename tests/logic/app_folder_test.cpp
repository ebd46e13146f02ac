#include "platform/app_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AppFolder, UsesTheExecutablesFolderWhenItCanBeWritten) {
    QTemporaryDir exe, data;
    EXPECT_EQ(appfolder::choose(exe.path() + "/", data.filePath("user")), QDir::cleanPath(exe.path()));
    EXPECT_FALSE(QDir(data.filePath("user")).exists());
}

TEST(AppFolder, FallsBackToTheUsersDataFolderWhenTheExecutablesCannotBeWritten) {
    QTemporaryDir data;
    // /proc takes no new files, not even from root.
    const QString chosen = appfolder::choose(QStringLiteral("/proc"), data.filePath("KestravaMessages"));
    EXPECT_EQ(chosen, data.filePath("KestravaMessages"));
    EXPECT_TRUE(QDir(chosen).exists());
}

TEST(AppFolder, JoinsFileNamesWithOneSeparator) {
    appfolder::set(QStringLiteral("/tmp/x/"));
    EXPECT_EQ(appfolder::path(), QStringLiteral("/tmp/x"));
    EXPECT_EQ(appfolder::file(QStringLiteral("Notes.Dat")), QStringLiteral("/tmp/x/Notes.Dat"));
    appfolder::set(QStringLiteral("/"));
    EXPECT_EQ(appfolder::file(QStringLiteral("Notes.Dat")), QStringLiteral("/Notes.Dat"));
}
