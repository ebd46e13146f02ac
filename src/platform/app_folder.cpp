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

QString choose(const QString& executableFolder, const QString& userDataFolder) {
    if (canWriteInto(executableFolder)) return withoutTrailingSeparator(executableFolder);
    QDir().mkpath(userDataFolder);
    return withoutTrailingSeparator(userDataFolder);
}

} // namespace appfolder
