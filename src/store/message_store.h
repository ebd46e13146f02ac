#pragma once
// The message store: the embedded text broken into the display lines the page shows, the paragraphs
// filed under their first display line, and the list of years.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Width of a caption in twips, as the wrap ruler label measures it.
using TextRuler = std::function<int(const QString&)>;

struct MessageStore {
    // Entry 0 is never used; display lines are numbered from 1 to count.
    QStringList displayLines{QString()};
    // Parallel to displayLines: the whole trimmed paragraph at its first display line, empty elsewhere.
    QStringList paragraphs{QString()};
    int count = 0;
    QStringList years;

    const QString& line(int i) const { return displayLines.at(i); }
};

// The wrap width in characters: "d"s are appended to the caption (at least one) until the ruler
// reports a width of at least targetTwips; the result is the caption's length. The caption keeps its
// growth in *caption.
int measureWrapWidth(QString* caption, int targetTwips, const TextRuler& ruler);

// Wraps one trimmed line into display lines of at least wrapWidth characters, broken at the first space
// at or after that width.
QStringList wrapLine(const QString& line, int wrapWidth);

// Builds the store from the lines of the text.
MessageStore buildStoreFromLines(const QStringList& lines, int wrapWidth);

// The whole build through the temporary message file: the bytes are written to tempPath (replacing a
// stale file), read back as lines and wrapped. The file stays until finishMessageStore removes it.
// When the file cannot be replaced, written or read back (a full disk), the lines are taken from the
// text in memory instead, and the store is the same. Always true; *error is left empty.
bool buildMessageStoreThroughFile(const QByteArray& text, const QString& tempPath, int wrapWidth,
                                  MessageStore* store, QString* error);

// Removes the temporary message file if it exists.
void finishMessageStore(const QString& tempPath);

// The store of the running program, built once at start-up.
MessageStore& messageStore();
