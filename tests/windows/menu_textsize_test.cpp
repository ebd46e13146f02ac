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
#include "windows/reader_fixture.h"

#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

constexpr int kFile = 0, kView = 1, kDocuments = 2;

QString iniPath() {
    return appfolder::file(Moduleini::kIniFileName);
}
QString savedTextSize() {
    return Moduleini::ReadIni(iniPath(), QStringLiteral("Settings"), QStringLiteral("TxtSze"),
                              QStringLiteral("<none>"));
}

// A mouse move onto a point of a control, routed by the window system to whatever lies there. A move
// to where the cursor already is reports nothing, so the cursor leaves the window first in that case.
void hover(QWidget* w, QPoint at = {}) {
    if (at.isNull()) at = w->rect().center();
    if (QCursor::pos() == w->mapToGlobal(at)) {
        const QPoint outside = w->window()->geometry().bottomRight() + QPoint(20, 20);
        QTest::mouseMove(w, w->mapFromGlobal(outside));
    }
    QTest::mouseMove(w, at);
}

// Closes the windows that menu commands leave open (About, the documents), so that the reader takes input
// again and no window lies over it.
void closeCommandWindows() {
    if (Module1::splashLoaded()) Module1::splashWindow()->close();
    documents::CloseDocumentWindow();
}

void openMenu(Form1* f, int title) {
    hover(f->LabelMenu[title]);
}

// Hovers a row of the open panel near its left end, over the icon.
void hoverRow(Form1* f, int row) {
    hover(f->ImageMenu[row], QPoint(4, f->ImageMenu[row]->height() / 2));
}

void clickRow(Form1* f, int row) {
    hoverRow(f, row);
    QTest::mouseClick(f->ImageMenu[row], Qt::LeftButton);
}

void openTextSizePanel(Form1* f) {
    openMenu(f, kView);
    hoverRow(f, 0);
}

void chooseSize(Form1* f, int k) {
    openTextSizePanel(f);
    hover(f->Label8[k]);
    QTest::mouseClick(f->Label8[k], Qt::LeftButton);
}

double markerTopFor(Form1* f, int k) {
    return twips::top(f->Label8[k]) + twips::height(f->Label8[0]) / 2 - twips::height(f->Image3[0]) / 2;
}

QList<int> visibleHighlights(const ControlArray<ShapeControl>& shapes) {
    QList<int> shown;
    for (int i = shapes.lbound(); i <= shapes.ubound(); ++i)
        if (!shapes[i]->isHidden()) shown.append(i);
    return shown;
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

struct MenuLook {
    int title;
    QStringList captions;
    QList<ImageControl * Form1::*> icons;
    double itemWidth;
    double captionWidth;
    QList<int> separatorRows;
};

const QList<MenuLook>& menus() {
    static const QList<MenuLook> all{
        {kFile,
         {"Copy Text to Clipboard", "Save Messages to HTML File", "Save Messages to Text File", "Notes",
          "About"},
         {&Form1::ImageMCopy, &Form1::ImageMenuSaveHTML, &Form1::ImageMenuSaveText, &Form1::ImageNotes,
          &Form1::ImageHelp},
         3200,
         3200,
         {3, 4}},
        {kView,
         {"Text Size", "Hide/Show Picture", "Holy Rosary", "Search Logs"},
         {&Form1::ImageTextSize, &Form1::ImageHide, &Form1::ImageCross, &Form1::ImageShow},
         2500,
         2000,
         {3}},
        {kDocuments,
         {"Overview of Kestrava", "Other Languages Messages"},
         {&Form1::ImageHtml, &Form1::ImageHtml},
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
    // Every menu after every other: nothing of the previous menu may stay in view.
    for (int title : {kFile, kDocuments, kView, kFile, kView, kDocuments, kFile}) {
        const MenuLook& m = menus()[title];
        openMenu(f, title);
        QCOMPARE(f->openMenu, title);
        QVERIFY(!f->Picture4->isHidden());
        const int rows = m.captions.size();

        AutoLabel* t = f->LabelMenu[title];
        const double panelHeight = 30 + 330 * (rows - 1) + 330 + 50;
        QCOMPARE(twips::left(f->Picture4), twips::left(t));
        QCOMPARE(twips::top(f->Picture4), twips::top(t) + twips::height(t) - 10);
        QCOMPARE(twips::width(f->Picture4), 40 + m.itemWidth);
        QCOMPARE(twips::height(f->Picture4), panelHeight);
        QCOMPARE(twips::left(f->Picture6), twips::left(f->Picture4) + 30);
        QCOMPARE(twips::top(f->Picture6), twips::top(f->Picture4) + 30);
        QCOMPARE(f->Picture6->size(), f->Picture4->size());
        QVERIFY(!f->Picture6->isHidden());

        for (int r = 0; r < rows; ++r) {
            QCOMPARE(f->Label7[r]->text(), m.captions[r]);
            QCOMPARE(f->Image2[r]->picture(), (f->*m.icons[r])->picture());
            QVERIFY(!f->Image2[r]->isHidden());
            // The icon is centred on its caption.
            QVERIFY(qAbs(twips::top(f->Image2[r]) + twips::height(f->Image2[r]) / 2 -
                         (twips::top(f->Label7[r]) + twips::height(f->Label7[r]) / 2)) < 1);
        }
        if (rows < 5) QVERIFY(f->Image2[rows]->isHidden());
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(twips::width(f->ShapeMenu[r]), m.itemWidth);
            QCOMPARE(twips::width(f->ImageMenu[r]), m.itemWidth);
            QCOMPARE(twips::width(f->Label7[r]), m.captionWidth);
        }
        for (int line = 0; line <= 1; ++line) {
            ShapeControl* sep = f->LineMenu[line];
            if (line < m.separatorRows.size()) {
                QVERIFY2(!sep->isHidden(), qPrintable(QStringLiteral("separator %1").arg(line)));
                QCOMPARE(twips::top(sep), 30 + 330.0 * m.separatorRows[line]);
                QCOMPARE(twips::left(sep), 400.0);
                QCOMPARE(twips::left(sep) + twips::width(sep), m.itemWidth - 50);
            } else {
                QVERIFY(sep->isHidden());
            }
        }
        QCOMPARE(f->ImageMenuArrow[0]->isHidden(), title != kView);
        if (title == kView) QCOMPARE(twips::left(f->ImageMenuArrow[0]), m.itemWidth - 200);

        // On screen: the panel lies over its shadow, the shadow shows to the right of it, and the foot
        // under the last row is empty white.
        const QRect panel = f->Picture4->geometry();
        QVERIFY(f->Picture4->isAncestorOf(f->childAt(panel.bottomRight() - QPoint(2, 2))));
        QCOMPARE(f->childAt(QPoint(panel.right() + 1, panel.center().y())), f->Picture6);
        const QImage shot = screenOf(f);
        QCOMPARE(shot.pixelColor(panel.right() + 1, panel.center().y()), QColor(0x94, 0xA4, 0xBE));
        const QRect foot(panel.topLeft() +
                             QPoint(twips::toPixelsX(400), twips::toPixelsY(30 + 330 * rows) + 1),
                         panel.bottomRight() - QPoint(2, 1));
        QVERIFY(!foot.isEmpty());
        QVERIFY2(!holdsColour(shot, foot, QColor(0, 0, 0x80)), "a caption shows under the last row");
        for (int y = foot.top(); y <= foot.bottom(); ++y)
            QCOMPARE(shot.pixelColor(foot.center().x(), y), QColor(Qt::white));
        // The icon strip shows the field colour, inside the panel's border.
        QCOMPARE(shot.pixelColor(panel.left() + 3, panel.bottom() - 3), globals::fieldColour);
        QCOMPARE(shot.pixelColor(panel.left(), panel.bottom() - 3), QColor(Qt::black));
    }
}

void MenuTextSizeTest::theOpenTitleLooksOpenAndTheOthersPlain() {
    ReaderFixture reader;
    Form1* f = reader.form();
    for (int open : {kView, kDocuments}) {
        openMenu(f, open);
        const QImage shot = screenOf(f);
        for (int i = 0; i <= 2; ++i) {
            AutoLabel* t = f->LabelMenu[i];
            const QRect r(inWindow(f, t, {0, 0}), t->size());
            // The caption's leading blank leaves background at the title's left end.
            const QPoint blank = r.topLeft() + QPoint(2, r.height() / 2);
            if (i == open) {
                QCOMPARE(shot.pixelColor(blank), globals::windowBackgroundColour);
                QCOMPARE(shot.pixelColor(r.topLeft() + QPoint(0, r.height() / 2)), QColor(Qt::black));
                QVERIFY(near(darkest(shot, r.adjusted(1, 1, -1, -1)), QColor(0, 0, 0x40)));
            } else {
                QCOMPARE(shot.pixelColor(blank), f->PictureMenu->image().pixelColor(
                                                     t->mapTo(f->PictureMenu, QPoint(2, r.height() / 2))));
                // (The open panel may cover a title's last pixel row.)
                QVERIFY(near(darkest(shot, r.adjusted(0, 0, 0, -2)), QColor(0x51, 0x51, 0x7D)));
            }
        }
    }
    // Moving back onto the open title changes nothing, moving within it neither.
    hoverRow(f, 1);
    openMenu(f, kDocuments);
    hover(f->LabelMenu[kDocuments], QPoint(3, 3));
    QCOMPARE(f->openMenu, kDocuments);
    QVERIFY(!f->Picture4->isHidden());
    QVERIFY(f->ShapeMenu[1]->isHidden());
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
    QVERIFY(!f->Picture5->isHidden());

    QWidget* w = f->findChild<QWidget*>(target);
    QVERIFY(w);
    QPoint at = w->rect().center();
    if (w == f->Surface)
        at = QPoint(2, f->PictureMessages->geometry().center().y()); // the frame left of the page
    else if (w == f->PictureTitle || w == f->LabelTitle)
        at = QPoint(w->width() - 3, w->height() / 2); // right of the open panels
    else if (w == f->PictureMenu)
        at = QPoint(f->PictureMenu->width() - 20, 3);
    else if (w == f->Picture4)
        at = QPoint(w->width() / 2, 1);       // above the first row
    QCOMPARE(f->childAt(w->mapTo(f, at)), w); // the point really is on that control
    hover(w, at);

    QCOMPARE(f->Picture4->isHidden(), closes);
    QCOMPARE(f->Picture6->isHidden(), closes);
    QCOMPARE(f->openMenu, closes ? 999 : kView);
    if (closes) {
        QVERIFY(f->Picture5->isHidden());
        QVERIFY(f->Picture7->isHidden());
        const QImage shot = screenOf(f);
        AutoLabel* t = f->LabelMenu[kView];
        QVERIFY(near(darkest(shot, QRect(inWindow(f, t, {0, 0}), t->size())), QColor(0x51, 0x51, 0x7D)));
    }
}

void MenuTextSizeTest::theHighlightFollowsTheMouseOverTheMenusOwnRowsOnly() {
    ReaderFixture reader;
    Form1* f = reader.form();
    openMenu(f, kFile);
    for (int r : {0, 3, 4, 1}) {
        hoverRow(f, r);
        QCOMPARE(visibleHighlights(f->ShapeMenu), QList<int>{r});
        // The highlight shows under the icon and the caption, across the row.
        const QImage shot = screenOf(f);
        const QPoint right = inWindow(f, f->ImageMenu[r], QPoint(f->ImageMenu[r]->width() - 4, 3));
        QCOMPARE(shot.pixelColor(right), QColor(0xC1, 0xD2, 0xEE));
        QVERIFY(holdsColour(shot, QRect(inWindow(f, f->Label7[r], {0, 0}), f->Label7[r]->size()),
                            QColor(0, 0, 0x80)));
    }

    // Documents has two rows; the next row's top edge shows in the panel's foot but takes no part.
    openMenu(f, kDocuments);
    QVERIFY(visibleHighlights(f->ShapeMenu).isEmpty());
    ImageControl* beyond = f->ImageMenu[2];
    const QPoint sliver(10, 1);
    QCOMPARE(f->childAt(beyond->mapTo(f, sliver)), beyond);
    f->Shape1->show();
    hover(beyond, sliver);
    QVERIFY(visibleHighlights(f->ShapeMenu).isEmpty());
    QTest::mouseClick(beyond, Qt::LeftButton, {}, sliver);
    QVERIFY(!f->Shape1->isHidden());
    QVERIFY(!f->Picture4->isHidden());
}

void MenuTextSizeTest::theTextSizePanelOpensBesideTheViewMenusFirstRow() {
    ReaderFixture reader;
    Form1* f = reader.form();
    openMenu(f, kView);
    hoverRow(f, 1);
    QVERIFY(f->Picture5->isHidden());
    hoverRow(f, 0);
    QVERIFY(!f->Picture5->isHidden());
    QVERIFY(!f->Picture7->isHidden());
    QCOMPARE(twips::left(f->Picture5), twips::left(f->Picture4) + twips::width(f->Picture4));
    QCOMPARE(twips::top(f->Picture5), twips::top(f->Picture4) + 30);
    QCOMPARE(twips::left(f->Picture7), twips::left(f->Picture5) + 30);
    QCOMPARE(twips::top(f->Picture7), twips::top(f->Picture5) + 50);
    QCOMPARE(f->Picture7->size(), f->Picture5->size());
    QVERIFY(visibleHighlights(f->ShapeMenu1).isEmpty());
    QCOMPARE(f->childAt(f->Picture5->geometry().bottomRight() - QPoint(2, 2)), f->Picture5);

    for (int k : {1, 2, 0}) {
        hover(f->Label8[k]);
        QCOMPARE(visibleHighlights(f->ShapeMenu1), QList<int>{k});
    }
    // Another row closes the panel, row 0 brings it back with no highlight.
    hoverRow(f, 2);
    QVERIFY(f->Picture5->isHidden());
    QVERIFY(f->Picture7->isHidden());
    hoverRow(f, 0);
    QVERIFY(!f->Picture5->isHidden());
    QVERIFY(visibleHighlights(f->ShapeMenu1).isEmpty());
    // Opening the menu again hides the panel.
    openMenu(f, kFile);
    QVERIFY(f->Picture5->isHidden());
}

void MenuTextSizeTest::aSizeAppliesAtOnceAndIsRememberedForTheNextStart() {
    ReaderFixture reader;
    Form1* f = reader.form();
    f->ShowLineAtTop(300);
    f->DrawPage();
    struct Step {
        int label;
        int points;
    };
    int lastLineHeight = f->pageState().lineHeight;
    int lastLinesPerPage = f->pageState().linesPerPage;
    int lastPoints = 12;
    for (Step s : {Step{2, 14}, Step{1, 13}, Step{0, 12}, Step{2, 14}}) {
        chooseSize(f, s.label);
        QCOMPARE(f->pageState().fontSize, s.points);
        QCOMPARE(f->PictureMessages->fontSize(), double(s.points));
        QCOMPARE(f->pageState().topLine, 300);
        // Larger text: taller lines, fewer of them on the page; and the other way round.
        QVERIFY(f->pageState().lineHeight != lastLineHeight);
        QCOMPARE(f->pageState().lineHeight > lastLineHeight, s.points > lastPoints);
        QCOMPARE(f->pageState().linesPerPage<lastLinesPerPage, s.points> lastPoints);
        QCOMPARE(twips::top(f->PictureScroll[2]),
                 f->pageState().trackTop + (double(f->pageState().trackLength) / f->pageState().pageCount) *
                                               (300.0 / f->pageState().linesPerPage));
        QCOMPARE(QList<bool>({f->mSmallChecked, f->mMediumChecked, f->mLargeChecked}),
                 QList<bool>({s.label == 0, s.label == 1, s.label == 2}));
        QCOMPARE(twips::top(f->Image3[0]), markerTopFor(f, s.label));
        QCOMPARE(savedTextSize(), f->Label8[s.label]->text());
        // The size panel closes and the titles look plain; the menu itself stays until the mouse leaves.
        QVERIFY(f->Picture5->isHidden());
        QVERIFY(f->Picture7->isHidden());
        QVERIFY(!f->Picture4->isHidden());
        lastLineHeight = f->pageState().lineHeight;
        lastLinesPerPage = f->pageState().linesPerPage;
        lastPoints = s.points;
    }

    reader.restart();
    f = reader.form();
    QCOMPARE(f->pageState().fontSize, 14);
    QCOMPARE(f->pageState().lineHeight, lastLineHeight);
    QVERIFY(f->mLargeChecked && !f->mSmallChecked);
    QCOMPARE(twips::top(f->Image3[0]), markerTopFor(f, 2));
}

void MenuTextSizeTest::choosingTheActiveSizeWritesAgainAndRedraws() {
    ReaderFixture reader;
    Form1* f = reader.form();
    QVERIFY(!QFile::exists(iniPath())); // nothing is written until a size is chosen
    chooseSize(f, 0);
    QCOMPARE(savedTextSize(), QStringLiteral("Small"));

    QVERIFY(Moduleini::WriteIni(iniPath(), QStringLiteral("Settings"), QStringLiteral("TxtSze"),
                                QStringLiteral("x")));
    const QImage drawn = f->PictureMessages->image();
    f->PictureMessages->Line(0, 0, 3000, 3000, Qt::red, PictureBox::LineKind::FilledBox);
    chooseSize(f, 0);
    QCOMPARE(savedTextSize(), QStringLiteral("Small"));
    QCOMPARE(f->PictureMessages->image(), drawn);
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
    QCOMPARE(f->PictureMessages->fontSize(), double(points));
    QCOMPARE(twips::top(f->Image3[0]), markerTopFor(f, row));
    QCOMPARE(QList<bool>({f->mSmallChecked, f->mMediumChecked, f->mLargeChecked}),
             QList<bool>({row == 0, row == 1, row == 2}));
    // The first page is drawn in any case.
    QVERIFY(holdsColour(f->PictureMessages->image(), QRect(0, 0, 300, 200), QColor(0, 0, 0x40)));
}

void MenuTextSizeTest::rowsRunTheirCommands() {
    struct Case {
        int title;
        int row;
        bool closes;
        bool keepsSelection;
    };
    // Copy, Notes and Hide/Show have their own tests here; the windows that the other rows open have theirs
    // elsewhere, and are closed again after each click.
    const Case cases[] = {
        {kFile, 1, true, false},      {kFile, 2, true, false},      {kFile, 4, true, false},
        {kView, 0, false, false},     {kView, 2, true, false},      {kView, 3, true, false},
        {kDocuments, 0, true, false}, {kDocuments, 1, true, false},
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
        f->Shape1->show();
        f->ImageCopy->show();
        f->ImagePaste->show();
        f->ImageHandout->show();
        openMenu(f, c.title);
        const QImage page = f->PictureMessages->image();
        // Search Logs with no saved log says so.
        if (c.title == kView && c.row == 3) dialogs.expectMessage(dialogs::Answer::Ok);
        clickRow(f, c.row);
        QVERIFY2(f->Shape1->isHidden() != c.keepsSelection, qPrintable(what));
        QVERIFY2(f->ImageCopy->isHidden() && f->ImagePaste->isHidden() && f->ImageHandout->isHidden(),
                 qPrintable(what));
        QVERIFY2(f->Picture4->isHidden() == c.closes, qPrintable(what));
        QVERIFY2(f->Picture5->isHidden() == c.closes, qPrintable(what));
        QCOMPARE(f->openMenu, c.closes ? 999 : c.title);
        QVERIFY2(f->PictureMessages->image() == page, qPrintable(what));
        QCOMPARE(f->pageState().fontSize, 12);
        hover(f->PictureTitle, QPoint(4, 4));
    }
    closeCommandWindows();
    QCOMPARE(modals.shown, QStringList{QStringLiteral("The Holy Rosary")});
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
    // The page's first row, highlighted as a selection leaves it.
    twips::setGeometry(f->Shape1, 100, 0, f->pageState().rightLimit - 100, f->pageState().lineHeight);
    f->Shape1->show();
    openMenu(f, kFile);
    clickRow(f, 0);
    QVERIFY(!f->Shape1->isHidden());
    QVERIFY(f->Picture4->isHidden());
    QVERIFY(!vbmath::trimSpaces(messageStore().line(f->pageState().topLine)).isEmpty());
    QVERIFY(clipboard::text().contains(vbmath::trimSpaces(messageStore().line(f->pageState().topLine))));
    QCOMPARE(dialogs.unexpected, 0);
}

void MenuTextSizeTest::notesOpensTheNotesWindow() {
    ReaderFixture reader;
    Form1* f = reader.form();
    QVERIFY(!notes::notesWindow());
    openMenu(f, kFile);
    clickRow(f, 3);
    QVERIFY(f->Picture4->isHidden());
    QVERIFY(notes::notesWindow());
    QVERIFY(notes::notesWindow()->isVisible());
    QCOMPARE(notes::notesWindow()->windowTitle(), QStringLiteral("Notes"));
}

void MenuTextSizeTest::hideShowPictureTwiceGivesThePageBack() {
    ReaderFixture reader;
    Form1* f = reader.form();
    const QImage first = f->PictureMessages->image();
    QVERIFY(f->PictureMessages->hasPicture());
    openMenu(f, kView);
    clickRow(f, 1);
    QVERIFY(!f->PictureMessages->hasPicture());
    QVERIFY(f->PictureMessages->image() != first);
    QCOMPARE(f->pageState().topLine, 1);
    openMenu(f, kView);
    clickRow(f, 1);
    QVERIFY(f->PictureMessages->hasPicture());
    QCOMPARE(f->PictureMessages->image(), first);
}

QTEST_MAIN(MenuTextSizeTest)
#include "menu_textsize_test.moc"
