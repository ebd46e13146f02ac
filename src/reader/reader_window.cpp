#include "reader/reader_window.h"

#include "app/globals.h"
#include "app/module1.h"
#include "app/splash_window.h"
#include "features/notes/notes_window.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/design_look.h"
#include "platform/events.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/text_file.h"
#include "platform/twips.h"
#include "reader/reader_pictures.h"
#include "settings/window_settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
constexpr double kDesignWidth = 11784;
constexpr double kDesignHeight = 7824;
using design::kBack;
using design::kInk;

QFont arial9() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    return f;
}

void inkLabel(QLabel* label, const QColor& colour) {
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
}

ImageControl* hiddenIcon(QWidget* parent, const char* name, const char* iconName) {
    auto* icon = new ImageControl(parent, QString::fromLatin1(name));
    icon->setPicture(readerpictures::icon(iconName));
    icon->autoSize();
    icon->hide();
    return icon;
}
} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    resizing_ = true; // no handler runs until the controls exist
    twips::setWindowSize(this, kDesignWidth, kDesignHeight);
    twips::centreOnScreen(this);
    createControls();
    resizing_ = false;
    Form_Load();
}

Form1::~Form1() = default;

void Form1::createControls() {
    Surface = new PictureBox(this, QStringLiteral("Form1Surface"));
    Surface->setGeometry(rect());
    Surface->setBackColor(kBack);

    PictureMenu = new PictureBox(this, QStringLiteral("PictureMenu"));
    twips::setGeometry(PictureMenu, 0, 0, twips::clientWidth(this), 375);

    PictureTitle = new PictureBox(this, QStringLiteral("PictureTitle"));
    PictureTitle->setBackColor(kBack);
    PictureTitle->setPicture(readerpictures::titleBanner());
    twips::setGeometry(PictureTitle, 2400, 450, 6624, 648);
    LabelTitle = new AutoLabel(PictureTitle, QStringLiteral("LabelTitle"));
    QFont title(QStringLiteral("Times New Roman"));
    title.setPointSizeF(12);
    LabelTitle->setLabelFont(title);

    PictureMessages = new PictureBox(this, QStringLiteral("PictureMessages"));
    PictureMessages->setBackColor(kBack);
    PictureMessages->setDrawWidth(2);
    PictureMessages->hide();

    createScrollBar();

    PictureYears = new ImageControl(this, QStringLiteral("PictureYears"));
    PictureYears->setPicture(readerpictures::yearButton());
    PictureYears->autoSize();
    PictureYears->setToolTip(QStringLiteral("Select by Year"));

    ListYears = new QListWidget(this);
    ListYears->setObjectName(QStringLiteral("ListYears"));
    QFont years(QStringLiteral("Times New Roman"));
    years.setPointSizeF(9.6);
    years.setBold(true);
    ListYears->setFont(years);
    ListYears->setStyleSheet(QStringLiteral("QListWidget { color: %1; }").arg(kInk.name()));
    twips::setGeometry(ListYears, 0, 0, 1785, 5700);
    ListYears->hide();

    createPanelControls();

    PictureButtom = new PictureBox(this, QStringLiteral("PictureButtom"));
    twips::setGeometry(PictureButtom, 0, twips::clientHeight(this) - 300, twips::clientWidth(this), 300);
    LabelButtom = new AutoLabel(PictureButtom, QStringLiteral("LabelButtom"));
    LabelButtom->setLabelFont(arial9());
    inkLabel(LabelButtom, kInk);
    LabelButtom->setCaption(QStringLiteral("Our Lady of Kestrava Messages"));

    // The selection highlight and its tools live on the page.
    Shape1 = new ShapeControl(PictureMessages, QStringLiteral("Shape1"));
    Shape1->setFillColor(QColor(210, 223, 242));
    Shape1->setMaskOver(PictureMessages);
    Shape1->hide();
    auto tool = [this](const char* name, const char* icon, const char* tip) {
        auto* t = new ImageControl(PictureMessages, QString::fromLatin1(name));
        t->setPicture(readerpictures::icon(icon));
        t->setBorderSingle(true);
        twips::setGeometry(t, 0, 0, 264, 264);
        t->setToolTip(QString::fromLatin1(tip));
        t->setCursor(Qt::PointingHandCursor);
        t->hide();
        return t;
    };
    ImageCopy = tool("ImageCopy", "copy", "Copy");
    ImageHandout = tool("ImageHandout", "handout", "Create Handout - must select One Complete Message");
    ImagePaste = tool("ImagePaste", "paste", "Paste");

    // Hidden holders.
    Picture9 = new PictureBox(this, QStringLiteral("Picture9"));
    Picture9->setBackColor(kBack);
    Picture9->setPicture(readerpictures::pageBackground());
    Picture9->autoSizeToPicture();
    Picture9->hide();
    PictureStMary = new PictureBox(this, QStringLiteral("PictureStMary"));
    PictureStMary->setPicture(readerpictures::panelPicture());
    PictureStMary->autoSizeToPicture();
    PictureStMary->hide();
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Picture1->hide();
    LabelWidth = new AutoLabel(this, QStringLiteral("LabelWidth"));
    QFont ruler(QStringLiteral("Times New Roman"));
    ruler.setPointSizeF(14.4);
    LabelWidth->setLabelFont(ruler);
    LabelWidth->setCaption(QStringLiteral("Label3"));
    LabelWidth->hide();
    LabelFontSize = new AutoLabel(this, QStringLiteral("LabelFontSize"));
    LabelFontSize->hide();
    Shape7 = new ShapeControl(this, QStringLiteral("Shape7"));
    Shape7->setFillColor(design::kLilac);
    Shape7->hide();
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

    createMenuControls();

    CommandSetFocus = new QPushButton(this);
    CommandSetFocus->setObjectName(QStringLiteral("CommandSetFocus"));
    twips::setGeometry(CommandSetFocus, 0, 0, 15, 15);
    CommandSetFocus->lower(); // behind the page: it only takes the focus

    connect(PictureMenu, &PictureBox::resized, this, [this] { PaintMenuBar(); });
    connect(PictureButtom, &PictureBox::resized, this, [this] {
        PaintStatusBar();
        PaintFrameLeftStrip();
    });

    wireScrollBar();
    wireYears();
    wireMenuBar();
    wireTextSize();
    wireSelection();
    wireCopyPaste();
}

void Form1::createScrollBar() {
    PictureScrollContainer = new PictureBox(this, QStringLiteral("PictureScrollContainer"));
    PictureScrollContainer->setBackColor(kBack);
    CommandScroll = new PictureBox(PictureScrollContainer, QStringLiteral("CommandScroll"));
    CommandScroll->setBackColor(kBack);
    const QImage pictures[] = {readerpictures::arrowUp(), readerpictures::thumb(),
                               readerpictures::arrowDown()};
    const char* tops[] = {"0", "280", "0"};
    for (int i = 1; i <= 3; ++i) {
        auto* pic = new ImageControl(PictureScrollContainer, QStringLiteral("PictureScroll%1").arg(i));
        pic->setPicture(pictures[i - 1]);
        twips::setGeometry(pic, 9, QString::fromLatin1(tops[i - 1]).toDouble(), 192, 204);
        PictureScroll.add(i, pic);
    }
    twips::setGeometry(CommandScroll, -15, 15, twips::width(PictureScroll[1]) + 50, 3000);
    Picture8 = new PictureBox(this, QStringLiteral("Picture8"));
    Picture8->hide();
}

void Form1::createPanelControls() {
    PictureFinfBookmark = new PictureBox(this, QStringLiteral("PictureFinfBookmark"));
    PictureFinfBookmark->setBackColor(kBack);
    twips::setGeometry(PictureFinfBookmark, 0, 0, 2890, 6000);
    PictureFinfBookmark->hide();
    Picture2 = new PictureBox(PictureFinfBookmark, QStringLiteral("Picture2"));
    Picture2->setBackColor(kBack);
    Picture2->setDrawWidth(2);
    twips::setGeometry(Picture2, 300, 756, 2328, 2400);

    Label1 = new QLabel(QStringLiteral("Search"), PictureFinfBookmark);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial9());
    inkLabel(Label1, kInk);
    twips::setGeometry(Label1, 300, 3260, 1500, 240);
    Text1 = new QLineEdit(PictureFinfBookmark);
    Text1->setObjectName(QStringLiteral("Text1"));
    twips::setGeometry(Text1, 300, 3500, 1960, 315);
    Command2 = new QPushButton(PictureFinfBookmark);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(QPixmap::fromImage(readerpictures::icon("search")));
    Command2->setToolTip(QStringLiteral(" Search"));
    twips::setGeometry(Command2, 2300, 3500, 330, 315);
    Text2 = new QPlainTextEdit(PictureFinfBookmark);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    twips::setGeometry(Text2, 300, 3900, 2328, 1000);

    Label4 = new QLabel(QStringLiteral("Bookmarks"), PictureFinfBookmark);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFont(arial9());
    inkLabel(Label4, kInk);
    twips::setGeometry(Label4, 300, 5000, 1100, 240);
    Text3 = new QLineEdit(PictureFinfBookmark);
    Text3->setObjectName(QStringLiteral("Text3"));
    twips::setGeometry(Text3, 300, 4950, 2328, 315);
    Text3->hide();
    auto button = [this](const char* name, const char* icon, const char* tip, double left) {
        auto* b = new QPushButton(PictureFinfBookmark);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(QPixmap::fromImage(readerpictures::icon(icon)));
        b->setToolTip(QString::fromLatin1(tip));
        b->setFlat(true);
        twips::setGeometry(b, left, 4970, 300, 270);
        return b;
    };
    CommandBookmark = button("CommandBookmark", "bookmark", "  Add Bookmark  ", 1400);
    CommandRename = button("CommandRename", "rename", " Rename Bookmark", 1730);
    CommandDelete = button("CommandDelete", "delete", "Delete Bookmark", 2060);
    const char* tips[] = {"Move Up", "Move Down"};
    for (int i = 1; i <= 2; ++i) {
        auto* move = new ImageControl(PictureFinfBookmark, QStringLiteral("PictureList2Move%1").arg(i));
        move->setPicture(i == 1 ? readerpictures::moveUp() : readerpictures::moveDown());
        move->autoSize();
        twips::setLeft(move, 2420);
        move->setToolTip(QString::fromLatin1(tips[i - 1]));
        PictureList2Move.add(i, move);
    }
    List2 = new QListWidget(PictureFinfBookmark);
    List2->setObjectName(QStringLiteral("List2"));
    List2->setFont(arial9());
    twips::setGeometry(List2, 300, 5300, 2328, 1000);
}

void Form1::createMenuControls() {
    const char* captions[] = {" File", " View", " Documents"};
    const double lefts[] = {195, 885, 1755};
    for (int i = 0; i <= 2; ++i) {
        auto* title = new AutoLabel(PictureMenu, QStringLiteral("LabelMenu%1").arg(i));
        title->setLabelFont(arial9());
        inkLabel(title, kInk);
        title->setCaption(QString::fromLatin1(captions[i]));
        twips::setLeft(title, lefts[i]);
        twips::setTop(title, 60);
        LabelMenu.add(i, title);
    }

    Picture6 = new PictureBox(this, QStringLiteral("Picture6"));
    Picture6->setBackColor(QColor(0x94, 0xA4, 0xBE));
    Picture6->hide();
    Picture4 = new PictureBox(this, QStringLiteral("Picture4"));
    Picture4->setBackColor(Qt::white);
    Picture4->setBorderSingle(true);
    twips::setGeometry(Picture4, 0, 375, 3300, 1750);
    Picture4->hide();
    Shape3 = new ShapeControl(Picture4, QStringLiteral("Shape3"));
    twips::setGeometry(Shape3, 0, 0, 380, 1750);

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
        inkLabel(l, QColor(0, 0, 0x80));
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
    twips::setGeometry(LineMenu.load(0), 400, 0, 2700, 15);
    auto* arrow = new ImageControl(Picture4, QStringLiteral("ImageMenuArrow0"));
    arrow->setPicture(readerpictures::submenuArrow());
    arrow->autoSize();
    arrow->hide();
    ImageMenuArrow.add(0, arrow);

    Picture7 = new PictureBox(this, QStringLiteral("Picture7"));
    Picture7->setBackColor(QColor(0x94, 0xA4, 0xBE));
    Picture7->hide();
    Picture5 = new PictureBox(this, QStringLiteral("Picture5"));
    Picture5->setBackColor(Qt::white);
    Picture5->setBorderSingle(true);
    twips::setGeometry(Picture5, 3300, 375, 1560, 1050);
    Picture5->hide();
    Shape4 = new ShapeControl(Picture5, QStringLiteral("Shape4"));
    twips::setGeometry(Shape4, 15, 0, 380, 1050);
    const char* sizes[] = {"Small", "Medium", "Large"};
    const double labelTops[] = {90, 400, 730};
    const double barTops[] = {30, 350, 680};
    const QColor bars[] = {QColor(185, 204, 232), QColor(185, 204, 232), QColor(193, 210, 238)};
    for (int i = 0; i <= 2; ++i) {
        auto* bar = new ShapeControl(Picture5, QStringLiteral("ShapeMenu1%1").arg(i));
        bar->setFillColor(bars[i]);
        twips::setGeometry(bar, 20, barTops[i], 1500, 330);
        bar->hide();
        ShapeMenu1.add(i, bar);
    }
    for (int i = 0; i <= 2; ++i) {
        auto* label = new QLabel(QString::fromLatin1(sizes[i]), Picture5);
        label->setObjectName(QStringLiteral("Label8%1").arg(i));
        label->setFont(arial9());
        inkLabel(label, QColor(0, 0, 0x80));
        label->setMouseTracking(true);
        twips::setGeometry(label, 450, labelTops[i], 1200, 240);
        Label8.add(i, label);
    }
    auto* check = new ImageControl(Picture5, QStringLiteral("Image30"));
    check->setPicture(readerpictures::checkMark());
    check->autoSize();
    twips::setLeft(check, 60);
    Image3.add(0, check);
}

void Form1::Form_Load() {
    QDir(appfolder::path()).mkpath(QStringLiteral("SearchLogsKesv"));

    LabelTitle->setStyleSheet(QStringLiteral("color: #000051; background: transparent;"));
    LabelTitle->setCaption(resources::string(101));
    twips::setLeft(LabelTitle, twips::width(PictureTitle) / 2 - LabelTitle->widthTwips() / 2);
    twips::setTop(LabelTitle, twips::height(PictureTitle) / 2 - LabelTitle->heightTwips() / 2);
    setWindowTitle(resources::string(102));
    openMenu = 999;

    // Drop-down rows 1 to 4, copies of row 0.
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
    for (int i = 0; i <= 4; ++i)
        ImageMenu[i]->raise();
    wireMenuRows();

    ignoreListClicks = false;
    topLine = 1;
    clickedLine = 1;
    trackTop = twips::top(PictureScroll[2]);
    lastMenuLabel = 2;
    fontSize = 12;
    PictureMessages->setFontName(QStringLiteral("Times New Roman"));
    PictureMessages->setFontSize(fontSize);
    PictureMessages->show();

    QStringList bookmarks;
    const QString bookmarkFile = appfolder::file(QStringLiteral("Bookmarks.dat"));
    if (QFile::exists(bookmarkFile) && textfile::readLines(bookmarkFile, &bookmarks))
        List2->addItems(bookmarks);
}

void Form1::Form_Activate() {
    PaintMenuBar();
    PaintStatusBar();
    if (firstActivationDone) return;

    const QString settingsFile = appfolder::file(Moduleini::kIniFileName);
    if (QFileInfo::exists(settingsFile)) LoadWindowSettingsIntoWindow(settingsFile);
    Module1::closeSplash();
    LayoutPanels();
    MeasureLines();
    PaintScrollTrack();

    globals::windowBackgroundColour = PictureMenu->Point(10, 70);
    const QColor back = globals::windowBackgroundColour;
    Surface->setBackColor(back);
    PictureMessages->setBackColor(back);
    PictureFinfBookmark->setBackColor(back);
    PictureTitle->setBackColor(back);
    Picture9->setBackColor(back);
    Picture2->setBackColor(back);

    Picture2->PaintPicture(PictureStMary->picture(), twips::width(Picture2) * 0.065, 0,
                           twips::width(Picture2) * 0.87, twips::height(Picture2));
    Picture2->setDrawWidth(1);
    Picture2->Line(0, 0, twips::width(Picture2), twips::height(Picture2), design::kLilac,
                   PictureBox::LineKind::Box);

    globals::fieldColour = PictureMenu->Point(10, 60);
    const QString field = QStringLiteral("background: %1;").arg(globals::fieldColour.name());
    Text1->setStyleSheet(field);
    Text2->setStyleSheet(field);
    Text3->setStyleSheet(field);
    List2->setStyleSheet(QStringLiteral("QListWidget { %1 }").arg(field));
    Shape3->setFillColor(globals::fieldColour);
    Shape4->setFillColor(globals::fieldColour);
    ListYears->setStyleSheet(
        QStringLiteral("QListWidget { color: %1; background: %2; }").arg(kInk.name(), back.name()));

    PictureButtom->raise();
    PaintPageBackground();
    PaintFrame();
    RestoreTextSize();
    firstActivationDone = true;
    events::doEvents();
}

void Form1::Form_Resize() {
    if (resizing_) return;
    resizing_ = true;
    Surface->setGeometry(rect());
    CloseMenus();
    LayoutPanels();
    MeasureLines();
    PictureMessages->clearPicture();
    PictureMessages->Cls();
    PaintPageBackground();
    DrawPage();
    for (int i = 1; i <= 3; ++i)
        PictureScroll[i]->update();
    PaintFrame();
    PaintScrollTrack();
    resizing_ = false;
}

void Form1::LoadWindowSettingsIntoWindow(const QString& settingsFile) {
    const Moduleini::WindowPlacement current{twips::windowWidth(this), twips::windowHeight(this),
                                             twips::windowLeft(this), twips::windowTop(this)};
    Moduleini::WindowPlacement saved =
        Moduleini::LoadWindowSettings(settingsFile, current, &globals::textSizeSetting, QLocale());
    // A window larger than the screen, or placed off it, would be lost to its user.
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        saved = Moduleini::FitOnScreen(
            saved, QRectF(twips::fromPixelsX(area.x()), twips::fromPixelsY(area.y()),
                          twips::fromPixelsX(area.width()), twips::fromPixelsY(area.height())));
    }
    if (saved.width != current.width || saved.height != current.height)
        twips::setWindowSize(this, saved.width, saved.height);
    twips::setWindowPosition(this, saved.left, saved.top);
}

void Form1::Form_QueryUnload() {
    const QScreen* s = screen();
    if (!s) return;
    Moduleini::SaveWindowSettings(appfolder::file(Moduleini::kIniFileName), twips::windowWidth(this),
                                  twips::windowHeight(this), twips::fromPixelsX(s->geometry().width()),
                                  twips::fromPixelsY(s->geometry().height()), QLocale());
}

void Form1::Form_Unload() {
    // Notes typed in an open Notes window are kept, also when the reader window is closed first.
    notes::SaveOpenNotes();
    Module1::endProgram();
}

void Form1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Form_Resize(); // showing the window lays it out
    // A window manager may not activate a new window (or there may be none): the first activation
    // runs once the window is on screen in any case.
    if (!firstActivationDone) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void Form1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) Form_Activate();
    QWidget::changeEvent(e);
}

void Form1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (isVisible()) Form_Resize();
}

void Form1::closeEvent(QCloseEvent* e) {
    Form_QueryUnload();
    e->accept();
    Form_Unload();
}

void Form1::mouseMoveEvent(QMouseEvent* e) {
    CloseMenus();
    QWidget::mouseMoveEvent(e);
}
