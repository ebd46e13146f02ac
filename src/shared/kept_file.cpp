/*
 * Reads a kept file whole through textfile::readBytes, after refusing by kind and by size when a
 * reason for that is given, and saves it through textfile::writeBytes or removes it when the bytes
 * are empty. read gives Missing only when nothing stood at the path before the read and the read
 * then failed.
 */
#include "shared/kept_file.h"

#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>

namespace keptfile {

namespace {
// Nothing stands at the path: no file, and no link either (a link that leads nowhere is still there).
bool nothingAt(const QFileInfo& info) {
    // A link that leads nowhere makes exists() false but isSymLink() true, so it counts as present
    // and its failed read gives Unreadable, not Missing.
    return !info.exists() && !info.isSymLink();
}
} // namespace

Contents read(const QString& path, qint64 maxBytes, const Reasons& reasons) {
    Contents contents;
    const QFileInfo info(path);
    // Settled once before the read: a path found empty that still reads gives Read, and one found
    // occupied that fails gives Unreadable.
    const bool missing = nothingAt(info);
    if (!missing) {
        const auto refuse = [&](const QString& reason) {
            contents.state = State::Unreadable;
            contents.error = reason;
            return contents;
        };
        // The exists() test keeps a link that leads nowhere (isFile() false) from being refused as
        // not a file; its read gives its own error instead.
        if (!reasons.notAFile.isEmpty() && info.exists() && !info.isFile()) return refuse(reasons.notAFile);
        if (!reasons.tooLarge.isEmpty() && info.size() > maxBytes) return refuse(reasons.tooLarge);
    }
    if (!textfile::readBytes(path, &contents.bytes, &contents.error, maxBytes)) {
        // The bytes stay empty; the error is whatever readBytes set.
        contents.state = missing ? State::Missing : State::Unreadable;
        return contents;
    }
    contents.state = State::Read;
    return contents;
}

bool remove(const QString& path, QString* error) {
    QFile file(path);
    if (nothingAt(QFileInfo(path))) return true;
    if (file.remove()) return true;
    if (error) *error = file.errorString();
    return false;
}

bool saveOrRemove(const QString& path, const QByteArray& bytes, QString* error) {
    // Empty bytes remove the file, so an empty kept file never stays on disk.
    if (bytes.isEmpty()) return remove(path, error);
    return textfile::writeBytes(path, bytes, error);
}

} // namespace keptfile
