#include "platform/auto_label.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "settings/window_settings.h"
#include "store/message_store.h"
#include "windows/find_control.h"
#include "windows/page_layout.h"
#include "windows/reader_fixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

class PageTest : public QObject {
    Q_OBJECT
private slots:
    void thumbFollowsTheTopLine();
    void topLineOutOfRangeIsClampedAndDrawn();
    void lastLineShowsTheClosingDecoration();
    void backgroundPictureGoesOnlyWhenThePageReachesTheEnd();
    void blankLinesAreDrawnAsSeparators();
    void aPageLeavesNothingOfThePageBefore();
    void resizingKeepsTheTopLineAndRelaysOut();
    void windowReopensAtItsSavedSizeCentred();
    void closedMaximisedItReopensAtItsNormalSize();
    void aWindowResizedTooSmallForItsPanelsRecovers();
    void badSettingsFilesOpenASaneWindow_data();
    void badSettingsFilesOpenASaneWindow();
    void theSettingsFileKeepsItsBytesUntilTheUserResizes();
    void yearLinesAreBoldAndTheEndOfTheTextHasNoBox();
    void theClosingLineIsDrawnCentredUnderThePicture();
    void theWrapWidthIsMeasuredAgainstTheDesignWidth();
    void theTrackLengthFollowsTheDesignGeometry();
};

namespace {
// Pixels of the page's text colour (#000040) and the darker anti-aliased ones around it, in a band.
int inkIn(const QImage& image, const QRect& band) {
    int n = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 110 && c.green() < 110) ++n;
        }
    return n;
}
// Leftmost and rightmost column with ink in a band, or (-1, -1).
std::pair<int, int> inkColumns(const QImage& image, const QRect& band) {
    int left = -1, right = -1;
    for (int x = band.left(); x <= band.right(); ++x)
        if (inkIn(image, QRect(x, band.top(), 1, band.height())) > 0) {
            if (left < 0) left = x;
            right = x;
        }
    return {left, right};
}
// The same text drawn by hand, black on white, in a font of the page's family.
int inkOfText(const QString& text, int points, bool bold) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(bold);
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0x40));
    p.drawText(5, 30, text);
    p.end();
    return inkIn(image, image.rect());
}
} // namespace

void PageTest::thumbFollowsTheTopLine() {
    ReaderFixture reader;
    Form1* f = reader.form();
    QCOMPARE(f->pageState().topLine, 1);
    QVERIFY(f->pageState().lineHeight > 0);
    QVERIFY(f->pageState().linesPerPage > 5);
    QCOMPARE(f->pageState().pageCount, qRound(double(messageStore().count) / f->pageState().linesPerPage));
    for (int top : {1, 200, 1000}) {
        f->ShowLineAtTop(top);
        QVERIFY(qAbs(twips::top(control<ImageControl>(f, "PictureScroll", 2)) -
                     pagelayout::thumbTopFor(f, top)) < 0.5);
    }
}

// A top line out of the text is brought back, and the page is drawn for the line it now has, so the
// page and the thumb agree.
void PageTest::topLineOutOfRangeIsClampedAndDrawn() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const auto pageAt = [f](int line) {
        f->ShowLineAtTop(line);
        return QImage(control<PictureBox>(f, "PictureMessages")->image());
    };
    const QImage middle = pageAt(300);

    const QImage belowOne = pageAt(0);
    QCOMPARE(f->pageState().topLine, 1);
    QCOMPARE(twips::top(control<ImageControl>(f, "PictureScroll", 2)), pagelayout::kTrackTop);
    QVERIFY(belowOne != middle);
    QCOMPARE(belowOne, pageAt(1));

    pageAt(300);
    const QImage pastEnd = pageAt(messageStore().count + 5);
    QCOMPARE(f->pageState().topLine, messageStore().count);
    QVERIFY(qAbs(twips::top(control<ImageControl>(f, "PictureScroll", 2)) - pagelayout::thumbLowest(f)) < 1);
    QVERIFY(f->pageState().endShown);
    QCOMPARE(pastEnd, pageAt(messageStore().count));
}

void PageTest::lastLineShowsTheClosingDecoration() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->ShowLineAtTop(messageStore().count);
    QVERIFY(f->pageState().endShown);
    // The two closing rules lie 100 and 220 twips below the top of the row after the last line.
    const double y = f->pageState().lineHeight;
    QCOMPARE(control<PictureBox>(f, "PictureMessages")->Point(1000, y + 100), QColor(0xC7, 0xC4, 0xEE));
    QCOMPARE(control<PictureBox>(f, "PictureMessages")->Point(1000, y + 220), QColor(0xC7, 0xC4, 0xEE));
    QVERIFY(control<PictureBox>(f, "PictureMessages")->Point(1000, y + 160) != QColor(0xC7, 0xC4, 0xEE));
    // The splash picture is centred under them.
    const QImage& closing = control<PictureBox>(f, "Picture1")->picture();
    const double left = (pagelayout::textAreaWidth(f) - twips::fromPixelsX(closing.width())) / 2;
    const QPoint inPicture(closing.width() / 2, closing.height() / 2);
    QCOMPARE(
        control<PictureBox>(f, "PictureMessages")
            ->Point(left + twips::fromPixelsX(inPicture.x()), y + 720 + twips::fromPixelsY(inPicture.y())),
        closing.pixelColor(inPicture));
    QCOMPARE(control<PictureBox>(f, "PictureMessages")->fontSize(), double(f->pageState().fontSize));

    // One line earlier the end is still shown; a page that stops short of it is not.
    f->ShowLineAtTop(messageStore().count - f->pageState().linesPerPage);
    QVERIFY(f->pageState().endShown);
    f->ShowLineAtTop(messageStore().count - f->pageState().linesPerPage - 1);
    QVERIFY(!f->pageState().endShown);
}

void PageTest::backgroundPictureGoesOnlyWhenThePageReachesTheEnd() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const int count = messageStore().count;
    f->ShowLineAtTop(count - f->pageState().linesPerPage);
    QVERIFY(control<PictureBox>(f, "PictureMessages")->hasPicture());
    f->ShowLineAtTop(count - f->pageState().linesPerPage + 1);
    QVERIFY(!control<PictureBox>(f, "PictureMessages")->hasPicture());
    f->ShowLineAtTop(1);
    QVERIFY(!control<PictureBox>(f, "PictureMessages")->hasPicture()); // stays off until the next resize
    f->resize(f->width() + 20, f->height());
    QTRY_VERIFY(control<PictureBox>(f, "PictureMessages")->hasPicture());
}

void PageTest::blankLinesAreDrawnAsSeparators() {
    ReaderFixture reader;
    Form1* f = reader.form();
    // Line 2 of the text is the blank line after "1984": its rule lies 150 twips above row 3's top.
    QVERIFY(messageStore().line(2).isEmpty());
    f->ShowLineAtTop(1);
    QCOMPARE(control<PictureBox>(f, "PictureMessages")->Point(2000, 2 * f->pageState().lineHeight - 150),
             QColor(0xC7, 0xC4, 0xEE));
    QVERIFY(control<PictureBox>(f, "PictureMessages")->Point(2000, 1 * f->pageState().lineHeight - 150) !=
            QColor(0xC7, 0xC4, 0xEE));
    QCOMPARE(f->pageState().rightLimit, int(pagelayout::textAreaWidth(f) - 300));
}

// Each drawing starts again from the background: the page for one top line is the same whichever page
// was shown before it, down to the last row.
void PageTest::aPageLeavesNothingOfThePageBefore() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const auto pageAfter = [f](int before) {
        f->ShowLineAtTop(before);
        f->ShowLineAtTop(300);
        return control<PictureBox>(f, "PictureMessages")->image().copy();
    };
    const QImage afterStart = pageAfter(1);
    const QImage afterLater = pageAfter(600);
    QVERIFY(afterStart == afterLater);
    f->ShowLineAtTop(1);
    QVERIFY(control<PictureBox>(f, "PictureMessages")->image() !=
            afterStart); // the comparison can tell two pages apart
}

void PageTest::resizingKeepsTheTopLineAndRelaysOut() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->ShowLineAtTop(250);
    // The page is wrapped anew for its width: the top line is the one that holds where line 250 began.
    const TextPosition place = messageStore().positionOf(250);
    const int linesBefore = f->pageState().linesPerPage;
    f->resize(f->width() + 150, f->height() + 150);
    QTRY_VERIFY(f->pageState().linesPerPage > linesBefore);
    QCOMPARE(f->pageState().topLine, messageStore().lineAt(place));
    QCOMPARE(twips::left(control<PictureBox>(f, "PictureFinfBookmark")),
             twips::clientWidth(f) - twips::width(control<PictureBox>(f, "PictureFinfBookmark")));
    QCOMPARE(twips::left(control<PictureBox>(f, "PictureScrollContainer")) +
                 twips::width(control<PictureBox>(f, "PictureScrollContainer")),
             twips::left(control<PictureBox>(f, "PictureFinfBookmark")));
    QVERIFY(qAbs(twips::top(control<ImageControl>(f, "PictureScroll", 2)) -
                 pagelayout::thumbTopFor(f, messageStore().lineAt(place))) < 0.5);
}

void PageTest::aWindowResizedTooSmallForItsPanelsRecovers() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->ShowLineAtTop(400);
    const QSize normal = f->size();
    f->resize(60, 40);
    QTRY_COMPARE(f->size(), f->minimumSize()); // as small as the window goes
    QVERIFY(control<PictureBox>(f, "PictureMessages")
                ->isVisible()); // the page and the scroll bar are shown in any case
    QVERIFY(control<PictureBox>(f, "PictureScrollContainer")->isVisible());
    f->resize(normal);
    QTRY_VERIFY(f->pageState().linesPerPage > 5);
    QCOMPARE(f->pageState().topLine, 400);
    QVERIFY(qAbs(twips::top(control<ImageControl>(f, "PictureScroll", 2)) - pagelayout::thumbTopFor(f, 400)) <
            0.5);
}

void PageTest::windowReopensAtItsSavedSizeCentred() {
    ReaderFixture reader;
    Form1* f = reader.form();
    QVERIFY(!QFile::exists(reader.folder().file(QStringLiteral("KesvMesgs.ini"))));
    twips::setWindowSize(f, 9000, 7500);
    reader.restart();
    f = reader.form();
    QCOMPARE(twips::windowWidth(f), 9000.0);
    QCOMPARE(twips::windowHeight(f), 7500.0);
    const QRect screen = f->screen()->geometry();
    const QRect frame = f->frameGeometry();
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 2);

    // Closed and reopened again and again without being touched, it comes back exactly.
    const QRect first = f->frameGeometry();
    const QSize client = f->size();
    for (int cycle = 0; cycle < 4; ++cycle) {
        reader.restart();
        f = reader.form();
        QCOMPARE(f->frameGeometry(), first);
        QCOMPARE(f->size(), client);
        QCOMPARE(twips::windowWidth(f), 9000.0);
    }
}

// Closed while maximised (or minimised after that), the window saves the size it comes back to when
// restored, centred on the screen, and opens at that size, not maximised.
void PageTest::closedMaximisedItReopensAtItsNormalSize() {
    const struct {
        const char* what;
        Qt::WindowStates closedAs;
    } cases[] = {
        {"maximised", Qt::WindowMaximized},
        {"minimised from maximised", Qt::WindowMaximized | Qt::WindowMinimized},
    };
    for (const auto& c : cases) {
        ReaderFixture reader;
        Form1* f = reader.form();
        twips::setWindowSize(f, 9000, 7500);
        QTRY_COMPARE(twips::windowWidth(f), 9000.0);
        QTest::qWait(400); // the user's new size holds a moment before the window is maximised
        f->windowHandle()->showMaximized();
        QTRY_VERIFY2(f->isMaximized(), c.what);
        QTRY_VERIFY2(twips::windowWidth(f) > 9000, c.what);
        if (c.closedAs & Qt::WindowMinimized) {
            f->windowHandle()->showMinimized();
            QTRY_VERIFY2(f->isMinimized(), c.what);
        }
        const double screenWidth = twips::fromPixelsX(f->screen()->geometry().width());
        const double screenHeight = twips::fromPixelsY(f->screen()->geometry().height());
        reader.restart();

        QFile ini(reader.folder().file(QStringLiteral("KesvMesgs.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray saved = ini.readAll();
        const QByteArray want = "[Settings]\r\nForm1W=9000\r\nForm1H=7500\r\nForm1L=" +
                                QByteArray::number(screenWidth / 2 - 4500) +
                                "\r\nForm1T=" + QByteArray::number(screenHeight / 2 - 3750) + "\r\n";
        QVERIFY2(saved == want, qPrintable(QStringLiteral("%1: %2").arg(c.what, QString::fromLatin1(saved))));
        f = reader.form();
        QVERIFY2(!f->isMaximized() && !f->isMinimized(), c.what);
        QCOMPARE(twips::windowWidth(f), 9000.0);
        QCOMPARE(twips::windowHeight(f), 7500.0);
    }
}

void PageTest::badSettingsFilesOpenASaneWindow_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage values") << QByteArray("[Settings]\r\nForm1W=abc\r\nForm1H=-5\r\nForm1L=x\r\n");
    QTest::newRow("tiny") << QByteArray("[Settings]\r\nForm1W=10\r\nForm1H=10\r\n");
    QTest::newRow("huge and off screen") << QByteArray(
        "[Settings]\r\nForm1W=9999999\r\nForm1H=9999999\r\nForm1L=-500000\r\nForm1T=800000\r\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Set\x01\r\n=\x00\x00", 14);
}

void PageTest::badSettingsFilesOpenASaneWindow() {
    QFETCH(QByteArray, content);
    ReaderFixture reader;
    QFile ini(reader.folder().file(QStringLiteral("KesvMesgs.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(content);
    ini.close();
    reader.restart();
    Form1* f = reader.form();
    QVERIFY(twips::windowWidth(f) >= 7000 - 15);
    QVERIFY(twips::windowHeight(f) >= 5300 - 15);
    const QRect area = f->screen()->availableGeometry();
    QVERIFY(f->frameGeometry().width() <= qMax(area.width(), twips::toPixelsX(7000)));
    QVERIFY(area.intersects(f->frameGeometry()));
    QVERIFY(f->pageState().linesPerPage > 0);
}

// A window nobody resized leaves the settings file as it is, byte for byte, also in a form the program
// would not write; once the user resizes it, the new size is written, in whole twips.
void PageTest::theSettingsFileKeepsItsBytesUntilTheUserResizes() {
    ReaderFixture reader;
    const QString path = reader.folder().file(QStringLiteral("KesvMesgs.ini"));
    const QByteArray handWritten("[Settings]\r\nForm1W=10005.0\r\nForm1H= 6000\r\nForm1L=12\r\nForm1T=7\r\n");
    const auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        QFile ini(path);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(handWritten);
    }
    reader.restart(); // starts with the file
    reader.restart(); // closed untouched
    reader.restart();
    QCOMPARE(bytes(), handWritten);

    Form1* f = reader.form();
    const QSize larger = f->size() + QSize(41, 21);
    f->resize(larger);
    QTRY_COMPARE(f->size(), larger);
    QTest::qWait(400);                                                        // the new size holds
    const QSize frame = f->frameGeometry().size() == f->size() ? QSize(8, 30) // the usual frame, offscreen
                                                               : f->frameGeometry().size() - f->size();
    reader.restart();
    const QByteArray saved = bytes();
    QVERIFY2(saved.contains("Form1W=" + QByteArray::number((larger.width() + frame.width()) * 15) + "\r\n"),
             saved.constData());
    QVERIFY2(saved.contains("Form1H=" + QByteArray::number((larger.height() + frame.height()) * 15) + "\r\n"),
             saved.constData());
    QVERIFY2(!saved.contains('.') && !saved.contains(','), saved.constData());
}

// "1984", the first line, prints bold; the NUL that ends the text draws nothing after the last line.
void PageTest::yearLinesAreBoldAndTheEndOfTheTextHasNoBox() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->ShowLineAtTop(1);
    const int rowPx = twips::toPixelsY(f->pageState().lineHeight);
    const QImage page = control<PictureBox>(f, "PictureMessages")->image();
    const int yearInk = inkIn(page, QRect(0, 0, 200, rowPx));
    const int regular = inkOfText(QStringLiteral("1984"), 12, false);
    const int bold = inkOfText(QStringLiteral("1984"), 12, true);
    QVERIFY2(qAbs(yearInk - bold) < qAbs(yearInk - regular),
             qPrintable(QStringLiteral("ink %1, bold %2, regular %3").arg(yearInk).arg(bold).arg(regular)));

    const MessageStore& store = messageStore();
    QVERIFY(store.line(store.count).endsWith(QChar(0)));
    f->ShowLineAtTop(store.count);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    QString shown = store.line(store.count);
    shown.chop(1);
    const int textEnd = twips::toPixelsX(100) + QFontMetrics(font).horizontalAdvance(shown.trimmed());
    const QImage end = control<PictureBox>(f, "PictureMessages")->image();
    QVERIFY(inkIn(end, QRect(twips::toPixelsX(100), 0, 100, rowPx)) > 0);
    QCOMPARE(inkIn(end, QRect(textEnd + 2, 0, 40, rowPx)), 0);
}

// After the last line: the rules, the picture, then string 108 in italics, 11 points, centred in the
// text area.
void PageTest::theClosingLineIsDrawnCentredUnderThePicture() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->ShowLineAtTop(messageStore().count);
    const double pictureHeight = twips::fromPixelsY(control<PictureBox>(f, "Picture1")->picture().height());
    const double textTop = f->pageState().lineHeight + 720 + pictureHeight + 100;
    const QRect band(0, twips::toPixelsY(textTop), twips::toPixelsX(pagelayout::textAreaWidth(f)), 24);
    const auto [left, right] = inkColumns(control<PictureBox>(f, "PictureMessages")->image(), band);
    QVERIFY2(left > 0, "the closing line is not drawn");
    QFont italic(QStringLiteral("Times New Roman"));
    italic.setPointSizeF(11);
    italic.setItalic(true);
    const int width =
        QFontMetrics(italic).horizontalAdvance(QStringLiteral("Je Suis  Le Chemin  La Vérité  et La Vie"));
    QVERIFY2(qAbs((right - left + 1) - width) <= 4,
             qPrintable(QStringLiteral("%1 wide, %2 expected").arg(right - left + 1).arg(width)));
    const double centre = twips::toPixelsX(pagelayout::textAreaWidth(f)) / 2.0;
    QVERIFY2(qAbs((left + right) / 2.0 - centre) <= 3,
             qPrintable(QStringLiteral("centre %1, expected %2").arg((left + right) / 2.0).arg(centre)));
}

// The wrap width is the count of characters of "Label3" and the d's that reach the design width less
// 1200 twips in Times New Roman 14.4 points, however the window is sized later.
void PageTest::theWrapWidthIsMeasuredAgainstTheDesignWidth() {
    ReaderFixture reader;
    QFont ruler(QStringLiteral("Times New Roman"));
    ruler.setPointSizeF(14.4);
    const QFontMetrics fm(ruler);
    const double targetPx = (11784.0 - 700 - 500) / 15;
    QString caption = QStringLiteral("Label3");
    do
        caption += u'd';
    while (fm.horizontalAdvance(caption) < targetPx);
    QCOMPARE(control<AutoLabel>(reader.form(), "LabelWidth")->caption().size(), caption.size());
}

// The thumb travels the scroll bar's height less 718 twips: the arrows, the thumb and the gaps.
void PageTest::theTrackLengthFollowsTheDesignGeometry() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const double clientHeight = f->height() * 15.0;
    const double pageTop = 375 + 75 + 648 + 175; // menu bar, gap, title, gap
    const double containerHeight = clientHeight - pageTop - 300 - 100;
    QVERIFY2(qAbs(f->pageState().trackLength - (containerHeight - 718)) <= 15,
             qPrintable(
                 QStringLiteral("%1 against %2").arg(f->pageState().trackLength).arg(containerHeight - 718)));
    QCOMPARE(f->pageState().trackTop, 280.0);
    // The thumb reaches the bottom of its travel at the end of the text.
    f->ShowLineAtTop(messageStore().count);
    QVERIFY(qAbs(twips::top(control<ImageControl>(f, "PictureScroll", 2)) -
                 (280 + int(containerHeight - 718))) <= 15);
}

QTEST_MAIN(PageTest)
#include "page_test.moc"
