#pragma once
// The drawn menu bar: three titles on PictureMenu, one drop-down panel (Picture4) whose five rows are
// refilled for the title under the mouse, and the Text Size panel beside its View menu. The window has no
// native menu bar: a chosen row goes out as rowChosen, and the window runs its command. The keys open and
// walk the menus too (F10 or Alt alone, Alt+F, Alt+V, Alt+D, the arrows, Enter, Escape).
#include "menu/drop_panel.h"
#include "platform/control_array.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <optional>

class AutoLabel;
class ImageControl;
class PictureBox;
class QKeyEvent;
class QLabel;
class QWidget;
class ShapeControl;
class TextSizePanel;

// The commands of the menu rows.
enum class MenuCommand {
    Copy,
    SaveHtml,
    SaveText,
    Print,
    Notes,
    About,
    TextSize,
    HideShowPicture,
    HolyRosary,
    SearchLogs,
    Overview,
    OtherLanguages
};

class MenuBar : public QObject {
    Q_OBJECT
public:
    // Makes the bar, its hidden panel and the rows' icon sources on `window`, above the controls made
    // before it.
    explicit MenuBar(QWidget* window);
    // Completes the bar once the window's other controls exist: the Text Size panel beside the View
    // menu, and the keys that open and walk the menus.
    void attach(TextSizePanel* sizes);

    // The bar across the top of the window: its height (twips), its width, its gradient, and the colour
    // of a point of the gradient (twips from its top left corner).
    double barHeight() const;
    void placeAcross(double width);
    void raiseBar();
    void PaintMenuBar();
    QColor barColourAt(double x, double y) const;
    // The colours the open menu is drawn with: the open title's background and the icon strips.
    void setColours(const QColor& windowBackground, const QColor& field);

    // Closes every open menu and panel; the titles turn plain.
    void CloseMenus();
    // Opens a title's menu as the mouse on the title opens it.
    void openTitle(int title);
    // The captions of a title's rows, and a row chosen as the mouse chooses it (for screen readers).
    QStringList menuRowCaptions(int title) const;
    void RunMenuRow(int title, int row);
    // Whether a title's row is the one that opens the Text Size panel.
    bool rowOpensTextSize(int title, int row) const;

    // What screen readers are told of the menus: whether a title's menu is open, its lit row (-1 for
    // none), and where a row of the open menu is on the screen.
    bool isTitleOpen(int title) const { return openMenu == title; }
    int litRow(int title) const { return isTitleOpen(title) ? litMenuRow() : -1; }
    QRect rowRect(int row) const;

signals:
    void rowChosen(MenuCommand command);
    // A menu opened, a row lit (by the mouse or the keys), every menu closed.
    void menuOpened(int title);
    void rowLit(int title, int row);
    void menusClosed();

private:
    friend class MenuKeys;
    struct MenuDef;
    // The menu of title 0 (File), 1 (View) or 2 (Documents); nullptr for any other index. Titles are
    // known by their place, never by their captions, which follow the interface's language.
    static const MenuDef* menuOf(int title);
    void LoadMenuRows();
    void PlainMenuTitles();
    void LabelMenu_MouseMove(int index);
    void ImageMenu_MouseMove(int index);
    void ImageMenu_Click(int index);
    void OpenTextSizePanel();
    int openMenuRows() const; // the rows of the open menu (0 when none is open)
    bool isOpen() const { return openMenu != 999; }

    // The menus from the keyboard (menu_keys.cpp).
    void createMenuKeys();
    void OpenMenuFromKeyboard(int title);
    void ToggleMenuFromKeyboard();
    bool menuKeyPress(QKeyEvent* e); // any key while a menu is open; true when the menu took it
    int litMenuRow() const;          // the open menu's lit row, or -1
    bool anyOpen() const;            // a menu or the Text Size panel is open
    void enterSizePanel();

    QWidget* window_;
    TextSizePanel* sizes_ = nullptr;
    QColor windowBackground_;
    PictureBox* PictureMenu = nullptr;
    ControlArray<AutoLabel> LabelMenu; // menu titles 0..2
    std::optional<DropPanel> panel_;   // Picture4, its shadow Picture6 and its icon strip Shape3
    ControlArray<ShapeControl> ShapeMenu;
    ControlArray<ImageControl> ImageMenu;
    ControlArray<ImageControl> Image2;
    ControlArray<QLabel> Label7;
    ControlArray<ShapeControl> LineMenu;
    ControlArray<ImageControl> ImageMenuArrow;
    // icon sources of the menu rows, hidden
    ImageControl* ImageMCopy = nullptr;
    ImageControl* ImageMenuSaveHTML = nullptr;
    ImageControl* ImageMenuSaveText = nullptr;
    ImageControl* ImagePrint = nullptr;
    ImageControl* ImageNotes = nullptr;
    ImageControl* ImageHelp = nullptr;
    ImageControl* ImageTextSize = nullptr;
    ImageControl* ImageHide = nullptr;
    ImageControl* ImageCross = nullptr;
    ImageControl* ImageShow = nullptr;
    ImageControl* ImageHtml = nullptr;
    int openMenu = 999;
    int lastMenuLabel = 2;
    int sizeRowFromKeys_ = -1;  // the Text Size panel's lit row while the keys are in it
    bool menuFromKeys_ = false; // the open menu was opened, or has been moved in, from the keyboard
};
