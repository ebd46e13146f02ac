#include "platform/app_folder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A build under /opt and an install prefix outside the system folders, so that each rule shows apart.
const appfolder::BuildFolders kFolders{QStringLiteral("/opt/src/kestrava/build/release/bin"),
                                       QStringLiteral("/home/ann/apps/bin")};

struct InstalledCase {
    const char* executableFolder;
    bool installed;
};

class RunsInstalled : public testing::TestWithParam<InstalledCase> {};
} // namespace

TEST_P(RunsInstalled, TellsAnInstalledProgramFromABuildOrACopy) {
    EXPECT_EQ(appfolder::runsInstalled(QString::fromUtf8(GetParam().executableFolder), kFolders),
              GetParam().installed)
        << GetParam().executableFolder;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunsInstalled,
    testing::Values(
        // The build's own executable, even inside a system folder.
        InstalledCase{"/opt/src/kestrava/build/release/bin", false},
        InstalledCase{"/opt/src/kestrava/build/release/bin/", false},
        // The install prefix's bin folder, wherever the prefix is; not a folder below it.
        InstalledCase{"/home/ann/apps/bin", true}, InstalledCase{"/home/ann/apps/bin/", true},
        InstalledCase{"/home/ann/apps/bin/old", false},
        // The system's folders, whatever the prefix was.
        InstalledCase{"/usr/bin", true}, InstalledCase{"/usr/local/bin", true}, InstalledCase{"/usr", true},
        InstalledCase{"/opt/kestrava/bin", true}, InstalledCase{"/opt", true}, InstalledCase{"/bin", true},
        InstalledCase{"/sbin", true}, InstalledCase{"/home/ann/../../usr/games", true},
        // Anywhere else the executable keeps its folder: a copy, a folder whose name only starts alike.
        InstalledCase{"/home/ann/kestrava", false}, InstalledCase{"/tmp/look", false},
        InstalledCase{"/usrdata/kestrava", false}, InstalledCase{"/optical/bin", false},
        InstalledCase{"/opt/../home/ann", false}, InstalledCase{"/", false}));

TEST(AppFolder, UsesTheExecutablesFolderWhenItCanBeWritten) {
    QTemporaryDir exe, data;
    EXPECT_EQ(appfolder::choose(exe.path() + "/", data.filePath("user"), kFolders),
              QDir::cleanPath(exe.path()));
    EXPECT_FALSE(QDir(data.filePath("user")).exists());
}

TEST(AppFolder, AnInstalledProgramUsesTheUsersDataFolderEvenWhereItCouldWrite) {
    // As for root running the program from /usr/bin: its folder can be written, and is not used.
    QTemporaryDir exe, data;
    const appfolder::BuildFolders installedHere{QStringLiteral("/opt/src/build/bin"), exe.path()};
    const QString chosen = appfolder::choose(exe.path(), data.filePath("KestravaMessages"), installedHere);
    EXPECT_EQ(chosen, data.filePath("KestravaMessages"));
    EXPECT_TRUE(QDir(chosen).exists());
    EXPECT_TRUE(QDir(exe.path()).isEmpty());
}

TEST(AppFolder, TheBuildsExecutableKeepsItsFolder) {
    QTemporaryDir exe, data;
    const appfolder::BuildFolders builtHere{exe.path(), exe.path()};
    EXPECT_EQ(appfolder::choose(exe.path(), data.filePath("user"), builtHere), exe.path());
}

TEST(AppFolder, FallsBackToTheUsersDataFolderWhenTheExecutablesCannotBeWritten) {
    QTemporaryDir data;
    // /proc takes no new files, not even from root.
    const QString chosen =
        appfolder::choose(QStringLiteral("/proc"), data.filePath("KestravaMessages"), kFolders);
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
