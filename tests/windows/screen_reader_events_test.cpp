// What a screen reader is told as the user works by keys: the drawn menus say which row is lit (its
// state and a focus event, as a native menu does), and a move of the page says what it brought up (the
// new first row, a year, a search hit's row with the count of hits) in a text the reader voices.
#include "features/accessibility/announcer.h"
#include "features/viewer/viewer_window.h"
#include "platform/picture_box.h"
#include "reader/reader_window.h"
#include "windows/find_control.h"
#include "windows/reader_fixture.h"
#include "windows/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// One event as the reader received it: its kind, and what the object it is about said at that moment.
struct Heard {
    QAccessible::Event type;
    QString name;
    QAccessible::Role role;
    bool focused;
    bool selected;
};
QList<Heard> g_heard;

void record(QAccessibleEvent* e) {
    QAccessibleInterface* a = e->accessibleInterface();
    if (!a) return;
    const QAccessible::State s = a->state();
    g_heard.append({e->type(), a->text(QAccessible::Name), a->role(), bool(s.focused), bool(s.selected)});
}

// The names of the objects that took the focus since the list was last cleared.
QStringList focusedNames() {
    QStringList names;
    for (const Heard& h : g_heard)
        if (h.type == QAccessible::Focus) names.append(h.name);
    return names;
}
// The texts said (notices shown) since the list was last cleared.
QStringList said() {
    QStringList texts;
    for (const Heard& h : g_heard)
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) texts.append(h.name);
    return texts;
}

QString pageFirstLine(Form1* f) {
    return QAccessible::queryAccessibleInterface(control<PictureBox>(f, "PictureMessages"))
        ->text(QAccessible::Value)
        .section(u'\n', 0, 0);
}

void press(Form1* f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == f ? target : f, key, modifiers);
}

} // namespace

class ScreenReaderEventsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theMenusSayWhichRowIsLit();
    void aPageMoveSaysWhatItBroughtUp();
    void F3SaysTheHitsRowAndTheCount();
    void theCompanionWindowsAreNamedFramesThatCloseWithEscape();

private:
    std::unique_ptr<ReaderFixture> reader_;
    Form1* f = nullptr;
    announcer::Observer previous_;
};

void ScreenReaderEventsTest::init() {
    reader_ = std::make_unique<ReaderFixture>();
    f = reader_->form();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    // As when a screen reader is running.
    previous_ = announcer::observe(record);
    g_heard.clear();
}

void ScreenReaderEventsTest::cleanup() {
    announcer::observe(previous_);
    reader_.reset();
}

void ScreenReaderEventsTest::theMenusSayWhichRowIsLit() {
    press(f, Qt::Key_F10);
    // The menu's title, then its first row, lit: selected and focused as the reader is told of it.
    QTRY_COMPARE(focusedNames().size(), 2);
    QStringList names = focusedNames();
    QVERIFY2(names.size() >= 2 && names.at(0) == QStringLiteral("File") &&
                 names.last() == QStringLiteral("Copy Text to Clipboard"),
             qPrintable(names.join(u'|')));
    const Heard row = [] {
        for (const Heard& h : g_heard)
            if (h.type == QAccessible::Focus && h.name == QStringLiteral("Copy Text to Clipboard")) return h;
        return Heard{};
    }();
    QCOMPARE(row.role, QAccessible::MenuItem);
    QVERIFY(row.focused && row.selected);

    g_heard.clear();
    press(f, Qt::Key_Down);
    QCOMPARE(focusedNames(), QStringList{QStringLiteral("Save Messages to HTML File")});
    QVERIFY(g_heard.last().focused && g_heard.last().selected);
    // The row left is no longer lit.
    QAccessibleInterface* file =
        QAccessible::queryAccessibleInterface(f->findChild<QWidget*>(QStringLiteral("LabelMenu0")));
    QVERIFY(!file->child(0)->state().selected && !file->child(0)->state().invisible);
    QVERIFY(file->child(1)->state().focused);

    // Into the View menu and its Text Size panel.
    g_heard.clear();
    press(f, Qt::Key_Right);
    QTRY_VERIFY(focusedNames().contains(QStringLiteral("Text Size")));
    press(f, Qt::Key_Return);
    names = focusedNames();
    QVERIFY2(names.contains(QStringLiteral("View")) && names.contains(QStringLiteral("Text Size")) &&
                 names.last() == QStringLiteral("Small"),
             qPrintable(names.join(u'|')));

    // Closed: the focus is back on the page, and the rows are no longer shown.
    g_heard.clear();
    press(f, Qt::Key_Escape);
    QCOMPARE(focusedNames(), QStringList{QStringLiteral("Page")});
    QVERIFY(file->child(1)->state().invisible && !file->child(1)->state().focused);
}

void ScreenReaderEventsTest::aPageMoveSaysWhatItBroughtUp() {
    // Page Down: the new first line.
    press(f, Qt::Key_PageDown);
    QTRY_VERIFY(!said().isEmpty());
    QCOMPARE(said(), QStringList{pageFirstLine(f)});
    QVERIFY(pageFirstLine(f) != QStringLiteral("1984"));

    // A year chosen by keys: the year.
    g_heard.clear();
    press(f, Qt::Key_Tab);
    press(f, Qt::Key_Space);
    press(f, Qt::Key_Down);
    press(f, Qt::Key_Down);
    press(f, Qt::Key_Return);
    QTRY_VERIFY(!said().isEmpty());
    QCOMPARE(said(), QStringList{QStringLiteral("1985")});
    QCOMPARE(pageFirstLine(f), QStringLiteral("1985"));

    // Nothing is said when nothing moved.
    g_heard.clear();
    press(f, Qt::Key_Home);
    QTRY_VERIFY(!said().isEmpty());
    g_heard.clear();
    press(f, Qt::Key_Home);
    QTest::qWait(50);
    QCOMPARE(said(), QStringList());
}

void ScreenReaderEventsTest::F3SaysTheHitsRowAndTheCount() {
    ScriptedDialogs dialogs;
    dialogs.expectMessage(dialogs::Answer::No); // "Do you want to Save it to a File?"
    auto* box = control<QLineEdit>(f, "Text1");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("tranquille"));
    QTest::mouseClick(control<QPushButton>(f, "Command2"), Qt::LeftButton);
    g_heard.clear();
    QTest::keyClick(box, Qt::Key_F3);
    QTRY_VERIFY(!said().isEmpty());
    const QString text = said().join(u' ');
    // The hit's row holds the word; the count follows it.
    const qsizetype count = text.indexOf(QStringLiteral("Search hits: 1 of "));
    QVERIFY2(count > 0, qPrintable(text));
    QVERIFY2(text.left(count).contains(QStringLiteral("tranquille"), Qt::CaseInsensitive), qPrintable(text));
    delete viewer::viewerWindow();
}

void ScreenReaderEventsTest::theCompanionWindowsAreNamedFramesThatCloseWithEscape() {
    // Beside the page, only the page says it has the keyboard.
    QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(control(f, "CommandSetFocus"));
    QVERIFY(!hidden->state().focused);
    QVERIFY(QAccessible::queryAccessibleInterface(control(f, "PictureMessages"))->state().focused);

    // Notes: a frame named by its caption; Escape closes it and the notes are saved as closing saves them.
    reader_->chooseMenuRow(0, 4); // Notes
    QWidget* notes = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Form3") && w->isVisible()) notes = w;
    QVERIFY(notes);
    notes->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(notes));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(notes);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Notes"));
    QPointer<QWidget> open = notes;
    QTest::keyClicks(control(notes, "Text1"), QStringLiteral("paix"));
    QTest::keyClick(control(notes, "Text1"), Qt::Key_Escape);
    QTRY_VERIFY(open.isNull() || !open->isVisible());
    QFile saved(reader_->folder().file(QStringLiteral("Notes.Dat")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("paix"));

    // The overview document.
    reader_->chooseMenuRow(2, 0);
    QWidget* document = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Form2") && w->isVisible()) document = w;
    QVERIFY(document);
    document->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(document));
    frame = QAccessible::queryAccessibleInterface(document);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), document->windowTitle());
    QVERIFY(!document->windowTitle().isEmpty());
    open = document;
    QTest::keyClick(control(document, "WebBrowser1"), Qt::Key_Escape);
    QTRY_VERIFY(open.isNull() || !open->isVisible());
}

QTEST_MAIN(ScreenReaderEventsTest)
#include "screen_reader_events_test.moc"
