// The viewer's list of saved search logs: the files of a folder whose names match a wildcard pattern.
// The match agrees with a plain table of which part of the pattern can take which part of the name; the
// list holds exactly the regular files that are not hidden and match (never a folder, never a temporary
// file of an interrupted write), each once, in name order without regard to case.
//
// Input: the first byte chooses the pattern (even: the viewer's "*.html"; odd: the first field) and how
// names are read (bit 1: UTF-8, else one character a byte). The rest is split at 0x1F bytes: the names
// of files (a field that starts with '/' names a folder instead). Bit 2: every name is also made as
// long as a file name may be, and once more with ".html" at the end.
#include "features/search/search_files.h"
#include "fuzz_check.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <vector>

namespace {

constexpr qsizetype kMaxNameBytes = 255;

// Whether name[0..n) can be taken by pattern[0..p): the table filled row by row, a character compared
// by its case folding as the system the logs come from does.
bool tableMatches(QStringView name, QStringView pattern) {
    const qsizetype n = name.size();
    std::vector<char> row(static_cast<size_t>(n + 1), 0);
    row[0] = 1;
    for (const QChar pc : pattern) {
        std::vector<char> next(static_cast<size_t>(n + 1), 0);
        if (pc == u'*') {
            bool any = false;
            for (qsizetype j = 0; j <= n; ++j) {
                any = any || row[static_cast<size_t>(j)];
                next[static_cast<size_t>(j)] = any;
            }
        } else {
            for (qsizetype j = 1; j <= n; ++j)
                next[static_cast<size_t>(j)] =
                    row[static_cast<size_t>(j - 1)] &&
                    (pc == u'?' || pc.toCaseFolded() == name[j - 1].toCaseFolded());
        }
        row = std::move(next);
    }
    return row[static_cast<size_t>(n)];
}

// A name the file system takes: no separator, no NUL, not "." or "..", within the length of a name.
QString usableName(QString name) {
    name.remove(u'/').remove(QChar(0));
    while (QFile::encodeName(name).size() > kMaxNameBytes)
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    if (name == u"." || name == u"..") return {};
    return name;
}

QString longAsAllowed(const QString& name, const QString& ending) {
    if (name.isEmpty()) return {};
    QString out = name;
    while (QFile::encodeName(out + name + ending).size() <= kMaxNameBytes)
        out += name;
    return usableName(out + ending);
}

// A fresh, empty folder for each input.
QString freshFolder() {
    const QString folder = fuzzFolder() + QStringLiteral("/logs");
    QDir(folder).removeRecursively();
    FUZZ_CHECK(QDir().mkpath(folder));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool utf8 = data[0] & 2;
    QList<QByteArray> fields = fuzzBytes(data + 1, size - 1).split('\x1f');
    const auto text = [utf8](const QByteArray& b) {
        return utf8 ? QString::fromUtf8(b) : QString::fromLatin1(b);
    };
    const QString pattern = data[0] & 1 ? text(fields.takeFirst()) : search::kSearchLogPattern;

    const QString folder = freshFolder();
    QSet<QString> files;
    QSet<QString> folders;
    for (qsizetype i = 0; i < fields.size() && i < 64; ++i) {
        const bool isFolder = fields[i].startsWith('/');
        const QString name = usableName(text(fields[i]));
        if (name.isEmpty()) continue;
        QStringList names{name};
        if (data[0] & 4)
            names << longAsAllowed(name, QString()) << longAsAllowed(name, search::kSearchLogSuffix);
        for (const QString& one : std::as_const(names)) {
            if (one.isEmpty() || files.contains(one) || folders.contains(one)) continue;
            const QString path = folder + u'/' + one;
            if (isFolder) {
                FUZZ_CHECK(QDir().mkdir(path));
                folders.insert(one);
            } else {
                QFile file(path);
                FUZZ_CHECK(file.open(QIODevice::WriteOnly));
                files.insert(one);
            }
        }
    }
    // What an interrupted write leaves: never listed, whatever the pattern.
    const QString temporary = textfile::temporaryFileName(QStringLiteral("Saved.html"));
    {
        QFile file(folder + u'/' + temporary);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
    }

    for (const QString& name : std::as_const(files))
        FUZZ_CHECK(textfile::wildcardMatches(name, pattern) == tableMatches(name, pattern));
    FUZZ_CHECK(textfile::wildcardMatches(pattern, pattern) == tableMatches(pattern, pattern));

    const QStringList listed = textfile::filesMatching(folder, pattern);
    QSet<QString> expected;
    for (const QString& name : std::as_const(files))
        if (!name.startsWith(u'.') && tableMatches(name, pattern)) expected.insert(name);
    FUZZ_CHECK(QSet<QString>(listed.cbegin(), listed.cend()) == expected);
    FUZZ_CHECK(listed.size() == expected.size());
    FUZZ_CHECK(!listed.contains(temporary));
    for (qsizetype i = 1; i < listed.size(); ++i)
        FUZZ_CHECK(listed[i - 1].compare(listed[i], Qt::CaseInsensitive) <= 0);
    return 0;
}
