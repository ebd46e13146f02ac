#pragma once
// The message store: the embedded text broken into the display lines the page shows, the paragraphs
// filed under their first display line, and the list of years.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

// Width of a caption in twips, as the wrap ruler label measures it.
using TextRuler = std::function<int(const QString&)>;

// Whether a piece of a line, as the page prints it, fits between the page's left margin and its right
// edge. An empty function takes every piece as fitting (the design's wrap alone).
using PieceFits = std::function<bool(QStringView)>;

// A place in the text that no wrap changes: one of the kept lines of the text (see MessageStore::texts)
// and a character in it, both from 0.
struct TextPosition {
    int text = 0;
    qsizetype offset = 0;
    bool operator==(const TextPosition&) const = default;
};

// One display line of a kept line: where it starts in that line and how many characters it has.
struct WrapPiece {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const WrapPiece&) const = default;
};

struct MessageStore {
    // Entry 0 is never used; display lines are numbered from 1 to count.
    QStringList displayLines{QString()};
    // Parallel to displayLines: the whole trimmed paragraph at its first display line, empty elsewhere.
    QStringList paragraphs{QString()};
    int count = 0;
    QStringList years;

    // Every line of the text the store keeps, trimmed, in text order: the year lines, the paragraphs and
    // the retained blank lines. The tables above are made from them, and made anew by a rewrap.
    QStringList texts;
    // For each display line (entry 0 unused): the kept line it is a piece of, and where it starts there.
    QList<int> textOfLine{0};
    QList<int> offsetOfLine{0};
    // For each kept line: its first display line.
    QList<int> firstLineOfText;
    // The wrap width in characters the tables were made with.
    int wrapWidth = 0;

    const QString& line(int i) const { return displayLines.at(i); }
    // The place where display line i starts (i is brought within 1..count); {0, 0} for an empty store.
    TextPosition positionOf(int i) const;
    // The display line that holds the character at p (a place past a line's end: its last display line;
    // a kept line out of range: the first or last display line). 1 for an empty store.
    int lineAt(const TextPosition& p) const;
};

// The wrap width in characters: "d"s are appended to the caption (at least one) until the ruler
// reports a width of at least targetTwips; the result is the caption's length. The caption keeps its
// growth in *caption.
int measureWrapWidth(QString* caption, int targetTwips, const TextRuler& ruler);

// Wraps one trimmed line into display lines of at least wrapWidth characters, broken at the first space
// at or after that width.
QStringList wrapLine(const QString& line, int wrapWidth);

// The design's wrap of one trimmed line as pieces of it, with a guard: a piece that `keep` refuses breaks
// earlier, at the last space that lets it fit (inside a word only when not even one word fits), and the
// design's rule goes on from there. `keep` may allow a little more than `fits` (a line a little too
// wide is drawn condensed); an empty `keep` is `fits`. With every piece kept the pieces are exactly
// wrapLine's.
QList<WrapPiece> wrapPieces(const QString& line, int wrapWidth, const PieceFits& fits = {},
                            const PieceFits& keep = {});

// Builds the store from the lines of the text.
MessageStore buildStoreFromLines(const QStringList& lines, int wrapWidth);

// Makes the display-line and paragraph tables of the store anew from its kept lines, for another wrap
// width and page; the kept lines and the years stay.
void rewrapStore(MessageStore* store, int wrapWidth, const PieceFits& fits = {}, const PieceFits& keep = {});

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
