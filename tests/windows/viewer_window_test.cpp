/*
 * Window tests of the search-log viewer. Each function points the app folder at a temporary
 * folder, writes logs with writeLog and queues the boxes it expects. It then drives the viewer
 * through the viewer module's entry points and real mouse and key events. Sizes are checked in
 * twips at 15 a pixel, so a client of 800 x 600 pixels is 12000 x 9000 twips. cleanup deletes the
 * viewer and resets the shared background colour after every function, so no function depends on
 * the one before it.
 */
#include "features/viewer/viewer_window.h"
#include "platform/app_folder.h"
#include "platform/browser_control.h"
#include "platform/file_list_box.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/style_cache.h"
#include "platform/twips.h"
#include "shared/globals.h"
#include "windows/find_control.h"
#include "windows/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The exact text the viewer must show when there is no log to list; it is compared character for
// character.
const QString kNoLogs = QStringLiteral("No Search Logs Found. Make a Search then Save it first.");

// Resolved through the app folder each time, so it follows whichever TempAppFolder the running
// test made.
QString logFolder() {
    return appfolder::file(QStringLiteral("SearchLogsKesv"));
}

// mkpath creates the log folder on the first write, so a test needs no separate step to make it.
void writeLog(const QString& name, const QByteArray& body) {
    QDir().mkpath(logFolder());
    QFile f(QDir(logFolder()).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(body);
}

// Looks a control up by its object name; a null window or a missing child gives nullptr after a
// warning that names the control.
template <typename T> T* control(Form7* w, const char* name) {
    T* c = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!c) qWarning("no control %s", name);
    return c;
}

// The list's texts in row order, so comparing with a QStringList checks the order as well as the
// names.
QStringList entries(Form7* w) {
    QStringList names;
    auto* list = control<FileListBox>(w, "File1");
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

// Exactly one entry must match the name. The click goes to the viewport at the centre of the
// item's rectangle, where a user's click would land.
void clickEntry(Form7* w, const QString& name) {
    auto* list = control<FileListBox>(w, "File1");
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(found[0]).center());
}

// Plain text drops the markup, so a log written as "<p>saved</p>" compares as "saved".
QString pageText(Form7* w) {
    return control<BrowserControl>(w, "WebBrowser1")->toPlainText();
}

// The client area resized to a size in pixels, with the window's handlers run.
void resizeClient(Form7* w, int width, int height) {
    w->resize(width, height);
    // Processing events lets the resize handlers run, so the controls are placed before the caller
    // measures them.
    QCoreApplication::processEvents();
}

// A tolerance of 0.01 twips absorbs rounding in values computed in double, such as H / 1.9.
void compareNear(double actual, double expected, const char* what) {
    QVERIFY2(
        qAbs(actual - expected) < 0.01,
        qPrintable(
            QStringLiteral("%1: %2, expected %3").arg(QString::fromLatin1(what)).arg(actual).arg(expected)));
}

} // namespace

class ViewerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void theMenuOpensTheListOnlyWhenThereAreLogs();
    void aSecondOpeningOnlyRestoresAndRaises();
    void looksAsDesigned();
    void arrangesItsControlsFromTheClientSize();
    void aClickedLogIsShownAndBackAndForwardFollowTheBrowser();
    void theListLooksSelectedOnlyWhenAnEntryIs();
    void deletesTheSelectedLogAfterAsking();
    void shiftsTheListSideways();
    void theSearchShowsItsPageAndBringsTheViewerToTheFront();
    void openingAndClosingItAgainAndAgainKeepsNoMemory();
};

// Runs after every test function. The viewer is deleted and deferred deletes are flushed so the
// next function starts with none. The colour is reset because looksAsDesigned changes the global.
void ViewerWindowTest::cleanup() {
    delete viewer::viewerWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    globals::windowBackgroundColour = design::kBack;
}

void ViewerWindowTest::theMenuOpensTheListOnlyWhenThereAreLogs() {
    TempAppFolder folder;
    ScriptedDialogs boxes;

    // No folder yet, then an empty folder: the message, and no viewer remains.
    for (int round = 0; round < 2; ++round) {
        boxes.expectMessage(dialogs::Answer::Ok);
        viewer::ShowSearchLogs();
        QCOMPARE(boxes.messages.size(), round + 1);
        QCOMPARE(boxes.messages.last().text, kNoLogs);
        QCOMPARE(boxes.messages.last().buttons, dialogs::Buttons::Ok);
        // In both rounds the message is shown and no viewer window is left behind.
        QCOMPARE(viewer::viewerWindow(), nullptr);
        QDir().mkpath(logFolder());
    }
    // Deferred deletes are flushed first, so a window already scheduled for deletion is not
    // counted as a remaining Form7.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(top->objectName() != QStringLiteral("Form7"));

    // Only files ending in .html, in any case, may be listed: the .txt file, the .htm file and a
    // folder named folder.html must not appear.
    writeLog(QStringLiteral("b.html"), "<p>b</p>");
    writeLog(QStringLiteral("A.html"), "<p>A</p>");
    writeLog(QStringLiteral("old.HTML"), "<p>old</p>");
    writeLog(QStringLiteral("notes.txt"), "not a log");
    writeLog(QStringLiteral("page.htm"), "<p>not listed</p>");
    QDir().mkpath(QDir(logFolder()).filePath(QStringLiteral("folder.html")));

    viewer::ShowSearchLogs();
    Form7* w = viewer::viewerWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Search Logs"));
    QCOMPARE(entries(w),
             QStringList({QStringLiteral("A.html"), QStringLiteral("b.html"), QStringLiteral("old.HTML")}));
    // Until a log is opened, the browser and the Back and Forward buttons stay hidden.
    QVERIFY(!control<BrowserControl>(w, "WebBrowser1")->isVisible());
    QVERIFY(!control<QPushButton>(w, "CommandToolBar0")->isVisible());
    QVERIFY(!control<QPushButton>(w, "CommandToolBar1")->isVisible());
    // Still two messages: opening the viewer when logs exist shows no box.
    QCOMPARE(boxes.messages.size(), 2);
    QCOMPARE(boxes.unexpected, 0);
}

void ViewerWindowTest::aSecondOpeningOnlyRestoresAndRaises() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    writeLog(QStringLiteral("one.html"), "<p>one</p>");

    // A viewer loaded but never shown (still captioned "View") is replaced by a fresh one.
    QPointer<Form7> loaded = viewer::touchViewer();
    QCOMPARE(loaded->windowTitle(), QStringLiteral("View"));
    viewer::ShowSearchLogs();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer turns null once the unshown window has been deleted, proving it was replaced
    // and not reused.
    QVERIFY(loaded.isNull());
    Form7* w = viewer::viewerWindow();
    QVERIFY(w && w->isVisible());

    // Written after the viewer is open, so the unchanged list below shows that a second opening
    // does not reread the folder.
    writeLog(QStringLiteral("two.html"), "<p>two</p>");
    w->showMinimized();
    QCoreApplication::processEvents();
    viewer::ShowSearchLogs();
    QCOMPARE(viewer::viewerWindow(), w);
    // The second opening restores the minimised window and keeps it visible; the same pointer
    // shows no new window was made.
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    QCOMPARE(entries(w), QStringList({QStringLiteral("one.html")}));

    w->showMaximized();
    QCoreApplication::processEvents();
    viewer::ShowSearchLogs();
    // A maximised viewer is also brought back to its normal state.
    QVERIFY(!w->isMaximized());
    QCOMPARE(boxes.unexpected, 0);
}

void ViewerWindowTest::looksAsDesigned() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    // A colour other than the design one proves each control takes the global colour; cleanup puts
    // the design colour back.
    globals::windowBackgroundColour = QColor(0xE4, 0xE8, 0xF9);
    Form7* w = viewer::touchViewer();
    QCOMPARE(w->objectName(), QStringLiteral("Form7"));
    // The tolerances are 150 and 500 twips, 10 and about 33 pixels at 15 twips a pixel.
    QVERIFY2(qAbs(twips::windowWidth(w) - 11712) < 150, qPrintable(QString::number(twips::windowWidth(w))));
    QVERIFY2(qAbs(twips::windowHeight(w) - 7536) < 500, qPrintable(QString::number(twips::windowHeight(w))));

    QCOMPARE(w->palette().color(QPalette::Window), globals::windowBackgroundColour);
    QCOMPARE(control<FileListBox>(w, "File1")->palette().color(QPalette::Base),
             globals::windowBackgroundColour);
    QCOMPARE(control<PictureBox>(w, "Picture3")->backColor(), globals::windowBackgroundColour);
    QCOMPARE(control<QPushButton>(w, "Command1")->palette().color(QPalette::Button),
             globals::windowBackgroundColour);
    QCOMPARE(control<QLabel>(w, "Label1")->text(), QStringLiteral(" Files"));
    QCOMPARE(control<FileListBox>(w, "File1")->font().family(), QStringLiteral("Arial"));
    QCOMPARE(control<FileListBox>(w, "File1")->pattern(), QStringLiteral("*.html"));
    QCOMPARE(control<QPushButton>(w, "CommandToolBar0")->toolTip(), QStringLiteral("Back"));
    QCOMPARE(control<QPushButton>(w, "CommandToolBar1")->toolTip(), QStringLiteral("Forward"));
    QVERIFY(!control<QPushButton>(w, "CommandToolBar0")->isEnabled());
    QVERIFY(!control<QPushButton>(w, "CommandToolBar1")->isEnabled());
    QVERIFY(!control<ImageControl>(w, "Image4")->picture().isNull());
    QCOMPARE(control<BrowserControl>(w, "WebBrowser1")->LocationPath(), QStringLiteral("about:blank"));

    // The strip's gradient, painted upwards from its bottom: of the lines that share a pixel row the top
    // one shows. Bottom row: the line at 323 twips, level 100 + 0.7 x 28 = 119.6; row 7: the line at 98
    // twips, level 277.1; the top row is white.
    w->show();
    // The window is shown and events are processed so the strip is painted before its pixels are
    // read.
    QCoreApplication::processEvents();
    auto* strip = control<PictureBox>(w, "PictureMenu");
    QCOMPARE(twips::height(strip), 350.0);
    QCOMPARE(twips::width(strip), twips::clientWidth(w));
    // 330 twips is pixel row 22, the bottom whole row of the 350-twip strip. Its level of 119.6
    // gives blue 120, and red and green of 0.75 x 119.6 = 89.7, which is 90.
    QCOMPARE(strip->Point(10, 330), QColor(90, 90, 120));
    // The same colour at the right edge shows the gradient spans the whole client width.
    QCOMPARE(strip->Point(twips::clientWidth(w) - 20, 330), QColor(90, 90, 120));
    // Row 7 (105 twips) has level 277.1: red and green 0.75 x 277.1 = 207.8, which is 208, and
    // blue stops at 255.
    QCOMPARE(strip->Point(10, 105), QColor(208, 208, 255));
    QCOMPARE(strip->Point(10, 0), QColor(255, 255, 255));
    QCOMPARE(boxes.unexpected, 0);
}

void ViewerWindowTest::arrangesItsControlsFromTheClientSize() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    Form7* w = viewer::touchViewer();
    w->show();
    auto* list = control<FileListBox>(w, "File1");
    auto* browser = control<BrowserControl>(w, "WebBrowser1");
    auto* frame = control<PictureBox>(w, "Picture3");
    auto* picture = control<ImageControl>(w, "Image4");
    auto* arrow0 = control<ImageControl>(w, "PictureFilScrollH0");
    auto* arrow1 = control<ImageControl>(w, "PictureFilScrollH1");
    const double arrowHeight = twips::height(arrow1);
    const double arrowWidth = twips::width(arrow1);

    struct Case {
        int width, height; // client pixels
        double listWidth;  // Int(W / 4), at most 4000
    } cases[] = {
        {800, 600, 3000},  // W = 12000
        {801, 600, 3003},  // W = 12015: 3003.75 goes down
        {1066, 500, 3997}, // W = 15990
        {1067, 500, 4000}, // W = 16005: capped
        {2000, 700, 4000},
    };
    // Each case resizes the client, then checks every placement against sums written out here. For
    // example, 800 x 600 gives W = 12000, H = 9000, a list width of 3000 and a list height of 9000
    // / 1.9 = 4736.84.
    for (const Case& c : cases) {
        resizeClient(w, c.width, c.height);
        const double W = c.width * 15.0;
        const double H = c.height * 15.0;
        QCOMPARE(twips::clientWidth(w), W);
        compareNear(twips::width(list), c.listWidth, "list width");
        compareNear(w->normalListWidth, c.listWidth, "normal list width");
        compareNear(twips::height(list), H / 1.9, "list height");
        compareNear(twips::left(browser), c.listWidth, "browser left");
        compareNear(twips::width(browser), W - c.listWidth, "browser width");
        compareNear(twips::top(browser), 350, "browser top");
        compareNear(twips::height(browser), H - 350, "browser height");
        compareNear(twips::width(frame), c.listWidth, "frame width");
        // The Delete button sits 300 twips in from the list's right edge; Back sits 50 twips past
        // it, and Forward sits 270 twips from the client's right.
        compareNear(twips::left(control<QPushButton>(w, "Command1")), c.listWidth - 300, "Command1 left");
        compareNear(twips::left(control<QPushButton>(w, "CommandToolBar0")), c.listWidth + 50, "Back left");
        compareNear(twips::left(control<QPushButton>(w, "CommandToolBar1")), W - 270, "Forward left");
        // The frame starts under the list and the arrow row, with a 40-twip gap: 350 for the
        // strip, plus H / 1.9, plus the arrow height, plus 40.
        const double frameTop = 350 + H / 1.9 + arrowHeight + 40;
        compareNear(twips::top(frame), frameTop, "frame top");
        compareNear(twips::height(frame), H - frameTop, "frame height");
        // The picture is centred in the frame: (frame height - 3435) / 2 from the top and (list
        // width - 2355) / 2 from the left.
        compareNear(twips::top(picture), (H - frameTop - 3435) / 2, "picture top");
        compareNear(twips::left(picture), (c.listWidth - 2355) / 2, "picture left");
        compareNear(twips::width(picture), 2355, "picture width");
        // Both arrows start 20 twips above the list's bottom edge, so they overlap it.
        compareNear(twips::top(arrow0), 350 + H / 1.9 - 20, "left arrow top");
        compareNear(twips::top(arrow1), 350 + H / 1.9 - 20, "right arrow top");
        // The right arrow's right edge is flush with the list's right edge.
        compareNear(twips::left(arrow1), c.listWidth - arrowWidth, "right arrow left");
        compareNear(twips::left(list), 0, "list left");
    }

    // Activation sets the browser's height by its own sum, which comes to the same.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The last case left the client at 700 pixels high: 10500 - 350 = 10150 twips.
    compareNear(twips::height(browser), 700 * 15.0 - 350, "browser height after activation");

    // Too low for the picture frame: the routine stops there; what came before is placed, the rest stays.
    const double browserHeight = twips::height(browser);
    const double frameHeight = twips::height(frame);
    // 600 x 10 pixels gives W = 9000 and H = 150, so the list width is 2250. H minus the frame top
    // is then negative, which is where the arrangement stops.
    resizeClient(w, 600, 10);
    compareNear(twips::width(list), 2250, "list width when too low");
    compareNear(twips::top(frame), 350 + 150 / 1.9 + arrowHeight + 40, "frame top when too low");
    compareNear(twips::height(frame), frameHeight, "frame height when too low");
    // The browser height also stays as it was, so the arrangement sets it after the point where it
    // stops.
    compareNear(twips::height(browser), browserHeight, "browser height when too low");
    QCOMPARE(boxes.unexpected, 0);
}

void ViewerWindowTest::aClickedLogIsShownAndBackAndForwardFollowTheBrowser() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    // The byte before "re" is a single Latin-1 byte, not UTF-8. The page must still show as
    // "Première recherche".
    writeLog(QStringLiteral("first.html"), "<p>Premi\xE8re recherche</p>");
    writeLog(QStringLiteral("second.html"), "<p>Seconde recherche</p>");
    viewer::ShowSearchLogs();
    Form7* w = viewer::viewerWindow();
    auto* back = control<QPushButton>(w, "CommandToolBar0");
    auto* forward = control<QPushButton>(w, "CommandToolBar1");

    clickEntry(w, QStringLiteral("first.html"));
    QVERIFY(control<BrowserControl>(w, "WebBrowser1")->isVisible());
    QVERIFY(back->isVisible() && forward->isVisible());
    QCOMPARE(pageText(w), QStringLiteral("Première recherche"));
    // The empty page the viewer starts on is the step back.
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    clickEntry(w, QStringLiteral("second.html"));
    QCOMPARE(pageText(w), QStringLiteral("Seconde recherche"));

    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(pageText(w), QStringLiteral("Première recherche"));
    QVERIFY(back->isEnabled() && forward->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    // Two steps back reach the blank starting page: no text, Back disabled, Forward enabled.
    QVERIFY(pageText(w).isEmpty());
    QVERIFY(!back->isEnabled() && forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    QTest::mouseClick(forward, Qt::LeftButton);
    QCOMPARE(pageText(w), QStringLiteral("Seconde recherche"));
    QVERIFY(back->isEnabled() && !forward->isEnabled());

    // Moving over the list shows the selected entry as its tool tip.
    auto* list = control<FileListBox>(w, "File1");
    // The point (5, 5) lies over the first row, first.html, yet the tool tip names the selected
    // entry, second.html.
    QTest::mouseMove(list->viewport(), QPoint(5, 5));
    QCOMPARE(list->toolTip(), QStringLiteral("second.html"));

    // A click on the log already selected opens it again, wherever the browser went since.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(pageText(w), QStringLiteral("Première recherche"));
    // Clicking second.html again reopens it even though the selection did not change.
    clickEntry(w, QStringLiteral("second.html"));
    QCOMPARE(pageText(w), QStringLiteral("Seconde recherche"));
    // Choosing another log with the keyboard opens it.
    list->setFocus();
    // Up moves the selection from second.html to first.html, and the keyboard choice alone opens
    // that log.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(pageText(w), QStringLiteral("Première recherche"));
    QCOMPARE(boxes.unexpected, 0);
}

// Taking the focus from the keyboard makes the first entry current, not selected: it must not look
// selected (Delete would answer "Select a File first"). Down selects it for real.
void ViewerWindowTest::theListLooksSelectedOnlyWhenAnEntryIs() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    writeLog(QStringLiteral("a.html"), "<p>log a</p>");
    writeLog(QStringLiteral("b.html"), "<p>log b</p>");
    viewer::ShowSearchLogs();
    Form7* w = viewer::viewerWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* list = control<FileListBox>(w, "File1");
    // Grabs one row's pixels, so appearance is compared as images, not through the selection
    // model.
    const auto row = [list](int i) {
        return list->viewport()->grab(list->visualItemRect(list->item(i))).toImage();
    };
    // The rows as they look before the list has focus; they serve as the unselected reference.
    const QImage plain[] = {row(0), row(1)};

    // Tab, as the user moves the keyboard there (the window then shows focus marks).
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    int presses = 0;
    // At most 12 Tabs are sent, so a focus chain that never reaches the list ends the loop and
    // fails the check that follows.
    do
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
    while (++presses < 12 && !list->hasFocus());
    QVERIFY(list->hasFocus());
    // Focus came by keyboard, so the window draws focus marks; the rows must still match the
    // unfocused images.
    QVERIFY(w->testAttribute(Qt::WA_KeyboardFocusChange));
    QVERIFY(list->currentItem());
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(row(0), plain[0]);
    QCOMPARE(row(1), plain[1]);

    // Down chooses an entry for real, and it looks chosen.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->selectedItems().size(), 1);
    const int chosen = list->row(list->selectedItems().first());
    QVERIFY(row(chosen) != plain[chosen]);
    // The answer is No, so nothing is deleted; the question itself proves Delete now sees a
    // selection.
    boxes.expectMessage(dialogs::Answer::No);
    QTest::mouseClick(control<QPushButton>(w, "Command1"), Qt::LeftButton);
    QCOMPARE(boxes.messages.last().text, QStringLiteral("Delete Selected File?"));
    w->close();
}

void ViewerWindowTest::deletesTheSelectedLogAfterAsking() {
    TempAppFolder folder;
    ScriptedDialogs boxes;

    // An empty list: nothing happens, without a message.
    QDir().mkpath(logFolder());
    // The page file does not exist and the log folder is empty, so the viewer opens on an empty
    // list.
    viewer::ShowPage(appfolder::file(QStringLiteral("SearchLog.html")));
    Form7* w = viewer::viewerWindow();
    auto* del = control<QPushButton>(w, "Command1");
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(boxes.messages.size(), 0);
    w->close();

    writeLog(QStringLiteral("a.html"), "<p>log a</p>");
    writeLog(QStringLiteral("b.html"), "<p>log b</p>");
    viewer::ShowSearchLogs();
    w = viewer::viewerWindow();
    del = control<QPushButton>(w, "Command1");

    // With logs listed but none selected, Delete asks for a selection and does nothing else.
    boxes.expectMessage(dialogs::Answer::Ok);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("Select a File first"));
    QCOMPARE(boxes.messages[0].buttons, dialogs::Buttons::Ok);

    clickEntry(w, QStringLiteral("a.html"));
    boxes.expectMessage(dialogs::Answer::No);
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(boxes.messages.size(), 2);
    QCOMPARE(boxes.messages[1].text, QStringLiteral("Delete Selected File?"));
    QCOMPARE(boxes.messages[1].buttons, dialogs::Buttons::YesNo);
    QCOMPARE(boxes.messages[1].icon, dialogs::Icon::Critical);
    // No is the default answer, so pressing Enter in the box keeps the file.
    QCOMPARE(boxes.messages[1].defaultAnswer, std::optional(dialogs::Answer::No)); // Enter keeps the file
    QVERIFY(QFile::exists(QDir(logFolder()).filePath(QStringLiteral("a.html"))));
    QCOMPARE(entries(w).size(), 2);

    // Yes deletes the file and refreshes the list, while the browser keeps showing the deleted
    // log's page.
    boxes.expectMessage(dialogs::Answer::Yes);
    QTest::mouseClick(del, Qt::LeftButton);
    QVERIFY(!QFile::exists(QDir(logFolder()).filePath(QStringLiteral("a.html"))));
    QCOMPARE(entries(w), QStringList({QStringLiteral("b.html")}));
    QCOMPARE(pageText(w), QStringLiteral("log a")); // the page stays in view

    // A log gone before the click: the reason is shown, the list shows what is there.
    clickEntry(w, QStringLiteral("b.html"));
    // The file is removed behind the viewer's back, so the Yes is followed by an error box.
    QVERIFY(QFile::remove(QDir(logFolder()).filePath(QStringLiteral("b.html"))));
    boxes.expectMessage(dialogs::Answer::Yes);
    boxes.expectMessage(dialogs::Answer::Ok);
    QTest::mouseClick(del, Qt::LeftButton);
    // Five messages in all: "Select a File first", two "Delete Selected File?", the Yes just
    // given, and the error. The error names the file's native path.
    QCOMPARE(boxes.messages.size(), 5);
    QVERIFY2(boxes.messages[4].text.contains(
                 QDir::toNativeSeparators(QDir(logFolder()).filePath(QStringLiteral("b.html")))),
             qPrintable(boxes.messages[4].text));
    QVERIFY(entries(w).isEmpty());
    QCOMPARE(boxes.unexpected, 0);
}

void ViewerWindowTest::shiftsTheListSideways() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    writeLog(QStringLiteral("a rather long name for a search log.html"), "<p>x</p>");
    viewer::ShowSearchLogs();
    Form7* w = viewer::viewerWindow();
    // 800 pixels gives W = 12000 and a normal list width of 3000.
    resizeClient(w, 800, 600);
    auto* list = control<FileListBox>(w, "File1");

    QTest::mouseClick(control<ImageControl>(w, "PictureFilScrollH1"), Qt::LeftButton);
    // The right arrow widens the list by 1500 and moves it 1500 to the left, so its right edge
    // stays at 3000.
    compareNear(twips::width(list), 4500, "shifted width");
    compareNear(twips::left(list), -1500, "shifted left");

    // A resize gives the list its new normal width but keeps it shifted until the left arrow is clicked.
    resizeClient(w, 880, 600);
    // At 880 pixels, W = 13200 and the normal width becomes 3300, but the left stays at -1500 and
    // the list is not widened.
    compareNear(twips::width(list), 3300, "width after resize");
    compareNear(twips::left(list), -1500, "left after resize");

    QTest::mouseClick(control<ImageControl>(w, "PictureFilScrollH0"), Qt::LeftButton);
    compareNear(twips::width(list), 3300, "width back");
    // The left arrow puts the list back at left 0 with its normal width.
    compareNear(twips::left(list), 0, "left back");
    QCOMPARE(boxes.unexpected, 0);
}

void ViewerWindowTest::theSearchShowsItsPageAndBringsTheViewerToTheFront() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    writeLog(QStringLiteral("saved.html"), "<p>saved</p>");
    // The page lives in the app folder, outside the log folder, while the list still shows the log
    // folder.
    const QString page = appfolder::file(QStringLiteral("SearchLog.html"));
    QFile f(page);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<p>first search</p>");
    f.close();

    viewer::ShowPage(page);
    Form7* w = viewer::viewerWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Search Logs"));
    QCOMPARE(pageText(w), QStringLiteral("first search"));
    QVERIFY(control<BrowserControl>(w, "WebBrowser1")->isVisible());
    QVERIFY(control<QPushButton>(w, "CommandToolBar0")->isVisible());
    QVERIFY(control<QPushButton>(w, "CommandToolBar1")->isVisible());
    QCOMPARE(QDir(control<FileListBox>(w, "File1")->path()), QDir(logFolder()));
    QCOMPARE(entries(w), QStringList({QStringLiteral("saved.html")}));

    // The next search rewrites the same page; the viewer, minimised meanwhile, shows it in front.
    QWidget other;
    other.show();
    w->showMinimized();
    QCoreApplication::processEvents();
    // Truncate rewrites the same file, so only its new text tells the two searches apart.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<p>second search</p>");
    f.close();
    viewer::ShowPage(page);
    // The same window is reused rather than a new viewer being made.
    QCOMPARE(viewer::viewerWindow(), w);
    QVERIFY(!w->isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(w, 2000));
    QCOMPARE(pageText(w), QStringLiteral("second search"));
    QCOMPARE(boxes.unexpected, 0);
}

// Each search opens the viewer with its page and the user closes it: the memory in use after the 200th
// time is that after the 20th, give or take the allocator's noise. A window that kept a few kilobytes
// each time (its pictures in a cache, a history, connections) would add some hundreds of kilobytes.
void ViewerWindowTest::openingAndClosingItAgainAndAgainKeepsNoMemory() {
#ifndef __GLIBC__
    QSKIP("needs the C library's count of allocated bytes");
#else
    // With no styles kept in the cache, growth that a cache would cause does not mask a leak.
    stylecache::keepNone(); // as the program does at its start
    TempAppFolder folder;
    ScriptedDialogs boxes;
    const QString page = appfolder::file(QStringLiteral("SearchLog.html"));
    QFile f(page);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<h3>Search</h3><p>first message</p><hr color=#800000><p>second message</p>");
    f.close();
    // uordblks counts bytes in use from the heap arenas and hblkhd counts bytes in blocks mapped
    // on their own; together they cover both kinds of allocation.
    const auto heapInUse = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<qint64>(m.uordblks + m.hblkhd);
    };
    // The baseline is taken at the 20th round, so allocations made once, on first use, are left
    // out of the growth.
    qint64 after20 = 0;
    for (int i = 1; i <= 200; ++i) {
        viewer::ShowPage(page);
        QPointer<Form7> w = viewer::viewerWindow();
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->close());
        // Flushing deferred deletes makes the closed window's deletion happen now, before the
        // QPointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(!w); // closed is deleted
        if (i == 20) after20 = heapInUse();
    }
    const qint64 growth = heapInUse() - after20;
    // 180 rounds separate the two readings: a window keeping 3 KB each time would add 540 KB and
    // pass the 512 KB limit.
    QVERIFY2(
        growth < 512 * 1024,
        qPrintable(QStringLiteral("%1 KB more in use after 200 viewers than after 20").arg(growth / 1024)));
    QCOMPARE(boxes.unexpected, 0);
#endif
}

QTEST_MAIN(ViewerWindowTest)
#include "viewer_window_test.moc"
