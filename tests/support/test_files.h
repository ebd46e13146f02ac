#pragma once
// A file's bytes as a test compares them, for GoogleTest and QtTest alike. Header only.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

// The whole file, or "<unreadable>" when it cannot be opened (a missing file included), so that a
// comparison names what went wrong.
inline QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace testsupport
