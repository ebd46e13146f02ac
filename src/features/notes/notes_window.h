#pragma once
// Form3: the Notes window. It shows the user's notes, kept in Notes.Dat in the app folder, and is
// also the paste view that shows the clipboard's text. globals::notesMode tells the two uses apart:
// only the notes are ever written to the file.
#include <QString>
#include <QWidget>

class QColor;
class QPlainTextEdit;

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Resize();
    // The closing rules: the notes are saved (or their file deleted when the text is empty). False when
    // that failed and the user chose to keep the window open with the text.
    bool Form_Unload();

    // The closing rules for the end of the program, then the close itself. The user may retry a failed
    // save but cannot keep the window: the program is ending.
    void CloseAtExit();

    // The window's back colour and Text1's.
    void setBackColour(const QColor& colour);
    // Text1's text with its line breaks as LF and every other character as typed.
    QString text() const;
    // Remembers the text shown now as the notes as opened; closing saves only a changed text.
    void markOpened() { openedText_ = text(); }

    QPlainTextEdit* Text1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool saveNotes(bool atExit);
    QString openedText_; // the notes as they were opened
    bool closingAtExit_ = false;
};

namespace notes {

// The Notes command of the File menu: closes the window if it is open (so the notes it shows are saved
// first), then shows the notes read from Notes.Dat under the caption "Notes".
void NotesCommand();

// Shows text in the window under the caption "Paste from Clipboard"; closing that view writes nothing.
void PasteView(const QString& text);

// The window while it is open; nullptr once it has been closed.
Form3* notesWindow();

// Saves the notes of an open Notes window and closes it, for the end of the program: the reader window
// calls it before it ends the program, so that notes typed since the window opened are not lost. Also
// runs when the application is about to quit; with no window open it does nothing.
void SaveOpenNotes();

} // namespace notes
