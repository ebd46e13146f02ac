#include "features/notes/notes_file.h"
#include "features/notes/notes_window.h"
#include "platform/twips.h"
#include "shared/globals.h"
#include "windows/test_support.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

using testsupport::bytesOf;

namespace {

QPlainTextEdit* text1(Form3* window) {
    return window ? window->findChild<QPlainTextEdit*>(QStringLiteral("Text1")) : nullptr;
}

// Types as a keyboard would, one key at a time; a line break is the Return key.
void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void clearAll(QWidget* w) {
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class NotesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void looksAsDesignedAndKeepsItsMarginsOnResize();
    void typedNotesComeBackExactlyAfterClosing();
    void clearedNotesDeleteTheFile();
    void notesCommandWhileOpenSavesAndReloads();
    void charactersOutsideWindows1252SurviveTheFile();
    void pasteViewNeverWritesTheNotesFile();
    void aFileThatCannotBeWrittenKeepsTheWindowAndTheText();
    void aFileThatCannotBeReadIsNotOpened();
    void notesOpenAtTheEndOfTheProgramAreSaved();
    void unchangedNotesAreNotWrittenAndTypingAddsAtTheEnd();
};

void NotesWindowTest::init() {
    globals::notesMode = false;
}

void NotesWindowTest::cleanup() {
    // A window a test left open goes without its closing steps: its folder is already gone, and no
    // real message box may block the run.
    globals::notesMode = false;
    delete notes::notesWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void NotesWindowTest::looksAsDesignedAndKeepsItsMarginsOnResize() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    globals::windowBackgroundColour = QColor(0xEE, 0xDD, 0xCC);
    notes::NotesCommand();
    Form3* w = notes::notesWindow();
    QVERIFY(w);
    QPlainTextEdit* t = text1(w);
    QVERIFY(t);
    QCOMPARE(w->objectName(), QStringLiteral("Form3"));
    // The size is set before the window manager draws its frame, which may differ from the frame assumed
    // then by a few pixels.
    QVERIFY2(qAbs(twips::windowWidth(w) - 8592) < 150, qPrintable(QString::number(twips::windowWidth(w))));
    QVERIFY2(qAbs(twips::windowHeight(w) - 5712) < 500, qPrintable(QString::number(twips::windowHeight(w))));
    QCOMPARE(w->palette().color(QPalette::Window), globals::windowBackgroundColour);
    QCOMPARE(t->palette().color(QPalette::Base), globals::windowBackgroundColour);
    QCOMPARE(t->palette().color(QPalette::Text), QColor(0x51, 0x51, 0x7D));
    QCOMPARE(t->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(t->font().pointSizeF(), 12.0);
    QCOMPARE(t->frameShape(), QFrame::NoFrame);
    QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    w->resize(600, 400);
    QCOMPARE(twips::left(t), 90.0);
    QCOMPARE(twips::top(t), 105.0);
    QCOMPARE(twips::width(t), twips::clientWidth(w) - 180);
    QCOMPARE(twips::height(t), twips::clientHeight(w) - 210);
    const QRect laidOut = t->geometry();
    // Too narrow for the margins: the layout stops before the width, so the height is not touched either.
    w->resize(8, 300);
    QCOMPARE(t->geometry(), laidOut);
    // Too low only: the width follows, the height stays.
    w->resize(500, 8);
    QCOMPARE(twips::width(t), twips::clientWidth(w) - 180);
    QCOMPARE(t->height(), laidOut.height());
    QCOMPARE(boxes.unexpected, 0);
    globals::windowBackgroundColour = QColor(0xED, 0xED, 0xFF);
}

void NotesWindowTest::typedNotesComeBackExactlyAfterClosing() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString path = folder.file(notesfile::kFileName);

    notes::NotesCommand();
    Form3* w = notes::notesWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Notes"));
    QVERIFY(globals::notesMode);
    QVERIFY(text1(w)->toPlainText().isEmpty());
    QVERIFY2(!QFile::exists(path), "opening creates no file");

    type(text1(w), QStringLiteral("Première ligne\ndeuxième, « fin »"));
    QVERIFY(w->close());
    QCOMPARE(notes::notesWindow(), nullptr);
    QVERIFY(!globals::notesMode);
    QCOMPARE(bytesOf(path), QByteArray("Premi\xE8re ligne\r\ndeuxi\xE8me, \xAB fin \xBB\r\n"));

    notes::NotesCommand();
    w = notes::notesWindow();
    QVERIFY(w);
    QCOMPARE(text1(w)->toPlainText(), QStringLiteral("Première ligne\ndeuxième, « fin »"));
    QCOMPARE(text1(w)->document()->blockCount(), 2);

    // Closing unchanged writes the same file again: no break is added on each round.
    QVERIFY(w->close());
    QCOMPARE(bytesOf(path), QByteArray("Premi\xE8re ligne\r\ndeuxi\xE8me, \xAB fin \xBB\r\n"));
    QCOMPARE(boxes.unexpected, 0);
}

void NotesWindowTest::clearedNotesDeleteTheFile() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString path = folder.file(notesfile::kFileName);
    writeBytes(path, "old notes\r\n");

    notes::NotesCommand();
    Form3* w = notes::notesWindow();
    QCOMPARE(text1(w)->toPlainText(), QStringLiteral("old notes"));
    clearAll(text1(w));
    QVERIFY(w->close());
    QVERIFY(!QFile::exists(path));
    QVERIFY2(globals::notesMode, "an empty close leaves notes mode on");

    notes::NotesCommand();
    w = notes::notesWindow();
    QVERIFY(text1(w)->toPlainText().isEmpty());
    QVERIFY(w->close());
    QVERIFY2(!QFile::exists(path), "an empty window creates no file");
    QCOMPARE(boxes.unexpected, 0);
}

void NotesWindowTest::notesCommandWhileOpenSavesAndReloads() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString path = folder.file(notesfile::kFileName);

    notes::NotesCommand();
    type(text1(notes::notesWindow()), QStringLiteral("typed\nnot yet saved\n"));
    notes::NotesCommand();
    QCOMPARE(bytesOf(path), QByteArray("typed\r\nnot yet saved\r\n\r\n"));
    Form3* w = notes::notesWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->text(), QStringLiteral("typed\nnot yet saved\n"));
    QVERIFY(globals::notesMode);
    QCOMPARE(boxes.unexpected, 0);
}

void NotesWindowTest::charactersOutsideWindows1252SurviveTheFile() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString path = folder.file(notesfile::kFileName);
    const QString typed = QStringLiteral("Māra: 中文 et café\u00A0!\nfin");

    notes::NotesCommand();
    type(text1(notes::notesWindow()), typed);
    QVERIFY(notes::notesWindow()->close());
    const QByteArray bytes = bytesOf(path);
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), bytes.constData());
    QVERIFY(!bytes.contains('?'));

    notes::NotesCommand();
    QCOMPARE(notes::notesWindow()->text(), typed);
    QCOMPARE(boxes.unexpected, 0);
}

void NotesWindowTest::pasteViewNeverWritesTheNotesFile() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString path = folder.file(notesfile::kFileName);

    // Notes open with a text: the paste closes them (saving them), then shows the clipboard's text.
    notes::NotesCommand();
    type(text1(notes::notesWindow()), QStringLiteral("my notes"));
    notes::PasteView(QStringLiteral("copied\r\ntext"));
    QCOMPARE(bytesOf(path), QByteArray("my notes\r\n"));
    Form3* w = notes::notesWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Paste from Clipboard"));
    QCOMPARE(w->text(), QStringLiteral("copied\ntext"));
    QVERIFY(!globals::notesMode);
    type(text1(w), QStringLiteral("edited "));
    QVERIFY(w->close());
    QCOMPARE(bytesOf(path), QByteArray("my notes\r\n"));

    // Notes emptied just before the paste: their own close deletes the file, the paste view adds none.
    notes::NotesCommand();
    clearAll(text1(notes::notesWindow()));
    notes::PasteView(QStringLiteral("clipboard"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!globals::notesMode);
    QVERIFY(notes::notesWindow()->close());
    QVERIFY(!QFile::exists(path));

    // A paste over an open paste view replaces it, still without a file.
    notes::PasteView(QStringLiteral("one"));
    notes::PasteView(QStringLiteral("two"));
    QCOMPARE(notes::notesWindow()->text(), QStringLiteral("two"));
    QVERIFY(notes::notesWindow()->close());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(boxes.unexpected, 0);
}

void NotesWindowTest::aFileThatCannotBeWrittenKeepsTheWindowAndTheText() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString path = folder.file(notesfile::kFileName);

    notes::NotesCommand();
    Form3* w = notes::notesWindow();
    type(text1(w), QStringLiteral("keep me"));
    // A folder where the file should go cannot be replaced by a file, whoever runs the program.
    QVERIFY(QDir(folder.path()).mkdir(notesfile::kFileName));

    boxes.expectMessage(dialogs::Answer::Cancel);
    QVERIFY(!w->close());
    QCOMPARE(boxes.messages.size(), 1);
    const dialogs::MessageRequest box = boxes.messages.first();
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)), qPrintable(box.text));
    QCOMPARE(box.icon, dialogs::Icon::Exclamation);
    QCOMPARE(notes::notesWindow(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(w->text(), QStringLiteral("keep me"));
    QVERIFY(globals::notesMode);

    // Neither the Notes command nor a paste may replace notes that are not saved.
    boxes.expectMessage(dialogs::Answer::Cancel);
    notes::NotesCommand();
    boxes.expectMessage(dialogs::Answer::Cancel);
    notes::PasteView(QStringLiteral("clipboard"));
    QCOMPARE(notes::notesWindow(), w);
    QCOMPARE(w->text(), QStringLiteral("keep me"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Notes"));

    // Retry tries again (and fails again here); once the way is clear, closing saves.
    boxes.expectMessage(dialogs::Answer::Retry);
    boxes.expectMessage(dialogs::Answer::Cancel);
    QVERIFY(!w->close());
    QCOMPARE(boxes.messages.size(), 5);
    QVERIFY(QDir(folder.path()).rmdir(notesfile::kFileName));
    QVERIFY(w->close());
    QCOMPARE(bytesOf(path), QByteArray("keep me\r\n"));
    QCOMPARE(boxes.unexpected, 0);
}

void NotesWindowTest::aFileThatCannotBeReadIsNotOpened() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString path = folder.file(notesfile::kFileName);
    QVERIFY(QDir(folder.path()).mkdir(notesfile::kFileName));

    boxes.expectMessage(dialogs::Answer::Ok);
    notes::NotesCommand();
    QCOMPARE(boxes.messages.size(), 1);
    QVERIFY2(boxes.messages.first().text.contains(QDir::toNativeSeparators(path)),
             qPrintable(boxes.messages.first().text));
    QCOMPARE(boxes.messages.first().icon, dialogs::Icon::Exclamation);
    QCOMPARE(notes::notesWindow(), nullptr);
    QVERIFY(!globals::notesMode);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(boxes.unexpected, 0);
}

void NotesWindowTest::notesOpenAtTheEndOfTheProgramAreSaved() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString path = folder.file(notesfile::kFileName);

    notes::NotesCommand();
    type(text1(notes::notesWindow()), QStringLiteral("typed before the end"));
    notes::SaveOpenNotes();
    QCOMPARE(bytesOf(path), QByteArray("typed before the end\r\n"));
    QCOMPARE(notes::notesWindow(), nullptr);
    notes::SaveOpenNotes(); // nothing open: nothing happens

    // Emptied notes at the end delete the file.
    notes::NotesCommand();
    clearAll(text1(notes::notesWindow()));
    notes::SaveOpenNotes();
    QVERIFY(!QFile::exists(path));

    // A paste view at the end writes nothing.
    notes::PasteView(QStringLiteral("clipboard"));
    notes::SaveOpenNotes();
    QVERIFY(!QFile::exists(path));
    QCOMPARE(notes::notesWindow(), nullptr);

    // A save that fails at the end is reported; the window goes all the same.
    notes::NotesCommand();
    type(text1(notes::notesWindow()), QStringLiteral("lost"));
    QVERIFY(QDir(folder.path()).mkdir(notesfile::kFileName));
    boxes.expectMessage(dialogs::Answer::Cancel);
    notes::SaveOpenNotes();
    QCOMPARE(boxes.messages.size(), 1);
    QVERIFY(boxes.messages.first().text.contains(QDir::toNativeSeparators(path)));
    QCOMPARE(notes::notesWindow(), nullptr);
    QCOMPARE(boxes.unexpected, 0);
}

// Notes closed as they were opened keep their file byte for byte, whatever it holds; the caret starts at
// the end, so typing adds to the notes.
void NotesWindowTest::unchangedNotesAreNotWrittenAndTypingAddsAtTheEnd() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString path = folder.file(notesfile::kFileName);
    const QByteArray odd[] = {"a\rb", "a\r\r\nb\r\n", "lone\nLF",
                              "\xEF\xBB\xBF"
                              "bad \xC3 UTF-8\r\n"};
    for (const QByteArray& bytes : odd) {
        writeBytes(path, bytes);
        notes::NotesCommand();
        QVERIFY(notes::notesWindow()->close());
        QCOMPARE(bytesOf(path), bytes);
    }

    writeBytes(path, "first\r\nsecond\r\n");
    notes::NotesCommand();
    type(text1(notes::notesWindow()), QStringLiteral(" and more"));
    QVERIFY(notes::notesWindow()->close());
    QCOMPARE(bytesOf(path), QByteArray("first\r\nsecond and more\r\n"));
    QCOMPARE(boxes.unexpected, 0);
}

QTEST_MAIN(NotesWindowTest)
#include "notes_window_test.moc"
