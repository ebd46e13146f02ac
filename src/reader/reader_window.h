#pragma once
// Form1: the reader window. One fixed arrangement of panels placed in twips: the drawn menu bar, the
// title panel, the page with its scroll bar and year button, the search and bookmark panel, the status
// bar. Its implementation is split by area over several files, all members of this one class:
//   reader_window.cpp  construction, Load, Activate, Resize, closing
//   layout.cpp         LayoutPanels, PaintFrame, the panel gradients
//   page_renderer.cpp  DrawPage, MeasureLines
//   scroll_bar.cpp     the hand-made scroll bar
//   years.cpp          the year button and list
//   menu_bar.cpp       the drawn menu bar and its commands
//   text_size.cpp      the three text sizes
//   selection.cpp      mouse selection on the page
//   copy_paste.cpp     copy and paste
#include "platform/control_array.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class AutoLabel;
class ImageControl;
class PictureBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class ShapeControl;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // ---- window handlers (reader_window.cpp)
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_QueryUnload();
    // Applies the saved size and position (and reads the saved text size) at the first activation.
    void LoadWindowSettingsIntoWindow(const QString& settingsFile);
    void Form_Unload();

    // ---- layout (layout.cpp)
    void LayoutPanels();
    void PaintFrame();
    void PaintMenuBar();
    void PaintStatusBar();
    void PaintFrameLeftStrip();
    void PictureFinfBookmark_Resize();
    void PaintPageBackground();

    // ---- page (page_renderer.cpp)
    void DrawPage();
    void MeasureLines();
    // The width of the text area: from the page's left edge to the scroll bar.
    double textAreaWidth() const;

    // ---- scroll bar (scroll_bar.cpp)
    void PaintScrollTrack();
    void CommandScroll_MouseDown(int button, int shift, double x, double y);
    void CommandScroll_MouseUp(int button, int shift, double x, double y);
    void PictureScroll_MouseDown(int index, int button, int shift, double x, double y);
    void PictureScroll_MouseMove(int index, int button, int shift, double x, double y);
    void PictureScroll_MouseUp(int index, int button, int shift, double x, double y);
    void PictureScrollContainer_Resize();
    // The thumb's lowest position.
    double thumbLowest() const;

    // ---- years (years.cpp)
    void PictureYears_Click();
    void ListYears_Click();

    // ---- menu bar (menu_bar.cpp)
    void CloseMenus();
    void PlainMenuTitles();
    void LabelMenu_MouseMove(int index);
    void ImageMenu_MouseMove(int index);
    void ImageMenu_Click(int index);
    void OpenTextSizePanel();
    // The rows of the open menu (0 when none is open).
    int openMenuRows() const;
    // The commands of the menu rows, named after the hidden native menu items.
    void mSaveMessagestoHTMLFile_Click();
    void mSaveMessagestoTextFile_Click();
    void mNotes_Click();
    void mAbout_Click();
    void mOverviewofKestrava_Click();
    void mOtherLanguagesMessages_Click();
    void mHolyRosary_Click();
    void mHideShowPicture_Click();
    void mSearchLogs_Click();

    // ---- text size (text_size.cpp)
    void mSmall_Click();
    void mMedium_Click();
    void mLarge_Click();
    // The first activation's restoring of the saved text size and its check mark.
    void RestoreTextSize();
    void Label8_MouseMove(int index);
    void Label8_Click(int index);
    // The check marks of the hidden size items.
    bool mSmallChecked = true;
    bool mMediumChecked = false;
    bool mLargeChecked = false;

    // ---- selection (selection.cpp)
    void PlaceSelectionTools();
    // Hides the highlight and the three tool icons; the selected line numbers stay.
    void HideSelection();
    void PictureMessages_MouseDown(int button, int shift, double x, double y);
    void PictureMessages_MouseMove(int button, int shift, double x, double y);
    void PictureMessages_MouseUp(int button, int shift, double x, double y);

    // ---- copy and paste (copy_paste.cpp)
    void mCopySelectedTexttoClipboard_Click();
    void mPasteSelectedText_Click();
    void Text2_DblClick();

    // Where the page prints its lines and starts its rules.
    static constexpr double kTextLeft = 100;

    // ---- reader state
    int topLine = 1;
    int linesPerPage = 0;
    int lineHeight = 0;
    int fontSize = 12;
    bool endShown = false;
    int rightLimit = 0;
    double trackTop = 280;
    int trackLength = 0;
    int pageCount = 0;
    bool firstActivationDone = false;
    int clickedLine = 1;
    int pPic4LineNoStartSelect = 0;
    int pPic4LineNoEndSelect = 0;
    bool selectingFlag = false; // from a press on the page until its release
    double pressX = 100;        // x of the press, never left of where the text starts
    int openMenu = 999;
    int lastMenuLabel = 2;
    bool ignoreListClicks = false;
    bool searchLogFlag = false;

    // scroll bar state
    bool arrowRepeatFlag = false;
    int dragAnchorY = 0;
    bool thumbPinnedFlag = false;
    int arrowRepeatIndex = 0;           // the arrow held down: 1 up, 3 down
    QTimer* arrowRepeatTimer = nullptr; // paces the arrow repeat, one line a tick
    bool yearJumpRunning = false;       // guards ListYears_Click against re-entry

    // ---- controls
    PictureBox* Surface = nullptr;      // the window's own drawing surface, under every panel
    PictureBox* PictureMenu = nullptr;  // the drawn menu bar
    ControlArray<AutoLabel> LabelMenu;  // menu titles 0..2
    PictureBox* PictureTitle = nullptr; // the title banner
    AutoLabel* LabelTitle = nullptr;
    PictureBox* PictureMessages = nullptr; // the page
    PictureBox* PictureScrollContainer = nullptr;
    ControlArray<ImageControl> PictureScroll; // 1 up arrow, 2 thumb, 3 down arrow
    PictureBox* CommandScroll = nullptr;      // the track
    PictureBox* Picture8 = nullptr;           // off-screen canvas of the track shading
    QPushButton* CommandSetFocus = nullptr;   // only takes the focus
    ImageControl* PictureYears = nullptr;     // the year button
    QListWidget* ListYears = nullptr;
    PictureBox* PictureFinfBookmark = nullptr; // the right-hand panel
    PictureBox* Picture2 = nullptr;            // the panel picture
    QLabel* Label1 = nullptr;                  // "Search"
    QLineEdit* Text1 = nullptr;                // the search box
    QPushButton* Command2 = nullptr;           // the search button
    QPlainTextEdit* Text2 = nullptr;           // the search history
    QLabel* Label4 = nullptr;                  // "Bookmarks"
    QLineEdit* Text3 = nullptr;                // the rename box, hidden
    QPushButton* CommandBookmark = nullptr;
    QPushButton* CommandRename = nullptr;
    QPushButton* CommandDelete = nullptr;
    QListWidget* List2 = nullptr;                // the bookmark list
    ControlArray<ImageControl> PictureList2Move; // 1 up, 2 down
    PictureBox* PictureButtom = nullptr;         // the status bar
    AutoLabel* LabelButtom = nullptr;
    ShapeControl* Shape1 = nullptr; // the selection highlight, on the page
    ImageControl* ImageCopy = nullptr;
    ImageControl* ImageHandout = nullptr;
    ImageControl* ImagePaste = nullptr;

    // drawn menu bar
    PictureBox* Picture4 = nullptr; // the menu panel
    PictureBox* Picture6 = nullptr; // its shadow
    PictureBox* Picture5 = nullptr; // the Text Size panel
    PictureBox* Picture7 = nullptr; // its shadow
    ShapeControl* Shape3 = nullptr; // icon strip of the menu panel
    ShapeControl* Shape4 = nullptr; // icon strip of the Text Size panel
    ControlArray<ShapeControl> ShapeMenu;
    ControlArray<ImageControl> ImageMenu;
    ControlArray<ImageControl> Image2;
    ControlArray<QLabel> Label7;
    ControlArray<ShapeControl> LineMenu;
    ControlArray<ImageControl> ImageMenuArrow;
    ControlArray<QLabel> Label8; // Small, Medium, Large
    ControlArray<ShapeControl> ShapeMenu1;
    ControlArray<ImageControl> Image3; // the text size check mark

    // hidden holders
    PictureBox* Picture9 = nullptr;      // the page background image
    PictureBox* PictureStMary = nullptr; // the panel image
    PictureBox* Picture1 = nullptr;      // the closing picture
    AutoLabel* LabelWidth = nullptr;     // ruler for the wrap width
    AutoLabel* LabelFontSize = nullptr;  // ruler in the page's font
    ShapeControl* Shape7 = nullptr;
    // icon sources of the menu rows
    ImageControl* ImageMCopy = nullptr;
    ImageControl* ImageMenuSaveHTML = nullptr;
    ImageControl* ImageMenuSaveText = nullptr;
    ImageControl* ImageNotes = nullptr;
    ImageControl* ImageHelp = nullptr;
    ImageControl* ImageTextSize = nullptr;
    ImageControl* ImageHide = nullptr;
    ImageControl* ImageCross = nullptr;
    ImageControl* ImageShow = nullptr;
    ImageControl* ImageHtml = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void createControls();
    void createMenuControls();
    void createPanelControls();
    void createScrollBar();
    // Each area connects its own controls' events.
    void wireScrollBar();
    void wireYears();
    void wireMenuBar();
    void wireMenuRows();
    void wireTextSize();
    void wireSelection();
    void wireCopyPaste();
    bool resizing_ = false;
};
