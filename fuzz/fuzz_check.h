#pragma once
// A promise a reader breaks stops the fuzzer, which then keeps the input that broke it.
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A folder for the files a target writes, removed at exit. In memory where the system offers it: the
// program's writes end with a sync to the disk, which would make the target a hundred times slower.
inline QString fuzzFolder() {
    static const QString shm = QStringLiteral("/dev/shm");
    static QTemporaryDir dir(QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()
                                 ? shm + QStringLiteral("/kestrava-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/kestrava-fuzz-XXXXXX"));
    FUZZ_CHECK(dir.isValid());
    return dir.path();
}

// What a file the program writes holds of a text: control characters other than TAB, LF and CR are left
// out (the NUL that ends the message text among them).
inline bool isLeftOutOfFiles(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7F && u < 0xA0);
}
inline QString writtenText(QString s) {
    s.removeIf(isLeftOutOfFiles);
    return s;
}
