// The page wraps its text for its width and text size, and the reader keeps their place through it.
#include "platform/auto_label.h"
#include "platform/code_page.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/text_file.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/page_text.h"
#include "reader/reader_window.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/page_layout.h"
#include "windows/reader_fixture.h"
#include "windows/test_support.h"

#include "features/viewer/viewer_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>

class RewrapTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstWidthKeepsTheDesignsTable();
    void everyLineFitsThePageAtEverySizeAndWidth_data();
    void everyLineFitsThePageAtEverySizeAndWidth();
    void noInkPastTheScrollBar_data();
    void noInkPastTheScrollBar();
    void theTopLineComesBackAfterSmallLargeSmall();
    void aResizeKeepsTheWordsAtTheTop();
    void aBookmarkMadeAtOneWidthOpensAtAnother();
    void aHitOverTwoRowsIsTintedOnBothAndCopiedWhole();
    void f3AfterARewrapLandsOnTheHit();
    void theReadingPointIsWrittenWhenThePageRestsAndComesBackAtAnotherSize();
    void altLeftAndAltRightGoBackAndForwardOverEachKindOfJump();
    void theSmallestWindowKeepsThePanelsUsable();
};

namespace {

PictureBox* page(Form1* f) {
    return control<PictureBox>(f, "PictureMessages");
}

// The text size as the user steps it on the page: Ctrl with + or -.
void sizeStep(Form1* f, int steps) {
    for (int k = 0; k < std::abs(steps); ++k)
        QTest::keyClick(page(f), steps > 0 ? Qt::Key_Equal : Qt::Key_Minus, Qt::ControlModifier);
}

// The window's client area made this wide, as the user drags its edge.
void widen(Form1* f, int px) {
    f->resize(px, f->height());
    QCoreApplication::processEvents();
    QCOMPARE(f->width(), px);
}

// The wrap the design describes, written here from its listing: the width is "Label3" and the d's that
// reach the design width less 1200 twips in Times New Roman 14.4 points; a paragraph breaks at the first
// space W or more characters after the start of its piece; blank lines after the first of a run drop.
QStringList designDisplayLines() {
    QFont ruler(QStringLiteral("Times New Roman"));
    ruler.setPointSizeF(14.4);
    const QFontMetrics fm(ruler);
    QString caption = QStringLiteral("Label3");
    do
        caption += u'd';
    while (fm.horizontalAdvance(caption) * 15.0 < 11784.0 - 700 - 500);
    const qsizetype w = caption.size();

    QStringList out;
    int blanks = 0;
    for (const QString& raw : textfile::splitLines(cp1252::decode(resources::custom(101)))) {
        const QString l = vbmath::trimSpaces(raw);
        blanks = l.isEmpty() ? blanks + 1 : 1;
        if (blanks > 2) continue;
        const qsizetype n = l.size();
        if (n <= w) {
            out << l;
            continue;
        }
        qsizetype s = 1; // 1-based, as the listing counts
        while (n - s > w) {
            const qsizetype p = l.indexOf(u' ', s + w - 1) + 1;
            if (p == 0) break;
            out << vbmath::trimSpaces(l.mid(s - 1, p - s));
            s = p;
        }
        out << vbmath::trimSpaces(l.mid(s - 1));
    }
    return out;
}

// The widest display line as the page prints it (year lines in bold), in pixels.
int widestLine(int points) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics fm(font), fmBold(bold);
    const MessageStore& store = messageStore();
    int widest = 0;
    for (int i = 1; i <= store.count; ++i) {
        const QString shown = pagetext::printable(vbmath::trimSpaces(store.line(i)));
        widest = std::max(widest, (vbmath::isYearLine(store.line(i)) ? fmBold : fm).horizontalAdvance(shown));
    }
    return widest;
}

// From where the page prints (100 twips in) to the scroll bar, in pixels.
int roomForText(Form1* f) {
    return control<QWidget>(f, "PictureScrollContainer")->x() - page(f)->x() - twips::toPixelsX(100);
}

// The display lines of every paragraph, put back together, are the paragraph: nothing lost or doubled.
void expectParagraphsWhole() {
    const MessageStore& store = messageStore();
    for (int i = 1; i <= store.count; ++i) {
        const QString& para = store.paragraphs[i];
        if (para.isEmpty()) continue;
        QString joined = store.line(i);
        for (int j = i + 1; j <= store.count && store.paragraphs[j].isEmpty() && !store.line(j).isEmpty();
             ++j)
            joined += store.line(j);
        QCOMPARE(QString(joined).remove(u' '), QString(para).remove(u' '));
    }
}

// Types the text into the search box and clicks the search button.
void runSearch(Form1* f, const QString& text) {
    QLineEdit* box = control<QLineEdit>(f, "Text1");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    testsupport::click(control<QPushButton>(f, "Command2"));
}

void pressF3(Form1* f, bool back = false) {
    QTest::keyClick(control<QLineEdit>(f, "Text1"), Qt::Key_F3, back ? Qt::ShiftModifier : Qt::NoModifier);
}

// A phrase of two words that the current wrap splits: the last word of a display line and the first of
// the next one of the same paragraph, found first there in its paragraph. Its paragraph's first display
// line goes to *entry, the row of its first word to *row, and how many paragraphs before it hold the
// phrase to *before.
QString splitPhrase(int from, int* entry, int* row, int* before) {
    const MessageStore& store = messageStore();
    for (int i = from; i < store.count; ++i) {
        if (store.line(i).isEmpty() || !store.paragraphs[i + 1].isEmpty() || store.line(i + 1).isEmpty())
            continue;
        const QString first = store.line(i).section(u' ', -1);
        const QString second = store.line(i + 1).section(u' ', 0, 0);
        if (first.size() < 4 || second.size() < 4) continue;
        const QString phrase = first + u' ' + second;
        int e = i;
        while (store.paragraphs[e].isEmpty())
            --e;
        const QString& para = store.paragraphs[e];
        const qsizetype at = para.indexOf(phrase, 0, Qt::CaseInsensitive);
        if (at < 0 || para.indexOf(store.line(i)) + store.line(i).size() != at + first.size()) continue;
        int n = 0;
        for (int j = 1; j < e; ++j)
            if (store.paragraphs[j].contains(phrase, Qt::CaseInsensitive)) ++n;
        *entry = e;
        *row = i;
        *before = n;
        return phrase;
    }
    return QString();
}

// Rows of the page (by the line height) on which what is shown differs from what the page drew: the tint.
QList<int> tintedRows(Form1* f) {
    const QImage drawn = page(f)->image();
    const QImage shot = page(f)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int rowHeight = twips::toPixelsY(f->pageState().lineHeight);
    const int textRight = control<QWidget>(f, "PictureScrollContainer")->x() - page(f)->x();
    QList<int> rows;
    for (int y = 0; y < std::min(shot.height(), drawn.height()); ++y)
        for (int x = 0; x < std::min(textRight, drawn.width()); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) != (drawn.pixel(x, y) & 0xFFFFFF)) {
                const int r = y / rowHeight;
                if (!rows.contains(r)) rows.append(r);
                break;
            }
    return rows;
}

QString topRow(Form1* f) {
    return vbmath::trimSpaces(messageStore().line(f->pageState().topLine));
}

} // namespace

// At the window's first width and the Small size the display lines are the design's, one for one.
void RewrapTest::theFirstWidthKeepsTheDesignsTable() {
    ReaderFixture reader;
    const QStringList expected = designDisplayLines();
    QCOMPARE(expected.size(), 5453);
    const MessageStore& store = messageStore();
    QCOMPARE(store.count, 5453);
    for (int i = 1; i <= store.count; ++i)
        if (store.line(i) != expected[i - 1])
            QFAIL(qPrintable(QStringLiteral("line %1: \"%2\", expected \"%3\"")
                                 .arg(i)
                                 .arg(store.line(i), expected[i - 1])));
    // A size chosen and chosen back, and the window resized and brought back, give the same table.
    sizeStep(reader.form(), 2);
    QVERIFY(messageStore().count > 5453);
    sizeStep(reader.form(), -2);
    const int first = reader.form()->width();
    widen(reader.form(), 500);
    widen(reader.form(), first);
    QCOMPARE(messageStore().displayLines.mid(1), expected);
}

void RewrapTest::everyLineFitsThePageAtEverySizeAndWidth_data() {
    QTest::addColumn<int>("steps"); // Ctrl+ presses from Small
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("width"); // the window's client width in pixels; 0 for the first width
    for (const int width : {0, 465, 620, 1000, 1900})
        for (const int steps : {0, 1, 2})
            QTest::addRow("%d pt, %d px", 12 + steps, width) << steps << 12 + steps << width;
}

// Whatever the size and the width, no display line is wider than the room from the page's margin to
// the scroll bar, in the page's own font; and the count of lines grows as the page narrows or the
// text grows.
void RewrapTest::everyLineFitsThePageAtEverySizeAndWidth() {
    QFETCH(int, steps);
    QFETCH(int, points);
    QFETCH(int, width);
    ReaderFixture reader;
    Form1* f = reader.form();
    if (width) widen(f, width);
    const int smallCount = messageStore().count;
    sizeStep(f, steps);
    QCOMPARE(f->pageState().fontSize, points);
    // A line of the design's wrap at most a tenth wider than the page is drawn condensed to fit it (the
    // pixels are judged below); no line is wider.
    const int room = roomForText(f);
    const int widest = widestLine(points);
    QVERIFY2(widest <= room * 1.1, qPrintable(QStringLiteral("%1 px wide lines in %2 px of page (%3 twips)")
                                                  .arg(widest)
                                                  .arg(room)
                                                  .arg(pagelayout::textAreaWidth(f))));
    // Not wrapped shorter than it needs: the widest line takes most of the room.
    QVERIFY2(widest > room * 0.8, qPrintable(QStringLiteral("%1 of %2").arg(widest).arg(room)));
    if (steps) QVERIFY(messageStore().count > smallCount);
    if (width == 0 && steps == 0) QCOMPARE(messageStore().count, 5453);
    if (width && width < f->width() + 1 && width < 778) QVERIFY(smallCount > 5453);
    expectParagraphsWhole();
}

void RewrapTest::noInkPastTheScrollBar_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("width");
    QTest::newRow("Small, first width") << 0 << 0;
    QTest::newRow("Large, first width") << 2 << 0;
    QTest::newRow("Large, 465 px") << 2 << 465;
}

// The complaint as seen: Large in the window's first size cut the ends of lines off at the scroll bar.
// On no page of the whole text does any ink of the text lie under the scroll bar.
void RewrapTest::noInkPastTheScrollBar() {
    QFETCH(int, steps);
    QFETCH(int, width);
    ReaderFixture reader;
    Form1* f = reader.form();
    if (width) widen(f, width);
    sizeStep(f, steps);
    const int edge = control<QWidget>(f, "PictureScrollContainer")->x() - page(f)->x();
    const int rows = twips::toPixelsY(f->pageState().lineHeight) * f->pageState().linesPerPage;
    for (int top = 1; top <= messageStore().count; top += f->pageState().linesPerPage) {
        f->ShowLineAtTop(top);
        const QImage shown = page(f)->image();
        for (int y = 0; y < std::min(shown.height(), rows); ++y)
            for (int x = edge; x < std::min(shown.width(), edge + 40); ++x) {
                const QColor c = shown.pixelColor(x, y);
                if (c.red() < 110 && c.green() < 110)
                    QFAIL(qPrintable(QStringLiteral("ink at (%1, %2) under the scroll bar, top line %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(top)));
            }
    }
}

// Small, then Large, then Small again: the same line heads the page, and in Large the line that heads
// it holds the words that headed it in Small.
void RewrapTest::theTopLineComesBackAfterSmallLargeSmall() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const MessageStore& store = messageStore();
    // A line in the middle of a long paragraph.
    int top = 3000;
    while (!store.paragraphs[top].isEmpty() || !store.paragraphs[top - 1].isEmpty() ||
           store.line(top).isEmpty())
        ++top;
    f->ShowLineAtTop(top);
    const QString words = topRow(f);
    for (int round = 0; round < 2; ++round) {
        sizeStep(f, 2);
        // The first words of the old top line are on the new top line.
        QVERIFY2(topRow(f).contains(words.left(12)) || words.startsWith(topRow(f).right(12)),
                 qPrintable(topRow(f) + QStringLiteral(" / ") + words));
        sizeStep(f, -1);
        sizeStep(f, -1);
        QCOMPARE(f->pageState().topLine, top);
        QCOMPARE(topRow(f), words);
    }
}

// The words at the top of the page stay there when the window is narrowed and widened again.
void RewrapTest::aResizeKeepsTheWordsAtTheTop() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const int first = f->width();
    f->ShowLineAtTop(2501);
    const QString words = topRow(f);
    const TextPosition at = messageStore().positionOf(2501);
    for (const int w : {600, 465, 1200, first}) {
        widen(f, w);
        // The top line holds the character where the old top line began.
        const TextPosition now = messageStore().positionOf(f->pageState().topLine);
        QCOMPARE(now.text, at.text);
        QVERIFY(now.offset <= at.offset);
        QVERIFY(f->pageState().topLine == messageStore().count ||
                messageStore().positionOf(f->pageState().topLine + 1).text != at.text ||
                messageStore().positionOf(f->pageState().topLine + 1).offset > at.offset);
    }
    QCOMPARE(f->pageState().topLine, 2501);
    QCOMPARE(topRow(f), words);
}

// A bookmark made on a wrapped paragraph in a narrow window opens its paragraph at the top of the page
// in a wide one, marked.
void RewrapTest::aBookmarkMadeAtOneWidthOpensAtAnother() {
    ReaderFixture reader;
    Form1* f = reader.form();
    widen(f, 520);
    const MessageStore& store = messageStore();
    int second = 1200; // the second display line of a paragraph of at least three
    while (store.paragraphs[second - 1].isEmpty() || !store.paragraphs[second].isEmpty() ||
           !store.paragraphs[second + 1].isEmpty() || store.line(second + 1).isEmpty())
        ++second;
    const QString paragraph = store.paragraphs[second - 1];
    f->ShowLineAtTop(second - 1);
    const int rowHeight = twips::toPixelsY(f->pageState().lineHeight);
    QTest::mouseClick(page(f), Qt::LeftButton, Qt::NoModifier, QPoint(40, rowHeight + rowHeight / 2));
    testsupport::click(control<QPushButton>(f, "CommandBookmark"));
    QListWidget* list = control<QListWidget>(f, "List2");
    QCOMPARE(list->count(), 1);

    widen(f, 1500);
    f->ShowLineAtTop(1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(0)).topLeft() + QPoint(5, 5));
    QCOMPARE(messageStore().paragraphs[f->pageState().topLine], paragraph);
    QVERIFY(control<QWidget>(f, "Shape1")->isVisible());
}

// A search hit that starts at the end of one row and ends on the next: both rows are tinted over its
// letters, the tools beside it cover none of them, and Copy gives the whole hit.
void RewrapTest::aHitOverTwoRowsIsTintedOnBothAndCopiedWhole() {
    ReaderFixture reader;
    ScriptedDialogs dialogs;
    Form1* f = reader.form();
    int entry = 0, row = 0, before = 0;
    const QString phrase = splitPhrase(400, &entry, &row, &before);
    QVERIFY(!phrase.isEmpty());
    dialogs.expectMessage(dialogs::Answer::No); // "Do you want to Save it to a File?"
    runSearch(f, phrase);
    for (int k = 0; k <= before; ++k)
        pressF3(f);
    const int first = row - f->pageState().topLine;
    QVERIFY(first >= 0 && first < f->pageState().linesPerPage);
    QCOMPARE(tintedRows(f), (QList<int>{first, first + 1}));

    // The tools lie over none of the tinted rectangles.
    QList<QRect> tints;
    for (QWidget* w : page(f)->findChildren<QWidget*>())
        if (w->objectName().startsWith(QStringLiteral("Shape")) && w->isVisible())
            tints.append(w->geometry());
    QCOMPARE(tints.size(), 2);
    for (const char* tool : {"ImageCopy", "ImageHandout", "ImagePaste"})
        for (const QRect& t : tints)
            QVERIFY2(!control<QWidget>(f, tool)->geometry().intersects(t), tool);

    QWidget* copy = control<QWidget>(f, "ImageCopy");
    QTest::mouseClick(copy, Qt::LeftButton, Qt::NoModifier, copy->rect().center());
    QCOMPARE(QApplication::clipboard()->text().toLower(), phrase.toLower());
    QCOMPARE(dialogs.unexpected, 0);
    delete viewer::viewerWindow();
}

// The hits of a search follow their messages through a rewrap: F3 and Shift+F3 after a new text size
// and a new width bring up the same hit, tinted, and Copy gives its letters.
void RewrapTest::f3AfterARewrapLandsOnTheHit() {
    ReaderFixture reader;
    ScriptedDialogs dialogs;
    Form1* f = reader.form();
    const MessageStore& store = messageStore();
    int entry = 0, row = 0, before = 0;
    const QString phrase = splitPhrase(2000, &entry, &row, &before);
    QVERIFY(!phrase.isEmpty());
    const QString paragraph = store.paragraphs[entry];
    dialogs.expectMessage(dialogs::Answer::No);
    runSearch(f, phrase);
    for (int k = 0; k <= before + 1; ++k) // one past it
        pressF3(f);
    sizeStep(f, 2);
    widen(f, 600);
    QVERIFY(store.paragraphs[entry] != paragraph); // the wrap moved the paragraph
    // Back to the reader from the viewer the search opened, as the user clicks its caption.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    pressF3(f, true);
    int top = f->pageState().topLine;
    while (store.paragraphs[top].isEmpty())
        --top;
    QCOMPARE(store.paragraphs[top], paragraph);
    QVERIFY(!tintedRows(f).isEmpty());
    QWidget* copy = control<QWidget>(f, "ImageCopy");
    QTest::mouseClick(copy, Qt::LeftButton, Qt::NoModifier, copy->rect().center());
    QCOMPARE(QApplication::clipboard()->text().toLower(), phrase.toLower());
    QCOMPARE(dialogs.unexpected, 0);
    delete viewer::viewerWindow();
}

// The point is written a moment after the page stops moving, before any close: a run killed then (its
// close's own writes never made) opens at it, here at another text size and width.
void RewrapTest::theReadingPointIsWrittenWhenThePageRestsAndComesBackAtAnotherSize() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const QString ini = reader.folder().file(QStringLiteral("KesvMesgs.ini"));
    QVERIFY(!QFile::exists(ini)); // the top of the text makes no file
    f->ShowLineAtTop(1777);
    const TextPosition at = messageStore().positionOf(1777);
    const QString words = topRow(f);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ini), 4000);
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    QVERIFY2(written.contains(
                 QStringLiteral("ReadTxt=%1\r\nReadChr=%2\r\n").arg(at.text).arg(at.offset).toLatin1()),
             written.constData());

    reader.restart([&] {
        // As after kill -9: the file as the resting page left it, with a text size chosen by hand.
        QFile out(ini);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(written + "TxtSze=Large\r\nForm1W=9000\r\n");
    });
    f = reader.form();
    QCOMPARE(f->pageState().fontSize, 14);
    const TextPosition now = messageStore().positionOf(f->pageState().topLine);
    QCOMPARE(now.text, at.text);
    QVERIFY(now.offset <= at.offset);
    QVERIFY(topRow(f).contains(words.left(10)));
}

// After a year, a bookmark and a search hit, Alt+Left returns to where the jump started and Alt+Right
// goes to the jump's place again, each saying so in the status bar.
void RewrapTest::altLeftAndAltRightGoBackAndForwardOverEachKindOfJump() {
    ReaderFixture reader;
    ScriptedDialogs dialogs;
    Form1* f = reader.form();
    const auto status = [f] { return control<AutoLabel>(f, "LabelButtom")->caption(); };
    QListWidget* years = control<QListWidget>(f, "ListYears");
    QListWidget* bookmarks = control<QListWidget>(f, "List2");

    // A bookmark on a message far on.
    int bookmarked = 4000;
    while (messageStore().paragraphs[bookmarked].isEmpty())
        ++bookmarked;
    f->ShowLineAtTop(bookmarked);
    QTest::mouseClick(page(f), Qt::LeftButton, Qt::NoModifier, QPoint(40, 3));
    testsupport::click(control<QPushButton>(f, "CommandBookmark"));
    dialogs.expectMessage(dialogs::Answer::No);
    runSearch(f, QStringLiteral("paix"));
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));

    const struct Jump {
        const char* kind;
        std::function<void()> make;
    } jumps[] = {
        {"year",
         [&] {
             testsupport::click(control<QWidget>(f, "PictureYears"));
             QListWidgetItem* y1990 = years->findItems(QStringLiteral("1990"), Qt::MatchExactly).value(0);
             QTest::mouseClick(years->viewport(), Qt::LeftButton, Qt::NoModifier,
                               years->visualItemRect(y1990).center());
         }},
        {"bookmark",
         [&] {
             QTest::mouseClick(bookmarks->viewport(), Qt::LeftButton, Qt::NoModifier,
                               bookmarks->visualItemRect(bookmarks->item(0)).topLeft() + QPoint(5, 5));
         }},
        {"search hit", [&] { pressF3(f); }},
    };
    for (const Jump& j : jumps) {
        f->ShowLineAtTop(2222);
        QTest::keyClick(page(f), Qt::Key_Down); // read on a line: the jump starts at 2223
        const int from = f->pageState().topLine;
        j.make();
        const int to = f->pageState().topLine;
        QVERIFY2(to != from, j.kind);
        if (QByteArray(j.kind) == "bookmark") QCOMPARE(to, bookmarked);
        QTest::keyClick(f, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(f->pageState().topLine, from);
        QVERIFY2(status().startsWith(QStringLiteral("Back")), qPrintable(status()));
        QTest::keyClick(f, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(f->pageState().topLine, to);
        QVERIFY2(status().startsWith(QStringLiteral("Forward")), qPrintable(status()));
        QTest::keyClick(f, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(f->pageState().topLine, to);
        QVERIFY2(status().startsWith(QStringLiteral("No later")), qPrintable(status()));
    }
    QCOMPARE(dialogs.unexpected, 0);
    delete viewer::viewerWindow();
}

// However small the user makes the window, or a saved size makes it, the search box, three lines of the
// search history and three bookmarks stay in view above the status bar.
void RewrapTest::theSmallestWindowKeepsThePanelsUsable() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const auto addBookmarks = [&] {
        for (int k = 0; k < 4; ++k) {
            int line = 100 * k + 3;
            while (messageStore().paragraphs[line].isEmpty())
                ++line;
            f->ShowLineAtTop(line);
            QTest::mouseClick(page(f), Qt::LeftButton, Qt::NoModifier, QPoint(40, 3));
            testsupport::click(control<QPushButton>(f, "CommandBookmark"));
        }
    };
    const auto expectUsable = [&](const char* when) {
        QWidget* statusBar = control<QWidget>(f, "PictureButtom");
        const auto inView = [&](QWidget* w) {
            const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
            return w->isVisible() && f->rect().contains(r) && r.bottom() < statusBar->y();
        };
        QVERIFY2(inView(control<QWidget>(f, "Text1")), when);
        auto* history = control<QPlainTextEdit>(f, "Text2");
        QVERIFY2(inView(history), when);
        QTest::keyClick(history, Qt::Key_Home, Qt::ControlModifier);
        QTextCursor third(history->document()->findBlockByNumber(2));
        QVERIFY2(history->cursorRect(third).bottom() < history->viewport()->height(), when);
        auto* list = control<QListWidget>(f, "List2");
        QVERIFY2(inView(list), when);
        QVERIFY(list->count() >= 3);
        list->scrollToTop();
        QVERIFY2(list->visualItemRect(list->item(2)).bottom() < list->viewport()->height(), when);
    };
    addBookmarks();
    auto* history = control<QPlainTextEdit>(f, "Text2");
    QTest::keyClicks(history, QStringLiteral("un"));
    for (const char* word : {"deux", "trois", "quatre"}) {
        QTest::keyClick(history, Qt::Key_Return);
        QTest::keyClicks(history, QString::fromLatin1(word));
    }
    f->resize(60, 60); // dragged as small as the window goes
    QCoreApplication::processEvents();
    QVERIFY(f->height() < 600);
    expectUsable("made small by hand");

    reader.restart([&] {
        QFile ini(reader.folder().file(QStringLiteral("KesvMesgs.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Settings]\r\nForm1W=7000\r\nForm1H=3000\r\n");
    });
    f = reader.form();
    expectUsable("opened at a saved size too small");
}

QTEST_MAIN(RewrapTest)
#include "rewrap_test.moc"
