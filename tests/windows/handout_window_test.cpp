/*
 * Tests for the handout window, driven the way the reader's handout button drives it:
 * handout::ImageHandout_Click gets a getter for a handout::Source built by source(), then the test
 * reaches the single window through handout::handoutWindow() and its named controls. Each test
 * makes its own TempAppFolder for saved files and a ScriptedDialogs in which every expected box is
 * scripted before the click that shows it, and each ends by checking that boxes.unexpected is
 * still 0. The checks cover the name field, the file name, the picture's geometry and pixels, the
 * save, refresh and open icons, the notice timer and how long the window lives. cleanup removes
 * the window after each test so the next one starts without it.
 */
#include "features/handout/handout_pictures.h"
#include "features/handout/handout_window.h"
#include "platform/clipboard.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/shell_open.h"
#include "platform/twips.h"
#include "windows/test_support.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

using testsupport::bytesOf;
using testsupport::click;

namespace {

// A page of display lines as the store wraps them: 5-7 a message of three lines, 3 an introduction
// without date or quote, 9 a message whose date holds slashes, 11-12 the last message of the text,
// ending with the text's NUL.
handout::Source source(int start, int end, bool nul = true) {
    // The selection feeds the composition; the font, colour and highlight height below complete
    // the Source.
    handout::Source s;
    handout::Selection& sel = s.selection;
    sel.highlightVisible = true;
    sel.start = start;
    sel.end = end;
    // start and end index this list directly, so source(5, 7) selects the three lines of the 16
    // mars 1984 message and source(9, 9) the one-line message.
    sel.displayLines = {
        QString(),
        QStringLiteral("1984"),
        QString(),
        QStringLiteral("Au d\u00E9but, les messages \u00E9taient donn\u00E9s chaque semaine."),
        QString(),
        QStringLiteral("16 mars 1984 \"Mes chers enfants ! Je vous appelle"),
        QStringLiteral("\u00E0 \u00EAtre des ap\u00F4tres de l'amour dans ce monde inquiet."),
        QStringLiteral("Merci d'avoir r\u00E9pondu \u00E0 mon appel.\""),
        QString(),
        QStringLiteral("16/03/1985 \"Priez, petits enfants, priez.\""),
        QString(),
        QStringLiteral("25 d\u00E9cembre 2021 \"Je vous b\u00E9nis"),
        QStringLiteral("tous.\"") + (nul ? QString(QChar(0)) : QString()),
    };
    // paragraphs has one entry per display line, with text only where a paragraph begins (1, 3, 5,
    // 9, 11). A selection starting at 6 therefore begins inside a message, which is one of the
    // refused cases.
    sel.paragraphs = QStringList(sel.displayLines.size());
    for (int i : {1, 3, 5, 9, 11})
        sel.paragraphs[i] = sel.displayLines[i];
    sel.count = 12;
    s.fontName = QStringLiteral("Times New Roman");
    s.fontSize = 12;
    s.textColour = QColor(0x51, 0x51, 0x7D);
    s.highlightHeight = 3 * 285;
    return s;
}

// Unlike control() in find_control.h this returns null for a missing icon rather than aborting, so
// a test can check all three with QVERIFY.
ImageControl* icon(Form8* w, int i) {
    return w->findChild<ImageControl*>(QStringLiteral("ImageMenu%1").arg(i));
}

// The title as the design places it, drawn on its own: bold, in the text colour, at
// (picture width + 500, 0.7 x picture height).
QImage titleAlone(const handout::Source& s, QSize size, const QImage& picture) {
    // White, RGB32 and the surface's size, so that bands copied from here and from the surface
    // compare pixel for pixel.
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f(s.fontName);
    f.setPointSizeF(s.fontSize);
    f.setBold(true);
    p.setFont(f);
    p.setPen(s.textColour);
    // The position is computed in twips and converted once, as the design states it, rather than
    // adding pixel offsets.
    const QPoint at = twips::toPixels(twips::fromPixelsX(picture.width()) + 500,
                                      0.7 * twips::fromPixelsY(picture.height()));
    // drawText takes the baseline, so the ascent is added to put the top of the text at the
    // design's point.
    p.drawText(at.x(), at.y() + QFontMetrics(f).ascent(), QStringLiteral("Our Lady of Kestrava Message"));
    return img;
}

} // namespace

class HandoutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void theButtonWithoutASelectionAsksForOne();
    void aCompleteMessageBecomesThePicture();
    void theLastMessageIsComposedAndItsNulNotDrawn();
    void aRefusedSelectionKeepsTheHandout();
    void saveWritesARealBmpNamedAfterTheDateAndShowsTheNotice();
    void aDateWithASlashSavesInsideTheAppFolder();
    void openSavesFirstOnlyWhenThereIsNoFile();
    void aFileThatCannotBeWrittenIsReported();
    void refreshComposesTheCurrentSelectionAndEndsTheNotice();
    void aNewCompositionBringsTheWindowBack();
    void theTimerGoesWithTheWindow();
};

// Runs after every test. The opener is reset because some tests install lambdas that capture local
// lists, which would dangle once the test returns.
void HandoutWindowTest::cleanup() {
    shell::setOpener({});
    delete handout::handoutWindow();
    // Deleting alone is not enough: the deferred deletes are flushed so handoutWindow() is null
    // when the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void HandoutWindowTest::theButtonWithoutASelectionAsksForOne() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    clipboard::setText(QStringLiteral("before"));
    handout::Source s = source(5, 7);
    // A hidden highlight counts as no selection: the test expects the box, no window and an
    // untouched clipboard.
    s.selection.highlightVisible = false;
    boxes.expectMessage(dialogs::Answer::Ok);
    handout::ImageHandout_Click([&] { return s; });
    QCOMPARE(boxes.messages.size(), 1);
    QCOMPARE(boxes.messages[0].text, QStringLiteral("Select Text First"));
    QCOMPARE(boxes.messages[0].title, QStringLiteral("Copy Selected Text"));
    QCOMPARE(boxes.messages[0].icon, dialogs::Icon::Information);
    QCOMPARE(boxes.messages[0].buttons, dialogs::Buttons::Ok);
    QVERIFY(!handout::handoutWindow());
    QCOMPARE(clipboard::text(), QStringLiteral("before"));
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::aCompleteMessageBecomesThePicture() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    clipboard::setText(QStringLiteral("before"));
    handout::Source s = source(5, 7);
    // A colour unlike the default one, so a pixel of exactly this colour can only come from text
    // drawn in the colour given.
    s.textColour = QColor(0xC0, 0x10, 0x20); // whatever Text2 shows is the colour of the text
    handout::ImageHandout_Click([&] { return s; });
    Form8* w = handout::handoutWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Handout"));
    // A fixed-size window: no maximize button, and its minimum equals its maximum.
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    auto* name = w->findChild<QLineEdit*>(QStringLiteral("TextPopup"));
    auto* surface = w->findChild<PictureBox*>(QStringLiteral("PictureExportMessage"));
    QVERIFY(name && surface && icon(w, 0) && icon(w, 1) && icon(w, 2));
    // The name field holds the first line's date, the part before the opening quote, and the file
    // name is that date plus .bmp.
    QCOMPARE(name->text(), QStringLiteral("16 mars 1984"));
    QCOMPARE(w->handoutFileName, QStringLiteral("16 mars 1984.bmp"));
    QVERIFY2(clipboard::text() == QStringLiteral("before"),
             "a composition leaves the user's clipboard as it was");

    // The picture: 500 twips below the window's top, the window's width, the band above it.
    QCOMPARE(twips::left(surface), 0.0);
    // The surface sits 500 twips down, leaving the band where the name field and icons go.
    QCOMPARE(twips::top(surface), 500.0);
    QCOMPARE(w->width(), surface->width());
    QCOMPARE(w->height(), surface->height() + twips::toPixelsY(500));

    // Its width: the widest line with its three-space indent, plus 300 twips (here wider than the
    // title's end). Its height: down to where the text ends, one line for each selected line and one for
    // the line end after the last.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    const QFontMetrics fm(font);
    // Three spaces of indent are part of the measured width, so the widest line here is the second
    // line of the message.
    const int widest = fm.horizontalAdvance(
        QStringLiteral("   \u00E0 \u00EAtre des ap\u00F4tres de l'amour dans ce monde inquiet."));
    const QImage picture = handoutpictures::stMaryMsg();
    QCOMPARE(twips::width(surface), twips::fromPixelsX(widest) + 300);
    // Four lines of text height for a three-line selection: one per line plus one for the line end
    // after the last.
    QCOMPARE(twips::height(surface),
             twips::fromPixelsY(picture.height()) + 50 + 4 * twips::fromPixelsY(fm.height()));

    // The small picture at (200, 100) in its own size, the title in bold beside it, and the text in the
    // colour given.
    const QImage shown = surface->image();
    // The small picture's top-left corner, in pixels.
    const QPoint at = twips::toPixels(200, 100);
    // (The text begins 50 twips above the picture's lower edge: only the part above it is compared.)
    const int textTop = twips::toPixelsY(twips::fromPixelsY(picture.height()) + 50);
    // Only rows above textTop are compared, because the text starts 50 twips above the picture's
    // lower edge and would overlap its bottom rows.
    const QRect above(0, 0, picture.width(), textTop - at.y());
    QCOMPARE(shown.copy(above.translated(at)), picture.convertToFormat(shown.format()).copy(above));
    const QImage title = titleAlone(s, shown.size(), picture);
    const int titleTop = twips::toPixelsY(0.7 * twips::fromPixelsY(picture.height()));
    // The band starts one pixel right of the picture's edge, so no picture pixel enters the
    // comparison, and it is one text line tall.
    const QRect titleBand(at.x() + picture.width() + 1, titleTop,
                          shown.width() - at.x() - picture.width() - 1, fm.height());
    QCOMPARE(shown.copy(titleBand), title.copy(titleBand));
    const QRect textBand(0, textTop, shown.width(), 3 * fm.height());
    bool inTextColour = false;
    // One exact match is enough and the search stops there; anti-aliased edges of letters take
    // blended colours, so not every text pixel matches.
    for (int y = textBand.top(); y <= textBand.bottom() && !inTextColour; ++y)
        for (int x = 0; x < shown.width() && !inTextColour; ++x)
            inTextColour = shown.pixelColor(x, y) == s.textColour;
    QVERIFY(inTextColour);
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::theLastMessageIsComposedAndItsNulNotDrawn() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    // The same selection, with and without the trailing NUL, must give identical pictures: the NUL
    // is dropped, not drawn as a glyph.
    handout::Source withNul = source(11, 12, true);
    handout::ImageHandout_Click([&] { return withNul; });
    Form8* w = handout::handoutWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->TextPopup->text(), QStringLiteral("25 d\u00E9cembre 2021"));
    const QImage drawn = w->PictureExportMessage->image();

    handout::Source withoutNul = source(11, 12, false);
    // ComposeHandout returns true when it accepts a selection.
    QVERIFY(w->ComposeHandout(withoutNul));
    QCOMPARE(drawn, w->PictureExportMessage->image());
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::aRefusedSelectionKeepsTheHandout() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    handout::Source s = source(5, 7);
    handout::ImageHandout_Click([&] { return s; });
    Form8* w = handout::handoutWindow();
    QVERIFY(w);
    // The first composition's picture and size, against which every refusal below is checked.
    const QImage drawn = w->PictureExportMessage->image();
    const QSize size = w->size();

    struct Case {
        int start, end;
        QString clipboard; // after the refusal
    } cases[] = {
        {1, 7, QStringLiteral("before")}, // with the year line
        {5, 8, QStringLiteral("before")}, // with the blank line after it
        {5, 6, QStringLiteral("before")}, // cut short
        {6, 7, QStringLiteral("before")}, // starts inside it
        {3, 3, QStringLiteral("before")}, // no date: refused once its text is gathered
    };
    for (const Case& c : cases) {
        // Reset on each round, so a case that changed the clipboard cannot hide behind the
        // previous case's value.
        clipboard::setText(QStringLiteral("before"));
        s = source(c.start, c.end);
        boxes.expectMessage(dialogs::Answer::Ok);
        handout::ImageHandout_Click([&] { return s; });
        QCOMPARE(boxes.messages.last().text, QStringLiteral("Select one complete message (without lines)"));
        QCOMPARE(boxes.messages.last().title, dialogs::applicationTitle());
        QCOMPARE(boxes.messages.last().icon, dialogs::Icon::None);
        QCOMPARE(clipboard::text(), c.clipboard);
        QCOMPARE(w->TextPopup->text(), QStringLiteral("16 mars 1984"));
        QCOMPARE(w->handoutFileName, QStringLiteral("16 mars 1984.bmp"));
        QCOMPARE(w->PictureExportMessage->image(), drawn);
        QCOMPARE(w->size(), size);
    }
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::saveWritesARealBmpNamedAfterTheDateAndShowsTheNotice() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    handout::Source s = source(5, 7);
    handout::ImageHandout_Click([&] { return s; });
    Form8* w = handout::handoutWindow();
    QVERIFY(w);
    ImageControl* save = icon(w, 0);
    const QPoint home = save->pos();

    // Pressed, the icon moves 10 twips right and down; released, it is back.
    QTest::mousePress(save, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(twips::left(save), 96.0 + 10);
    QCOMPARE(twips::top(save), 48.0 + 10);
    // The expected offset is the difference of two conversions, not toPixelsX(10), because 106 and
    // 96 twips each round to whole pixels and the difference of the rounded values can differ from
    // converting 10 twips.
    QCOMPARE(save->pos(), home + QPoint(twips::toPixelsX(106) - twips::toPixelsX(96),
                                        twips::toPixelsY(58) - twips::toPixelsY(48)));
    QTest::mouseRelease(save, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(save->pos(), home);

    // By now the press and release have saved the file; no click has been sent.
    const QString path = folder.file(QStringLiteral("16 mars 1984.bmp"));
    QVERIFY(QFile::exists(path));
    // The header bytes and the reader's detected format both show the file really is a BMP and not
    // another format under a .bmp name.
    QVERIFY(bytesOf(path).startsWith("BM"));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage saved = reader.read();
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             w->PictureExportMessage->image().convertToFormat(QImage::Format_RGB32));

    QCOMPARE(w->TextPopup->text(), QStringLiteral("Saved to 16 mars 1984.bmp"));
    QVERIFY(w->Timer1->isActive());
    // The notice stays for 7000 ms.
    QCOMPARE(w->Timer1->interval(), 7000);
    // A second save while the notice shows: the name still comes back, not the notice.
    click(save);
    QCOMPARE(w->TextPopup->text(), QStringLiteral("Saved to 16 mars 1984.bmp"));
    // A 10 ms interval lets QTRY_COMPARE see the timer fire without waiting the full seven
    // seconds; afterwards the timer stays stopped, so it fires once.
    w->Timer1->setInterval(10);
    QTRY_COMPARE(w->TextPopup->text(), QStringLiteral("16 mars 1984"));
    QVERIFY(!w->Timer1->isActive());
    // Both saves wrote the same name, so the folder holds just one file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("16 mars 1984.bmp")});
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::aDateWithASlashSavesInsideTheAppFolder() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    handout::Source s = source(9, 9);
    handout::ImageHandout_Click([&] { return s; });
    Form8* w = handout::handoutWindow();
    QVERIFY(w);
    // Slashes in the date become dashes, so the saved file cannot land in a subfolder of the app
    // folder.
    QCOMPARE(w->TextPopup->text(), QStringLiteral("16-03-1985"));
    // A short message: the picture is as wide as the title's end plus 150 twips, so the title shows whole.
    QFont bold(QStringLiteral("Times New Roman"));
    bold.setPointSizeF(12);
    bold.setBold(true);
    const double titleEnd = twips::fromPixelsX(handoutpictures::stMaryMsg().width()) + 500 +
                            twips::fromPixelsX(QFontMetrics(bold).horizontalAdvance(
                                QStringLiteral("Our Lady of Kestrava Message")));
    // A short message takes its width from the end of the title plus 150 twips, against the widest
    // line plus 300 for a long one.
    QCOMPARE(twips::width(w->PictureExportMessage), titleEnd + 150);
    click(icon(w, 0));
    // AllEntries also lists folders, so a stray folder made from the slashes would show up here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("16-03-1985.bmp")});
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::openSavesFirstOnlyWhenThereIsNoFile() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    QStringList opened;
    // Records each target instead of launching anything, and reports success.
    shell::setOpener([&](const QString& target) {
        opened.append(target);
        return true;
    });
    handout::Source s = source(5, 7);
    handout::ImageHandout_Click([&] { return s; });
    Form8* w = handout::handoutWindow();
    QVERIFY(w);
    const QString path = folder.file(QStringLiteral("16 mars 1984.bmp"));

    // With no file yet, Open first saves, which also shows the notice, then hands the full path to
    // the opener.
    click(icon(w, 2));
    QCOMPARE(opened, QStringList{path});
    QVERIFY(bytesOf(path).startsWith("BM"));
    QCOMPARE(w->TextPopup->text(), QStringLiteral("Saved to 16 mars 1984.bmp"));

    // A file of that name is opened as it is.
    QFile older(path);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("an older handout");
    older.close();
    click(icon(w, 2));
    QCOMPARE(opened, (QStringList{path, path}));
    QCOMPARE(bytesOf(path), QByteArray("an older handout"));
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::aFileThatCannotBeWrittenIsReported() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    QStringList opened;
    shell::setOpener([&](const QString& target) {
        opened.append(target);
        return true;
    });
    handout::Source s = source(5, 7);
    handout::ImageHandout_Click([&] { return s; });
    Form8* w = handout::handoutWindow();
    QVERIFY(w);
    // A folder of the handout's name stands where the file would go.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("16 mars 1984.bmp")));
    // The error box shows the path with native separators.
    const QString path = QDir::toNativeSeparators(folder.file(QStringLiteral("16 mars 1984.bmp")));

    boxes.expectMessage(dialogs::Answer::Ok);
    click(icon(w, 0));
    QCOMPARE(boxes.messages.size(), 1);
    QVERIFY2(boxes.messages[0].text.contains(path), qPrintable(boxes.messages[0].text));
    QCOMPARE(boxes.messages[0].icon, dialogs::Icon::Exclamation);
    // A failed save leaves the name in place and starts no notice.
    QCOMPARE(w->TextPopup->text(), QStringLiteral("16 mars 1984"));
    QVERIFY(!w->Timer1->isActive());

    // Open saves first, and opens nothing when that fails.
    boxes.expectMessage(dialogs::Answer::Ok);
    click(icon(w, 2));
    QCOMPARE(boxes.messages.size(), 2);
    QVERIFY(opened.isEmpty());
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::refreshComposesTheCurrentSelectionAndEndsTheNotice() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    handout::Source s = source(5, 7);
    handout::ImageHandout_Click([&] { return s; });
    Form8* w = handout::handoutWindow();
    QVERIFY(w);
    click(icon(w, 0));
    QVERIFY(w->Timer1->isActive());

    // The reader's selection has moved on, and its highlight is gone: Refresh takes the lines selected.
    s = source(11, 12);
    s.selection.highlightVisible = false;
    click(icon(w, 1));
    QCOMPARE(w->TextPopup->text(), QStringLiteral("25 d\u00E9cembre 2021"));
    QCOMPARE(w->handoutFileName, QStringLiteral("25 d\u00E9cembre 2021.bmp"));
    // Refresh also ends the notice started by the save.
    QVERIFY(!w->Timer1->isActive());
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::aNewCompositionBringsTheWindowBack() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    handout::Source s = source(5, 7);
    handout::ImageHandout_Click([&] { return s; });
    Form8* w = handout::handoutWindow();
    QVERIFY(w);
    // A new composition reuses the same window and brings it back, whether it was minimized or
    // hidden.
    w->showMinimized();
    QVERIFY(w->isMinimized());
    handout::ImageHandout_Click([&] { return s; });
    QCOMPARE(handout::handoutWindow(), w);
    QVERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    w->hide();
    handout::ImageHandout_Click([&] { return s; });
    QVERIFY(w->isVisible());
    QCOMPARE(boxes.unexpected, 0);
}

void HandoutWindowTest::theTimerGoesWithTheWindow() {
    TempAppFolder folder;
    ScriptedDialogs boxes;
    handout::Source s = source(5, 7);
    handout::ImageHandout_Click([&] { return s; });
    // QPointer turns null when its object is destroyed, so the window and its timer can be checked
    // after deletion without touching freed memory.
    QPointer<Form8> w = handout::handoutWindow();
    click(icon(w, 0));
    QPointer<QTimer> timer = w->Timer1;
    QVERIFY(timer->isActive());
    QVERIFY(w->close());
    // close() alone leaves the window waiting for deferred deletion; flushing it must destroy the
    // window and, with it, Timer1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    QVERIFY(!timer);
    QVERIFY(!handout::handoutWindow());

    // The next handout gets a new window.
    handout::ImageHandout_Click([&] { return s; });
    // With the old window gone, the next click builds a new one and shows it.
    QVERIFY(handout::handoutWindow() && handout::handoutWindow()->isVisible());
    QCOMPARE(boxes.unexpected, 0);
}

QTEST_MAIN(HandoutWindowTest)
#include "handout_window_test.moc"
