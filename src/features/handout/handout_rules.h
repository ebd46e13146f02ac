#pragma once
// The rules of a handout that need no window: whether the reader's selection is one complete message,
// the text it gives, and the name of the picture's file.
#include "platform/dialogs.h"

#include <QString>
#include <QStringList>

namespace handout {

// What a composition reads of the reader window's selection.
struct Selection {
    bool highlightVisible = false; // the highlight shows: a selection exists
    int start = 0;                 // first and last selected display lines
    int end = 0;
    QStringList displayLines; // entry 0 unused; entries past the count read as empty
    QStringList paragraphs;   // parallel to displayLines: a paragraph at its first display line
    int count = 0;            // the number of the last display line
};

struct Check {
    bool accepted = false;
    // The box that tells why a selection is refused (when not accepted).
    QString message;
    QString title; // empty: the application's title
    dialogs::Icon icon = dialogs::Icon::None;
    // The selected lines, each after a three-space indent and followed by CR LF, the first line's indent
    // removed: the text the handout prints. Set once the line tests have passed (also when a later test
    // refuses the selection). The clipboard is the user's: a composition never touches it.
    QString text;
    // The gathered text with every indent, as measured for the picture's width.
    QString measured;
};

// The message of a selection that is not one complete message.
// Shown through the translation of the context "Kestrava".
inline const QString kNotOneMessage =
    QString::fromLatin1(QT_TRANSLATE_NOOP("Kestrava", "Select one complete message (without lines)"));

// The handout button: a selection must show (its highlight visible) before a composition runs; then
// the composition's own tests.
Check CheckHandoutButton(const Selection& selection);

// Tests a selection in the order a composition does and gathers its text (the highlight is not looked
// at: a composition started again from the Handout window takes the last selected lines as they are):
// a selected line that is empty or a year line (a short wrapped piece of a message is accepted);
// a selection that starts or stops inside a message; a text without a year
// beginning ("198" to "202") or "Annual"; a single line without a double quote.
Check CheckSelection(const Selection& selection);

// The handout's name as the name field shows it, and its file's name (the name followed by ".bmp").
struct Name {
    QString field;
    QString fileName;
};

// The name used when the first line gives none.
inline const QString kFallbackName = QStringLiteral("Handout");

// The name from the first selected line: the text before its first double quote (without the blank
// before it) or before its first period, whichever comes first; before the period when the line speaks
// of an "annual"/"annuelle" message. A name is made safe for a file: characters no file name may hold
// become '-', and a name that is empty, only dots, a reserved device name, or the name of one of the
// program's own files becomes another, so the picture is saved in the app folder and never over a file
// the program keeps there.
Name NameFor(const QString& firstLine);

// The characters a file name may not hold on the systems the program runs on replaced by '-', blanks
// at either end removed, and the length kept well inside what file systems allow.
QString SafeFileStem(const QString& name);

// True when a file name is one the program keeps in its app folder (in any letter case).
bool IsProgramFile(const QString& fileName);

} // namespace handout
