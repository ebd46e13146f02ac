// File names: the start-up clean-up's test of a temporary file's name, and the check of a name typed for
// a search log. The clean-up takes a name for a temporary file exactly when it has the writer's form (a
// dot, the file's name, ".kestrava-tmp-", six letters or digits), the writer's names always have it and
// fit in a file name, and no name a search log may be saved under ever has it.
// The first byte says how the rest is read: even as UTF-8, odd as one character a byte.
#include "features/search/search_log_name.h"
#include "fuzz_check.h"
#include "platform/text_file.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The form, written from its description, to hold the hand-made test against.
bool hasTemporaryForm(const QString& name) {
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("\\.(.+)\\.kestrava-tmp-[A-Za-z0-9]{6}")),
        QRegularExpression::DotMatchesEverythingOption);
    return form.match(name).hasMatch();
}

void checkTemporaryName(const QString& fileName) {
    const QString t = textfile::temporaryFileName(fileName);
    FUZZ_CHECK(textfile::isTemporaryFileName(t));
    FUZZ_CHECK(QFile::encodeName(t).size() <= 255);
    if (fileName.isValidUtf16()) FUZZ_CHECK(t.isValidUtf16());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    const QString name = data[0] % 2 == 0 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);

    // The clean-up's test agrees with the form (the form is checked on whole characters only).
    const bool temporary = textfile::isTemporaryFileName(name);
    if (name.isValidUtf16()) FUZZ_CHECK(temporary == hasTemporaryForm(name));
    // What an older copy of a file looks like ("Notes.Dat.backup", "x.html.aB3xY9") is never one.
    FUZZ_CHECK(!textfile::isTemporaryFileName(name + QStringLiteral(".aB3xY9")));
    FUZZ_CHECK(!textfile::isTemporaryFileName(name + QStringLiteral(".backup")));
    if (!name.isEmpty()) checkTemporaryName(name);

    // A search log's name.
    const search::LogName log = search::CheckLogName(name);
    if (!log.ok) {
        FUZZ_CHECK(!log.reason.isEmpty());
        FUZZ_CHECK(log.fileName.isEmpty());
        return 0;
    }
    FUZZ_CHECK(log.fileName == name + QStringLiteral(".html"));
    FUZZ_CHECK(!textfile::isTemporaryFileName(log.fileName));
    FUZZ_CHECK(!log.fileName.startsWith(u'.'));
    FUZZ_CHECK(!log.fileName.contains(u'/') && !log.fileName.contains(u'\\') &&
               !log.fileName.contains(QChar(0)));
    FUZZ_CHECK(log.fileName.isValidUtf16());
    FUZZ_CHECK(QFile::encodeName(log.fileName).size() <= 255);
    // The log can be written: its temporary file has a name the file system takes.
    checkTemporaryName(log.fileName);
    return 0;
}
