/*
 * Builds and runs the viewer window: a gradient strip with the delete, Back and Forward buttons
 * sits over a list of saved search logs, a decorative picture lies under the list, and a browser
 * to the right shows the chosen log. The constructor creates the controls, connects their signals
 * and sizes the window in twips. It then runs Form_Load, which colours the controls and lays them
 * out; resize and activation events lay them out again. One window is tracked through g_window:
 * touchViewer fills it, and unload and closeEvent clear it, so ShowSearchLogs and ShowPage reuse
 * the window while it exists.
 */
#include "features/viewer/viewer_window.h"

#include "features/viewer/viewer_pictures.h"
#include "platform/browser_control.h"
#include "platform/design_look.h"
#include "platform/dialogs.h"
#include "platform/file_list_box.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "platform/window_frame.h"
#include "shared/globals.h"
#include "shared/search_log_folder.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr double kOuterWidth = 11712;
constexpr double kOuterHeight = 7536;
constexpr double kStripHeight = 350;
constexpr double kMaxListWidth = 4000;
const QColor kStripBack(0xEC, 0xF8, 0xFF);

// QPointer becomes null by itself once the window is deleted, so a stale window is never returned.
// unload and closeEvent also clear it at once, before the deferred deletion happens.
QPointer<Form7> g_window;

QFont arial9() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    return font;
}

QPushButton* pictureButton(QWidget* parent, const QString& name, const QImage& face) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(QPixmap::fromImage(face));
    // Reached by Tab as well (a click leaves the keyboard where it was).
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

void setBackColour(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// In front of the user: out of the minimised state, above the other windows, with the keyboard.
void bringToFront(Form7* w) {
    // Only the minimised bit is cleared, so a window that was maximised before it was minimised
    // comes back maximised.
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

// The shared pointer is cleared first, so the next touchViewer builds a new window. The window is
// hidden at once, and its deletion waits for the event loop, so this can run from the window's own
// handlers.
void unload(Form7* w) {
    if (g_window == w) g_window = nullptr;
    w->hide();
    w->deleteLater();
}

QString searchLogFolderWithSeparator() {
    return search::searchLogFolder() + u'/';
}

} // namespace

Form7::Form7(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form7"));
    // The window is deleted when it closes, and closeEvent drops it from g_window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("Kestrava", "View"));
    createControls();
    wireControls();
    // Sizing and centring come after the controls exist and before Form_Load, because Form_Load's
    // ArrangeViewer reads the client size.
    twips::setWindowSize(this, kOuterWidth, kOuterHeight);
    twips::centreOnScreen(this);
    Form_Load();
}

void Form7::createControls() {
    PictureMenu = new PictureBox(this, QStringLiteral("PictureMenu"));
    PictureMenu->setBackColor(kStripBack);
    // The strip starts as wide as the client area; Form_Resize keeps it that way.
    twips::setGeometry(PictureMenu, 0, 0, twips::clientWidth(this), kStripHeight);

    Label1 = new QLabel(QCoreApplication::translate("Kestrava", " Files"), PictureMenu);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial9());
    Label1->setStyleSheet(QStringLiteral("background: transparent;"));
    twips::setGeometry(Label1, 0, 40, 1860, 270);

    Command1 = pictureButton(PictureMenu, QStringLiteral("Command1"), viewerpictures::deleteFile());
    Command1->setAccessibleName(QCoreApplication::translate("Kestrava", "Delete Selected File"));
    twips::setGeometry(Command1, 0, 50, 250, 250);
    // The tips are only marked for translation here; translation::shown turns them into text when
    // they are set.
    const char* tips[] = {QT_TRANSLATE_NOOP("Kestrava", "Back"), QT_TRANSLATE_NOOP("Kestrava", "Forward")};
    for (int i = 0; i <= 1; ++i) {
        QPushButton* b = pictureButton(PictureMenu, QStringLiteral("CommandToolBar%1").arg(i),
                                       i == 0 ? viewerpictures::back() : viewerpictures::forward());
        b->setToolTip(translation::shown(tips[i]));
        b->setAccessibleName(translation::shown(tips[i]));
        twips::setGeometry(b, 0, 50, 270, 250);
        // Back and Forward start hidden and disabled. File1_Click and ShowPage show them, and
        // WebBrowser1_CommandStateChange enables each one as the browser's history allows.
        b->setEnabled(false);
        b->hide();
        CommandToolBar.add(i, b);
    }

    File1 = new FileListBox(this, QStringLiteral("File1"));
    File1->setFont(arial9());
    QPalette listPalette = File1->palette();
    listPalette.setColor(QPalette::Text, Qt::black);
    File1->setPalette(listPalette);
    File1->setPattern(search::kSearchLogPattern);
    File1->setAccessibleName(viewer::searchLogsCaption());
    twips::setGeometry(File1, 0, 350, 2460, 3084);

    Picture3 = new PictureBox(this, QStringLiteral("Picture3"));
    twips::setGeometry(Picture3, 0, 3500, 2460, 3500);
    Image4 = new ImageControl(Picture3, QStringLiteral("Image4"));
    Image4->setStretch(true);
    twips::setGeometry(Image4, 0, 0, 2355, 3435);

    for (int i = 0; i <= 1; ++i) {
        auto* arrow = new ImageControl(this, QStringLiteral("PictureFilScrollH%1").arg(i));
        arrow->setPicture(i == 0 ? viewerpictures::shiftLeft() : viewerpictures::shiftRight());
        // Each arrow takes the size of its 10 x 10 picture. ArrangeViewer and Form_Activate set
        // both tops and the right arrow's left; arrow 0 stays at left 0.
        arrow->autoSize();
        twips::setLeft(arrow, 0);
        PictureFilScrollH.add(i, arrow);
    }

    WebBrowser1 = new BrowserControl(this, QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(QCoreApplication::translate("Kestrava", "Page"));
    twips::setGeometry(WebBrowser1, 2445, 350, 9000, 6000);
    // The browser stays hidden until a log is chosen or ShowPage runs.
    WebBrowser1->hide();
}

void Form7::wireControls() {
    connect(File1, &FileListBox::Click, this, &Form7::File1_Click);
    connect(File1, &FileListBox::mouseMoved, this, &Form7::File1_MouseMove);
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    for (int i = 0; i <= 1; ++i) {
        // The index is captured by value, so each arrow's lambda passes its own index.
        connect(PictureFilScrollH[i], &ImageControl::clicked, this,
                [this, i] { PictureFilScrollH_Click(i); });
        connect(CommandToolBar[i], &QPushButton::clicked, this, [this, i] { CommandToolBar_Click(i); });
    }
    connect(WebBrowser1, &BrowserControl::CommandStateChange, this, &Form7::WebBrowser1_CommandStateChange);
    connect(WebBrowser1, &BrowserControl::ParagraphDoubleClick, this,
            &Form7::WebBrowser1_ParagraphDoubleClick);
}

void Form7::Form_Load() {
    WebBrowser1->Navigate(QStringLiteral("about:blank"));
    const QColor back = globals::windowBackgroundColour;
    setBackColour(this, back);
    setBackColour(File1, back);
    Picture3->setBackColor(back);
    setBackColour(Command1, back);
    Image4->setPicture(viewerpictures::decoration());
    ArrangeViewer();
}

// The strip spans the window, as a strip aligned to the top does.
void Form7::Form_Resize() {
    twips::setWidth(PictureMenu, twips::clientWidth(this));
    Form_Paint();
    ArrangeViewer();
}

void Form7::Form_Paint() {
    // The colour function receives k: k 0 gives Shade(100.7) and k 10 gives Shade(107.7).
    const double h = twips::height(PictureMenu);
    PictureMenu->GradientLines(true, h, 0, 0, twips::width(PictureMenu),
                               [](int k) { return Shade(100 + 0.7 * (k + 1)); });
}

// A size that would turn negative (a window minimised or made very small) ends the routine where it
// stands; what was placed before stays.
void Form7::ArrangeViewer() {
    const double W = twips::clientWidth(this);
    const double H = twips::clientHeight(this);
    if (W < 0 || H < 0) return;

    // The list takes the whole part of a quarter of the client width, capped at 4000 twips. A
    // 12000-twip client gives 3000; a 20000-twip client gives 5000, cut to 4000.
    double listWidth = static_cast<double>(vbmath::wholePart(W / 4));
    if (listWidth > kMaxListWidth) listWidth = kMaxListWidth;
    twips::setWidth(File1, listWidth);
    // The list is just over half the client height: a 7000-twip client gives about 3684.
    twips::setHeight(File1, H / 1.9);
    // The list's size is read back from the control, so the rest of the layout follows the size
    // the list actually took.
    const double width = twips::width(File1);
    const double height = twips::height(File1);
    // PictureFilScrollH_Click widens and shifts the list starting from this width.
    normalListWidth = width;

    const double browserLeft = width;
    twips::setLeft(WebBrowser1, browserLeft);
    twips::setWidth(WebBrowser1, W - browserLeft);
    twips::setWidth(Picture3, width);
    // Delete sits 50 twips in from the list's right edge, Back sits 50 twips right of the
    // browser's left edge, and Forward ends at the client's right edge.
    twips::setLeft(Command1, width - twips::width(Command1) - 50);
    twips::setLeft(CommandToolBar[0], browserLeft + 50);
    twips::setLeft(CommandToolBar[1], W - twips::width(CommandToolBar[1]));

    // The picture frame starts below the list, the arrow height and a 40-twip gap.
    const double pictureTop = twips::top(File1) + height + twips::height(PictureFilScrollH[1]) + 40;
    twips::setTop(Picture3, pictureTop);
    const double pictureHeight = H - pictureTop;
    // When the client is too short for the frame, the routine stops here, and the arrows and
    // browser keep the places they had before.
    if (pictureHeight < 0) return;
    twips::setHeight(Picture3, pictureHeight);
    // The decoration is centred in its frame. A frame smaller than the image gives a negative
    // offset, which crops the image equally on both sides.
    twips::setTop(Image4, (pictureHeight - twips::height(Image4)) / 2);
    twips::setLeft(Image4, (twips::width(Picture3) - twips::width(Image4)) / 2);

    // The arrows' tops sit 20 twips above the list's bottom edge, so they overlap the list
    // slightly.
    for (int i = 0; i <= 1; ++i)
        twips::setTop(PictureFilScrollH[i], twips::top(File1) + height - 20);
    const double browserHeight = H - twips::top(WebBrowser1);
    if (browserHeight < 0) return;
    twips::setHeight(WebBrowser1, browserHeight);
    // The right arrow's right edge lines up with the list's right edge.
    twips::setLeft(PictureFilScrollH[1], twips::left(File1) + width - twips::width(PictureFilScrollH[1]));
}

void Form7::Form_Activate() {
    Form_Paint();
    // Places the arrows and the frame again from the list's current size. The browser height
    // becomes the list, the arrow, the frame and a 40-twip gap stacked together; unlike
    // ArrangeViewer, it does not use the client height.
    const double height = twips::height(File1);
    for (int i = 0; i <= 1; ++i)
        twips::setTop(PictureFilScrollH[i], twips::top(File1) + height - 20);
    twips::setTop(Picture3, twips::top(File1) + height + twips::height(PictureFilScrollH[1]) + 40);
    twips::setLeft(PictureFilScrollH[1],
                   twips::left(File1) + twips::width(File1) - twips::width(PictureFilScrollH[1]));
    const double browserHeight = height + twips::height(PictureFilScrollH[1]) + twips::height(Picture3) + 40;
    if (browserHeight >= 0) twips::setHeight(WebBrowser1, browserHeight);
}

void Form7::File1_Click() {
    const QString name = File1->selectedFileName();
    // Nothing happens when the list is empty or nothing is selected. Choosing a log reveals the
    // browser and its buttons before the log is loaded.
    if (File1->count() == 0 || name.isEmpty()) return;
    WebBrowser1->show();
    CommandToolBar[0]->show();
    CommandToolBar[1]->show();
    WebBrowser1->Navigate(File1->filePath(name));
}

void Form7::File1_MouseMove() {
    const QString name = File1->selectedFileName();
    // The tooltip shows the selected name, not the row under the pointer, and it is left unchanged
    // when nothing is selected.
    if (File1->count() > 0 && !name.isEmpty()) File1->setToolTip(name);
}

void Form7::Command1_Click() {
    // An empty list ends the routine silently; a list with nothing selected asks for a selection
    // first.
    if (File1->count() == 0) return;
    const QString name = File1->selectedFileName();
    if (name.isEmpty()) {
        dialogs::messageBox(QCoreApplication::translate("Kestrava", "Select a File first"));
        return;
    }
    if (dialogs::messageBox(QCoreApplication::translate("Kestrava", "Delete Selected File?"),
                            dialogs::Buttons::YesNo, dialogs::Icon::Critical, QString(),
                            dialogs::Answer::No) != dialogs::Answer::Yes) // Enter alone keeps the file
        return;
    QFile file(File1->filePath(name));
    if (!file.remove()) {
        // A log that cannot be deleted (gone already, or in use) is reported; the list shows what is there.
        dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "The search log\n%1\ncould not be deleted.\n\n%2")
                .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()),
            dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
    }
    // The list is refreshed whether or not the removal worked, so it shows what is actually in the
    // folder.
    File1->Refresh();
}

void Form7::PictureFilScrollH_Click(int index) {
    if (index == 1) {
        // Button 1 widens the list to 1.5 times its arranged width and moves it left by half that
        // width, so the right edge stays put. For example, 3000 becomes 4500 wide at left -1500,
        // still ending at 3000. Button 0 restores the arranged width at left 0.
        twips::setWidth(File1, 1.5 * normalListWidth);
        twips::setLeft(File1, -0.5 * normalListWidth);
    } else {
        twips::setWidth(File1, normalListWidth);
        twips::setLeft(File1, 0);
    }
}

void Form7::CommandToolBar_Click(int index) {
    if (index == 0)
        WebBrowser1->GoBack();
    else
        WebBrowser1->GoForward();
}

void Form7::WebBrowser1_CommandStateChange(int command, bool enable) {
    // Each browser command maps to its own button, and any other command is ignored.
    if (command == BrowserControl::NavigateForward) CommandToolBar[1]->setEnabled(enable);
    if (command == BrowserControl::NavigateBack) CommandToolBar[0]->setEnabled(enable);
}

void Form7::WebBrowser1_ParagraphDoubleClick(const QString& text) {
    emit messageChosen(text);
}

void Form7::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void Form7::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // The layout runs again only when the window becomes active, not when it loses activation.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void Form7::closeEvent(QCloseEvent* e) {
    // The close always goes ahead; WA_DeleteOnClose then deletes the window.
    e->accept();
    if (g_window == this) g_window = nullptr;
}

namespace viewer {

Form7* viewerWindow() {
    return g_window;
}

Form7* touchViewer() {
    // A window is created only when none exists; a hidden window that still exists is reused.
    if (!g_window) {
        g_window = new Form7();
        windowframe::ownedByReader(g_window);
    }
    return g_window;
}

Form7* ShowSearchLogs() {
    Form7* w = viewerWindow();
    // A viewer with any other caption is unloaded, and a new one is built further down.
    if (w && w->windowTitle() != searchLogsCaption()) {
        unload(w);
        w = nullptr;
    }
    // A visible viewer with the right caption is only restored and raised; its list is not read
    // again.
    if (w && w->isVisible()) {
        w->showNormal();
        w->raise();
        w->activateWindow();
        return w;
    }
    // A new or hidden viewer reads the log folder again, and its caption is set only when at least
    // one log is listed.
    w = touchViewer();
    w->File1->setPattern(search::kSearchLogPattern);
    w->File1->setPath(searchLogFolderWithSeparator());
    if (w->File1->count() > 0) {
        w->setWindowTitle(searchLogsCaption());
        bringToFront(w);
        return w;
    }
    dialogs::messageBox(
        QCoreApplication::translate("Kestrava", "No Search Logs Found. Make a Search then Save it first."));
    // With no logs, the viewer just obtained is unloaded, and the caller gets nullptr.
    unload(w);
    return nullptr;
}

Form7* ShowPage(const QString& path) {
    Form7* w = touchViewer();
    // The page is loaded before the window comes up. Unlike ShowSearchLogs, this does not require
    // the list to hold any logs.
    w->WebBrowser1->Navigate(path);
    w->setWindowTitle(searchLogsCaption());
    bringToFront(w);
    w->File1->setPath(searchLogFolderWithSeparator());
    w->WebBrowser1->show();
    w->CommandToolBar[0]->show();
    w->CommandToolBar[1]->show();
    return w;
}

} // namespace viewer
