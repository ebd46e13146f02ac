#include "features/rosary/rosary_window.h"

#include "features/rosary/rosary_pictures.h"
#include "platform/design_look.h"
#include "platform/device_scale.h"
#include "platform/image_control.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/shell_open.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "shared/globals.h"
#include "shared/web_site.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include <algorithm>

namespace {
constexpr double kOuterWidth = 7248;
constexpr double kOuterHeight = 5244;
constexpr double kFrameMargin = 90;            // the frame's distance from the window's edges
constexpr double kFrameFoot = 90 + 5055;       // the foot of the rosary's frame
constexpr double kTextRight = 3660 + 3465;     // the right edge of the text
const QColor kFrameColour(0xC4, 0xC4, 0xCE);   // the rosary's frame and the Bible panel's frame
const QColor kHeadingColour(0xA5, 0x92, 0x7E); // "The Holy Bible"
const char* const kCaption = QT_TRANSLATE_NOOP("Kestrava", "The Holy Rosary");
const char* const kText = QT_TRANSLATE_NOOP(
    "Kestrava",
    "Our Lady has always asked us to read the Holy Bible, pray the Rosary, and read Sacred Writings and "
    "Saints Lives and imitate them. She told us about their effects on changing our lives. To learn how "
    "to pray The Rosary, go to the Web Site or Click on the Rosary picture. Click on the Holy Bible "
    "picture to download the New Testament.");
} // namespace

Form5::Form5(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(translation::shown(kCaption));
    setAutoFillBackground(true);
    twips::setWindowSize(this, kOuterWidth, kOuterHeight);
    // The client area holds the rosary's frame with the same margin below it as above: today's taller
    // title bars would otherwise cut its foot off.
    resize(std::max(width(), twips::toPixelsX(kTextRight)),
           std::max(height(), twips::toPixelsY(kFrameFoot + kFrameMargin)));
    setFixedSize(size());
    twips::centreOnScreen(this);
    // On a screen of another scale the pictures are drawn again, and the panel's gradient with them.
    new ScaleWatch(this, [this] { PaintBiblePanel(); });

    Image1 = new ImageControl(this, QStringLiteral("Image1"));
    twips::setGeometry(Image1, 180, 180, 3270, 4890);
    Image1->setStretch(true);
    Image1->setCursor(Qt::PointingHandCursor);

    Shape2 = new ShapeControl(this, QStringLiteral("Shape2"));
    twips::setGeometry(Shape2, kFrameMargin, kFrameMargin, 3465, 5055);
    Shape2->setFillColor(Qt::transparent);
    Shape2->setBorderColor(kFrameColour);
    Shape2->setBorderWidth(3);

    Picture2 = new PictureBox(this, QStringLiteral("Picture2"));
    twips::setGeometry(Picture2, 4230, 555, 2370, 3120);
    Picture2->setBackColor(kFrameColour);

    Picture3 = new PictureBox(Picture2, QStringLiteral("Picture3"));
    twips::setGeometry(Picture3, 60, 45, 2235, 3000);
    Picture3->setCursor(Qt::PointingHandCursor);

    Label2 = new QLabel(Picture3);
    Label2->setObjectName(QStringLiteral("Label2"));
    twips::setGeometry(Label2, 60, 200, 2070, 315);
    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(10.8);
    heading.setBold(true);
    Label2->setFont(heading);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setStyleSheet(design::inkStyle(kHeadingColour));
    Label2->setText(QCoreApplication::translate("Kestrava", "The Holy Bible"));
    // The heading is not part of the link: a click on it stops here and it shows the plain pointer.
    Label2->setAttribute(Qt::WA_NoMousePropagation);
    Label2->setCursor(Qt::ArrowCursor);

    Image4 = new ImageControl(Picture3, QStringLiteral("Image4"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    twips::setGeometry(Text1, 3660, 3990, 3465, 1125);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont text(QStringLiteral("Arial"));
    text.setPointSizeF(8.4);
    Text1->setFont(text);
    QPalette ink = Text1->palette();
    ink.setColor(QPalette::Text, design::kInk);
    Text1->setPalette(ink);

    // The frame lies over the rosary's edge, as designed.
    Shape2->raise();

    connect(Image1, &ImageControl::clicked, this, &Form5::Image1_Click);
    connect(Picture3, &PictureBox::clicked, this, &Form5::Picture3_Click);
    connect(Image4, &ImageControl::clicked, this, &Form5::Image4_Click);

    setBackColour(globals::windowBackgroundColour);
    Form_Load();
}

QColor Form5::panelShade(double c) {
    // Red and green 0.95 c, blue full: the gradient rule at the level whose three-quarters is 0.95 c.
    // That level is at least 304 over the whole panel, so the rule's blue stays at its limit of 255.
    return Shade(c * 0.95 / 0.75);
}

// The Bible panel: one line a twip from the top down, lighter towards the foot.
void Form5::PaintBiblePanel() {
    Picture3->Cls();
    Picture3->GradientLines(true, 0, twips::height(Picture3), 0, twips::width(Picture3),
                            [](int k) { return panelShade(240 + 0.007 * (k + 1)); });
}

void Form5::Form_Load() {
    PaintBiblePanel();

    Image4->setDrawnPicture(rosarypictures::holyBible);
    Image4->autoSize();
    twips::setTop(Image4, (twips::height(Picture3) - twips::height(Image4)) / 2);
    twips::setLeft(Image4, (twips::width(Picture3) - twips::width(Image4)) / 2);

    Image1->setDrawnPicture(rosarypictures::rosary);
    Text1->setPlainText(translation::shown(kText));
}

void Form5::setBackColour(const QColor& colour) {
    design::setBackColour(this, Text1, colour);
}

// The window stays open after a link: the address goes to the system's browser.
void Form5::Image1_Click() {
    shell::open(website::home());
}

void Form5::Picture3_Click() {
    shell::open(website::holyBiblePage());
}

void Form5::Image4_Click() {
    shell::open(website::holyBiblePage());
}

namespace rosary {

void HolyRosaryCommand(QWidget* owner) {
    QPointer<Form5> window = new Form5(owner);
    window->setBackColour(globals::windowBackgroundColour);
    modal::exec(window);
    delete window.data();
}

} // namespace rosary
