#include "platform/text_file.h"

#include "platform/code_page.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Writes until all is out, on a device opened unbuffered: a disk that fills up takes part of a write
// without an error, and only the next write says why (a buffered write would report "Unknown error").
bool writeAll(QFileDevice& device, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

} // namespace

namespace textfile {

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'\r') continue;
        lines.append(text.mid(start, i - start));
        if (i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) lines.append(text.mid(start));
    return lines;
}

bool readBytes(const QString& path, QByteArray* bytes, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

bool readLines(const QString& path, QStringList* lines, QString* error) {
    QByteArray bytes;
    if (!readBytes(path, &bytes, error)) return false;
    *lines = splitLines(cp1252::decode(bytes));
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    auto failed = [&] {
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, bytes)) return failed();
    if (!file.commit()) return failed();
    return true;
}

bool writeScratchBytes(const QString& path, const QByteArray& bytes, QString* error) {
    // The temporary file is named as a cut-short writeBytes leaves it, so the start-up's clean-up knows it.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(true);
    if (!file.open()) {
        if (error) *error = file.errorString();
        return false;
    }
    {
        // Unbuffered through the same descriptor, as writeBytes writes.
        QFile out;
        if (!out.open(file.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered,
                      QFileDevice::DontCloseHandle) ||
            !writeAll(out, bytes)) {
            if (error) *error = out.errorString();
            return false;
        }
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    file.close();
    // A rename over the old file: a reader sees either the old file or the new one, never a part.
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(),
                            QFile::encodeName(path).toStdString(), failed);
    if (failed) {
        if (error) *error = QString::fromStdString(failed.message());
        return false;
    }
    file.setAutoRemove(false); // it has become the file itself
    return true;
}

QString fromUtf8Exactly(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

QByteArray joinLinesCrLf(const QStringList& lines) {
    // Every character is one byte: the size is known before anything is encoded.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QString& line : lines) {
        cp1252::appendEncoded(&bytes, line);
        bytes += "\r\n";
    }
    return bytes;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    return writeBytes(path, joinLinesCrLf(lines), error);
}

namespace {
// Whether a file name is NAME (where a '*' stands for one character or more) followed by a dot and the
// six letters or digits that a whole-file write gives its temporary file. Matched by hand: this runs at
// every start, and a pattern engine would be loaded and compiled for it.
bool isTemporaryOf(const QString& file, const QString& name) {
    constexpr int kTail = 7; // ".XXXXXX"
    if (file.size() <= kTail || file[file.size() - kTail] != u'.') return false;
    for (qsizetype i = file.size() - kTail + 1; i < file.size(); ++i) {
        const char16_t c = file[i].unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return false;
    }
    const QStringView base = QStringView(file).left(file.size() - kTail);
    const qsizetype star = name.indexOf(u'*');
    if (star < 0) return base == name;
    const QStringView before = QStringView(name).left(star);
    const QStringView after = QStringView(name).mid(star + 1);
    return base.size() > before.size() + after.size() && base.startsWith(before) && base.endsWith(after);
}
} // namespace

bool wildcardMatches(QStringView name, QStringView pattern) {
    // Walks both; on a mismatch goes back to the last '*' and lets it take one more character.
    qsizetype n = 0, p = 0, starAt = -1, starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            starName = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QStringList filesMatching(const QString& folder, const QString& pattern) {
    // Filtered here rather than by the folder listing's own name filter, which compiles a pattern engine
    // expression for it.
    QStringList found;
    for (const QString& file : QDir(folder).entryList(QDir::Files))
        if (wildcardMatches(file, pattern)) found.append(file);
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return found;
}

void removeStaleTemporaries(const QString& folder, const QStringList& names) {
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files)
        for (const QString& name : names)
            if (isTemporaryOf(file, name)) {
                QFile::remove(dir.filePath(file));
                break;
            }
}

} // namespace textfile
