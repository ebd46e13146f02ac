// The page's scroll bar and the year list, driven with mouse events on the real controls.
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"
#include "shared/globals.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/page_layout.h"
#include "windows/reader_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using testsupport::showFrom;

namespace {

// What the page shows when drawn afresh from its current top line (as a jump to that line draws it).
QImage freshPage(Form1* f) {
    // Redraws the page in place and returns the result, so callers must capture the image shown
    // before calling this; calling it first would make both sides of the comparison the same fresh
    // draw.
    f->ShowLineAtTop(f->pageState().topLine);
    return control<PictureBox>(f, "PictureMessages")->image();
}

// A mouse move over `target` to a point on the screen, with buttons held. (QTest::mouseMove carries
// no buttons unless QTest itself pressed them; a drag needs them explicitly.)
void moveTo(QWidget* target, QPoint global, Qt::MouseButtons buttons = Qt::LeftButton) {
    // The local point is derived from the global one, so the event reaches the target in its own
    // coordinates even when the point lies outside it, as a drag past the bar needs; the changed
    // button is NoButton because this is a move.
    QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(global), global, Qt::NoButton, buttons,
                     Qt::NoModifier);
    // sendEvent delivers synchronously, so whatever the move handler changes (top line, thumb
    // position) is visible to the very next check without spinning the event loop.
    QApplication::sendEvent(target, &move);
}

// A point of the track in its own pixels, given as a point of the scroll bar container.
QPoint onTrack(Form1* f, QPoint inContainer) {
    // Callers pass points taken from the thumb's geometry, which is in container coordinates; the
    // press must be delivered in the track's own coordinates, so the point is mapped from the
    // container into CommandScroll.
    return control<PictureBox>(f, "CommandScroll")
        ->mapFrom(control<PictureBox>(f, "PictureScrollContainer"), inContainer);
}

QListWidgetItem* yearItem(Form1* f, const QString& year) {
    // Exact matching only, so a year string matches just the item with that very text.
    const QList<QListWidgetItem*> found =
        control<QListWidget>(f, "ListYears")->findItems(year, Qt::MatchExactly);
    // Returns nullptr when the year is absent; the test that chooses years checks this with
    // QVERIFY2 before clicking.
    return found.isEmpty() ? nullptr : found.first();
}

void clickItem(QListWidget* list, QListWidgetItem* item) {
    // Scrolls the item into view first, since visualItemRect of an item scrolled out of the
    // viewport lies outside it and a click there would miss.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The first display line that holds only the year.
int lineOfYear(const QString& year) {
    const MessageStore& store = messageStore();
    // Display lines run from 1 to count inclusive; a line matches only when, with its spaces
    // trimmed, it equals the year exactly.
    for (int i = 1; i <= store.count; ++i)
        if (vbmath::trimSpaces(store.line(i)) == year) return i;
    // -1 when no line holds the year alone, which can never equal a real top line, so a comparison
    // with it fails.
    return -1;
}

// The colour expected at the track's left edge while the shading picture is drawn; while an arrow
// is held, the flat track shows the field colour instead.
const QColor kEdgeShade(114, 114, 152);

} // namespace

class ScrollYearsTest : public QObject {
    Q_OBJECT
private slots:
    void theTrackIsShadedWhiteInTheMiddle();
    void holdingAnArrowScrollsLineByLineUntilAnyPictureIsReleased();
    void holdingTheDownArrowAtTheEndStopsOnTheLastLine();
    void aReleaseThatGoesElsewhereStillStopsTheRepeat();
    void theUpArrowAtTheTopKeepsLineOne();
    void draggingTheThumbPastTheBottomShowsTheEnd();
    void draggingAboveTheTopPinsTheThumbUntilTheMouseComesBack();
    void smallMovesAndOtherButtonsDoNotDrag();
    void aPressOnTheTrackPagesByLinesPerPage();
    void pageUpNearTheTopRedrawsFromLineOne();
    void pageDownWithTheEndShownDoesNothing();
    void theYearButtonTogglesTheList();
    void choosingAYearBringsItsLineToTheTopAndMarksIt();
    void aYearChosenByKeysOrAgainStillJumps();
    void aResizeKeepsTheTopLineAndReplacesTheThumb();
};

void ScrollYearsTest::theTrackIsShadedWhiteInTheMiddle() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const QImage track = control<PictureBox>(f, "CommandScroll")->image();
    QVERIFY(control<PictureBox>(f, "CommandScroll")->hasPicture());
    // Column 0 of row 20 carries the edge shade whenever the shading picture is present.
    QCOMPARE(track.pixelColor(0, 20), kEdgeShade);
    // White only near the middle: a pixel column shows the last of its twip lines, drawn leftwards.
    int whiteFrom = -1, whiteTo = -1;
    // Scans row 20 and keeps the first and last white columns, so the check below covers the whole
    // white span, however wide.
    for (int x = 0; x < track.width(); ++x)
        if (track.pixelColor(x, 20) == QColor(Qt::white)) {
            if (whiteFrom < 0) whiteFrom = x;
            whiteTo = x;
        }
    // The white span must stay within two pixels of the pixel column that holds twip 121; on
    // failure the message shows the span found.
    const int middle = twips::toPixelsX(121);
    QVERIFY2(whiteFrom >= middle - 2 && whiteFrom <= whiteTo && whiteTo <= middle + 2,
             qPrintable(QStringLiteral("%1..%2").arg(whiteFrom).arg(whiteTo)));
    // The track is exactly 100 twips taller than its container, and Picture8 has the track's
    // height.
    QCOMPARE(twips::height(control<PictureBox>(f, "CommandScroll")),
             twips::height(control<PictureBox>(f, "PictureScrollContainer")) + 100);
    QCOMPARE(twips::height(control<PictureBox>(f, "Picture8")),
             twips::height(control<PictureBox>(f, "CommandScroll")));
}

void ScrollYearsTest::holdingAnArrowScrollsLineByLineUntilAnyPictureIsReleased() {
    ReaderFixture reader;
    Form1* f = reader.form();
    ImageControl* down = control<ImageControl>(f, "PictureScroll", 3);
    // Each round releases on a different one of the three PictureScroll pictures, so the repeat
    // must end whichever of them receives the release.
    for (int releasedOn : {3, 2, 1}) {
        const int start = f->pageState().topLine;
        QTest::mousePress(down, Qt::LeftButton);
        // The first step happens on the press itself, before any timer tick.
        QCOMPARE(f->pageState().topLine, start + 1); // the first line at once
        // While held the track is flat, in the field colour.
        QVERIFY(!control<PictureBox>(f, "CommandScroll")->hasPicture());
        QCOMPARE(control<PictureBox>(f, "CommandScroll")->image().pixelColor(8, 20), globals::fieldColour);
        // With one step at the press and about one per 50 ms tick, 300 ms of holding gives at most
        // 1 + 6 = 7 steps, the upper bound checked below.
        QTest::qWait(300);
        // The release reaches the picture that was pressed, wherever the mouse is; any of the three ends it.
        QTest::mouseRelease(control<ImageControl>(f, "PictureScroll", releasedOn), Qt::LeftButton);
        const int reached = f->pageState().topLine;
        // About one line every 50 ms: more than a couple, never more than one a tick.
        QVERIFY2(reached - start >= 3 && reached - start <= 7, qPrintable(QString::number(reached - start)));
        QVERIFY(control<PictureBox>(f, "CommandScroll")->hasPicture());
        QCOMPARE(control<PictureBox>(f, "CommandScroll")->image().pixelColor(0, 20), kEdgeShade);
        // Waiting a further 150 ms and finding the same top line shows that the repeat has
        // stopped, not merely that no tick has come yet.
        QTest::qWait(150);
        QCOMPARE(f->pageState().topLine, reached);
        QCOMPARE(twips::top(control<ImageControl>(f, "PictureScroll", 2)),
                 pagelayout::thumbTopFor(f, reached));
        // Captured before freshPage redraws the page, so that the comparison means something.
        const QImage shown = control<PictureBox>(f, "PictureMessages")->image();
        QCOMPARE(shown, freshPage(f));
    }
}

void ScrollYearsTest::holdingTheDownArrowAtTheEndStopsOnTheLastLine() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const int count = messageStore().count;
    // Starting three lines above the last, 450 ms of repeating gives more steps than are left, so
    // the top line must stop at count and not pass it.
    showFrom(f, count - 3);
    QTest::mousePress(control<ImageControl>(f, "PictureScroll", 3), Qt::LeftButton);
    QTest::qWait(450);
    QTest::mouseRelease(control<ImageControl>(f, "PictureScroll", 3), Qt::LeftButton);
    QCOMPARE(f->pageState().topLine, count);
    // At the end the thumb rests at its lowest place.
    QCOMPARE(twips::top(control<ImageControl>(f, "PictureScroll", 2)), pagelayout::thumbLowest(f));
    // The page shows the last line with the closing decoration, as a fresh draw from there does.
    const QImage shown = control<PictureBox>(f, "PictureMessages")->image();
    QCOMPARE(shown, freshPage(f));
    QVERIFY(f->pageState().endShown);

    // The arrows work from there.
    ImageControl* up = control<ImageControl>(f, "PictureScroll", 1);
    // A press and an immediate release make exactly one step, from count back to count - 1, so
    // being at the end does not block the arrows.
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
    QCOMPARE(f->pageState().topLine, messageStore().count - 1);
    const QImage afterArrow = control<PictureBox>(f, "PictureMessages")->image();
    QCOMPARE(afterArrow, freshPage(f));
}

void ScrollYearsTest::aReleaseThatGoesElsewhereStillStopsTheRepeat() {
    ReaderFixture reader;
    Form1* f = reader.form();
    // A separate top-level window receives the release instead of the arrow.
    QWidget other;
    other.resize(100, 100);
    other.show();
    QTest::mousePress(control<ImageControl>(f, "PictureScroll", 3), Qt::LeftButton);
    QTest::qWait(120);
    // The release is delivered to another window; the arrow never hears of it.
    QTest::mouseRelease(&other, Qt::LeftButton);
    QTest::qWait(120);
    // Sampled after the stray release has had 120 ms to act; over the next 250 ms, about five
    // ticks, the top line must not move.
    const int stopped = f->pageState().topLine;
    QTest::qWait(250);
    QCOMPARE(f->pageState().topLine, stopped);
}

void ScrollYearsTest::theUpArrowAtTheTopKeepsLineOne() {
    ReaderFixture reader;
    Form1* f = reader.form();
    // Captured before the press, so the page can be shown to be pixel for pixel the same
    // afterwards.
    const QImage before = control<PictureBox>(f, "PictureMessages")->image();
    QTest::mousePress(control<ImageControl>(f, "PictureScroll", 1), Qt::LeftButton);
    QTest::qWait(120);
    QTest::mouseRelease(control<ImageControl>(f, "PictureScroll", 1), Qt::LeftButton);
    QCOMPARE(f->pageState().topLine, 1);
    QCOMPARE(twips::top(control<ImageControl>(f, "PictureScroll", 2)), pagelayout::kTrackTop);
    QCOMPARE(control<PictureBox>(f, "PictureMessages")->image(), before);
}

void ScrollYearsTest::draggingTheThumbPastTheBottomShowsTheEnd() {
    ReaderFixture reader;
    Form1* f = reader.form();
    ImageControl* thumb = control<ImageControl>(f, "PictureScroll", 2);
    ImageControl* down = control<ImageControl>(f, "PictureScroll", 3);
    QTest::mousePress(thumb, Qt::LeftButton, {}, thumb->rect().center());
    // Twenty pixels below the down arrow, outside the whole bar, given globally because moveTo
    // maps it into the thumb.
    const QPoint belowTheBar = down->mapToGlobal(QPoint(5, down->height() + 20));
    // A single move is enough to jump to the last line, with the thumb clamped at its lowest
    // place.
    moveTo(thumb, belowTheBar);
    QCOMPARE(f->pageState().topLine, messageStore().count);
    QCOMPARE(twips::top(thumb), pagelayout::thumbLowest(f));
    // Moving further down keeps the top line and the thumb clamped; the release leaves them there.
    moveTo(thumb, belowTheBar + QPoint(0, 10));
    QTest::mouseRelease(thumb, Qt::LeftButton);
    QCOMPARE(f->pageState().topLine, messageStore().count);
    QCOMPARE(twips::top(thumb), pagelayout::thumbLowest(f));
    const QImage shown = control<PictureBox>(f, "PictureMessages")->image();
    QCOMPARE(shown, freshPage(f));
    QVERIFY(f->pageState().endShown);
}

void ScrollYearsTest::draggingAboveTheTopPinsTheThumbUntilTheMouseComesBack() {
    ReaderFixture reader;
    Form1* f = reader.form();
    ImageControl* thumb = control<ImageControl>(f, "PictureScroll", 2);
    showFrom(f, 400);
    QTest::mousePress(thumb, Qt::LeftButton, {}, thumb->rect().center());
    // Forty pixels above the scroll container's top, outside the bar.
    const QPoint aboveTheBar = control<PictureBox>(f, "PictureScrollContainer")->mapToGlobal(QPoint(5, -40));

    moveTo(thumb, aboveTheBar);
    QCOMPARE(f->pageState().topLine, 1);
    QCOMPARE(twips::top(thumb), pagelayout::kTrackTop);

    // Above the thumb that now rests at the top, the page and the thumb stay where they are.
    moveTo(thumb, aboveTheBar + QPoint(0, 10));
    QCOMPARE(f->pageState().topLine, 1);
    QCOMPARE(twips::top(thumb), pagelayout::kTrackTop);
    // Moving ten pixels further up also changes nothing while the thumb is pinned.
    moveTo(thumb, aboveTheBar - QPoint(0, 10));
    QCOMPARE(f->pageState().topLine, 1);
    QCOMPARE(twips::top(thumb), pagelayout::kTrackTop);

    // Below the thumb's top edge, dragging goes on: the page follows the mouse down again.
    moveTo(thumb, thumb->mapToGlobal(QPoint(5, 1)));
    // After the mouse comes back inside the thumb, a move 40 pixels into it drags the page down
    // again.
    moveTo(thumb, thumb->mapToGlobal(QPoint(5, 40)));
    QVERIFY(f->pageState().topLine > 1);
    QVERIFY(twips::top(thumb) > pagelayout::kTrackTop);
    QTest::mouseRelease(thumb, Qt::LeftButton);
}

void ScrollYearsTest::smallMovesAndOtherButtonsDoNotDrag() {
    ReaderFixture reader;
    Form1* f = reader.form();
    ImageControl* thumb = control<ImageControl>(f, "PictureScroll", 2);
    // what labels a failure; pixelsDown is the move from the press point, negative meaning up;
    // buttons are those held during the move, while the press itself is always left; drags says
    // whether the top line should leave 400.
    struct Case {
        const char* what;
        int pixelsDown;
        Qt::MouseButtons buttons;
        bool drags;
    };
    // One pixel is 15 twips, inside the 30-twip dead band; two pixels reach its edge.
    const Case cases[] = {
        {"one pixel down", 1, Qt::LeftButton, false},
        {"one pixel up", -1, Qt::LeftButton, false},
        {"two pixels down", 2, Qt::LeftButton, true},
        {"two pixels up", -2, Qt::LeftButton, true},
        {"right button", 5, Qt::RightButton, false},
        {"both buttons", 5, Qt::LeftButton | Qt::RightButton, false},
        {"no button", 5, Qt::NoButton, false},
    };
    for (const Case& c : cases) {
        showFrom(f, 400);
        const double thumbTop = twips::top(thumb);
        const QPoint pressAt = thumb->rect().center();
        QTest::mousePress(thumb, Qt::LeftButton, {}, pressAt);
        // Only the move is timed; since moveTo delivers synchronously, the elapsed time includes
        // any pause the drag handler makes.
        QElapsedTimer clock;
        clock.start();
        moveTo(thumb, thumb->mapToGlobal(pressAt + QPoint(0, c.pixelsDown)), c.buttons);
        const qint64 took = clock.elapsed();
        QTest::mouseRelease(thumb, Qt::LeftButton);
        if (c.drags) QVERIFY2(took >= 100, c.what); // each drag step pauses, which throttles the redraws
        // A drag shows as a changed top line, and no drag as an unchanged one.
        QVERIFY2((f->pageState().topLine != 400) == c.drags, c.what);
        // A case that does not drag must also leave the thumb exactly where it was.
        if (!c.drags) QVERIFY2(twips::top(thumb) == thumbTop, c.what);
    }
}

void ScrollYearsTest::aPressOnTheTrackPagesByLinesPerPage() {
    ReaderFixture reader;
    Form1* f = reader.form();
    // The window is made active first, since the check on CommandSetFocus's focus depends on the
    // window holding keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(f));
    ImageControl* thumb = control<ImageControl>(f, "PictureScroll", 2);
    // Read once; each press on the track moves the top line by exactly this many lines.
    const int page = f->pageState().linesPerPage;
    auto pressBelowTheThumb = [&] {
        // One pixel below the thumb's bottom edge and five pixels in from its left, so the press
        // lands on the track and not on the thumb.
        QTest::mousePress(control<PictureBox>(f, "CommandScroll"), Qt::LeftButton, {},
                          onTrack(f, thumb->geometry().bottomLeft() + QPoint(5, 1)));
    };
    auto pressAboveTheThumb = [&] {
        QTest::mousePress(control<PictureBox>(f, "CommandScroll"), Qt::LeftButton, {},
                          onTrack(f, thumb->geometry().topLeft() + QPoint(5, -3)));
    };
    auto release = [&] { QTest::mouseRelease(control<PictureBox>(f, "CommandScroll"), Qt::LeftButton); };

    pressBelowTheThumb();
    QCOMPARE(f->pageState().topLine, 1 + page); // the last line of the first page heads the second
    // The track turns white while pressed and returns to its resting colour on release, keeping
    // its shading picture.
    QCOMPARE(control<PictureBox>(f, "CommandScroll")->backColor(), QColor(Qt::white));
    // Pressing the track moves the keyboard focus to CommandSetFocus.
    QVERIFY(control<QPushButton>(f, "CommandSetFocus")->hasFocus());
    release();
    QCOMPARE(control<PictureBox>(f, "CommandScroll")->backColor(), QColor(236, 248, 255));
    QVERIFY(control<PictureBox>(f, "CommandScroll")->hasPicture()); // the shading stays
    pressBelowTheThumb();
    release();
    QCOMPARE(f->pageState().topLine, 1 + 2 * page);
    QCOMPARE(twips::top(thumb), pagelayout::thumbTopFor(f, 1 + 2 * page));
    pressAboveTheThumb();
    release();
    QCOMPARE(f->pageState().topLine, 1 + page);
    // Captured before freshPage redraws.
    const QImage shown = control<PictureBox>(f, "PictureMessages")->image();
    QCOMPARE(shown, freshPage(f));
}

void ScrollYearsTest::pageUpNearTheTopRedrawsFromLineOne() {
    ReaderFixture reader;
    Form1* f = reader.form();
    showFrom(f, 5);
    const QImage fromLine5 = control<PictureBox>(f, "PictureMessages")->image();
    ImageControl* thumb = control<ImageControl>(f, "PictureScroll", 2);
    QTest::mousePress(control<PictureBox>(f, "CommandScroll"), Qt::LeftButton, {},
                      onTrack(f, thumb->geometry().topLeft() + QPoint(5, -3)));
    QTest::mouseRelease(control<PictureBox>(f, "CommandScroll"), Qt::LeftButton);
    QCOMPARE(f->pageState().topLine, 1);
    const QImage shown = control<PictureBox>(f, "PictureMessages")->image();
    QVERIFY(shown != fromLine5);
    QCOMPARE(shown, freshPage(f));
    QCOMPARE(twips::top(thumb), pagelayout::thumbTopFor(f, 1));
}

void ScrollYearsTest::pageDownWithTheEndShownDoesNothing() {
    ReaderFixture reader;
    Form1* f = reader.form();
    // Two lines from the end, endShown is already set, so a page down must change neither the top
    // line nor the picture.
    const int from = messageStore().count - 2;
    showFrom(f, from);
    QVERIFY(f->pageState().endShown);
    const QImage before = control<PictureBox>(f, "PictureMessages")->image();
    ImageControl* thumb = control<ImageControl>(f, "PictureScroll", 2);
    QTest::mousePress(control<PictureBox>(f, "CommandScroll"), Qt::LeftButton, {},
                      onTrack(f, thumb->geometry().bottomLeft() + QPoint(5, 1)));
    QTest::mouseRelease(control<PictureBox>(f, "CommandScroll"), Qt::LeftButton);
    QCOMPARE(f->pageState().topLine, from);
    QCOMPARE(control<PictureBox>(f, "PictureMessages")->image(), before);
}

void ScrollYearsTest::theYearButtonTogglesTheList() {
    ReaderFixture reader;
    Form1* f = reader.form();
    showFrom(f, 100);
    ImageControl* button = control<ImageControl>(f, "PictureYears");
    // While pressed, the button shows a single border to look pushed in; the release clears it and
    // opens the list.
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button->borderSingle()); // looks pressed
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!button->borderSingle());
    QVERIFY(control<QListWidget>(f, "ListYears")->isVisible());
    // The list sits directly under the button, its left at the sum of the two lefts, and it has a
    // fixed size of 1785 by 5700 twips.
    QCOMPARE(twips::top(control<QListWidget>(f, "ListYears")), twips::top(button) + twips::height(button));
    QCOMPARE(twips::left(control<QListWidget>(f, "ListYears")),
             twips::left(control<PictureBox>(f, "PictureFinfBookmark")) +
                 twips::left(control<QPlainTextEdit>(f, "Text2")));
    QCOMPARE(twips::height(control<QListWidget>(f, "ListYears")), 5700.0);
    QCOMPARE(twips::width(control<QListWidget>(f, "ListYears")), 1785.0);
    // childAt at the list's centre returning the list or one of its children shows that nothing is
    // drawn above it there.
    QWidget* onTop = f->childAt(control<QListWidget>(f, "ListYears")->geometry().center());
    QVERIFY(onTop == control<QListWidget>(f, "ListYears") ||
            control<QListWidget>(f, "ListYears")->isAncestorOf(onTop)); // in front of the side panel
    // The open list taking the focus, as it does when the window is activated, chooses nothing.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(control<QListWidget>(f, "ListYears"), &focusIn);
    QVERIFY(control<QListWidget>(f, "ListYears")->isVisible());
    QCOMPARE(f->pageState().topLine, 100);
    // A second click on the button hides the list without moving the page.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(control<QListWidget>(f, "ListYears")->isHidden());
    QCOMPARE(f->pageState().topLine, 100);
}

void ScrollYearsTest::choosingAYearBringsItsLineToTheTopAndMarksIt() {
    ReaderFixture reader;
    Form1* f = reader.form();
    for (const char* year : {"2000", "1984", "2022"}) {
        const QString y = QString::fromLatin1(year);
        // The list is opened anew each round, since choosing a year hides it.
        QTest::mouseClick(control<ImageControl>(f, "PictureYears"), Qt::LeftButton);
        QListWidgetItem* item = yearItem(f, y);
        QVERIFY2(item, year);
        clickItem(control<QListWidget>(f, "ListYears"), item);
        QCOMPARE(f->pageState().topLine, lineOfYear(y));
        QVERIFY(control<QListWidget>(f, "ListYears")->isHidden());
        // Shape1 marks the chosen line: left 50, top 0, one line high, and as wide as the space up
        // to the scroll container's left.
        QVERIFY(!control<ShapeControl>(f, "Shape1")->isHidden());
        QCOMPARE(twips::left(control<ShapeControl>(f, "Shape1")), 50.0);
        QCOMPARE(twips::top(control<ShapeControl>(f, "Shape1")), 0.0);
        QCOMPARE(twips::height(control<ShapeControl>(f, "Shape1")), double(f->pageState().lineHeight));
        QCOMPARE(twips::width(control<ShapeControl>(f, "Shape1")),
                 twips::left(control<PictureBox>(f, "PictureScrollContainer")));
        QCOMPARE(twips::top(control<ImageControl>(f, "PictureScroll", 2)),
                 pagelayout::thumbTopFor(f, f->pageState().topLine));
    }
    QCOMPARE(lineOfYear(QStringLiteral("1984")), 1);
}

void ScrollYearsTest::aYearChosenByKeysOrAgainStillJumps() {
    ReaderFixture reader;
    Form1* f = reader.form();
    // Looked up before any jump, so the expected line does not depend on the page's state.
    const int line2000 = lineOfYear(QStringLiteral("2000"));
    QTest::mouseClick(control<ImageControl>(f, "PictureYears"), Qt::LeftButton);
    clickItem(control<QListWidget>(f, "ListYears"), yearItem(f, QStringLiteral("2000")));
    QCOMPARE(f->pageState().topLine, line2000);
    QVERIFY(control<QListWidget>(f, "ListYears")->isHidden());

    // The same year again, after the page has moved on: the list's current item does not change.
    showFrom(f, 1);
    QTest::mouseClick(control<ImageControl>(f, "PictureYears"), Qt::LeftButton);
    clickItem(control<QListWidget>(f, "ListYears"), yearItem(f, QStringLiteral("2000")));
    // Clicking the item that is already current still jumps, so the jump is not tied to a change
    // of the current item.
    QCOMPARE(f->pageState().topLine, line2000);

    // The down key on the open list moves to the next year, and Enter goes there.
    QTest::mouseClick(control<ImageControl>(f, "PictureYears"), Qt::LeftButton);
    control<QListWidget>(f, "ListYears")->setFocus();
    QTest::keyClick(control<QListWidget>(f, "ListYears"), Qt::Key_Down);
    // Down only moves the current item; the page stays on 2000 until Return.
    QCOMPARE(f->pageState().topLine, line2000);
    QTest::keyClick(control<QListWidget>(f, "ListYears"), Qt::Key_Return);
    // Return jumps to the year after 2000 in the list.
    QCOMPARE(f->pageState().topLine, lineOfYear(QStringLiteral("2001")));
}

void ScrollYearsTest::aResizeKeepsTheTopLineAndReplacesTheThumb() {
    ReaderFixture reader;
    Form1* f = reader.form();
    showFrom(f, 300);
    // The page is wrapped anew for its width: the top line is the one that holds where line 300 began.
    const TextPosition place = messageStore().positionOf(300);
    // trackLength before the resize; its change is the sign that the layout has been redone.
    const int lengthBefore = f->pageState().trackLength;
    f->resize(f->width() + 60, f->height() + 90);
    // QTRY_VERIFY polls, up to Qt's default five seconds, because the resize is handled through
    // events.
    QTRY_VERIFY(f->pageState().trackLength != lengthBefore);
    // The line number is looked up only after the rewrap, so it names the line that now holds the
    // old position.
    const int top = messageStore().lineAt(place);
    QCOMPARE(f->pageState().topLine, top);
    QCOMPARE(twips::top(control<ImageControl>(f, "PictureScroll", 2)), pagelayout::thumbTopFor(f, top));
    const double container = twips::height(control<PictureBox>(f, "PictureScrollContainer"));
    // The down arrow rests at the container's bottom after the resize.
    QCOMPARE(twips::top(control<ImageControl>(f, "PictureScroll", 3)),
             container - twips::height(control<ImageControl>(f, "PictureScroll", 3)));
    // The track stays 100 twips taller than the resized container.
    QCOMPARE(twips::height(control<PictureBox>(f, "CommandScroll")), container + 100);
    // Five pixels above the track's new bottom the edge shade is still there, so the shading was
    // redrawn for the new height.
    QCOMPARE(control<PictureBox>(f, "CommandScroll")
                 ->image()
                 .pixelColor(0, control<PictureBox>(f, "CommandScroll")->height() - 5),
             kEdgeShade);
}

// QTEST_MAIN creates the application and runs every private slot in the order declared.
QTEST_MAIN(ScrollYearsTest)
#include "scroll_years_test.moc"
