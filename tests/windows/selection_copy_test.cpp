#include "features/notes/notes_window.h"
#include "platform/auto_label.h"
#include "platform/clipboard.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"
#include "shared/globals.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

using testsupport::showFrom;

namespace {

// Mouse points on the page, by row and by x in twips; `within` places y inside the row (0 top, 1 bottom).
QPoint at(const Form1* f, int row, double x, double within = 0.5) {
    return {twips::toPixelsX(x), twips::toPixelsY((row + within) * f->pageState().lineHeight)};
}

void press(Form1* f, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(control<PictureBox>(f, "PictureMessages"), button, Qt::NoModifier, p);
}
void release(Form1* f, QPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(control<PictureBox>(f, "PictureMessages"), button, Qt::NoModifier, p);
}
// A move with buttons held (QTest's own move carries no buttons).
void moveHeld(Form1* f, QPoint p, Qt::MouseButtons held = Qt::LeftButton) {
    QWidget* page = control<PictureBox>(f, "PictureMessages");
    QMouseEvent e(QEvent::MouseMove, QPointF(p), page->mapToGlobal(QPointF(p)), Qt::NoButton, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(page, &e);
}

QRect twipsRect(double left, double top, double width, double height) {
    return {twips::toPixelsX(left), twips::toPixelsY(top), twips::toPixelsX(width), twips::toPixelsY(height)};
}

bool toolsShown(const Form1* f) {
    return !control<ImageControl>(f, "ImageCopy")->isHidden() &&
           !control<ImageControl>(f, "ImageHandout")->isHidden() &&
           !control<ImageControl>(f, "ImagePaste")->isHidden();
}
bool toolsHidden(const Form1* f) {
    return control<ImageControl>(f, "ImageCopy")->isHidden() &&
           control<ImageControl>(f, "ImageHandout")->isHidden() &&
           control<ImageControl>(f, "ImagePaste")->isHidden();
}

// Shows the page from `top`, as scrolling there would.
// The first display line from which `count` lines of message text follow one another (no blank line,
// no year line).
int firstRunOfText(int count, int from = 1) {
    const MessageStore& store = messageStore();
    for (int i = from; i + count - 1 <= store.count; ++i) {
        bool all = true;
        for (int j = i; j < i + count && all; ++j)
            all = !store.line(j).isEmpty() && !vbmath::isYearLine(store.line(j));
        if (all) return i;
    }
    return -1;
}

} // namespace

class SelectionCopyTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aClickSelectsTheRowUnderTheMouse_data();
    void aClickSelectsTheRowUnderTheMouse();
    void aDoubleClickSelectsItsRowAndNothingMore();
    void draggingDownSelectsTheRowsAboveTheRelease();
    void onlyTheLeftButtonAloneExtendsASelection_data();
    void onlyTheLeftButtonAloneExtendsASelection();
    void releasingAboveThePressRowCancelsTheHighlight();
    void theHighlightTintsThePageWithAMaskPen();
    void aSidewaysDragCopiesTheCharactersUnderIt_data();
    void aSidewaysDragCopiesTheCharactersUnderIt();
    void copyAfterAYearJumpCopiesTheMarkedLine();
    void copyWithoutASelectionAsksForOne();
    void theClipboardOfAnotherProgramSurvivesASelection();
    void pasteShowsTheClipboardInThePasteViewAndWritesNoNotes();
    void doubleClickInTheHistoryPutsTheWordInTheSearchBox();

private:
    std::unique_ptr<ReaderFixture> reader_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    Form1* f = nullptr;
};

void SelectionCopyTest::init() {
    reader_ = std::make_unique<ReaderFixture>();
    dialogs_ = std::make_unique<ScriptedDialogs>();
    f = reader_->form();
    clipboard::clear();
}

void SelectionCopyTest::cleanup() {
    QCOMPARE(dialogs_->unexpected, 0);
    if (Form3* notes = notes::notesWindow()) notes->close();
    dialogs_.reset();
    reader_.reset();
}

void SelectionCopyTest::aClickSelectsTheRowUnderTheMouse_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("yInRows"); // y of the press and the release, in rows from the page's top
    QTest::addColumn<int>("row");
    QTest::newRow("middle of row 4") << 1995.0 << 4.5 << 4;
    QTest::newRow("top edge of the page") << 600.0 << 0.0 << 0;
    QTest::newRow("border of rows 2 and 3 belongs to row 2") << 600.0 << 3.0 << 2;
    QTest::newRow("just below that border is row 3") << 600.0 << 3.1 << 3;
    QTest::newRow("left of the text") << 30.0 << 1.5 << 1;
}

void SelectionCopyTest::aClickSelectsTheRowUnderTheMouse() {
    QFETCH(double, x);
    QFETCH(double, yInRows);
    QFETCH(int, row);
    showFrom(f, 40);
    QTest::mouseClick(control<ImageControl>(f, "PictureYears"), Qt::LeftButton); // the year list open
    QVERIFY(control<QListWidget>(f, "ListYears")->isVisible());
    const QPoint p(twips::toPixelsX(x), twips::toPixelsY(yInRows * f->pageState().lineHeight));
    press(f, p);
    QVERIFY(control<QListWidget>(f, "ListYears")->isHidden());
    release(f, p);

    QCOMPARE(f->pageState().pPic4LineNoStartSelect, 40 + row);
    QCOMPARE(f->pageState().pPic4LineNoEndSelect, 40 + row);
    QCOMPARE(f->pageState().clickedLine, 40 + row);
    QVERIFY(!control<ShapeControl>(f, "Shape1")->isHidden());
    QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry(),
             twipsRect(50, row * f->pageState().lineHeight,
                       twips::left(control<PictureBox>(f, "PictureScrollContainer")),
                       f->pageState().lineHeight));
    QVERIFY(toolsHidden(f));
}

void SelectionCopyTest::aDoubleClickSelectsItsRowAndNothingMore() {
    showFrom(f, 10);
    // A double click arrives as press, release, double click, release.
    const QPoint p = at(f, 6, 1500);
    QTest::mouseClick(control<PictureBox>(f, "PictureMessages"), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(control<PictureBox>(f, "PictureMessages"), Qt::LeftButton, Qt::NoModifier, p);
    release(f, p);
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, 16);
    QCOMPARE(f->pageState().pPic4LineNoEndSelect, 16);
    QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry(),
             twipsRect(50, 6 * f->pageState().lineHeight,
                       twips::left(control<PictureBox>(f, "PictureScrollContainer")),
                       f->pageState().lineHeight));
    QVERIFY(toolsHidden(f));
}

void SelectionCopyTest::draggingDownSelectsTheRowsAboveTheRelease() {
    const int first = firstRunOfText(4);
    QVERIFY(first > 3);
    const int top = first - 3;
    showFrom(f, top);

    press(f, at(f, 3, 900));
    QVERIFY(toolsHidden(f)); // a press alone places no tools
    for (int row = 3; row <= 7; ++row)
        moveHeld(f, at(f, row, 1500));
    release(f, at(f, 7, 1500));

    QCOMPARE(f->pageState().pPic4LineNoStartSelect, top + 3);
    QCOMPARE(f->pageState().pPic4LineNoEndSelect, top + 6);
    const double containerLeft = twips::left(control<PictureBox>(f, "PictureScrollContainer"));
    QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry(),
             twipsRect(50, 3 * f->pageState().lineHeight, containerLeft, 4 * f->pageState().lineHeight));

    // The tools: Copy, Handout, Paste from left to right, 50 twips apart, at the end of the first row.
    QVERIFY(toolsShown(f));
    const double toolsTop = 3 * f->pageState().lineHeight + 10;
    const double pasteLeft = containerLeft - 264 - 150;
    QCOMPARE(control<ImageControl>(f, "ImagePaste")->geometry(), twipsRect(pasteLeft, toolsTop, 264, 264));
    QCOMPARE(control<ImageControl>(f, "ImageHandout")->geometry(),
             twipsRect(pasteLeft - 264 - 50, toolsTop, 264, 264));
    QCOMPARE(control<ImageControl>(f, "ImageCopy")->geometry(),
             twipsRect(pasteLeft - 2 * (264 + 50), toolsTop, 264, 264));
    QVERIFY(control<ImageControl>(f, "ImageCopy")->borderSingle());

    // The Copy tool puts the four lines on the clipboard as one running text.
    QTest::mouseClick(control<ImageControl>(f, "ImageCopy"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const QStringList lines = messageStore().displayLines.mid(top + 3, 4);
    QCOMPARE(clipboard::text(), lines.join(u' '));
    QVERIFY(!control<ImageControl>(f, "ImageCopy")
                 ->borderSingle()); // its press shows a border, its release takes it away
}

void SelectionCopyTest::onlyTheLeftButtonAloneExtendsASelection_data() {
    QTest::addColumn<int>("pressButton");
    QTest::addColumn<int>("heldOnMove");
    QTest::addColumn<bool>("extends");
    QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::LeftButton) << true;
    QTest::newRow("right press, right held") << int(Qt::RightButton) << int(Qt::RightButton) << false;
    QTest::newRow("right press, left held") << int(Qt::RightButton) << int(Qt::LeftButton) << true;
    QTest::newRow("left and right held")
        << int(Qt::LeftButton) << int(Qt::LeftButton | Qt::RightButton) << false;
    QTest::newRow("middle held") << int(Qt::LeftButton) << int(Qt::MiddleButton) << false;
}

void SelectionCopyTest::onlyTheLeftButtonAloneExtendsASelection() {
    QFETCH(int, pressButton);
    QFETCH(int, heldOnMove);
    QFETCH(bool, extends);
    showFrom(f, 20);
    // An open menu (by its key: a press of an earlier row may still hold the mouse on the page): any move
    // over the page closes it.
    QTest::keyClick(f, Qt::Key_F10);
    QVERIFY(menudriver::menuShown(f));
    press(f, at(f, 2, 900), Qt::MouseButton(pressButton));
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, 22); // any button starts a selection
    QVERIFY(!control<ShapeControl>(f, "Shape1")->isHidden());
    moveHeld(f, at(f, 5, 900), Qt::MouseButtons(heldOnMove));
    QVERIFY(!menudriver::menuShown(f));
    if (extends) {
        QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry().bottom() + 1, at(f, 5, 900).y());
        QVERIFY(toolsShown(f));
    } else {
        QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry().height(),
                 twips::toPixelsY(f->pageState().lineHeight));
        QVERIFY(toolsHidden(f));
    }
    release(f, at(f, 5, 900), Qt::MouseButton(pressButton));
}

void SelectionCopyTest::releasingAboveThePressRowCancelsTheHighlight() {
    showFrom(f, 30);
    press(f, at(f, 2, 900));
    release(f, at(f, 2, 900));
    QCOMPARE(f->pageState().pPic4LineNoEndSelect, 32);

    press(f, at(f, 6, 900));
    moveHeld(f, at(f, 7, 900));
    QVERIFY(toolsShown(f));
    moveHeld(f, at(f, 3, 900)); // above the press row: the highlight does not follow
    QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry().bottom() + 1, at(f, 7, 900).y());
    release(f, at(f, 3, 900));

    QVERIFY(control<ShapeControl>(f, "Shape1")->isHidden());
    QVERIFY(toolsHidden(f));
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, 36);
    QCOMPARE(f->pageState().pPic4LineNoEndSelect, 32); // the earlier end stays
}

void SelectionCopyTest::theHighlightTintsThePageWithAMaskPen() {
    const int line = firstRunOfText(1);
    showFrom(f, line);
    const QImage page = control<PictureBox>(f, "PictureMessages")->image();
    press(f, at(f, 0, 900));
    release(f, at(f, 0, 900));

    const QImage shot =
        control<PictureBox>(f, "PictureMessages")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb fill = control<ShapeControl>(f, "Shape1")->fillColor().rgb() & 0xFFFFFF;
    const QRect highlight =
        control<ShapeControl>(f, "Shape1")->geometry() & control<PictureBox>(f, "PictureMessages")->rect();
    QVERIFY(!highlight.isEmpty());
    bool darkTextSeen = false;
    bool backgroundTinted = false;
    for (int y = highlight.top(); y <= highlight.bottom(); ++y) {
        for (int x = highlight.left(); x <= highlight.right(); ++x) {
            const QRgb under = page.pixel(x, y) & 0xFFFFFF;
            const QRgb shown = shot.pixel(x, y) & 0xFFFFFF;
            QCOMPARE(shown, under & fill);
            darkTextSeen = darkTextSeen || qGray(shown) < 80;
            backgroundTinted = backgroundTinted || (qGray(under) > 200 && shown != under);
        }
    }
    QVERIFY(darkTextSeen);     // the text under the highlight stays readable
    QVERIFY(backgroundTinted); // and the background takes the tint
    // The row below is untouched.
    const int below = highlight.bottom() + 2;
    for (int x = 0; x < highlight.right(); x += 7)
        QCOMPARE(shot.pixel(x, below) & 0xFFFFFF, page.pixel(x, below) & 0xFFFFFF);
}

void SelectionCopyTest::aSidewaysDragCopiesTheCharactersUnderIt_data() {
    QTest::addColumn<int>("firstChar"); // the character the press lands in, -1 for left of the text
    QTest::addColumn<int>("lastChar");  // the character the release lands in
    QTest::addColumn<int>("copiedFrom");
    QTest::addColumn<int>("copiedTo");   // inclusive
    QTest::addColumn<bool>("leftwards"); // dragged from the last character back to the first
    QTest::addColumn<int>("size");       // the text size row: 0 Small, 2 Large
    // Found in a long word at `w`: the two cuts inside it widen by one character each.
    QTest::newRow("inside a word") << 2 << 5 << 1 << 6 << false << 0;
    QTest::newRow("from the left of the text") << -1 << 5 << 0 << 6 << false << 0;
    QTest::newRow("leftwards inside a word") << 2 << 5 << 1 << 6 << true << 0;
    QTest::newRow("inside a word, Large") << 2 << 5 << 1 << 6 << false << 2;
    QTest::newRow("leftwards inside a word, Large") << 2 << 5 << 1 << 6 << true << 2;
}

void SelectionCopyTest::aSidewaysDragCopiesTheCharactersUnderIt() {
    QFETCH(int, firstChar);
    QFETCH(int, lastChar);
    QFETCH(int, copiedFrom);
    QFETCH(int, copiedTo);
    QFETCH(bool, leftwards);
    QFETCH(int, size);
    if (size != 0) {
        menudriver::chooseSize(f, size);
        menudriver::hover(menudriver::named(f, QStringLiteral("PictureTitle")), QPoint(4, 4)); // menus closed
    }
    // A line with a word of at least eight letters after its first word.
    const MessageStore& store = messageStore();
    const QRegularExpression longWord(QStringLiteral(" (\\w{8,})"));
    int lineNo = -1;
    qsizetype w = -1;
    for (int i = 1; i <= store.count && lineNo < 0; ++i) {
        const QRegularExpressionMatch m = longWord.match(store.line(i));
        if (m.hasMatch() && !vbmath::isYearLine(store.line(i))) {
            lineNo = i;
            w = m.capturedStart(1);
        }
    }
    QVERIFY(lineNo > 2);
    const QString line = store.line(lineNo);
    showFrom(f, lineNo - 2);

    // Character edges as the page prints them, from x = 100, in whole pixels.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(f->pageState().fontSize);
    const QFontMetrics fm(font);
    const int textLeftPx = twips::toPixelsX(100);
    auto leftEdge = [&](qsizetype i) { return textLeftPx + fm.horizontalAdvance(line.left(i)); };
    // Just inside the first character, just inside the last one.
    const int pressPx = firstChar < 0 ? 1 : leftEdge(w + firstChar) + 1;
    const int releasePx = leftEdge(w + lastChar + 1) - 1;
    const qsizetype from = firstChar < 0 ? copiedFrom : w + copiedFrom;
    const QString expected = line.mid(from, w + copiedTo - from + 1);

    const int y = at(f, 2, 0).y() + 5;
    const int startPx = leftwards ? releasePx : pressPx;
    const int endPx = leftwards ? pressPx : releasePx;
    press(f, QPoint(startPx, y));
    // Every move shows the same one-row stretch between the press and the mouse.
    for (const int x : {(startPx + endPx) / 2, endPx, endPx}) {
        moveHeld(f, QPoint(x, y));
        QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry().height(),
                 twips::toPixelsY(f->pageState().lineHeight));
        QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry().left(),
                 std::max(std::min(startPx, x), textLeftPx));
    }
    release(f, QPoint(endPx, y));
    QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry().height(),
             twips::toPixelsY(f->pageState().lineHeight));
    QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry().left(), std::max(pressPx, textLeftPx));
    QCOMPARE(control<ShapeControl>(f, "Shape1")->geometry().right() + 1, releasePx);

    QTest::mouseClick(control<ImageControl>(f, "ImageCopy"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clipboard::text(), expected);
}

// The year jump marks the page's first row; Copy copies the line it marks, not the earlier selection
// that is no longer on screen.
void SelectionCopyTest::copyAfterAYearJumpCopiesTheMarkedLine() {
    showFrom(f, 60);
    press(f, at(f, 3, 900));
    release(f, at(f, 3, 900));
    const int year = messageStore().displayLines.indexOf(messageStore().years.value(1));
    QVERIFY(year > 0);
    QTest::mouseClick(control<ImageControl>(f, "PictureYears"), Qt::LeftButton);
    QListWidget* years = control<QListWidget>(f, "ListYears");
    QTest::mouseClick(years->viewport(), Qt::LeftButton, {}, years->visualItemRect(years->item(1)).center());
    QCOMPARE(f->pageState().topLine, year);
    QVERIFY(control<ShapeControl>(f, "Shape1")->isVisible());
    // The marked line is the selection now, for Copy, Add Bookmark and the handout alike.
    QCOMPARE(f->pageState().pPic4LineNoStartSelect, year);
    QCOMPARE(f->pageState().pPic4LineNoEndSelect, year);

    reader_->chooseMenuRow(0, 0); // File > Copy Text to Clipboard
    QCOMPARE(clipboard::text(), messageStore().line(year));
}

void SelectionCopyTest::copyWithoutASelectionAsksForOne() {
    clipboard::setText(QStringLiteral("earlier"));
    dialogs_->expectMessage(dialogs::Answer::Ok);
    reader_->chooseMenuRow(0, 0); // File > Copy Text to Clipboard
    QCOMPARE(dialogs_->messages.size(), 1);
    const dialogs::MessageRequest& box = dialogs_->messages.first();
    QCOMPARE(box.text, QStringLiteral("Select Text First"));
    QCOMPARE(box.title, QStringLiteral("Copy Selected Text"));
    QCOMPARE(box.icon, dialogs::Icon::Information);
    QCOMPARE(clipboard::text(), QStringLiteral("earlier"));
}

// What the user copied in another program is theirs: a click or a drag on the page leaves it, and
// Paste shows it; only Copy replaces it.
void SelectionCopyTest::theClipboardOfAnotherProgramSurvivesASelection() {
    const QString other = QStringLiteral("from another program");
    clipboard::setText(other);
    press(f, at(f, 1, 900));
    QCOMPARE(clipboard::text(), other);
    moveHeld(f, at(f, 2, 900));
    release(f, at(f, 3, 900));
    QCOMPARE(clipboard::text(), other);
    QVERIFY(!control<ImageControl>(f, "ImagePaste")->isHidden());

    QTest::mouseClick(control<ImageControl>(f, "ImagePaste"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(dialogs_->messages.size(), 0);
    Form3* view = notes::notesWindow();
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->text(), other);
    view->close();

    // The paste view's empty-clipboard box still answers an empty clipboard.
    clipboard::clear();
    press(f, at(f, 1, 900));
    release(f, at(f, 1, 900));
    dialogs_->expectMessage(dialogs::Answer::Ok);
    QTest::mouseClick(control<ImageControl>(f, "ImagePaste"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(dialogs_->messages.size(), 1);
    const dialogs::MessageRequest& box = dialogs_->messages.first();
    QCOMPARE(box.text, QStringLiteral("Clipboard Empty. Select Text then Click Copy."));
    QCOMPARE(box.buttons, dialogs::Buttons::Ok);
}

void SelectionCopyTest::pasteShowsTheClipboardInThePasteViewAndWritesNoNotes() {
    const int first = firstRunOfText(2);
    showFrom(f, first);
    press(f, at(f, 0, 900));
    moveHeld(f, at(f, 1, 900));
    release(f, at(f, 2, 900));
    QTest::mouseClick(control<ImageControl>(f, "ImageCopy"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    const QString copied = clipboard::text();
    QCOMPARE(copied, messageStore().line(first) + u' ' + messageStore().line(first + 1));

    QTest::mouseClick(control<ImageControl>(f, "ImagePaste"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Form3* view = notes::notesWindow();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->windowTitle(), QStringLiteral("Paste from Clipboard"));
    QCOMPARE(view->text(), copied);
    QVERIFY(!globals::notesMode);
    view->close();
    QVERIFY(!QFile::exists(reader_->folder().file(QStringLiteral("Notes.Dat"))));
}

void SelectionCopyTest::doubleClickInTheHistoryPutsTheWordInTheSearchBox() {
    // The history as the user types it into the box.
    auto* history = f->findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    auto* box = f->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(history && box);
    history->setFocus();
    QTest::keyClicks(history, QStringLiteral("paix profonde"));
    QTest::keyClick(history, Qt::Key_Return);
    QTest::keyClicks(history, QStringLiteral("rosaire"));
    QTextCursor word(history->document());
    word.setPosition(QStringLiteral("paix ").size() + 2);
    const QPoint p = history->cursorRect(word).center();
    QTest::mouseDClick(history->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(box->text(), QStringLiteral("profonde"));
}

QTEST_MAIN(SelectionCopyTest)
#include "selection_copy_test.moc"
