#include "platform/app_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {
QString g_folder;

QString withoutTrailingSeparator(QString folder) {
    folder = QDir::cleanPath(folder);
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

bool canWriteInto(const QString& folder) {
    // Permission bits do not tell the whole story (read-only mounts, ACLs): try a real file.
    QTemporaryFile probe(folder + QStringLiteral("/.kestrava-write-test-XXXXXX"));
    return probe.open();
}

bool sameOrInside(const QString& folder, const QString& root) {
    return folder == root || folder.startsWith(root + u'/');
}
} // namespace

namespace appfolder {

QString path() {
    return g_folder;
}

QString file(const QString& name) {
    if (g_folder.endsWith(u'/')) return g_folder + name;
    return g_folder + u'/' + name;
}

void set(const QString& folder) {
    g_folder = withoutTrailingSeparator(folder);
}

bool runsInstalled(const QString& executableFolder, const BuildFolders& folders) {
    const QString folder = withoutTrailingSeparator(executableFolder);
    // A build tree may itself lie in a system folder (a checkout under /opt): its executable is no install.
    if (!folders.buildFolder.isEmpty() && folder == withoutTrailingSeparator(folders.buildFolder))
        return false;
    if (!folders.installFolder.isEmpty() && folder == withoutTrailingSeparator(folders.installFolder))
        return true;
    for (const char* root : {"/usr", "/opt", "/bin", "/sbin"})
        if (sameOrInside(folder, QString::fromLatin1(root))) return true;
    return false;
}

QString choose(const QString& executableFolder, const QString& userDataFolder, const BuildFolders& folders) {
    if (!runsInstalled(executableFolder, folders) && canWriteInto(executableFolder))
        return withoutTrailingSeparator(executableFolder);
    QDir().mkpath(userDataFolder);
    return withoutTrailingSeparator(userDataFolder);
}

} // namespace appfolder
