// The drawn menu bar: the titles, the drop-down panel whose rows are refilled for each title, and the
// Text Size panel that opens beside the View menu's first row.
#include "menu/menu_bar.h"

#include "menu/text_size_panel.h"
#include "platform/auto_label.h"
#include "platform/design_look.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "shared/reader_controls.h"
#include "shared/reader_pictures.h"

#include <QLabel>

#include <vector>

namespace {

// Six rows are made, the length of the File menu; shorter menus leave the extra rows unused below
// the panel's foot.
constexpr int kRows = 6;
constexpr double kRowTop = 30;
// Each row is 330 twips high, so rowTop(3) = 30 + 3 x 330 = 1020.
constexpr double kRowHeight = 330;
constexpr double kRowLeft = 20;
constexpr double kLineLeft = 400;
constexpr double kLineShort = 50; // separators end this far short of the item width
constexpr double kPanelFoot = 50; // white space under the last row
constexpr double kShadowRight = 30;
constexpr double kShadowBelow = 30;
// The Text Size panel's shadow drops 50 twips instead of the main panel's 30.
constexpr double kSubShadowBelow = 50;

double rowTop(int row) {
    return kRowTop + kRowHeight * row;
}

void centreOn(QWidget* w, const QWidget* caption) {
    // Lines up w's vertical centre with the caption's. A caption at top 1080 and 220 high, with w
    // 240 high, gives w a top of 1070.
    twips::setTop(w, twips::top(caption) + twips::height(caption) / 2 - twips::height(w) / 2);
}

} // namespace

// One drop-down menu: its rows, the item width, the width of its captions (0: the item width) and the
// rows that carry a separator line on their top edge (LineMenu 0, then LineMenu 1).
struct MenuBar::MenuDef {
    struct Row {
        const char* caption;
        // This points to a MenuBar member that holds the row's icon control; LabelMenu_MouseMove
        // copies that control's picture into the row.
        ImageControl* MenuBar::*icon;
        MenuCommand command;
    };
    std::vector<Row> rows;
    double itemWidth;
    double captionWidth;
    std::vector<int> separatorRows;
    bool hasTextSize; // its first row opens the Text Size panel
};

// The three menus are built once as function statics. Title 0 is File, 1 is View and 2 is
// Documents; any other title gives nullptr.
const MenuBar::MenuDef* MenuBar::menuOf(int title) {
    using C = MenuCommand;
    // File has six rows and 3200-twip items, and its captions are as wide as the items. Separators
    // lie over Notes (row 4) and About (row 5).
    static const MenuDef file{
        {{QT_TRANSLATE_NOOP("Kestrava", "Copy Text to Clipboard"), &MenuBar::ImageMCopy, C::Copy},
         {QT_TRANSLATE_NOOP("Kestrava", "Save Messages to HTML File"), &MenuBar::ImageMenuSaveHTML,
          C::SaveHtml},
         {QT_TRANSLATE_NOOP("Kestrava", "Save Messages to Text File"), &MenuBar::ImageMenuSaveText,
          C::SaveText},
         {QT_TRANSLATE_NOOP("Kestrava", "Print…"), &MenuBar::ImagePrint, C::Print},
         {QT_TRANSLATE_NOOP("Kestrava", "Notes"), &MenuBar::ImageNotes, C::Notes},
         {QT_TRANSLATE_NOOP("Kestrava", "About"), &MenuBar::ImageHelp, C::About}},
        3200,
        0,
        {4, 5},
        false};
    // View's first row opens the Text Size panel. Its captions are narrowed to 2000 twips, and a
    // separator lies over Search Logs (row 3).
    static const MenuDef view{
        {{QT_TRANSLATE_NOOP("Kestrava", "Text Size"), &MenuBar::ImageTextSize, C::TextSize},
         {QT_TRANSLATE_NOOP("Kestrava", "Hide/Show Picture"), &MenuBar::ImageHide, C::HideShowPicture},
         {QT_TRANSLATE_NOOP("Kestrava", "Holy Rosary"), &MenuBar::ImageCross, C::HolyRosary},
         {QT_TRANSLATE_NOOP("Kestrava", "Search Logs"), &MenuBar::ImageShow, C::SearchLogs}},
        2500,
        2000,
        {3},
        true};
    // Both Documents rows show the same icon, and the menu has no separators.
    static const MenuDef documents{
        {{QT_TRANSLATE_NOOP("Kestrava", "Overview of Kestrava"), &MenuBar::ImageHtml, C::Overview},
         {QT_TRANSLATE_NOOP("Kestrava", "Other Languages Messages"), &MenuBar::ImageHtml, C::OtherLanguages}},
        3200,
        0,
        {},
        false};
    switch (title) {
    case 0:
        return &file;
    case 1:
        return &view;
    case 2:
        return &documents;
    default:
        return nullptr;
    }
}

using readercontrols::arial9;
using readercontrols::hiddenIcon;
using readercontrols::inkLabel;

MenuBar::MenuBar(QWidget* window) : QObject(window), window_(window) {
    PictureMenu = new PictureBox(window, QStringLiteral("PictureMenu"));
    PictureMenu->setKeepsDrawingCalls(true); // as wide as the window: no image of its own
    twips::setGeometry(PictureMenu, 0, 0, twips::clientWidth(window), 375);
    // These controls hold the pictures that LabelMenu_MouseMove copies into the rows through
    // MenuDef::icon.
    ImageMCopy = hiddenIcon(window, "ImageMCopy", "copy");
    ImageMenuSaveHTML = hiddenIcon(window, "ImageMenuSaveHTML", "html");
    ImageMenuSaveText = hiddenIcon(window, "ImageMenuSaveText", "text");
    ImagePrint = hiddenIcon(window, "ImagePrint", "print");
    ImageNotes = hiddenIcon(window, "ImageNotes", "notes");
    ImageHelp = hiddenIcon(window, "ImageHelp", "help");
    ImageTextSize = hiddenIcon(window, "ImageTextSize", "textsize");
    ImageHide = hiddenIcon(window, "ImageHide", "hide");
    ImageCross = hiddenIcon(window, "ImageCross", "cross");
    ImageShow = hiddenIcon(window, "ImageShow", "show");
    ImageHtml = hiddenIcon(window, "ImageHtml", "html");

    const char* captions[] = {QT_TRANSLATE_NOOP("Kestrava", " File"), QT_TRANSLATE_NOOP("Kestrava", " View"),
                              QT_TRANSLATE_NOOP("Kestrava", " Documents")};
    // Left positions in twips of the File, View and Documents titles on the bar.
    const double lefts[] = {195, 885, 1755};
    for (int i = 0; i <= 2; ++i) {
        auto* title = new AutoLabel(PictureMenu, QStringLiteral("LabelMenu%1").arg(i));
        title->setLabelFont(arial9());
        inkLabel(title, design::kInk);
        title->setCaption(translation::shown(captions[i]));
        twips::setLeft(title, lefts[i]);
        twips::setTop(title, 60);
        LabelMenu.add(i, title);
    }

    // The panel starts 3300 x 1750 twips, just under the 375-twip bar, with a 380-twip strip down
    // its left side. LabelMenu_MouseMove resizes and moves the panel each time a menu opens.
    panel_.emplace(window, QStringLiteral("Picture4"), QStringLiteral("Picture6"), QStringLiteral("Shape3"),
                   QRectF(0, 375, 3300, 1750), QRectF(0, 0, 380, 1750));
    PictureBox* panel = panel_->panel();

    // Each control array makes its elements on demand through its factory; every lambda captures
    // the panel, so each row control becomes its child.
    ShapeMenu.setFactory([panel](int i) {
        auto* s = new ShapeControl(panel, QStringLiteral("ShapeMenu%1").arg(i));
        s->setFillColor(QColor(0xC1, 0xD2, 0xEE));
        return s;
    });
    ImageMenu.setFactory(
        [panel](int i) { return new ImageControl(panel, QStringLiteral("ImageMenu%1").arg(i)); });
    Image2.setFactory([panel](int i) { return new ImageControl(panel, QStringLiteral("Image2%1").arg(i)); });
    Label7.setFactory([panel](int i) {
        auto* l = new QLabel(panel);
        l->setObjectName(QStringLiteral("Label7%1").arg(i));
        l->setFont(arial9());
        inkLabel(l, design::kMenuInk);
        // The label passes mouse events through to the controls beneath it.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    });
    LineMenu.setFactory([panel](int i) {
        auto* s = new ShapeControl(panel, QStringLiteral("LineMenu%1").arg(i));
        s->setFillColor(QColor(0xC0, 0xC0, 0xFF));
        return s;
    });
    // Row 0 as designed; LoadMenuRows adds rows 1 to 4.
    twips::setGeometry(ShapeMenu.load(0), 20, 30, 1845, 330);
    twips::setGeometry(Image2.load(0), 60, 80, 240, 240);
    Image2[0]->show();
    twips::setGeometry(Label7.load(0), 450, 90, 2400, 220);
    Label7[0]->show();
    // ImageMenu 0 has no place yet; LoadMenuRows gives it ShapeMenu 0's rectangle.
    ImageMenu.load(0)->show();
    twips::setGeometry(LineMenu.load(0), 400, 0, 2700, 15);
    auto* arrow = new ImageControl(panel, QStringLiteral("ImageMenuArrow0"));
    arrow->setDrawnPicture(readerpictures::submenuArrow);
    arrow->autoSize();
    arrow->hide();
    ImageMenuArrow.add(0, arrow);
    LoadMenuRows();
}

// Rows 1 and on of the drop-down panel, copies of row 0.
void MenuBar::LoadMenuRows() {
    // openMenu 999 means no menu is open. Because 999 lies above lastMenuLabel, openMenuRows
    // returns 0 and the row handlers do nothing.
    openMenu = 999;
    // 2 is the index of the last title, Documents.
    lastMenuLabel = 2;
    twips::setGeometry(ImageMenu[0], twips::left(ShapeMenu[0]), twips::top(ShapeMenu[0]),
                       twips::width(ShapeMenu[0]), twips::height(ShapeMenu[0]));
    // Each highlight starts at the bottom of the one before it. Row 1 starts at 30 + 330 = 360 and
    // row 5 at 1680, which matches rowTop.
    for (int i = 1; i < kRows; ++i) {
        QLabel* label = Label7.load(i);
        label->setGeometry(Label7[0]->geometry());
        label->show();
        ImageMenu.load(i)->show();
        ImageControl* icon = Image2.load(i);
        icon->setGeometry(Image2[0]->geometry());
        icon->show();
        ShapeControl* shape = ShapeMenu.load(i);
        shape->raise();
        // The shape is raised before the icon, so the icon stays above its row's highlight; the
        // label is raised after it is placed, for the same reason.
        icon->raise();
        twips::setGeometry(shape, twips::left(ShapeMenu[i - 1]),
                           twips::top(ShapeMenu[i - 1]) + twips::height(ShapeMenu[i - 1]),
                           twips::width(ShapeMenu[i - 1]), twips::height(ShapeMenu[i - 1]));
        twips::setGeometry(ImageMenu[i], twips::left(shape), twips::top(shape), twips::width(shape),
                           twips::height(shape));
        twips::setGeometry(label, twips::left(Label7[0]),
                           twips::top(shape) + (twips::height(shape) / 2 - twips::height(label) / 2),
                           twips::width(Label7[0]), twips::height(label));
        label->raise();
        ShapeControl* line = LineMenu.load(i);
        line->setGeometry(LineMenu[0]->geometry());
    }
    // The covers are raised last, over every icon and label, so each row's mouse moves and clicks
    // reach them.
    for (int i = 0; i < kRows; ++i)
        ImageMenu[i]->raise();
    for (int i = 0; i < kRows; ++i) {
        connect(ImageMenu[i], &ImageControl::mouseMove, this, [this, i] { ImageMenu_MouseMove(i); });
        connect(ImageMenu[i], &ImageControl::clicked, this, [this, i] { ImageMenu_Click(i); });
    }
}

// attach must run before openTitle or RunMenuRow is used, because the handlers they call use
// sizes_ without checking it. The title hover connections are made only here.
void MenuBar::attach(TextSizePanel* sizes) {
    sizes_ = sizes;
    // A size chosen is a command chosen: the whole menu closes.
    connect(sizes_, &TextSizePanel::rowClicked, this, [this] { CloseMenus(); });
    // Every resize of the bar, for example through placeAcross, repaints its gradient.
    connect(PictureMenu, &PictureBox::resized, this, [this] { PaintMenuBar(); });
    for (int i = 0; i <= lastMenuLabel; ++i)
        connect(LabelMenu[i], &AutoLabel::mouseMoved, this, [this, i] { LabelMenu_MouseMove(i); });
    connect(ImageMenuArrow[0], &ImageControl::mouseMove, this, [this] { OpenTextSizePanel(); });
    createMenuKeys();
}

double MenuBar::barHeight() const {
    return twips::height(PictureMenu);
}

void MenuBar::placeAcross(double width) {
    twips::setGeometry(PictureMenu, 0, 0, width, twips::height(PictureMenu));
}

void MenuBar::raiseBar() {
    PictureMenu->raise();
}

void MenuBar::PaintMenuBar() {
    const double h = twips::height(PictureMenu);
    PictureMenu->Cls(); // the gradient covers the whole bar: what was drawn before is not kept
    PictureMenu->GradientLines(true, h, 0, 0, twips::width(PictureMenu),
                               [](int k) { return Shade(100 + 0.7 * (k + 1)); });
}

QColor MenuBar::barColourAt(double x, double y) const {
    return PictureMenu->Point(x, y);
}

void MenuBar::setColours(const QColor& windowBackground, const QColor& field) {
    windowBackground_ = windowBackground;
    panel_->setStripColour(field);
}

void MenuBar::PlainMenuTitles() {
    for (int i = 0; i <= lastMenuLabel; ++i) {
        AutoLabel* title = LabelMenu[i];
        if (!title) continue;
        title->setStyleSheet(design::inkStyle(design::kInk));
        // The width goes back to the caption's own width, which drops the two border pixels that
        // were added when the title was lit.
        twips::setWidth(title, title->widthTwips());
    }
}

void MenuBar::CloseMenus() {
    menuFromKeys_ = false;
    PlainMenuTitles();
    // This is read before anything is hidden, so menusClosed fires only when some panel was
    // actually open; closing twice emits the signal once.
    const bool wasOpen = isOpen() || (sizes_ && sizes_->isOpen());
    panel_->hide();
    openMenu = 999;
    if (sizes_) sizes_->close();
    if (wasOpen) emit menusClosed();
}

QRect MenuBar::rowRect(int row) const {
    // Returns the screen rectangle of an open row's cover. A row outside the open menu, or any row
    // when no menu is open, gives an empty QRect.
    if (row < 0 || row >= openMenuRows()) return {};
    const QWidget* cover = ImageMenu[row];
    return {cover->mapToGlobal(QPoint(0, 0)), cover->size()};
}

int MenuBar::openMenuRows() const {
    // This also covers openMenu 999, the value for no open menu.
    if (openMenu < 0 || openMenu > lastMenuLabel) return 0;
    const MenuDef* menu = menuOf(openMenu);
    return menu ? static_cast<int>(menu->rows.size()) : 0;
}

QStringList MenuBar::menuRowCaptions(int title) const {
    QStringList captions;
    if (title < 0 || title > lastMenuLabel) return captions;
    if (const MenuDef* menu = menuOf(title))
        for (const MenuDef::Row& r : menu->rows)
            captions.append(translation::shown(r.caption));
    return captions;
}

bool MenuBar::rowOpensTextSize(int title, int row) const {
    const MenuDef* menu = menuOf(title);
    return menu && row >= 0 && row < static_cast<int>(menu->rows.size()) &&
           menu->rows[static_cast<size_t>(row)].command == MenuCommand::TextSize;
}

void MenuBar::openTitle(int title) {
    if (title >= 0 && title <= lastMenuLabel) LabelMenu_MouseMove(title);
}

void MenuBar::RunMenuRow(int title, int row) {
    // Acts out a hover on the title, a hover on the row and then a click, so a keyed choice
    // follows the same path as the mouse. Rows beyond the menu's length are ignored.
    if (row < 0 || row >= menuRowCaptions(title).size()) return;
    LabelMenu_MouseMove(title);
    ImageMenu_MouseMove(row);
    ImageMenu_Click(row);
}

void MenuBar::LabelMenu_MouseMove(int index) {
    // Each move over a title closes the side panel and clears every highlight, even when that
    // title's menu is already open. Only a different title goes on to rebuild the panel.
    sizes_->close();
    for (int i = 0; i < kRows; ++i)
        ShapeMenu[i]->hide();
    if (openMenu == index) return;
    menuFromKeys_ = false; // opened by the mouse, unless the keys say otherwise

    AutoLabel* title = LabelMenu[index];
    const MenuDef* menu = menuOf(index);
    if (!menu) return;
    openMenu = index;
    PlainMenuTitles();
    // The lit title takes the window background colour and a black one-pixel border.
    title->setStyleSheet(QStringLiteral("color: #000040; background: %1; border: 1px solid #000000;")
                             .arg(windowBackground_.name()));
    // The border takes a pixel on each side; the title grows by them so that its caption stays whole.
    twips::setWidth(title, title->widthTwips() + 2 * twips::perPixelX());
    // The submenu arrow is hidden here and shown again below, only for a menu that has Text Size.
    ImageMenuArrow[0]->hide();

    const int rows = static_cast<int>(menu->rows.size());
    const double itemWidth = menu->itemWidth;
    int row = 0;
    for (const MenuDef::Row& r : menu->rows) {
        Label7[row]->setText(translation::shown(r.caption));
        // The member pointer reaches this row's icon control, and its picture is copied into the
        // row.
        Image2[row]->setPicture((this->*r.icon)->picture());
        Image2[row]->autoSize();
        Image2[row]->show();
        ++row;
    }
    // The row after the last one shows a sliver above the panel's foot: its icon must not show there.
    if (rows < kRows) Image2[rows]->hide();

    int line = 0;
    for (int sepRow : menu->separatorRows) {
        twips::setGeometry(LineMenu[line], kLineLeft, rowTop(sepRow), itemWidth - kLineShort - kLineLeft,
                           twips::height(LineMenu[line]));
        LineMenu[line]->show();
        ++line;
    }
    for (; line <= 1; ++line)
        LineMenu[line]->hide();

    if (menu->hasTextSize) sizes_->plainCaptions();

    // View's captions are 2000 twips wide; the other menus use the full item width, 3200.
    const double captionWidth = menu->captionWidth > 0 ? menu->captionWidth : itemWidth;
    for (int i = 0; i < kRows; ++i) {
        twips::setWidth(ShapeMenu[i], itemWidth);
        twips::setWidth(ImageMenu[i], itemWidth);
        twips::setWidth(Label7[i], captionWidth);
        ImageMenu[i]->raise();
        centreOn(Image2[i], Label7[i]);
    }
    if (menu->hasTextSize) {
        twips::setLeft(ImageMenuArrow[0], itemWidth - 200);
        centreOn(ImageMenuArrow[0], Label7[0]);
        ImageMenuArrow[0]->show();
    }

    // File gives a height of rowTop(5) + 330 + 50 = 2060 and a width of 2 x 20 + 3200 = 3240.
    const double panelHeight = rowTop(rows - 1) + kRowHeight + kPanelFoot;
    const double panelWidth = 2 * kRowLeft + itemWidth;
    // The strip lies inside the panel's one-pixel border, which a child would otherwise paint over.
    ShapeControl* strip = panel_->strip();
    twips::setGeometry(strip, twips::perPixelX(), twips::perPixelY(), twips::width(strip),
                       panelHeight - 2 * twips::perPixelY());

    // The title strip lies at the window's top left corner; the sum keeps that explicit.
    const double panelLeft = twips::left(PictureMenu) + twips::left(title);
    // The panel's top overlaps the title's bottom edge by 10 twips.
    const double panelTop = twips::top(PictureMenu) + twips::top(title) + twips::height(title) - 10;
    panel_->showAt(QRectF(panelLeft, panelTop, panelWidth, panelHeight), kShadowRight, kShadowBelow);
    emit menuOpened(index);
}

void MenuBar::ImageMenu_MouseMove(int index) {
    // Rows past the open menu are ignored, and so is a row that is already lit, so repeated moves
    // over the same row do nothing.
    if (index >= openMenuRows()) return;
    if (!ShapeMenu[index]->isHidden()) return;
    for (int i = 0; i < kRows; ++i)
        ShapeMenu[i]->hide();
    ShapeMenu[index]->show();
    sizes_->close();
    const MenuDef* menu = menuOf(openMenu);
    // Hovering the Text Size row opens its side panel straight away; for any other row the side
    // panel stays closed from the line above.
    if (menu->rows[static_cast<size_t>(index)].command == MenuCommand::TextSize) OpenTextSizePanel();
    emit rowLit(openMenu, index);
}

void MenuBar::OpenTextSizePanel() {
    // An open panel is left as it is, so its lit row stays lit.
    if (sizes_->isOpen()) return;
    sizes_->unlightRows();
    PictureBox* panel = panel_->panel();
    // The side panel opens at the main panel's right edge, level with the top of the first row.
    sizes_->openAt(twips::left(panel) + twips::width(panel), twips::top(panel) + kRowTop, kShadowRight,
                   kSubShadowBelow);
}

void MenuBar::ImageMenu_Click(int index) {
    if (index >= openMenuRows()) return;
    const MenuCommand command = menuOf(openMenu)->rows[static_cast<size_t>(index)].command;
    // The Text Size row only opens its panel; every other row closes the menus and runs its command.
    if (command != MenuCommand::TextSize) CloseMenus();
    // rowChosen is emitted for every row, Text Size included; for the other rows it comes after
    // the menus have closed.
    emit rowChosen(command);
}
