// The drawn menu bar: three titles on PictureMenu, one drop-down panel (Picture4) whose five rows are
// refilled for the title under the mouse, the Text Size panel (Picture5) beside it, and their shadows.
// The window has no native menu bar; the rows call the routines of the hidden native menu items.
#include "features/documents/document_window.h"
#include "features/notes/notes_window.h"
#include "features/rosary/rosary_window.h"
#include "features/search/search_panel.h"
#include "platform/auto_label.h"
#include "platform/design_look.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/reader_controls.h"
#include "reader/reader_pictures.h"
#include "reader/reader_window.h"
#include "shared/globals.h"

#include <QLabel>

#include <vector>

namespace {

constexpr int kRows = 5;
// Each drop-down has five row slots: row 0 is made in createMenuBar, rows 1 to 4 in LoadMenuRows,
// and every per-row loop runs over all five whatever the menu's own row count.
constexpr double kRowTop = 30;
// rowTop(row) is kRowTop + kRowHeight * row, so row 3 starts at 30 + 990 = 1020 twips inside
// Picture4.
constexpr double kRowHeight = 330;
constexpr double kRowLeft = 20;
constexpr double kLineLeft = 400;
constexpr double kLineShort = 50; // separators end this far short of the item width
constexpr double kPanelFoot = 50; // white space under the last row
// The shadow panels sit this far right of the panel they follow. Picture6 also sits kShadowBelow
// lower, and Picture7 sits kSubShadowBelow lower.
constexpr double kShadowRight = 30;
constexpr double kShadowBelow = 30;
constexpr double kSubShadowBelow = 50;

// Both captions are compared with the text of the Label7 rows, so they must match the MenuDef
// captions exactly.
const QString kCopy = QStringLiteral("Copy Text to Clipboard");
const QString kTextSize = QStringLiteral("Text Size");

// A row's caption and the hidden icon whose picture is copied into the row's Image2 when its menu
// opens.
struct MenuRow {
    const char* caption;
    ImageControl* Form1::*icon;
};

// One drop-down menu: its rows, the item width, the width of its captions (0: the item width) and the
// rows that carry a separator line on their top edge (LineMenu 0, then LineMenu 1).
struct MenuDef {
    std::vector<MenuRow> rows;
    double itemWidth;
    double captionWidth;
    std::vector<int> separatorRows;
};

// Five rows at 3200 twips give a panel 2 * 20 + 3200 = 3240 wide and rowTop(4) + 330 + 50 = 1730
// high, with separators at 1020 and 1350.
const MenuDef kFile{{{"Copy Text to Clipboard", &Form1::ImageMCopy},
                     {"Save Messages to HTML File", &Form1::ImageMenuSaveHTML},
                     {"Save Messages to Text File", &Form1::ImageMenuSaveText},
                     {"Notes", &Form1::ImageNotes},
                     {"About", &Form1::ImageHelp}},
                    3200,
                    0,
                    {3, 4}};
// The narrower captionWidth keeps the Text Size caption clear of the submenu arrow, which is
// placed at 2500 - 200 = 2300.
const MenuDef kView{{{"Text Size", &Form1::ImageTextSize},
                     {"Hide/Show Picture", &Form1::ImageHide},
                     {"Holy Rosary", &Form1::ImageCross},
                     {"Search Logs", &Form1::ImageShow}},
                    2500,
                    2000,
                    {3}};
// Both rows copy ImageHtml's picture. With no separator rows, both LineMenu controls are hidden.
const MenuDef kDocuments{
    {{"Overview of Kestrava", &Form1::ImageHtml}, {"Other Languages Messages", &Form1::ImageHtml}},
    3200,
    0,
    {}};

// The menu of a title, by its caption; nullptr for a caption the bar does not know.
const MenuDef* menuOf(const QString& caption) {
    // The titles' captions carry a leading space, set in createMenuBar, and must match these
    // literals exactly.
    if (caption == QLatin1String(" File")) return &kFile;
    if (caption == QLatin1String(" View")) return &kView;
    if (caption == QLatin1String(" Documents")) return &kDocuments;
    return nullptr;
}

double rowTop(int row) {
    return kRowTop + kRowHeight * row;
}

// Only the top changes: for a caption at 90 with height 220 and an icon 240 high, the icon's top
// becomes 90 + 110 - 120 = 80.
void centreOn(QWidget* w, const QWidget* caption) {
    twips::setTop(w, twips::top(caption) + twips::height(caption) / 2 - twips::height(w) / 2);
}

} // namespace

using readercontrols::arial9;
using readercontrols::hiddenIcon;
using readercontrols::inkLabel;

// Builds the bar, the three titles, the panel with its shadow and row 0. LoadMenuRows must run
// afterwards to make rows 1 to 4 and wire them.
void Form1::createMenuBar() {
    PictureMenu = new PictureBox(this, QStringLiteral("PictureMenu"));
    PictureMenu->setKeepsDrawingCalls(true); // as wide as the window: no image of its own
    twips::setGeometry(PictureMenu, 0, 0, twips::clientWidth(this), 375);
    // The hidden icons exist only to hold the pictures that the rows copy when a menu opens.
    ImageMCopy = hiddenIcon(this, "ImageMCopy", "copy");
    ImageMenuSaveHTML = hiddenIcon(this, "ImageMenuSaveHTML", "html");
    ImageMenuSaveText = hiddenIcon(this, "ImageMenuSaveText", "text");
    ImageNotes = hiddenIcon(this, "ImageNotes", "notes");
    ImageHelp = hiddenIcon(this, "ImageHelp", "help");
    ImageTextSize = hiddenIcon(this, "ImageTextSize", "textsize");
    ImageHide = hiddenIcon(this, "ImageHide", "hide");
    ImageCross = hiddenIcon(this, "ImageCross", "cross");
    ImageShow = hiddenIcon(this, "ImageShow", "show");
    ImageHtml = hiddenIcon(this, "ImageHtml", "html");

    const char* captions[] = {" File", " View", " Documents"};
    const double lefts[] = {195, 885, 1755};
    // Three titles, indices 0 to 2, matching the lastMenuLabel of 2 set in LoadMenuRows.
    for (int i = 0; i <= 2; ++i) {
        auto* title = new AutoLabel(PictureMenu, QStringLiteral("LabelMenu%1").arg(i));
        title->setLabelFont(arial9());
        inkLabel(title, design::kInk);
        title->setCaption(QString::fromLatin1(captions[i]));
        twips::setLeft(title, lefts[i]);
        twips::setTop(title, 60);
        LabelMenu.add(i, title);
    }

    // The shadow is a plain shadow-coloured box. Each time a menu opens it is placed offset from
    // Picture4, and it is raised before Picture4 so the panel stays on top.
    Picture6 = new PictureBox(this, QStringLiteral("Picture6"));
    Picture6->setBackColor(design::kShadow);
    Picture6->hide();
    Picture4 = new PictureBox(this, QStringLiteral("Picture4"));
    Picture4->setBackColor(Qt::white);
    Picture4->setBorderSingle(true);
    twips::setGeometry(Picture4, 0, 375, 3300, 1750);
    Picture4->hide();
    // The strip down the panel's left side. Its top and height are reset each time a menu opens.
    Shape3 = new ShapeControl(Picture4, QStringLiteral("Shape3"));
    twips::setGeometry(Shape3, 0, 0, 380, 1750);

    // The factories make each control on its first load(i). All rows are children of Picture4.
    ShapeMenu.setFactory([this](int i) {
        auto* s = new ShapeControl(Picture4, QStringLiteral("ShapeMenu%1").arg(i));
        s->setFillColor(QColor(0xC1, 0xD2, 0xEE));
        return s;
    });
    ImageMenu.setFactory(
        [this](int i) { return new ImageControl(Picture4, QStringLiteral("ImageMenu%1").arg(i)); });
    Image2.setFactory(
        [this](int i) { return new ImageControl(Picture4, QStringLiteral("Image2%1").arg(i)); });
    Label7.setFactory([this](int i) {
        auto* l = new QLabel(Picture4);
        l->setObjectName(QStringLiteral("Label7%1").arg(i));
        l->setFont(arial9());
        inkLabel(l, design::kMenuInk);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    });
    LineMenu.setFactory([this](int i) {
        auto* s = new ShapeControl(Picture4, QStringLiteral("LineMenu%1").arg(i));
        s->setFillColor(QColor(0xC0, 0xC0, 0xFF));
        return s;
    });
    // Row 0 as designed; the Load handler adds rows 1 to 4.
    twips::setGeometry(ShapeMenu.load(0), 20, 30, 1845, 330);
    twips::setGeometry(Image2.load(0), 60, 80, 240, 240);
    Image2[0]->show();
    twips::setGeometry(Label7.load(0), 450, 90, 2400, 220);
    Label7[0]->show();
    ImageMenu.load(0)->show();
    // The line's left, top and width are overwritten when a menu with separators opens; only its
    // height is kept.
    twips::setGeometry(LineMenu.load(0), 400, 0, 2700, 15);
    // The only submenu arrow. It is shown for the View menu only, beside row 0 (Text Size).
    auto* arrow = new ImageControl(Picture4, QStringLiteral("ImageMenuArrow0"));
    arrow->setDrawnPicture(readerpictures::submenuArrow);
    arrow->autoSize();
    arrow->hide();
    ImageMenuArrow.add(0, arrow);
}

// Rows 1 to 4 of the drop-down panel, copies of row 0; a step of Form_Load.
void Form1::LoadMenuRows() {
    // 999 means no menu is open. openMenuRows reports 0 rows for it, since it lies beyond
    // lastMenuLabel.
    openMenu = 999;
    lastMenuLabel = 2;
    // ImageMenu[i] covers ShapeMenu[i] exactly and is the row's mouse target.
    twips::setGeometry(ImageMenu[0], twips::left(ShapeMenu[0]), twips::top(ShapeMenu[0]),
                       twips::width(ShapeMenu[0]), twips::height(ShapeMenu[0]));
    for (int i = 1; i <= 4; ++i) {
        QLabel* label = Label7.load(i);
        label->setGeometry(Label7[0]->geometry());
        label->show();
        ImageMenu.load(i)->show();
        ImageControl* icon = Image2.load(i);
        icon->setGeometry(Image2[0]->geometry());
        icon->show();
        ShapeControl* shape = ShapeMenu.load(i);
        shape->raise();
        icon->raise();
        // Each row starts where the one above ends: row 1's top is 30 + 330 = 360, which equals
        // rowTop(1).
        twips::setGeometry(shape, twips::left(ShapeMenu[i - 1]),
                           twips::top(ShapeMenu[i - 1]) + twips::height(ShapeMenu[i - 1]),
                           twips::width(ShapeMenu[i - 1]), twips::height(ShapeMenu[i - 1]));
        twips::setGeometry(ImageMenu[i], twips::left(shape), twips::top(shape), twips::width(shape),
                           twips::height(shape));
        // The caption is centred vertically on its row.
        twips::setGeometry(label, twips::left(Label7[0]),
                           twips::top(shape) + (twips::height(shape) / 2 - twips::height(label) / 2),
                           twips::width(Label7[0]), twips::height(label));
        label->raise();
        ShapeControl* line = LineMenu.load(i);
        line->setGeometry(LineMenu[0]->geometry());
    }
    // The hit images go on top of the shapes, icons and captions so they receive the mouse. Label7
    // is also transparent for mouse events.
    for (int i = 0; i <= 4; ++i)
        ImageMenu[i]->raise();
    // This wiring indexes ImageMenu 0 to 4, so it can only run once all five rows exist.
    wireMenuRows();
}

void Form1::wireMenuBar() {
    connect(PictureMenu, &PictureBox::resized, this, [this] { PaintMenuBar(); });
    // Only titles up to lastMenuLabel are connected, so this needs the value LoadMenuRows sets.
    for (int i = 0; i <= lastMenuLabel; ++i)
        connect(LabelMenu[i], &AutoLabel::mouseMoved, this, [this, i] { LabelMenu_MouseMove(i); });
    connect(ImageMenuArrow[0], &ImageControl::mouseMove, this, [this] { OpenTextSizePanel(); });
    // Moving onto the page surface or the title picture closes every open panel.
    connect(Surface, &PictureBox::mouseMove, this, [this] { CloseMenus(); });
    connect(PictureTitle, &PictureBox::mouseMove, this, [this] { CloseMenus(); });
}

// Called by the Load handler once it has made rows 1 to 4.
void Form1::wireMenuRows() {
    for (int i = 0; i < kRows; ++i) {
        connect(ImageMenu[i], &ImageControl::mouseMove, this, [this, i] { ImageMenu_MouseMove(i); });
        connect(ImageMenu[i], &ImageControl::clicked, this, [this, i] { ImageMenu_Click(i); });
    }
}

// Undoes the pressed look: each title gets the plain ink style back and its width drops back to
// its own, losing the two border pixels added on opening.
void Form1::PlainMenuTitles() {
    for (int i = 0; i <= lastMenuLabel; ++i) {
        AutoLabel* title = LabelMenu[i];
        if (!title) continue;
        title->setStyleSheet(design::inkStyle(design::kInk));
        twips::setWidth(title, title->widthTwips());
    }
}

// Hides both panels, both sub-panels and their shadows. Resetting openMenu lets the next hover
// over any title reopen its menu.
void Form1::CloseMenus() {
    menuFromKeys_ = false;
    PlainMenuTitles();
    for (PictureBox* panel : {Picture4, Picture6})
        panel->hide();
    openMenu = 999;
    for (PictureBox* panel : {Picture5, Picture7})
        panel->hide();
}

// Returns 0 when no menu is open. The row handlers use it to ignore slots beyond the open menu's
// rows, such as row 4 under View.
int Form1::openMenuRows() const {
    if (openMenu < 0 || openMenu > lastMenuLabel) return 0;
    const MenuDef* menu = menuOf(LabelMenu[openMenu]->caption());
    return menu ? static_cast<int>(menu->rows.size()) : 0;
}

QStringList Form1::menuRowCaptions(int title) const {
    QStringList captions;
    if (title < 0 || title > lastMenuLabel) return captions;
    if (const MenuDef* menu = menuOf(LabelMenu[title]->caption()))
        for (const MenuRow& r : menu->rows)
            captions.append(QString::fromLatin1(r.caption));
    return captions;
}

// Replays what the mouse does: open the title, highlight the row, then click it. A row outside the
// menu's captions is ignored.
void Form1::RunMenuRow(int title, int row) {
    if (row < 0 || row >= menuRowCaptions(title).size()) return;
    LabelMenu_MouseMove(title);
    ImageMenu_MouseMove(row);
    ImageMenu_Click(row);
}

void Form1::LabelMenu_MouseMove(int index) {
    // Any title hover hides the sub-panel and the row highlight, even when this title's menu is
    // already open.
    Picture5->hide();
    Picture7->hide();
    for (int i = 0; i < kRows; ++i)
        ShapeMenu[i]->hide();
    // The menu is already open, so it is not laid out again.
    if (openMenu == index) return;
    menuFromKeys_ = false; // opened by the mouse, unless the keys say otherwise

    AutoLabel* title = LabelMenu[index];
    const MenuDef* menu = menuOf(title->caption());
    // An unknown caption opens nothing and leaves openMenu unchanged.
    if (!menu) return;
    openMenu = index;
    // Resetting every title first leaves only this one drawn as pressed.
    PlainMenuTitles();
    title->setStyleSheet(QStringLiteral("color: #000040; background: %1; border: 1px solid #000000;")
                             .arg(globals::windowBackgroundColour.name()));
    // The border takes a pixel on each side; the title grows by them so that its caption stays whole.
    twips::setWidth(title, title->widthTwips() + 2 * twips::perPixelX());
    ImageMenuArrow[0]->hide();

    const int rows = static_cast<int>(menu->rows.size());
    const double itemWidth = menu->itemWidth;
    int row = 0;
    // Rows past the menu's count keep their old text. They lie below the panel's height, and
    // openMenuRows makes the handlers ignore them.
    for (const MenuRow& r : menu->rows) {
        Label7[row]->setText(QString::fromLatin1(r.caption));
        Image2[row]->setPicture((this->*r.icon)->picture());
        Image2[row]->autoSize();
        Image2[row]->show();
        ++row;
    }
    // The row after the last one shows a sliver above the panel's foot: its icon must not show there.
    if (rows < kRows) Image2[rows]->hide();

    int line = 0;
    // Each separator row takes the next line: File's rows 3 and 4 get lines at 1020 and 1350, 3200
    // - 50 - 400 = 2750 twips long.
    for (int sepRow : menu->separatorRows) {
        twips::setGeometry(LineMenu[line], kLineLeft, rowTop(sepRow), itemWidth - kLineShort - kLineLeft,
                           twips::height(LineMenu[line]));
        LineMenu[line]->show();
        ++line;
    }
    // Only LineMenu 0 and 1 are used; any not needed by this menu are hidden.
    for (; line <= 1; ++line)
        LineMenu[line]->hide();

    // Whenever View opens, the three Label8 fonts are set to not bold.
    if (menu == &kView)
        for (int i = 0; i <= 2; ++i) {
            QFont f = Label8[i]->font();
            f.setBold(false);
            Label8[i]->setFont(f);
        }

    // View's captions are 2000 wide. The other menus' captions use their full 3200 item width.
    const double captionWidth = menu->captionWidth > 0 ? menu->captionWidth : itemWidth;
    for (int i = 0; i < kRows; ++i) {
        twips::setWidth(ShapeMenu[i], itemWidth);
        twips::setWidth(ImageMenu[i], itemWidth);
        twips::setWidth(Label7[i], captionWidth);
        ImageMenu[i]->raise();
        centreOn(Image2[i], Label7[i]);
    }
    if (menu == &kView) {
        // The arrow sits 200 twips in from the item's right edge and is centred on row 0's
        // caption.
        twips::setLeft(ImageMenuArrow[0], itemWidth - 200);
        centreOn(ImageMenuArrow[0], Label7[0]);
        ImageMenuArrow[0]->show();
    }

    // Documents' two rows give rowTop(1) + 330 + 50 = 740 twips.
    const double panelHeight = rowTop(rows - 1) + kRowHeight + kPanelFoot;
    const double panelWidth = 2 * kRowLeft + itemWidth;
    // The strip lies inside the panel's one-pixel border, which a child would otherwise paint over.
    twips::setGeometry(Shape3, twips::perPixelX(), twips::perPixelY(), twips::width(Shape3),
                       panelHeight - 2 * twips::perPixelY());

    // The title strip lies at the window's top left corner; the sum keeps that explicit.
    const double panelLeft = twips::left(PictureMenu) + twips::left(title);
    // The panel starts 10 twips above the title's bottom edge, so the two overlap slightly.
    const double panelTop = twips::top(PictureMenu) + twips::top(title) + twips::height(title) - 10;
    twips::setGeometry(Picture4, panelLeft, panelTop, panelWidth, panelHeight);
    twips::setGeometry(Picture6, panelLeft + kShadowRight, panelTop + kShadowBelow, panelWidth, panelHeight);
    Picture4->show();
    Picture6->show();
    // Shadow first, then panel, so the panel paints above its shadow.
    Picture6->raise();
    Picture4->raise();
}

void Form1::ImageMenu_MouseMove(int index) {
    // Slots beyond the open menu's rows, or any slot when no menu is open, do nothing.
    if (index >= openMenuRows()) return;
    // A row that is already highlighted returns here. Moving within the Text Size row therefore
    // leaves its open panel alone.
    if (!ShapeMenu[index]->isHidden()) return;
    for (int i = 0; i < kRows; ++i)
        ShapeMenu[i]->hide();
    ShapeMenu[index]->show();
    Picture5->hide();
    Picture7->hide();
    // Hovering the Text Size row opens its panel without a click.
    if (Label7[index]->text() == kTextSize) OpenTextSizePanel();
}

void Form1::OpenTextSizePanel() {
    // Once the panel is open it keeps its place until something hides it.
    if (!Picture5->isHidden()) return;
    for (int i = 0; i <= 2; ++i)
        ShapeMenu1[i]->hide();
    // The sub-panel starts at the drop-down's right edge, level with its first row, and keeps its
    // own size.
    const double left = twips::left(Picture4) + twips::width(Picture4);
    const double top = twips::top(Picture4) + kRowTop;
    twips::setGeometry(Picture5, left, top, twips::width(Picture5), twips::height(Picture5));
    twips::setGeometry(Picture7, left + kShadowRight, top + kSubShadowBelow, twips::width(Picture5),
                       twips::height(Picture5));
    Picture7->raise();
    Picture5->raise();
    Picture7->show();
    Picture5->show();
}

// Slots beyond the open menu are ignored. The selection highlight survives only for Copy, and the
// tool images are hidden for every row.
void Form1::ImageMenu_Click(int index) {
    if (index >= openMenuRows()) return;
    const QString caption = Label7[index]->text();
    if (caption != kCopy) Shape1->hide();
    ImageCopy->hide();
    ImageHandout->hide();
    ImagePaste->hide();
    // Clicking Text Size leaves the menus open so its panel can be used.
    if (caption == kTextSize) return;
    // The menus close before the command runs. A caption missing from the table closes them and
    // does nothing more.
    CloseMenus();

    struct Command {
        const char* caption;
        void (Form1::*run)();
    };
    // Commands are found by the row's caption, so these strings must match the MenuDef captions.
    static const Command commands[] = {
        {"Copy Text to Clipboard", &Form1::mCopySelectedTexttoClipboard_Click},
        {"Save Messages to HTML File", &Form1::mSaveMessagestoHTMLFile_Click},
        {"Save Messages to Text File", &Form1::mSaveMessagestoTextFile_Click},
        {"Notes", &Form1::mNotes_Click},
        {"About", &Form1::mAbout_Click},
        {"Overview of Kestrava", &Form1::mOverviewofKestrava_Click},
        {"Other Languages Messages", &Form1::mOtherLanguagesMessages_Click},
        {"Holy Rosary", &Form1::mHolyRosary_Click},
        {"Hide/Show Picture", &Form1::mHideShowPicture_Click},
        {"Search Logs", &Form1::mSearchLogs_Click},
    };
    for (const Command& c : commands)
        if (caption == QLatin1String(c.caption)) {
            (this->*c.run)();
            return;
        }
}

void Form1::mNotes_Click() {
    notes::NotesCommand();
}

void Form1::mHideShowPicture_Click() {
    // Toggles the page picture: with none, the page is cleared and its background is painted; with
    // one, the picture is removed and the page cleared. The page text is drawn again either way.
    if (!PictureMessages->hasPicture()) {
        PictureMessages->Cls();
        PaintPageBackground();
    } else {
        PictureMessages->clearPicture();
        PictureMessages->Cls();
    }
    DrawPage();
}

void Form1::mAbout_Click() {
    emit aboutRequested();
}

void Form1::mHolyRosary_Click() {
    rosary::HolyRosaryCommand(this);
}

// Each document command starts with a fresh window.
void Form1::mOverviewofKestrava_Click() {
    documents::CloseDocumentWindow();
    documents::OverviewCommand(PictureStMary);
}

void Form1::mOtherLanguagesMessages_Click() {
    documents::CloseDocumentWindow();
    documents::OtherLanguagesCommand();
}

// Commands whose windows and files come later; the rows already call them.
// The viewer on the saved search logs. After a search the "Search" caption turns black.
void Form1::mSearchLogs_Click() {
    // The flag is read and cleared, so only the first viewer opened after a search is told of that
    // search.
    const bool afterSearch = pageState_.searchLogFlag;
    pageState_.searchLogFlag = false;
    searchPanel_->ShowSearchLogs(afterSearch);
}
