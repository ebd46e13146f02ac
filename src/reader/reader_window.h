#pragma once
// Form1: the reader window. One fixed arrangement of panels placed in twips: the drawn menu bar, the
// title panel, the page with its scroll bar and year button, the search and bookmark panels, the status
// bar. The window owns the page and its state (PageState, read by others through pageState()); the menu
// bar, the Text Size panel, the search panel and the bookmark panel are classes of their own that read
// what they need of the page through narrow functions and say what they do to it through signals, which
// the window connects (a bookmark chosen -> the page shows that line at the top, marked). Its public face
// is what the start-up and the other windows call; the page's areas keep one .cpp each.
#include "features/reading/jump_history.h"
#include "features/search/search_hits.h"
#include "platform/control_array.h"
#include "reader/copy_text.h"
#include "settings/window_settings.h"
#include "shared/page_state.h"
#include "store/message_store.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <optional>

class AutoLabel;
class BookmarksPanel;
class ImageControl;
class MenuBar;
enum class MenuCommand;
class PictureBox;
class QListWidget;
class QPushButton;
class QTimer;
class SearchPanel;
class ShapeControl;
class TextSizePanel;
namespace handout {
struct Source;
}
namespace print {
struct Source;
}

class Form1 : public QWidget {
    Q_OBJECT
signals:
    // What the window asks of the program: its first activation closes the splash window, the About
    // command shows the About window over it, its unloading ends the program.
    void firstActivated();
    void aboutRequested();
    void unloaded();

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Work that showing the window for the first time needs and that changes nothing on the screen: the
    // native window, its widgets' style, and the glyphs of the page's first lines. Done while the
    // program pauses before it shows the window.
    void PrepareToShow();
    // The outer size, in pixels, that the window has once its first activation has run: the saved one
    // when there are settings, else the one it has now.
    QSize FirstActivationOuterSize() const;
    bool firstActivationDone() const { return firstActivationDone_; }
    // Builds the message store for this window's width, measured with its wrap ruler, and fills the year
    // list. False with *error when the text cannot be read.
    bool buildMessageStore(QString* error);
    // The picture drawn under the end of the text (the splash window's).
    void setClosingPicture(const QImage& picture);

    // Where the page prints its lines and starts its rules.
    static constexpr double kTextLeft = 100;
    // What a screen reader reads of the page: the text of the rows it shows, one line each, and the font
    // it prints them in (before a year line's bold).
    QString visiblePageText() const;
    QFont pageFont() const;
    // The page's position and measures, for those who read them.
    const PageState& pageState() const { return pageState_; }
    // A jump: the page drawn from `line` at its top, with that row marked (years, bookmarks, search hits).
    void ShowLineAtTop(int line);
    // Scrolls by whole lines (negative: up); the same clamping and drawing as the arrows.
    void ScrollLines(int delta);
    // The page's text in a new size (points); the same line heads the page under the new measures.
    void SetPageFontSize(int points);

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The benchmark times the page's own share of a resize: measuring the lines and drawing them.
    friend struct ReaderBench;
    PageState pageState_;
    bool firstActivationDone_ = false;

    // ---- window (reader_window.cpp): Load, Activate, Resize, closing
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_QueryUnload();
    void Form_Unload();
    // Applies the saved size and position (and reads the saved text size) at the first activation.
    void LoadWindowSettingsIntoWindow(const QString& settingsFile);
    // The saved size and position, fitted to the screen (the saved text size goes to TEXTSIZESETTING).
    Moduleini::WindowPlacement SavedPlacement(const QString& settingsFile, QString* textSizeSetting) const;
    // Places the window's whole frame, at this outer size, in the middle of the screen (as the saved
    // position does), inside the screen's available area.
    void placeCentred(double outerWidth, double outerHeight);
    // The smallest size the window can be given, by hand or by the saved settings.
    void ApplySmallestSize();

    // ---- layout and frame (layout.cpp): the window surface, title, right-hand panel, status bar
    PictureBox* Surface = nullptr;      // the window's own drawing surface, under every panel
    PictureBox* PictureTitle = nullptr; // the title banner
    AutoLabel* LabelTitle = nullptr;
    PictureBox* PictureFinfBookmark = nullptr; // the right-hand panel
    PictureBox* Picture2 = nullptr;            // the panel picture
    PictureBox* PictureStMary = nullptr;       // its image, hidden
    ShapeControl* Shape7 = nullptr;
    PictureBox* PictureButtom = nullptr; // the status bar
    AutoLabel* LabelButtom = nullptr;
    void LayoutPanels();
    void PaintFrame();
    void PaintStatusBar();
    void PaintFrameLeftStrip();
    void PaintPanelPicture();
    void PictureFinfBookmark_Resize();
    void PaintPageBackground();
    void LoadTitle(); // a step of Form_Load
    // Draws everything again at a new device pixel ratio (a screen of another scale); the measures and
    // the page's lines stay as they are.
    void RedrawAtNewScale();

    // ---- page (page_renderer.cpp)

    PictureBox* PictureMessages = nullptr; // the page
    PictureBox* Picture9 = nullptr;        // the page background image, hidden
    PictureBox* Picture1 = nullptr;        // the closing picture, hidden
    AutoLabel* LabelWidth = nullptr;       // ruler for the wrap width, hidden
    AutoLabel* LabelFontSize = nullptr;    // ruler in the page's font, hidden
    void DrawPage();
    void MeasureLines();
    void LoadPage(); // a step of Form_Load
    // The width of the text area: from the page's left edge to the scroll bar.
    double textAreaWidth() const;

    // ---- the wrap (page_wrap.cpp): the display lines made anew for the page's width and text size
    struct WrapKey {
        int availablePx = 0; // from where the text starts to the scroll bar
        int areaPx = 0;
        int fontSize = 0;
        double scale = 1;
        bool operator==(const WrapKey&) const = default;
    };
    std::optional<WrapKey> wrapKey_; // what the display lines were last made for
    TextPosition topPlace_;          // the place in the text at the top of the page
    int topPlaceLine_ = 0;           // the top line that place was last found on
    // The design's wrap width (characters) for a text area this wide, at this text size.
    int WrapWidthFor(double areaTwips, int points);
    // Wraps the text anew when the page's width, the text size or the scale changed since the last
    // wrap; the top of the page, the selection's lines and the search hits keep their places in the
    // text, and a selection being made or shown ends. True when the lines were made anew.
    bool RewrapPage();
    // The place in the text at the top of the page.
    TextPosition TopPlace();
    // Twips from where the page prints its lines to the scroll bar: no line is drawn wider.
    double textRoom() const;

    // ---- the reading point and back and forward over jumps (reading_place.cpp)
    QTimer* readingPointTimer_ = nullptr; // runs out when the page has rested a moment
    JumpHistory jumps_;
    QString statusNote_;         // the note the status bar shows, if it still does
    QString statusNoteReplaced_; // what it showed before the note
    void createReadingPlace();
    // Writes the place at the top of the page to the settings file (a file without a reading point and
    // the top of the text: nothing written).
    void SaveReadingPoint();
    // The page at the reading point the settings file holds, if any (a step of the first activation).
    void RestoreReadingPoint();
    // The page drawn with that place of the text on its top line.
    void ShowPlaceAtTop(const TextPosition& place);
    // A jump starts here: the place at the top of the page is where going back returns.
    void RecordJump();
    void GoBackOrForward(bool back);
    // A short note in the status bar, which gives its caption back a few seconds later.
    void ShowStatusNote(const QString& note);

    // ---- keyboard, wheel and screen readers on the page (page_keys.cpp)
    // One page down or up, by the track's paging rule.
    void ScrollPage(bool down);
    // One text size up or down, as the Text Size panel chooses it.
    void StepTextSize(int direction);

    // ---- scroll bar (scroll_bar.cpp)
    PictureBox* PictureScrollContainer = nullptr;
    ControlArray<ImageControl> PictureScroll; // 1 up arrow, 2 thumb, 3 down arrow
    PictureBox* CommandScroll = nullptr;      // the track
    PictureBox* Picture8 = nullptr;           // off-screen canvas of the track shading
    QPushButton* CommandSetFocus = nullptr;   // only takes the focus
    bool arrowRepeatFlag = false;
    int dragAnchorY = 0;
    bool thumbPinnedFlag = false;
    int arrowRepeatIndex = 0;           // the arrow held down: 1 up, 3 down
    QTimer* arrowRepeatTimer = nullptr; // paces the arrow repeat, one line a tick
    void PaintScrollTrack();
    void CommandScroll_MouseDown(int button, int shift, double x, double y);
    void CommandScroll_MouseUp(int button, int shift, double x, double y);
    void PictureScroll_MouseDown(int index, int button, int shift, double x, double y);
    void PictureScroll_MouseMove(int index, int button, int shift, double x, double y);
    void PictureScroll_MouseUp(int index, int button, int shift, double x, double y);
    void PictureScrollContainer_Resize();
    // The thumb's lowest position.
    double thumbLowest() const;
    // Every press on the scroll bar starts alike: the arrows and thumb repainted, the selection hidden.
    void scrollPressStart();
    // While an arrow or the thumb is held the track is flat, in the field colour.
    void scrollTrackFlat();
    // One line of an arrow's repeat, then the pause before the next.
    void scrollArrowStep();

    // ---- years (years.cpp)
    ImageControl* PictureYears = nullptr; // the year button
    QListWidget* ListYears = nullptr;
    bool yearJumpRunning = false; // guards ListYears_Click against re-entry
    void PictureYears_Click();
    void ListYears_Click();

    // ---- the commands of the menu rows (menu_commands.cpp), named after the hidden native menu items
    // (the two exports are in export_handout.cpp)
    void mNotes_Click();
    void mAbout_Click();
    void mOverviewofKestrava_Click();
    void mOtherLanguagesMessages_Click();
    void mHolyRosary_Click();
    void mHideShowPicture_Click();
    void mSearchLogs_Click();

    // ---- selection (selection.cpp)
    ShapeControl* Shape1 = nullptr; // the selection highlight, on the page
    ImageControl* ImageCopy = nullptr;
    ImageControl* ImageHandout = nullptr;
    ImageControl* ImagePaste = nullptr;
    bool selectingFlag = false; // from a press on the page until its release
    double pressX = 100;        // x of the press, never left of where the text starts
    void PlaceSelectionTools();
    // Hides the highlight and the three tool icons; the selected line numbers stay.
    void HideSelection();
    // Marks the page's first row, as a year or bookmark jump does; it becomes the selection.
    void MarkFirstRow();
    void PictureMessages_MouseDown(int button, int shift, double x, double y);
    void PictureMessages_MouseMove(int button, int shift, double x, double y);
    void PictureMessages_MouseUp(int button, int shift, double x, double y);

    // ---- copy and paste (copy_paste.cpp)
    void mCopySelectedTexttoClipboard_Click();
    // The ruler the copy measures a line with: widths in twips of the line's beginnings, in the font
    // the page prints that line in.
    CopyRuler CopyRulerFor(const QString& line);
    void mPasteSelectedText_Click();
    // The lines the highlight covers, and its place, as Copy reads them (lineHeight must not be 0).
    CopySelection SelectionUnderHighlight() const;

    // ---- printing (print_command.cpp; the Print window in features/print/print_window.h)
    void mPrint_Click();
    // What printing reads of this window: the tables, the selection, the page's top, the search's hits.
    print::Source PrintSource();
    void createPrint();

    // ---- exports and handout (export_handout.cpp; rules in features/export/export_writer.h and
    // features/handout/handout_rules.h, the Handout window in features/handout/handout_window.h)
    PictureBox* PictureStMaryMsg = nullptr; // the handout's small picture, hidden
    void mSaveMessagestoHTMLFile_Click();
    void mSaveMessagestoTextFile_Click();
    void ImageHandout_Click();
    // What a handout reads of this window: the selection, the tables, the page's font, Text2's colour.
    handout::Source HandoutSource() const;

    // ---- search (search_on_page.cpp; the panel in features/search/search_panel.h)
    // Draws the page again under new measures (a text size, a resize); a search hit tinted on the page
    // stays tinted over its letters as they are now measured.
    void RedrawPageKeepingHit();

    void createLayout();
    void createRightPanel();
    void createStatusBar();
    void createPage();
    void wirePage();
    void createPageKeys();
    void createScrollBar();
    void wireScrollBar();
    void createYears();
    void wireYears();
    // The drawn menu bar and its Text Size panel (menu_commands.cpp runs their rows).
    MenuBar* menuBar_ = nullptr;
    TextSizePanel* textSize_ = nullptr;
    void wireMenus();
    void menuRowChosen(MenuCommand command);
    // Tab order, list keys, names for screen readers, focus marks (keyboard_focus.cpp).
    void createKeyboardOrder();
    void ShowPageFocusMark(bool shown);
    ShapeControl* pageFocusMark_ = nullptr;
    bool yearKeysMoving_ = false; // the year list's current row moves under the arrows: no jump yet
    void createSelection();
    void wireSelection();
    void wireCopyPaste();
    void createExportHandout();
    void wireExportHandout();
    void createSearchPanel();
    void wireSearchPanel();
    // The bookmarks panel (features/bookmarks/bookmarks_panel.h): made on the right-hand panel, its
    // choices wired to the page (reader_window.cpp).
    BookmarksPanel* bookmarksPanel_ = nullptr;
    void createBookmarks();
    void wireBookmarks();
    // Keys and wheel on the page; true when the event was used.
    bool pageKeyPress(QKeyEvent* e);
    // Tells a screen reader the page's lines when they have changed since it was last told, and says
    // what the move brought up (the new first row, a search hit's row) with a new status caption.
    void AnnouncePageText();
    void SayPageMove();
    QString announcedPageText_;
    QString spokenPageText_;
    QString statusToSay_;
    bool speechPending_ = false;
    bool pageWheel(QWheelEvent* e);
    // Neither maximised, minimised nor full screen.
    bool isNormalState() const;
    // Keeps the outer size while the window is in its normal state: the size it comes back to.
    void rememberNormalSize();
    QSizeF normalOuterSize_;   // twips
    QSizeF pendingNormalSize_; // twips, until it has held
    QSize normalClientSize_;   // pixels: the window's own size in the normal state
    QSize pendingNormalClient_;
    QTimer* normalSizeTimer_ = nullptr;
    bool resizing_ = false;
    int wheelRemainder_ = 0; // eighths of a degree not yet turned into lines

    // The search panel, and the hits of its searches shown on the page (search_on_page.cpp).
    SearchPanel* searchPanel_ = nullptr;
    std::optional<search::ParagraphHit> hitOnPage_; // the hit whose letters the highlight covers
    // Brings the hit's message to the top of the page (or its row, in a message longer than the page)
    // and marks the hit's letters as the selection.
    void ShowSearchHit(const search::ParagraphHit& hit);
    // The highlight over the hit's letters, on every row of the page it runs over, when its first row
    // is on the page.
    bool TintHit(const search::ParagraphHit& hit);
    // The hit's letters, as the paragraph holds them.
    static QString HitText(const search::ParagraphHit& hit);
    // The highlight of the hit's k-th row: Shape1 for the first, then shapes of the same look made when
    // first needed.
    ShapeControl* HitRowShape(int k);
    QList<ShapeControl*> hitRows_;
};
