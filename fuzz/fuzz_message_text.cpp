// The message text: any bytes in place of the text built into the program, through the whole store
// build (the temporary message file included). The first byte chooses the wrap width; the rest is the
// text. The store keeps its promises to the page, the years list and the bookmarks.
#include "fuzz_check.h"
#include "platform/code_page.h"
#include "platform/text_file.h"
#include "platform/vb_math.h"
#include "store/message_store.h"

#include <QFile>

namespace {

QString withoutSpaces(QString text) {
    return text.remove(u' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const QString tempPath = QDir(fuzzFolder()).filePath(QStringLiteral("~KesvMessages"));
    const int wrapWidth = 1 + data[0] % 128;
    const QByteArray text = fuzzBytes(data + 1, size - 1);

    MessageStore store;
    QString error;
    FUZZ_CHECK(buildMessageStoreThroughFile(text, tempPath, wrapWidth, &store, &error));
    {
        QFile file(tempPath);
        FUZZ_CHECK(file.open(QIODevice::ReadOnly) && file.readAll() == text);
    }
    finishMessageStore(tempPath);
    FUZZ_CHECK(!QFile::exists(tempPath));

    FUZZ_CHECK(store.count >= 0);
    FUZZ_CHECK(store.displayLines.size() == store.count + 1);
    FUZZ_CHECK(store.paragraphs.size() == store.displayLines.size());
    FUZZ_CHECK(store.displayLines[0].isEmpty() && store.paragraphs[0].isEmpty());

    const QStringList lines = textfile::splitLines(cp1252::decode(text));
    QString sourceText;
    QStringList years;
    for (const QString& line : lines) {
        sourceText += withoutSpaces(line);
        if (vbmath::isYearLine(vbmath::trimSpaces(line))) years.append(vbmath::trimSpaces(line));
    }
    FUZZ_CHECK(store.years == years);

    // Every display line is trimmed; a paragraph entry stands at its first display line, and the display
    // lines up to the next paragraph entry hold its text, broken only at spaces (a blank line kept after
    // it adds nothing). Nothing but spaces and blank lines is lost.
    QString shownText;
    for (int i = 1; i <= store.count; ++i) {
        const QString& line = store.displayLines[i];
        FUZZ_CHECK(!line.startsWith(u' ') && !line.endsWith(u' '));
        shownText += withoutSpaces(line);
        const QString& paragraph = store.paragraphs[i];
        if (paragraph.isEmpty()) continue;
        FUZZ_CHECK(!line.isEmpty() && paragraph.startsWith(line));
        QString pieces;
        int j = i;
        do {
            pieces += withoutSpaces(store.displayLines[j]);
            ++j;
        } while (j <= store.count && store.paragraphs[j].isEmpty());
        FUZZ_CHECK(pieces == withoutSpaces(paragraph));
    }
    FUZZ_CHECK(shownText == sourceText);
    return 0;
}
