#include "features/notes/notes_window.h"

#include "features/accessibility/window_access.h"
#include "features/notes/notes_file.h"
#include "platform/app_folder.h"
#include "platform/design_look.h"
#include "platform/dialogs.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/window_frame.h"
#include "shared/globals.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

namespace {
constexpr double kOuterWidth = 8592;
constexpr double kOuterHeight = 5712;
const QColor kDesignBackColour(0xE0, 0xF1, 0xFF);
const QColor& kTextColour = design::kInk;
const char* const kNotesCaption = QT_TRANSLATE_NOOP("Kestrava", "Notes");
const char* const kPasteCaption = QT_TRANSLATE_NOOP("Kestrava", "Paste from Clipboard");

QPointer<Form3> g_window;

QString notesPath() {
    return appfolder::file(notesfile::kFileName);
}
QString shownPath() {
    return QDir::toNativeSeparators(notesPath());
}

// The notes outlive the reader window: whatever closes the program, an open Notes window is saved.
void saveOnQuit() {
    static bool connected = false;
    if (connected || !QCoreApplication::instance()) return;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(), [] { notes::SaveOpenNotes(); });
    connected = true;
}

Form3* createWindow() {
    saveOnQuit();
    g_window = new Form3();
    windowframe::ownedByReader(g_window);
    return g_window;
}

// Closes the open window by its closing rules. False when it stays open (its notes could not be saved
// and the user kept it): then nothing may replace its text.
bool closeOpenWindow() {
    Form3* open = notes::notesWindow();
    if (!open || open->close()) return true;
    open->show();
    open->raise();
    open->activateWindow();
    return false;
}
} // namespace

Form3::Form3(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(translation::shown(kNotesCaption));
    setAutoFillBackground(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    Text1->setFont(font);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Text, kTextColour);
    Text1->setPalette(palette);
    twips::setGeometry(Text1, 90, 105, 8400, 5535);
    setBackColour(kDesignBackColour);

    twips::setWindowSize(this, kOuterWidth, kOuterHeight);
    twips::centreOnScreen(this);
    windowaccess::closeOnEscape(this); // the notes are saved as on every closing
    Form_Load();
}

void Form3::Form_Load() {
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, globals::windowBackgroundColour);
    Text1->setPalette(palette);
}

void Form3::setBackColour(const QColor& colour) {
    design::setBackColour(this, Text1, colour);
}

// The same margins on every side. A window too small for them (or minimised) leaves Text1 as it is.
void Form3::Form_Resize() {
    const double width = twips::clientWidth(this) - 2 * twips::left(Text1);
    if (width < 0) return;
    twips::setWidth(Text1, width);
    const double height = twips::clientHeight(this) - 2 * twips::top(Text1);
    if (height < 0) return;
    twips::setHeight(Text1, height);
}

QString Form3::text() const {
    // The raw text keeps non-breaking spaces (the plain-text export turns them into spaces); blocks are
    // separated by paragraph separators and a Shift+Enter break is a line separator: both are line breaks.
    QString text = Text1->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    }
    return text;
}

// Writes the notes, or deletes the file when they are empty. A file that cannot be written or deleted
// is reported with its name and the reason; the user may try again. False when the user gave up.
bool Form3::saveNotes(bool atExit) {
    const QString notesText = text();
    // Notes left as they were opened are not written again: the file keeps its bytes exactly. Should
    // the file have gone meanwhile (deleted by another program), the window's text is all that is left
    // of the notes, and it is written.
    if (notesText == openedText_ && (notesText.isEmpty() || QFileInfo::exists(notesPath()))) {
        globals::notesMode = false;
        return true;
    }
    for (;;) {
        QString error;
        QString what;
        if (!notesText.isEmpty()) {
            if (notesfile::WriteNotes(notesPath(), notesText, &error)) {
                globals::notesMode = false;
                return true;
            }
            what =
                QCoreApplication::translate("Kestrava", "The notes could not be saved in the file\n%1\n\n%2")
                    .arg(shownPath(), error);
        } else {
            // An empty text leaves no file behind; the window still holds the notes (notes mode stays on).
            if (notesfile::DeleteNotes(notesPath(), &error)) return true;
            what =
                QCoreApplication::translate(
                    "Kestrava", "The notes were emptied, but the notes file\n%1\ncould not be deleted.\n\n%2")
                    .arg(shownPath(), error);
        }
        const QString choice =
            atExit ? QCoreApplication::translate("Kestrava",
                                                 "Choose Retry to try again, or Cancel to end the program "
                                                 "without saving the notes.")
                   : QCoreApplication::translate("Kestrava",
                                                 "Choose Retry to try again, or Cancel to keep the Notes "
                                                 "window open with your text.");
        if (dialogs::messageBox(what + QStringLiteral("\n\n") + choice, dialogs::Buttons::RetryCancel,
                                dialogs::Icon::Exclamation,
                                translation::shown(kNotesCaption)) != dialogs::Answer::Retry)
            return false;
    }
}

// A failed save keeps the window open: closing a window whose text was not saved would throw the
// user's typing away, and the text can still be copied elsewhere or saved by closing again.
bool Form3::Form_Unload() {
    if (!globals::notesMode) return true;
    return saveNotes(false);
}

void Form3::CloseAtExit() {
    if (globals::notesMode) saveNotes(true);
    closingAtExit_ = true;
    close();
}

void Form3::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void Form3::closeEvent(QCloseEvent* e) {
    if (!closingAtExit_ && !Form_Unload()) {
        e->ignore();
        return;
    }
    e->accept();
    if (g_window == this) g_window = nullptr;
}

namespace notes {

namespace {
// The new window takes the keyboard at once, so what the user types goes into it (a window manager
// would usually do this; without one, the keys would stay with the reader window).
void showForTyping(Form3* window) {
    window->show();
    window->raise();
    window->activateWindow();
    window->Text1->setFocus();
}
} // namespace

Form3* notesWindow() {
    return g_window;
}

void NotesCommand() {
    if (!closeOpenWindow()) return;

    // Read before anything is shown: notes that cannot be read are not opened at all, so that neither
    // closing an empty window (which deletes the file) nor saving a new text can destroy them.
    QString text;
    const bool exists = QFileInfo::exists(notesPath());
    if (exists) {
        QString error;
        if (!notesfile::ReadNotes(notesPath(), &text, &error)) {
            dialogs::messageBox(
                QCoreApplication::translate(
                    "Kestrava", "The notes file\n%1\ncould not be read.\n\n%2\n\nThe notes are not "
                                "opened, so that the file stays as it is.")
                    .arg(shownPath(), error),
                dialogs::Buttons::Ok, dialogs::Icon::Exclamation, translation::shown(kNotesCaption));
            return;
        }
    }

    Form3* window = createWindow();
    window->setBackColour(globals::windowBackgroundColour);
    if (exists) window->Text1->setPlainText(text);
    window->markOpened();
    // Typing adds to the notes.
    window->Text1->moveCursor(QTextCursor::End);
    window->setWindowTitle(translation::shown(kNotesCaption));
    globals::notesMode = true;
    showForTyping(window);
}

void PasteView(const QString& text) {
    // Notes that could not be saved stay in the window rather than be replaced by the clipboard's text.
    if (!closeOpenWindow()) return;
    globals::notesMode = false;
    Form3* window = createWindow();
    window->Text1->setPlainText(text);
    window->setWindowTitle(translation::shown(kPasteCaption));
    showForTyping(window);
}

void SaveOpenNotes() {
    if (Form3* window = notesWindow()) window->CloseAtExit();
}

} // namespace notes
