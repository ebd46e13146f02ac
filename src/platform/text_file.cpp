#include "platform/text_file.h"

#include "platform/code_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mark in the middle of a temporary file's name, and the random letters and digits after it.
constexpr QLatin1StringView kTemporaryMark(".kestrava-tmp-");
constexpr qsizetype kRandomChars = 6;
// The longest file name (in bytes) that the file systems take.
constexpr qsizetype kMaxNameBytes = 255;

bool isAsciiLetterOrDigit(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

// A size as people say it: "16 MB", "64 KB", "100 bytes".
QString sizeText(qint64 bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
        return QCoreApplication::translate("Kestrava", "%1 MB").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QCoreApplication::translate("Kestrava", "%1 KB").arg(bytes / 1024);
    return QCoreApplication::translate("Kestrava", "%1 bytes").arg(bytes);
}

QString notARegularFile() {
    return QCoreApplication::translate("Kestrava", "It is not a regular file.");
}

// The file a path names once its symbolic links are followed (as far as they lead: the last one may
// name a file not yet made). Empty when the links go round in a loop or too deep.
QString followLinks(const QString& path) {
    constexpr int kMaxLinks = 40; // as the system's own limit
    QString current = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(nativePath(current).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        const QString target = QFileInfo(current).symLinkTarget();
        if (target.isEmpty()) return current;
        current = target;
    }
    return QString();
}

enum class Sync { No, ToDisk };

// Writes a file whole: the bytes go into a new temporary file beside it, which is then renamed over it,
// so that a reader (or a crash) finds either the old file or the new one, never a part. Only a regular
// file is replaced: a pipe, a device or a folder of that name is left alone. A symbolic link is
// followed, as editors do: the file it leads to is written (its temporary file beside it), and the link
// stays a link.
bool writeWhole(const QString& linkOrFile, const QByteArray& bytes, Sync sync, QString* error) {
    const auto failed = [&](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    const QString path = followLinks(linkOrFile);
    if (path.isEmpty()) return failed(systemError(ELOOP));
    const QByteArray target = nativePath(path);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return failed(notARegularFile());

    const QFileInfo info(path);
    const QString folder = info.path();
    QByteArray temporary;
    int fd = -1;
    // A name already taken (by a write of another run) is not reused: another one is drawn.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = nativePath(folder + u'/' + textfile::temporaryFileName(info.fileName()));
        // Until it is complete, only its owner may read it; a new file gets the usual permissions after.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) return failed(systemError(errno));
    }
    if (fd < 0) return failed(systemError(EEXIST));

    const auto abandon = [&](int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failed(systemError(code));
    };
    // Until all is out: a disk that fills up takes part of a write without an error, and only the next
    // write says why.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return abandon(n < 0 ? errno : EIO);
        done += n;
    }
    // The file keeps the permissions it had.
    if (exists) ::fchmod(fd, old.st_mode & 07777);
    if (sync == Sync::ToDisk && ::fsync(fd) != 0) return abandon(errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return failed(systemError(code));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return failed(systemError(code));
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

bool readBytes(const QString& path, QByteArray* bytes, QString* error, qint64 maxBytes) {
    const auto failed = [&](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    // Opened without waiting: opening a pipe for reading would otherwise wait for a writer, for ever.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failed(systemError(errno));
    const auto closeAndFail = [&](const QString& reason) {
        ::close(fd);
        return failed(reason);
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return closeAndFail(systemError(errno));
    if (!S_ISREG(st.st_mode)) return closeAndFail(notARegularFile());
    const auto tooLarge = [&] {
        return closeAndFail(QCoreApplication::translate(
                                "Kestrava", "It is larger than %1, more than the program reads for it.")
                                .arg(sizeText(maxBytes)));
    };
    if (maxBytes != kNoLimit && st.st_size > maxBytes) return tooLarge();
    QByteArray read;
    read.reserve(static_cast<qsizetype>(st.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return closeAndFail(systemError(errno));
        if (n == 0) break;
        read.append(chunk, n);
        // It grew while it was read.
        if (maxBytes != kNoLimit && read.size() > maxBytes) return tooLarge();
    }
    ::close(fd);
    *bytes = std::move(read);
    return true;
}

bool readLines(const QString& path, QStringList* lines, QString* error) {
    QByteArray bytes;
    if (!readBytes(path, &bytes, error)) return false;
    *lines = splitLines(cp1252::decode(bytes));
    return true;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    return writeWhole(path, bytes, Sync::ToDisk, error);
}

bool writeScratchBytes(const QString& path, const QByteArray& bytes, QString* error) {
    return writeWhole(path, bytes, Sync::No, error);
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

QString temporaryFileName(const QString& fileName) {
    // The name is shortened, a whole character at a time, until the whole name fits.
    const qsizetype room = kMaxNameBytes - 1 - kTemporaryMark.size() - kRandomChars;
    QString base = fileName;
    while (QFile::encodeName(base).size() > room) {
        base.chop(base.size() >= 2 && base.back().isLowSurrogate() ? 2 : 1);
    }
    static constexpr char16_t kAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr quint32 kAlphabetSize = sizeof kAlphabet / sizeof kAlphabet[0] - 1;
    QString name = u'.' + base + kTemporaryMark;
    for (qsizetype i = 0; i < kRandomChars; ++i)
        name += QChar(kAlphabet[QRandomGenerator::global()->bounded(kAlphabetSize)]);
    return name;
}

bool isTemporaryFileName(QStringView name) {
    const qsizetype tail = kTemporaryMark.size() + kRandomChars;
    // A dot, at least one character of the file's name, the mark, the random characters.
    if (name.size() < 2 + tail || name.front() != u'.') return false;
    for (qsizetype i = name.size() - kRandomChars; i < name.size(); ++i) {
        if (!isAsciiLetterOrDigit(name[i].unicode())) return false;
    }
    return name.mid(name.size() - tail, kTemporaryMark.size()) == kTemporaryMark;
}

void removeStaleTemporaries(const QString& folder) {
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files) {
        if (!isTemporaryFileName(file)) continue;
        // Only what a write made: a regular file, not a link (which would lead elsewhere) or a device.
        struct stat st {};
        const QByteArray path = nativePath(dir.filePath(file));
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.constData());
    }
}

} // namespace textfile
