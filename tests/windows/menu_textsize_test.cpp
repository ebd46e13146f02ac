// The drawn menu bar and the text sizes, driven with mouse events on the real controls.
#include "app/module1.h"
#include "app/splash_window.h"
#include "features/documents/document_window.h"
#include "features/notes/notes_window.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/clipboard.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"
#include "settings/profile_file.h"
#include "settings/window_settings.h"
#include "shared/globals.h"
#include "store/message_store.h"
#include "windows/menu_driver.h"
#include "windows/reader_fixture.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace {

using namespace menudriver;

QString iniPath() {
    return appfolder::file(Moduleini::kIniFileName);
}
QString savedTextSize() {
    return Moduleini::ReadIni(iniPath(), QStringLiteral("Settings"), QStringLiteral("TxtSze"),
                              QStringLiteral("<none>"));
}

// Closes the windows that menu commands leave open (About, the documents), so that the reader takes input
// again and no window lies over it.
void closeCommandWindows() {
    if (Module1::splashLoaded()) Module1::splashWindow()->close();
    documents::CloseDocumentWindow();
}

PictureBox* page(Form1* f) {
    return panel(f, QStringLiteral("PictureMessages"));
}

// A drag down the page's first two rows: they are selected, their highlight and the three tools show.
bool selectFirstRows(Form1* f) {
    PictureBox* p = page(f);
    const int lineHeight = twips::toPixelsY(f->pageState().lineHeight);
    QTest::mousePress(p, Qt::LeftButton, Qt::NoModifier, QPoint(200, lineHeight / 2));
    // A move with the button held (QTest's own move carries no buttons).
    const QPointF to(300, lineHeight * 3 / 2);
    QMouseEvent held(QEvent::MouseMove, to, p->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(p, &held);
    QTest::mouseRelease(p, Qt::LeftButton, Qt::NoModifier, QPoint(300, lineHeight * 5 / 2));
    for (const char* name : {"Shape1", "ImageCopy", "ImagePaste", "ImageHandout"})
        if (!named(f, QString::fromLatin1(name))->isVisible()) return false;
    return true;
}

// Where the check mark stands beside size caption k: centred on the first caption's height.
double markerTopFor(Form1* f, int k) {
    return twips::top(sizeCaption(f, k)) + twips::height(sizeCaption(f, 0)) / 2 -
           twips::height(named(f, QStringLiteral("Image30"))) / 2;
}

// The window as it shows on screen, and a point of one of its controls in it.
QImage screenOf(Form1* f) {
    return f->grab().toImage();
}
QPoint inWindow(Form1* f, QWidget* w, QPoint p) {
    return w->mapTo(f, p);
}

// The darkest pixel of an area: the colour of a caption's strokes, whatever lies under the text.
QColor darkest(const QImage& image, QRect area) {
    QColor dark(Qt::white);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < dark.lightness()) dark = image.pixelColor(x, y);
    return dark;
}

bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= 4 && qAbs(a.green() - b.green()) <= 4 && qAbs(a.blue() - b.blue()) <= 4;
}

bool holdsColour(const QImage& image, QRect area, QColor colour) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) return true;
    return false;
}

// The open menu as shown: which title it hangs from (-1 for none). The panel hangs from its title's
// left end, just under it.
int openTitle(Form1* f) {
    if (!menuShown(f)) return -1;
    QWidget* p = named(f, QStringLiteral("Picture4"));
    for (int t = 0; t <= 2; ++t)
        if (twips::left(p) == twips::left(title(f, t))) return t;
    return -2;
}

struct MenuLook {
    int title;
    QStringList captions;
    QStringList icons; // the hidden controls whose pictures the rows show
    double itemWidth;
    double captionWidth;
    QList<int> separatorRows;
};

const QList<MenuLook>& menus() {
    static const QList<MenuLook> all{
        {kFile,
         {"Copy Text to Clipboard", "Save Messages to HTML File", "Save Messages to Text File", "Print…",
          "Notes", "About"},
         {"ImageMCopy", "ImageMenuSaveHTML", "ImageMenuSaveText", "ImagePrint", "ImageNotes", "ImageHelp"},
         3200,
         3200,
         {4, 5}},
        {kView,
         {"Text Size", "Hide/Show Picture", "Holy Rosary", "Search Logs"},
         {"ImageTextSize", "ImageHide", "ImageCross", "ImageShow"},
         2500,
         2000,
         {3}},
        {kDocuments,
         {"Overview of Kestrava", "Other Languages Messages"},
         {"ImageHtml", "ImageHtml"},
         3200,
         3200,
         {}},
    };
    return all;
}

} // namespace

class MenuTextSizeTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void eachTitleFillsThePanelWithItsOwnRows();
    void theOpenTitleLooksOpenAndTheOthersPlain();
    void movingOverTheBackgroundOrTheTitlePictureClosesTheMenus_data();
    void movingOverTheBackgroundOrTheTitlePictureClosesTheMenus();
    void theHighlightFollowsTheMouseOverTheMenusOwnRowsOnly();
    void theTextSizePanelOpensBesideTheViewMenusFirstRow();
    void aSizeAppliesAtOnceAndIsRememberedForTheNextStart();
    void choosingTheActiveSizeWritesAgainAndRedraws();
    void theSavedSizeCountsOnlyWhenItMatchesExactly_data();
    void theSavedSizeCountsOnlyWhenItMatchesExactly();
    void rowsRunTheirCommands();
    void copyKeepsTheSelectionAndCopiesIt();
    void notesOpensTheNotesWindow();
    void hideShowPictureTwiceGivesThePageBack();
};

void MenuTextSizeTest::cleanup() {
    if (Form3* notes = notes::notesWindow()) notes->close();
}

void MenuTextSizeTest::eachTitleFillsThePanelWithItsOwnRows() {
    ReaderFixture reader;
    Form1* f = reader.form();
    PictureBox* menuPanel = panel(f, QStringLiteral("Picture4"));
    PictureBox* shadow = panel(f, QStringLiteral("Picture6"));
    ImageControl* arrow = f->findChild<ImageControl*>(QStringLiteral("ImageMenuArrow0"));
    QVERIFY(menuPanel && shadow && arrow);
    // Every menu after every other: nothing of the previous menu may stay in view.
    for (int t : {kFile, kDocuments, kView, kFile, kView, kDocuments, kFile}) {
        const MenuLook& m = menus()[t];
        openMenu(f, t);
        QVERIFY(menuShown(f));
        QCOMPARE(openTitle(f), t);
        const int rows = m.captions.size();

        QWidget* tl = title(f, t);
        const double panelHeight = 30 + 330 * (rows - 1) + 330 + 50;
        QCOMPARE(twips::left(menuPanel), twips::left(tl));
        QCOMPARE(twips::top(menuPanel), twips::top(tl) + twips::height(tl) - 10);
        QCOMPARE(twips::width(menuPanel), 40 + m.itemWidth);
        QCOMPARE(twips::height(menuPanel), panelHeight);
        QCOMPARE(twips::left(shadow), twips::left(menuPanel) + 30);
        QCOMPARE(twips::top(shadow), twips::top(menuPanel) + 30);
        QCOMPARE(shadow->size(), menuPanel->size());
        QVERIFY(shadow->isVisible());

        for (int r = 0; r < rows; ++r) {
            QCOMPARE(rowCaption(f, r)->text(), m.captions[r]);
            auto* icon = f->findChild<ImageControl*>(QStringLiteral("Image2%1").arg(r));
            auto* source = f->findChild<ImageControl*>(m.icons[r]);
            QVERIFY(icon && source);
            QCOMPARE(icon->picture(), source->picture());
            QVERIFY(icon->isVisible());
            // The icon is centred on its caption.
            QVERIFY(qAbs(twips::top(icon) + twips::height(icon) / 2 -
                         (twips::top(rowCaption(f, r)) + twips::height(rowCaption(f, r)) / 2)) < 1);
        }
        if (rows < 6) QVERIFY(named(f, QStringLiteral("Image2%1").arg(rows))->isHidden());
        for (int r = 0; r < 6; ++r) {
            QCOMPARE(twips::width(rowHighlight(f, r)), m.itemWidth);
            QCOMPARE(twips::width(row(f, r)), m.itemWidth);
            QCOMPARE(twips::width(rowCaption(f, r)), m.captionWidth);
        }
        for (int line = 0; line <= 1; ++line) {
            QWidget* sep = named(f, QStringLiteral("LineMenu%1").arg(line));
            if (line < m.separatorRows.size()) {
                QVERIFY2(sep->isVisible(), qPrintable(QStringLiteral("separator %1").arg(line)));
                QCOMPARE(twips::top(sep), 30 + 330.0 * m.separatorRows[line]);
                QCOMPARE(twips::left(sep), 400.0);
                QCOMPARE(twips::left(sep) + twips::width(sep), m.itemWidth - 50);
            } else {
                QVERIFY(sep->isHidden());
            }
        }
        QCOMPARE(arrow->isVisible(), t == kView);
        if (t == kView) QCOMPARE(twips::left(arrow), m.itemWidth - 200);

        // On screen: the panel lies over its shadow, the shadow shows to the right of it, and the foot
        // under the last row is empty white.
        const QRect area = menuPanel->geometry();
        QVERIFY(menuPanel->isAncestorOf(f->childAt(area.bottomRight() - QPoint(2, 2))));
        QCOMPARE(f->childAt(QPoint(area.right() + 1, area.center().y())), shadow);
        const QImage shot = screenOf(f);
        QCOMPARE(shot.pixelColor(area.right() + 1, area.center().y()), QColor(0x94, 0xA4, 0xBE));
        const QRect foot(area.topLeft() +
                             QPoint(twips::toPixelsX(400), twips::toPixelsY(30 + 330 * rows) + 1),
                         area.bottomRight() - QPoint(2, 1));
        QVERIFY(!foot.isEmpty());
        QVERIFY2(!holdsColour(shot, foot, QColor(0, 0, 0x80)), "a caption shows under the last row");
        for (int y = foot.top(); y <= foot.bottom(); ++y)
            QCOMPARE(shot.pixelColor(foot.center().x(), y), QColor(Qt::white));
        // The icon strip shows the field colour, inside the panel's border.
        QCOMPARE(shot.pixelColor(area.left() + 3, area.bottom() - 3), globals::fieldColour);
        QCOMPARE(shot.pixelColor(area.left(), area.bottom() - 3), QColor(Qt::black));
    }
}

void MenuTextSizeTest::theOpenTitleLooksOpenAndTheOthersPlain() {
    ReaderFixture reader;
    Form1* f = reader.form();
    PictureBox* bar = panel(f, QStringLiteral("PictureMenu"));
    for (int open : {kView, kDocuments}) {
        openMenu(f, open);
        const QImage shot = screenOf(f);
        for (int i = 0; i <= 2; ++i) {
            QWidget* t = title(f, i);
            const QRect r(inWindow(f, t, {0, 0}), t->size());
            // The caption's leading blank leaves background at the title's left end.
            const QPoint blank = r.topLeft() + QPoint(2, r.height() / 2);
            if (i == open) {
                QCOMPARE(shot.pixelColor(blank), globals::windowBackgroundColour);
                QCOMPARE(shot.pixelColor(r.topLeft() + QPoint(0, r.height() / 2)), QColor(Qt::black));
                QVERIFY(near(darkest(shot, r.adjusted(1, 1, -1, -1)), QColor(0, 0, 0x40)));
            } else {
                QCOMPARE(shot.pixelColor(blank),
                         bar->image().pixelColor(t->mapTo(bar, QPoint(2, r.height() / 2))));
                // (The open panel may cover a title's last pixel row.)
                QVERIFY(near(darkest(shot, r.adjusted(0, 0, 0, -2)), QColor(0x51, 0x51, 0x7D)));
            }
        }
    }
    // Moving back onto the open title changes nothing, moving within it neither: the menu stays, and the
    // row lit before is lit no more.
    hoverRow(f, 1);
    QCOMPARE(litRow(f), 1);
    openMenu(f, kDocuments);
    hover(title(f, kDocuments), QPoint(3, 3));
    QCOMPARE(openTitle(f), kDocuments);
    QCOMPARE(rowCaption(f, 0)->text(), QStringLiteral("Overview of Kestrava"));
    QCOMPARE(litRow(f), -1);
}

void MenuTextSizeTest::movingOverTheBackgroundOrTheTitlePictureClosesTheMenus_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    QTest::newRow("window background") << "Form1Surface" << true;
    QTest::newRow("title picture") << "PictureTitle" << true;
    QTest::newRow("title caption") << "LabelTitle" << true;
    QTest::newRow("menu strip between titles") << "PictureMenu" << false;
    QTest::newRow("the panel itself") << "Picture4" << false;
}

void MenuTextSizeTest::movingOverTheBackgroundOrTheTitlePictureClosesTheMenus() {
    QFETCH(QString, target);
    QFETCH(bool, closes);
    ReaderFixture reader;
    Form1* f = reader.form();
    openTextSizePanel(f);
    QVERIFY(sizesShown(f));

    QWidget* w = named(f, target);
    QVERIFY(w);
    QPoint at = w->rect().center();
    if (target == QLatin1String("Form1Surface"))
        at = QPoint(2, page(f)->geometry().center().y()); // the frame left of the page
    else if (target == QLatin1String("PictureTitle") || target == QLatin1String("LabelTitle"))
        at = QPoint(w->width() - 3, w->height() / 2); // right of the open panels
    else if (target == QLatin1String("PictureMenu"))
        at = QPoint(w->width() - 20, 3);
    else if (target == QLatin1String("Picture4"))
        at = QPoint(w->width() / 2, 1);       // above the first row
    QCOMPARE(f->childAt(w->mapTo(f, at)), w); // the point really is on that control
    hover(w, at);

    QCOMPARE(menuShown(f), !closes);
    QCOMPARE(named(f, QStringLiteral("Picture6"))->isVisible(), !closes);
    QCOMPARE(openTitle(f), closes ? -1 : kView);
    if (closes) {
        QVERIFY(!sizesShown(f));
        QVERIFY(!named(f, QStringLiteral("Picture7"))->isVisible());
        const QImage shot = screenOf(f);
        QWidget* t = title(f, kView);
        QVERIFY(near(darkest(shot, QRect(inWindow(f, t, {0, 0}), t->size())), QColor(0x51, 0x51, 0x7D)));
    }
}

void MenuTextSizeTest::theHighlightFollowsTheMouseOverTheMenusOwnRowsOnly() {
    ReaderFixture reader;
    Form1* f = reader.form();
    openMenu(f, kFile);
    for (int r : {0, 3, 4, 1}) {
        hoverRow(f, r);
        QCOMPARE(litRow(f), r);
        // The highlight shows under the icon and the caption, across the row.
        const QImage shot = screenOf(f);
        const QPoint right = inWindow(f, row(f, r), QPoint(row(f, r)->width() - 4, 3));
        QCOMPARE(shot.pixelColor(right), QColor(0xC1, 0xD2, 0xEE));
        QVERIFY(holdsColour(shot, QRect(inWindow(f, rowCaption(f, r), {0, 0}), rowCaption(f, r)->size()),
                            QColor(0, 0, 0x80)));
    }

    // Documents has two rows; the next row's top edge shows in the panel's foot but takes no part: a click
    // there runs nothing, not even the taking away of the selection.
    QVERIFY(selectFirstRows(f));
    openMenu(f, kDocuments);
    QCOMPARE(litRow(f), -1);
    ImageControl* beyond = row(f, 2);
    const QPoint sliver(10, 1);
    QCOMPARE(f->childAt(beyond->mapTo(f, sliver)), beyond);
    hover(beyond, sliver);
    QCOMPARE(litRow(f), -1);
    QTest::mouseClick(beyond, Qt::LeftButton, {}, sliver);
    QVERIFY(named(f, QStringLiteral("Shape1"))->isVisible());
    QVERIFY(menuShown(f));
}

void MenuTextSizeTest::theTextSizePanelOpensBesideTheViewMenusFirstRow() {
    ReaderFixture reader;
    Form1* f = reader.form();
    PictureBox* menuPanel = panel(f, QStringLiteral("Picture4"));
    PictureBox* sizes = panel(f, QStringLiteral("Picture5"));
    PictureBox* shadow = panel(f, QStringLiteral("Picture7"));
    openMenu(f, kView);
    hoverRow(f, 1);
    QVERIFY(!sizesShown(f));
    hoverRow(f, 0);
    QVERIFY(sizesShown(f));
    QVERIFY(shadow->isVisible());
    QCOMPARE(twips::left(sizes), twips::left(menuPanel) + twips::width(menuPanel));
    QCOMPARE(twips::top(sizes), twips::top(menuPanel) + 30);
    QCOMPARE(twips::left(shadow), twips::left(sizes) + 30);
    QCOMPARE(twips::top(shadow), twips::top(sizes) + 50);
    QCOMPARE(shadow->size(), sizes->size());
    QCOMPARE(litSize(f), -1);
    QCOMPARE(f->childAt(sizes->geometry().bottomRight() - QPoint(2, 2)), sizes);
    // Its icon strip shows the field colour, inside the panel's border.
    const QImage shot = screenOf(f);
    const QRect area = sizes->geometry();
    QCOMPARE(shot.pixelColor(area.left() + 3, area.bottom() - 3), globals::fieldColour);
    QCOMPARE(shot.pixelColor(area.left(), area.bottom() - 3), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(area.right() + 1, area.bottom()), QColor(0x94, 0xA4, 0xBE));

    for (int k : {1, 2, 0}) {
        hover(sizeCaption(f, k));
        QCOMPARE(litSize(f), k);
    }
    // Another row closes the panel, row 0 brings it back with no highlight.
    hoverRow(f, 2);
    QVERIFY(!sizesShown(f));
    QVERIFY(!shadow->isVisible());
    hoverRow(f, 0);
    QVERIFY(sizesShown(f));
    QCOMPARE(litSize(f), -1);
    // Opening the menu again hides the panel.
    openMenu(f, kFile);
    QVERIFY(!sizesShown(f));
}

void MenuTextSizeTest::aSizeAppliesAtOnceAndIsRememberedForTheNextStart() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->ShowLineAtTop(300);
    // Each size wraps the text anew: the top line is the one that holds where line 300 began.
    const TextPosition place = messageStore().positionOf(300);
    struct Step {
        int label;
        int points;
    };
    int lastLineHeight = f->pageState().lineHeight;
    int lastLinesPerPage = f->pageState().linesPerPage;
    int lastPoints = 12;
    QCOMPARE(checkedSize(f), 0);
    for (Step s : {Step{2, 14}, Step{1, 13}, Step{0, 12}, Step{2, 14}}) {
        chooseSize(f, s.label);
        QCOMPARE(f->pageState().fontSize, s.points);
        QCOMPARE(page(f)->fontSize(), double(s.points));
        QCOMPARE(f->pageState().topLine, messageStore().lineAt(place));
        // Larger text: taller lines, fewer of them on the page; and the other way round.
        QVERIFY(f->pageState().lineHeight != lastLineHeight);
        QCOMPARE(f->pageState().lineHeight > lastLineHeight, s.points > lastPoints);
        QCOMPARE(f->pageState().linesPerPage<lastLinesPerPage, s.points> lastPoints);
        QCOMPARE(twips::top(named(f, QStringLiteral("PictureScroll2"))),
                 f->pageState().trackTop +
                     (double(f->pageState().trackLength) / f->pageState().pageCount) *
                         (double(messageStore().lineAt(place)) / f->pageState().linesPerPage));
        QCOMPARE(checkedSize(f), s.label);
        QCOMPARE(twips::top(named(f, QStringLiteral("Image30"))), markerTopFor(f, s.label));
        QCOMPARE(savedTextSize(), sizeCaption(f, s.label)->text());
        // The size panel and the View menu close, and the titles look plain.
        QVERIFY(!sizesShown(f));
        QVERIFY(!named(f, QStringLiteral("Picture7"))->isVisible());
        QVERIFY(!menuShown(f));
        const QImage shot = screenOf(f);
        QWidget* t = title(f, kView);
        QVERIFY(near(darkest(shot, QRect(inWindow(f, t, {0, 0}), t->size()).adjusted(0, 0, 0, -2)),
                     QColor(0x51, 0x51, 0x7D)));
        // Opened again, the panel shows the check mark beside the chosen size and beside no other.
        openTextSizePanel(f);
        const QImage again = screenOf(f);
        QWidget* mark = named(f, QStringLiteral("Image30"));
        const QRect markArea(inWindow(f, mark, {0, 0}), mark->size());
        for (int k = 0; k <= 2; ++k) {
            QLabel* caption = sizeCaption(f, k);
            const int middle = inWindow(f, caption, {0, caption->height() / 2}).y();
            const QRect beside = markArea.translated(0, middle - markArea.center().y());
            QCOMPARE(darkest(again, beside).lightness() < 150, k == s.label);
        }
        hover(named(f, QStringLiteral("PictureTitle")), QPoint(4, 4));
        lastLineHeight = f->pageState().lineHeight;
        lastLinesPerPage = f->pageState().linesPerPage;
        lastPoints = s.points;
    }

    reader.restart();
    f = reader.form();
    QCOMPARE(f->pageState().fontSize, 14);
    QCOMPARE(f->pageState().lineHeight, lastLineHeight);
    QCOMPARE(checkedSize(f), 2);
    QCOMPARE(twips::top(named(f, QStringLiteral("Image30"))), markerTopFor(f, 2));
}

void MenuTextSizeTest::choosingTheActiveSizeWritesAgainAndRedraws() {
    ReaderFixture reader;
    Form1* f = reader.form();
    QVERIFY(!QFile::exists(iniPath())); // nothing is written until a size is chosen
    chooseSize(f, 0);
    QCOMPARE(savedTextSize(), QStringLiteral("Small"));

    QVERIFY(Moduleini::WriteIni(iniPath(), QStringLiteral("Settings"), QStringLiteral("TxtSze"),
                                QStringLiteral("x")));
    hover(named(f, QStringLiteral("PictureTitle")), QPoint(4, 4));
    // The page is drawn again: the same page, and a selection on it is gone as after any redraw.
    QVERIFY(selectFirstRows(f));
    const QImage drawn = page(f)->image();
    chooseSize(f, 0);
    QCOMPARE(savedTextSize(), QStringLiteral("Small"));
    QVERIFY(!named(f, QStringLiteral("Shape1"))->isVisible());
    QCOMPARE(page(f)->image(), drawn);
}

void MenuTextSizeTest::theSavedSizeCountsOnlyWhenItMatchesExactly_data() {
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("row");
    QTest::newRow("Medium") << "Medium" << 13 << 1;
    QTest::newRow("Large") << "Large" << 14 << 2;
    QTest::newRow("wrong letter case") << "large" << 12 << 0;
    QTest::newRow("not a size") << "Huge" << 12 << 0;
}

void MenuTextSizeTest::theSavedSizeCountsOnlyWhenItMatchesExactly() {
    QFETCH(QString, saved);
    QFETCH(int, points);
    QFETCH(int, row);
    ReaderFixture reader;
    QVERIFY(Moduleini::WriteIni(iniPath(), QStringLiteral("Settings"), QStringLiteral("TxtSze"), saved));
    reader.restart();
    Form1* f = reader.form();
    QCOMPARE(f->pageState().fontSize, points);
    QCOMPARE(page(f)->fontSize(), double(points));
    QCOMPARE(twips::top(named(f, QStringLiteral("Image30"))), markerTopFor(f, row));
    QCOMPARE(checkedSize(f), row);
    // The first page is drawn in any case.
    QVERIFY(holdsColour(page(f)->image(), QRect(0, 0, 300, 200), QColor(0, 0, 0x40)));
}

void MenuTextSizeTest::rowsRunTheirCommands() {
    struct Case {
        int title;
        int row;
        bool closes;
    };
    // Copy, Notes and Hide/Show have their own tests here; the windows that the other rows open have theirs
    // elsewhere, and are closed again after each click.
    const Case cases[] = {
        {kFile, 1, true}, {kFile, 2, true}, {kFile, 3, true},      {kFile, 5, true},      {kView, 0, false},
        {kView, 2, true}, {kView, 3, true}, {kDocuments, 0, true}, {kDocuments, 1, true},
    };
    ScriptedDialogs dialogs;
    ScriptedModals modals([](QDialog*) {});
    // The two exports (File rows 1 and 2) tell where they saved the file; Cancel opens nothing.
    dialogs.expectMessage(dialogs::Answer::Cancel);
    dialogs.expectMessage(dialogs::Answer::Cancel);
    ReaderFixture reader;
    Form1* f = reader.form();
    for (const Case& c : cases) {
        const QString what = QStringLiteral("%1 row %2").arg(c.title).arg(c.row);
        closeCommandWindows();
        QVERIFY2(selectFirstRows(f), qPrintable(what));
        openMenu(f, c.title);
        const QImage shown = page(f)->image();
        // Search Logs with no saved log says so.
        if (c.title == kView && c.row == 3) dialogs.expectMessage(dialogs::Answer::Ok);
        clickRow(f, c.row);
        // Every row but Copy takes the selection away, with its tools.
        for (const char* name : {"Shape1", "ImageCopy", "ImagePaste", "ImageHandout"})
            QVERIFY2(!named(f, QString::fromLatin1(name))->isVisible(),
                     qPrintable(what + QLatin1Char(' ') + QLatin1String(name)));
        QVERIFY2(menuShown(f) != c.closes, qPrintable(what));
        QVERIFY2(sizesShown(f) != c.closes, qPrintable(what));
        QCOMPARE(openTitle(f), c.closes ? -1 : c.title);
        QVERIFY2(page(f)->image() == shown, qPrintable(what));
        QCOMPARE(f->pageState().fontSize, 12);
        hover(named(f, QStringLiteral("PictureTitle")), QPoint(4, 4));
    }
    closeCommandWindows();
    QCOMPARE(modals.shown, (QStringList{QStringLiteral("Print"), QStringLiteral("The Holy Rosary")}));
    QCOMPARE(dialogs.messages.size(), 3);
    QCOMPARE(dialogs.messages[2].text,
             QStringLiteral("No Search Logs Found. Make a Search then Save it first."));
    QCOMPARE(dialogs.unexpected, 0);
}

void MenuTextSizeTest::copyKeepsTheSelectionAndCopiesIt() {
    ScriptedDialogs dialogs;
    ReaderFixture reader;
    Form1* f = reader.form();
    clipboard::clear();
    QVERIFY(selectFirstRows(f));
    openMenu(f, kFile);
    clickRow(f, 0);
    QVERIFY(named(f, QStringLiteral("Shape1"))->isVisible());
    QVERIFY(!menuShown(f));
    QVERIFY(!vbmath::trimSpaces(messageStore().line(f->pageState().topLine)).isEmpty());
    QVERIFY(clipboard::text().contains(vbmath::trimSpaces(messageStore().line(f->pageState().topLine))));
    QCOMPARE(dialogs.unexpected, 0);
}

void MenuTextSizeTest::notesOpensTheNotesWindow() {
    ReaderFixture reader;
    Form1* f = reader.form();
    QVERIFY(!notes::notesWindow());
    openMenu(f, kFile);
    clickRow(f, 4);
    QVERIFY(!menuShown(f));
    QVERIFY(notes::notesWindow());
    QVERIFY(notes::notesWindow()->isVisible());
    QCOMPARE(notes::notesWindow()->windowTitle(), QStringLiteral("Notes"));
}

void MenuTextSizeTest::hideShowPictureTwiceGivesThePageBack() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const QImage first = page(f)->image();
    QVERIFY(page(f)->hasPicture());
    openMenu(f, kView);
    clickRow(f, 1);
    QVERIFY(!page(f)->hasPicture());
    QVERIFY(page(f)->image() != first);
    QCOMPARE(f->pageState().topLine, 1);
    openMenu(f, kView);
    clickRow(f, 1);
    QVERIFY(page(f)->hasPicture());
    QCOMPARE(page(f)->image(), first);
}

QTEST_MAIN(MenuTextSizeTest)
#include "menu_textsize_test.moc"
