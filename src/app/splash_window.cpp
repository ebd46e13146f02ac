#include "app/splash_window.h"

#include "app/module1.h"
#include "platform/clock.h"
#include "platform/design_look.h"
#include "platform/device_scale.h"
#include "platform/first_paint.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/shell_open.h"
#include "platform/task_bar.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "shared/splash_picture.h"
#include "shared/web_site.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWindow>

namespace {
constexpr double kOuterWidth = 3972;
constexpr double kOuterHeight = 5268;
constexpr double kLinkBottom = 4050 + 640 + 259; // the bottom panel's top + the link label's box
const QColor& kLabelColour = design::kInk;

QLabel* makeLabel(QWidget* parent, const char* name, bool bold, double l, double t, double w, double h) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    f.setBold(bold);
    label->setFont(f);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kLabelColour);
    label->setPalette(pal);
    label->setAttribute(Qt::WA_TranslucentBackground);
    twips::setGeometry(label, l, t, w, h);
    return label;
}
} // namespace

QString Form4::webSite() {
    return website::home();
}

Form4::Form4(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    twips::setWindowSize(this, kOuterWidth, kOuterHeight);
    // The client area reaches at least to the foot of the link line: with today's taller title bars the
    // window's outer height alone would leave that line half hidden.
    resize(width(), std::max(height(), twips::toPixelsY(kLinkBottom)));
    setFixedSize(size());
    twips::centreOnScreen(this);
    new ScaleWatch(this, nullptr); // its pictures drawn again on a screen of another scale

    // The splash's surfaces are drawn once and only shown: they keep their drawing calls rather than
    // images, which would have to be made and filled before the window can show.
    Surface = new PictureBox(this, QStringLiteral("Form4Surface"));
    Surface->setKeepsDrawingCalls(true);
    Surface->setGeometry(rect());
    Surface->setBackColor(design::kBack);
    firstpaint::markOnce(Surface, "splash");

    // The picture's own size now; the picture itself is drawn when the window first shows, after the
    // Load handler, while the splash's two seconds already run.
    Picture1 = new PictureBox(Surface, QStringLiteral("Picture1"));
    Picture1->resize(twips::toPixelsX(kSplashPictureWidth), twips::toPixelsY(kSplashPictureHeight));

    Label2 = makeLabel(Surface, "Label2", true, 60, 3090, 3870, 195);
    Label6 = makeLabel(Surface, "Label6", false, 90, 3330, 3870, 195);
    Label8 = makeLabel(Surface, "Label8", false, 75, 3525, 3870, 195);
    Label7 = makeLabel(Surface, "Label7", false, 60, 3735, 3885, 195);

    PictureButtom = new PictureBox(Surface, QStringLiteral("PictureButtom"));
    PictureButtom->setKeepsDrawingCalls(true);
    twips::setGeometry(PictureButtom, 0, 4050, 4000, 1250);
    PictureButtom->setBackColor(design::kLavender);
    Picture2 = new PictureBox(PictureButtom, QStringLiteral("Picture2"));
    Picture2->setKeepsDrawingCalls(true);
    twips::setGeometry(Picture2, 50, 0, 3880, 1200);
    Picture2->setBackColor(design::kBack);

    Label10 = makeLabel(Picture2, "Label10", true, 60, 120, 3765, 250);
    Label1 = makeLabel(Picture2, "Label1", false, -15, 380, 3870, 240);
    Label1->setText(QStringLiteral("V 2022.1  -  Atelier Kestrava"));
    Label9 = makeLabel(Picture2, "Label9", false, 60, 640, 3765, 259);
    Label9->setText(website::hostName());
    Label9->setCursor(Qt::PointingHandCursor);
    Label9->setMouseTracking(true);
    Label1->setMouseTracking(true);
    Label9->installEventFilter(this);
    Label1->installEventFilter(this);
    Surface->installEventFilter(this);
    Picture2->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);

    Form_Load();
}

void Form4::Form_Load() {
    setWindowTitle(resources::string(102));
    Label10->setText(resources::string(103));
    Label2->setText(resources::string(104));
    Label6->setText(resources::string(105));
    Label8->setText(resources::string(106));
    Label7->setText(resources::string(107));

    // Window background: a gradient drawn bottom to top, one twip a line.
    Surface->Cls();
    Surface->GradientLines(true, kOuterHeight, 0, 0, kOuterWidth,
                           [](int k) { return Shade(280 + 0.008 * (k + 1)); });
    Surface->Line(0, 4200, 3960, 4200, design::kLavender);

    Picture2->Cls();
    const double h = twips::height(Picture2);
    const double w = twips::width(Picture2);
    Picture2->GradientLines(true, h, 0, 0, w, [](int k) { return Shade(200 + 0.09 * (k + 1)); });
    Picture2->Line(0, 0, w, 0, design::kLavender); // the line across its top edge

    splashStartTime = vbclock::secondsSinceMidnight();
    Timer1->start();
}

void Form4::Form_Activate() {
    twips::setLeft(Picture1, kOuterWidth / 2 - twips::width(Picture1) / 2);
    twips::setTop(Picture1, (twips::top(Label2) - twips::height(Picture1)) / 2);
}

void Form4::Timer1_Timer() {
    Module1::splashTick();
}

void Form4::ResetLinkEmphasis() {
    QFont f = Label9->font();
    f.setBold(false);
    Label9->setFont(f);
}

void Form4::Label9_Click() {
    shell::open(webSite());
}

void Form4::showEvent(QShowEvent* e) {
    // Not listed in the task bar, as splash and as About; asked each time, before the window is on screen.
    taskbar::keepOut(this);
    QWidget::showEvent(e);
    // Whenever About shows (opened, or restored after the window manager minimised it), the reader
    // takes no input.
    if (owner_) owner_->setEnabled(false);
    if (!Picture1->hasPicture()) Picture1->setDrawnPicture(drawSplashPicture);
    Form_Activate();
}

void Form4::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QWidget::changeEvent(e);
}

void Form4::setOwner(QWidget* reader) {
    owner_ = reader;
    if (!reader) return;
    // Transient for the reader window: the window manager keeps it above that window, so a click on the
    // disabled reader cannot bury it. Not a child widget: disabling the reader would disable it too.
    winId();
    reader->window()->winId();
    windowHandle()->setTransientParent(reader->window()->windowHandle());
    reader->window()->installEventFilter(this);
}

void Form4::Form_Unload() {
    Module1::splashUnloaded();
    if (owner_) owner_->setEnabled(true);
}

void Form4::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
    // The About window is unloaded when it closes; the next About command loads it afresh.
    if (owner_) deleteLater();
}

// However the window goes away (closed, hidden, minimised, or destroyed with the program), the reader
// window takes input again; it is disabled again when About shows again.
void Form4::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (owner_) owner_->setEnabled(true);
}

Form4::~Form4() {
    if (owner_) owner_->setEnabled(true);
}

void Form4::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && owner_) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Form4::eventFilter(QObject* watched, QEvent* e) {
    if (owner_ && watched == owner_->window()) {
        // While About is open the reader takes no input: activating it (a click on it) hands the focus
        // to About, and it cannot be closed.
        if (owner_->isEnabled() || !isVisible()) return false;
        if (e->type() == QEvent::WindowActivate) {
            QTimer::singleShot(0, this, [this] { activateWindow(); });
        } else if (e->type() == QEvent::Close) {
            e->ignore();
            activateWindow();
            return true;
        }
        return false;
    }
    if (e->type() == QEvent::MouseMove) {
        ResetLinkEmphasis();
        if (watched == Label9) {
            QFont f = Label9->font();
            f.setBold(true);
            Label9->setFont(f);
            return true; // handled here: passed on to the panel beneath, it would reset the emphasis
        }
    } else if (e->type() == QEvent::MouseButtonRelease && watched == Label9) {
        Label9_Click();
    }
    return QWidget::eventFilter(watched, e);
}
