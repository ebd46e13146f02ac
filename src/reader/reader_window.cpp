#include "reader/reader_window.h"

#include "features/bookmarks/bookmarks_panel.h"
#include "features/notes/notes_window.h"
#include "features/search/search_panel.h"
#include "menu/menu_bar.h"
#include "menu/text_size_panel.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/design_look.h"
#include "platform/events.h"
#include "platform/first_paint.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/text_file.h"
#include "platform/twips.h"
#include "platform/window_buffer.h"
#include "reader/page_text.h"
#include "reader/reader_accessible.h"
#include "settings/window_settings.h"
#include "shared/globals.h"
#include "store/message_store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {
constexpr double kDesignWidth = 11784;
constexpr double kDesignHeight = 7824;
// How long a size must hold in the normal state to count as the size the window is restored to.
constexpr int kNormalSizeHoldMs = 250;
} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    resizing_ = true; // no handler runs until the controls exist
    // Before the first control: a screen reader's view of a control is made once, when first asked for.
    readeraccessible::install();
    placeCentred(kDesignWidth, kDesignHeight);
    normalOuterSize_ = QSizeF(kDesignWidth, kDesignHeight);
    normalClientSize_ = twips::requestedClientSize(this);
    // In stacking order, bottom first.
    createLayout();
    menuBar_ = new MenuBar(this);
    createPage();
    createScrollBar();
    createYears();
    createRightPanel();
    createSearchPanel();
    createBookmarks();
    createStatusBar();
    createSelection();
    textSize_ = new TextSizePanel(this);
    createPageKeys();
    createExportHandout();
    createPrint();
    createReadingPlace();

    wirePage();
    wireScrollBar();
    wireYears();
    wireMenus();
    wireSelection();
    wireCopyPaste();
    wireExportHandout();
    wireSearchPanel();
    wireBookmarks();
    createKeyboardOrder();
    ApplySmallestSize();
    resizing_ = false;
    // The page and the window's own surface are redrawn whole each time and only shown: they paint from
    // their drawing calls instead of keeping a window-sized image each.
    PictureMessages->setKeepsDrawingCalls(true);
    Surface->setKeepsDrawingCalls(true);
    firstpaint::markOnce(PictureMessages, "reader");
    Form_Load();
}

Form1::~Form1() = default;

void Form1::createBookmarks() {
    // What the panel reads of the page: the selection as the user sees it, and the message tables.
    auto readPage = [this] {
        const MessageStore& store = messageStore();
        bookmarks::PageView page;
        page.selection = {pageState_.pPic4LineNoStartSelect, pageState_.clickedLine, !Shape1->isHidden()};
        page.displayLines = store.displayLines;
        page.paragraphs = store.paragraphs;
        page.count = store.count;
        return page;
    };
    bookmarksPanel_ = new BookmarksPanel(PictureFinfBookmark, readPage);
}

// Opening a bookmark sets the clicked line back to the first (also when the bookmark leads nowhere);
// one that is found shows its paragraph at the top of the page, marked, and the page was then not
// reached through a search.
void Form1::wireBookmarks() {
    connect(bookmarksPanel_, &BookmarksPanel::openingBookmark, this, [this] { pageState_.clickedLine = 1; });
    connect(bookmarksPanel_, &BookmarksPanel::lineChosen, this, [this](int line) {
        ShowLineAtTop(line);
        pageState_.searchLogFlag = false;
    });
    connect(bookmarksPanel_, &BookmarksPanel::focusToPage, this, [this] { CommandSetFocus->setFocus(); });
}

void Form1::Form_Load() {
    searchPanel_->MakeSearchLogFolder();
    LoadTitle();
    setWindowTitle(resources::string(102));
    LoadPage();
    bookmarksPanel_->LoadBookmarks();
    searchPanel_->LoadSearchHistory();
}

void Form1::Form_Activate() {
    menuBar_->PaintMenuBar();
    PaintStatusBar();
    if (firstActivationDone_) return;

    const QString settingsFile = appfolder::file(Moduleini::kIniFileName);
    if (QFileInfo::exists(settingsFile)) LoadWindowSettingsIntoWindow(settingsFile);
    emit firstActivated();
    LayoutPanels();
    RewrapPage();
    MeasureLines();
    PaintScrollTrack();

    globals::windowBackgroundColour = menuBar_->barColourAt(10, 70);
    const QColor back = globals::windowBackgroundColour;
    Surface->setBackColor(back);
    PictureMessages->setBackColor(back);
    PictureFinfBookmark->setBackColor(back);
    PictureTitle->setBackColor(back);
    Picture9->setBackColor(back);
    Picture2->setBackColor(back);

    PaintPanelPicture();

    globals::fieldColour = menuBar_->barColourAt(10, 60);
    const QString field = QStringLiteral("background: %1;").arg(globals::fieldColour.name());
    searchPanel_->setFieldColour(globals::fieldColour);
    bookmarksPanel_->setFieldColour(globals::fieldColour);
    menuBar_->setColours(back, globals::fieldColour);
    textSize_->setFieldColour(globals::fieldColour);
    ListYears->setStyleSheet(
        QStringLiteral("QListWidget { color: %1; background: %2; }").arg(design::kInk.name(), back.name()));

    PictureButtom->raise();
    PaintPageBackground();
    PaintFrame();
    // A saved size that is none of the three leaves the page's size; the first page is drawn in any case.
    if (!textSize_->RestoreTextSize(QFile::exists(settingsFile), globals::textSizeSetting)) DrawPage();
    RestoreReadingPoint();
    firstActivationDone_ = true;
    events::doEvents();
}

void Form1::PrepareToShow() {
    winId(); // the native window, not yet mapped
    // The window's pixel buffer, made as large as the whole frame the first activation will give the
    // window: its real client area (less the frame the window manager adds) is no larger, so the first
    // paint draws into memory already there instead of touching new memory page by page.
    windowbuffer::prepare(this, FirstActivationOuterSize());
    ensurePolished();
    for (QWidget* child : findChildren<QWidget*>())
        child->ensurePolished();
    // The page's first lines drawn once where nobody sees them: their glyphs are made and kept by the
    // font, and the first page drawn on the screen finds them ready. More lines than a page shows at the
    // smallest size on a large screen.
    constexpr int kFirstLines = 80;
    const MessageStore& store = messageStore();
    const QFont font = PictureMessages->drawFont();
    const QFontMetrics metrics(font);
    QImage scratch(std::max(1, PictureMessages->width()), metrics.height(), QImage::Format_RGB32);
    QPainter p(&scratch);
    p.setFont(font);
    for (int i = 1; i <= std::min(store.count, kFirstLines); ++i)
        p.drawText(0, metrics.ascent(), pagetext::printable(store.line(i)));
}

void Form1::Form_Resize() {
    if (resizing_) return;
    resizing_ = true;
    Surface->setGeometry(rect());
    menuBar_->CloseMenus();
    LayoutPanels();
    RewrapPage();
    MeasureLines();
    PictureMessages->clearPicture();
    PictureMessages->Cls();
    PaintPageBackground();
    RedrawPageKeepingHit();
    for (int i = 1; i <= 3; ++i)
        PictureScroll[i]->update();
    PaintFrame();
    PaintScrollTrack();
    resizing_ = false;
}

// The smallest window keeps the right-hand panel usable: the search box, three lines of the search
// history and three bookmarks in view, by the layout's own rules (LayoutPanels), and the design's
// smallest width.
void Form1::ApplySmallestSize() {
    constexpr double kSmallestOuterWidth = 7000;
    constexpr int kRows = 3;
    const double historyTop = searchPanel_->historyBox().top();
    const double renameHeight = bookmarksPanel_->renameBoxHeight();
    // The history box takes half of what the panel leaves below its top and the rename box; the list
    // takes the rest.
    const double forHistory = 2 * searchPanel_->historyHeightFor(kRows) + historyTop + 2 * renameHeight + 120;
    const double forList = 2 * bookmarksPanel_->listHeightFor(kRows) + historyTop + 180;
    const double panelHeight = std::max(forHistory, forList);
    const double clientHeight = menuBar_->barHeight() + 50 + panelHeight + 40 + 300;
    const QSize frame = twips::frameExtra(this);
    setMinimumSize(std::max(1, twips::toPixelsX(kSmallestOuterWidth) - frame.width()),
                   twips::toPixelsY(clientHeight) + 1);
}

Moduleini::WindowPlacement Form1::SavedPlacement(const QString& settingsFile,
                                                 QString* textSizeSetting) const {
    const Moduleini::WindowPlacement current{twips::windowWidth(this), twips::windowHeight(this),
                                             twips::windowLeft(this), twips::windowTop(this)};
    Moduleini::WindowPlacement saved = Moduleini::LoadWindowSettings(settingsFile, current, textSizeSetting);
    // A saved size smaller than the smallest usable one opens at that.
    saved.width = std::max(saved.width, twips::fromPixelsX(minimumWidth() + twips::frameExtra(this).width()));
    saved.height =
        std::max(saved.height, twips::fromPixelsY(minimumHeight() + twips::frameExtra(this).height()));
    // A window larger than the screen, or placed off it, would be lost to its user.
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        saved = Moduleini::FitOnScreen(
            saved, QRectF(twips::fromPixelsX(area.x()), twips::fromPixelsY(area.y()),
                          twips::fromPixelsX(area.width()), twips::fromPixelsY(area.height())));
    }
    return saved;
}

void Form1::LoadWindowSettingsIntoWindow(const QString& settingsFile) {
    const Moduleini::WindowPlacement saved = SavedPlacement(settingsFile, &globals::textSizeSetting);
    twips::placeWindow(this, saved.left, saved.top, saved.width, saved.height);
    if (isNormalState()) {
        normalOuterSize_ = QSizeF(saved.width, saved.height);
        normalClientSize_ = twips::requestedClientSize(this);
    }
}

QSize Form1::FirstActivationOuterSize() const {
    double width = twips::windowWidth(this);
    double height = twips::windowHeight(this);
    const QString settingsFile = appfolder::file(Moduleini::kIniFileName);
    if (QFileInfo::exists(settingsFile)) {
        QString unusedTextSize;
        const Moduleini::WindowPlacement saved = SavedPlacement(settingsFile, &unusedTextSize);
        width = saved.width;
        height = saved.height;
    }
    return {twips::toPixelsX(width), twips::toPixelsY(height)};
}

// The whole frame in the middle of the screen, where a saved position puts it too, and inside the
// available area.
void Form1::placeCentred(double outerWidth, double outerHeight) {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) {
        twips::setWindowSize(this, outerWidth, outerHeight);
        return;
    }
    const auto inTwips = [](const QRect& r) {
        return QRectF(twips::fromPixelsX(r.x()), twips::fromPixelsY(r.y()), twips::fromPixelsX(r.width()),
                      twips::fromPixelsY(r.height()));
    };
    const Moduleini::WindowPlacement p = Moduleini::CentredOnScreen(
        outerWidth, outerHeight, inTwips(s->geometry()), inTwips(s->availableGeometry()));
    twips::placeWindow(this, p.left, p.top, p.width, p.height);
}

// The size and place are written only when the user changed the size (or the file lacks them): a
// window nobody touched leaves the file as it is, whatever frame the window manager reports meanwhile.
// They are then the window's own size plus only the frame the window manager publishes.
void Form1::Form_QueryUnload() {
    const QScreen* s = screen();
    if (!s) return;
    // Closed maximised or minimised, the window keeps the size it has when restored.
    const QSize client = isNormalState() ? size() : normalClientSize_;
    const QString iniPath = appfolder::file(Moduleini::kIniFileName);
    if (client == twips::requestedClientSize(this) && Moduleini::HasWindowPlacement(iniPath)) return;
    const QSize outer = client + twips::frameExtra(this);
    Moduleini::SaveWindowSettings(
        iniPath, twips::fromPixelsX(outer.width()), twips::fromPixelsY(outer.height()),
        twips::fromPixelsX(s->geometry().width()), twips::fromPixelsY(s->geometry().height()));
}

void Form1::Form_Unload() {
    SaveReadingPoint();
    bookmarksPanel_->SaveBookmarks();
    pageState_.searchLogFlag = false;
    searchPanel_->SaveSearchHistory();
    // Notes typed in an open Notes window are kept, also when the reader window is closed first.
    notes::SaveOpenNotes();
    emit unloaded();
}

void Form1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The window manager frames the window a moment after it is shown: the size and place asked for
    // are corrected for the real frame then, and forgotten once they hold.
    twips::settleFrame(this);
    for (const int ms : {50, 200, 600, 1500})
        QTimer::singleShot(ms, this, [this] { twips::settleFrame(this); });
    QTimer::singleShot(3000, this, [this] { twips::forgetPlacement(this); });
    Form_Resize(); // showing the window lays it out
    // A window manager may not activate a new window (or there may be none): the first activation
    // runs once the window is on screen in any case.
    if (!firstActivationDone_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void Form1::changeEvent(QEvent* e) {
    // A size given by the new state is not the normal size.
    if (e->type() == QEvent::WindowStateChange && !isNormalState() && normalSizeTimer_)
        normalSizeTimer_->stop();
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Form_Activate();
    QWidget::changeEvent(e);
}

void Form1::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    twips::settleFrame(this);
}

bool Form1::isNormalState() const {
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// A window manager may resize the window for a new state before it reports the state: a size is taken as
// the normal one only once it has held a moment in the normal state.
void Form1::rememberNormalSize() {
    if (!isNormalState()) return;
    pendingNormalSize_ = QSizeF(twips::windowWidth(this), twips::windowHeight(this));
    pendingNormalClient_ = size();
    if (!normalSizeTimer_) {
        normalSizeTimer_ = new QTimer(this);
        normalSizeTimer_->setSingleShot(true);
        normalSizeTimer_->setInterval(kNormalSizeHoldMs);
        connect(normalSizeTimer_, &QTimer::timeout, this, [this] {
            if (!isNormalState()) return;
            normalOuterSize_ = pendingNormalSize_;
            normalClientSize_ = pendingNormalClient_;
        });
    }
    normalSizeTimer_->start();
}

void Form1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    twips::settleFrame(this);
    rememberNormalSize();
    if (isVisible()) Form_Resize();
}

void Form1::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    e->accept();
    Form_Unload();
}

void Form1::mouseMoveEvent(QMouseEvent* e) {
    menuBar_->CloseMenus();
    QWidget::mouseMoveEvent(e);
}
