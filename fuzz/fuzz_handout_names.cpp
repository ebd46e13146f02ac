// The handout's name from the first selected line: whatever the line holds, the picture's file name is
// the name field's text with ".bmp", a name the file system takes as one file in the app folder (no
// separator, no control character, no character Windows refuses, not only dots, no blank at either end,
// within a file name's length), never a device name, never one of the program's own files and never a
// temporary file's name. Written there, it is the one new file in the folder. A line whose name by the
// rule is already such a name gives exactly that name.
//
// Input: the first byte says how the rest is read (even: one character a byte, as the message text;
// odd: UTF-8).
#include "features/handout/handout_rules.h"
#include "fuzz_check.h"
#include "platform/code_page.h"
#include "platform/text_file.h"

#include <QDir>

namespace {

// The files the program keeps in its folder, from the list of its files.
const QStringList kProgramFiles = {QStringLiteral("KesvMesgs.ini"),      QStringLiteral("Bookmarks.dat"),
                                   QStringLiteral("Search.dat"),         QStringLiteral("SearchLog.html"),
                                   QStringLiteral("SearchLogsKesv"),     QStringLiteral("Notes.Dat"),
                                   QStringLiteral("KesvMessages.html"),  QStringLiteral("KesvMessages.txt"),
                                   QStringLiteral("~KesvMessages"),      QStringLiteral("KesvOverview.html"),
                                   QStringLiteral("StMaryKesv.bmp"),     QStringLiteral("BackGround.bmp"),
                                   QStringLiteral("OurLadyMessages.mht")};

bool isDevice(const QString& stem) {
    const QString base = stem.section(u'.', 0, 0).toUpper();
    QString trimmed = base;
    while (trimmed.endsWith(u' '))
        trimmed.chop(1);
    static const QStringList devices = {
        QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),  QStringLiteral("NUL"),
        QStringLiteral("COM0"), QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
        QStringLiteral("COM4"), QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"),
        QStringLiteral("COM8"), QStringLiteral("COM9"), QStringLiteral("LPT0"), QStringLiteral("LPT1"),
        QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
        QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"), QStringLiteral("LPT9")};
    return devices.contains(trimmed);
}

// The name by the rule for the first line: the text before the first period or before the blank and
// quote, as the rule picks it; null when the line gives none.
QString ruleName(const QString& line) {
    const qsizetype q = line.indexOf(u'"') + 1;
    const qsizetype d = line.indexOf(u'.') + 1;
    if (d > 0 && (line.contains(QStringLiteral("annual")) || line.contains(QStringLiteral("annuelle"))))
        return line.left(d - 1);
    if (q > 0 && (d == 0 || d > q)) return q >= 2 ? line.left(q - 2) : QString();
    if (d > 0) return line.left(d - 1);
    return QString();
}

// Letters, digits, blanks inside, and a few marks: a name nothing needs to change.
bool alreadyPlain(const QString& name) {
    if (name.isEmpty() || name.size() > 60 || name.startsWith(u' ') || name.endsWith(u' ')) return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x250) && !QStringView(u" -,'").contains(c)) return false;
    return true;
}

void checkWrittenAlone(const QString& fileName) {
    const QString folder = fuzzFolder() + QStringLiteral("/app");
    QDir(folder).removeRecursively();
    FUZZ_CHECK(QDir().mkpath(folder));
    FUZZ_CHECK(textfile::writeScratchBytes(QDir(folder).filePath(fileName), QByteArrayLiteral("BM")));
    const QStringList present =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    FUZZ_CHECK(present == QStringList{fileName});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    const QString line = data[0] % 2 == 0 ? cp1252::decode(bytes) : QString::fromUtf8(bytes);

    const handout::Name name = handout::NameFor(line);
    FUZZ_CHECK(name.fileName == name.field + QStringLiteral(".bmp"));
    const QString& stem = name.field;
    FUZZ_CHECK(!stem.isEmpty() && stem.count(u'.') != stem.size());
    FUZZ_CHECK(!stem.startsWith(u' ') && !stem.endsWith(u' '));
    for (const QChar c : stem) {
        FUZZ_CHECK(c.unicode() >= 0x20 && c.unicode() != 0x7F &&
                   !(c.unicode() >= 0x80 && c.unicode() < 0xA0));
        FUZZ_CHECK(!QStringView(u"/\\:*?\"<>|").contains(c));
    }
    FUZZ_CHECK(QFile::encodeName(name.fileName).size() <= 255);
    FUZZ_CHECK(!isDevice(stem));
    for (const QString& own : kProgramFiles)
        FUZZ_CHECK(own.compare(name.fileName, Qt::CaseInsensitive) != 0);
    FUZZ_CHECK(!textfile::isTemporaryFileName(name.fileName));
    if (line.isValidUtf16()) checkWrittenAlone(name.fileName);

    const QString rule = ruleName(line);
    if (alreadyPlain(rule) && !isDevice(rule) &&
        !kProgramFiles.contains(rule + QStringLiteral(".bmp"), Qt::CaseInsensitive))
        FUZZ_CHECK(stem == rule);
    return 0;
}
