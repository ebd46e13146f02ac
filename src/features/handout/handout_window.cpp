/*
 * Turns one selected message into a picture in a single Handout window and lets the user save,
 * refresh, open or print it. ImageHandout_Click gathers the reader's Source. Without a visible
 * highlight it shows the "select text first" box; otherwise it creates the window on first use and
 * composes. ComposeHandout checks the selection, takes the file name from the first selected line,
 * draws onto PictureExportMessage and fits the window to it. An empty handoutFileName means
 * nothing has been composed yet, so Save, Print and Open do nothing. Timer1 and restoreText share
 * the name field: a save's notice stays there for kNoticeMs, then the earlier text returns.
 */
#include "features/handout/handout_window.h"

#include "features/handout/handout_pictures.h"
#include "features/print/print_window.h"
#include "platform/app_folder.h"
#include "platform/auto_label.h"
#include "platform/device_scale.h"
#include "platform/dialogs.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/shell_open.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "shared/reader_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

const char* const kCaption = QT_TRANSLATE_NOOP("Kestrava", "Handout");
// Positions and sizes here are in twips, as taken by the twips helpers.
constexpr double kIconSize = 288;
// How far a pressed icon moves right and down, so it looks pushed in.
constexpr double kIconPressed = 10;
constexpr double kIconLefts[] = {96, 456, 828};
constexpr double kIconTop = 48;
constexpr double kPrintLeft = 1188; // the Print icon, after the three of the design
constexpr double kNameLeft = 1548;  // the name field, moved right of it
constexpr double kBand = 500;       // the band above the picture that holds the icons and the name field
// How long, in milliseconds, the "Saved to" notice stays in the name field.
constexpr int kNoticeMs = 7000;

// The QPointer turns null when the window is deleted on close, so the next handout click creates a
// new window.
QPointer<Form8> g_window;

// Takes the text by value, so the caller's check is left as it was.
QString withoutNul(QString text) {
    return text.remove(QChar(0));
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

Form8::Form8(handout::Gatherer gather, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      gather_(std::move(gather)) {
    setObjectName(QStringLiteral("Form8"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(translation::shown(kCaption));
    QPalette own = palette();
    own.setColor(QPalette::Window, design::kBack);
    setPalette(own);
    setAutoFillBackground(true);
    new ScaleWatch(this, nullptr); // its icons drawn again on a screen of another scale

    // Each lambda captures its own i, so the signals of icon i reach the handlers with that index.
    for (int i = 0; i < 3; ++i) {
        auto* icon = new ImageControl(this, QStringLiteral("ImageMenu%1").arg(i));
        icon->setDrawnPicture([i](qreal ratio) { return handoutpictures::icon(i, ratio); });
        twips::setGeometry(icon, kIconLefts[i], kIconTop, kIconSize, kIconSize);
        ImageMenu.add(i, icon);
        connect(icon, &ImageControl::mouseDown, this, [this, i] { ImageMenu_MouseDown(i); });
        connect(icon, &ImageControl::mouseUp, this, [this, i] { ImageMenu_MouseUp(i); });
        connect(icon, &ImageControl::clicked, this, [this, i] { ImageMenu_Click(i); });
    }
    ImageMenu[0]->setToolTip(QCoreApplication::translate("Kestrava", "Save"));
    ImageMenu[1]->setToolTip(QCoreApplication::translate("Kestrava", "Refresh"));
    ImageMenu[2]->setToolTip(QCoreApplication::translate("Kestrava", "Open"));
    // Print: the picture on paper, after the system's print box.
    ImagePrint = new ImageControl(this, QStringLiteral("ImagePrint"));
    ImagePrint->setDrawnPicture(readerpictures::drawnIcon("print"));
    twips::setGeometry(ImagePrint, kPrintLeft, kIconTop, kIconSize, kIconSize);
    ImagePrint->setToolTip(QCoreApplication::translate("Kestrava", "Print"));
    ImagePrint->setAccessibleName(QCoreApplication::translate("Kestrava", "Print"));
    connect(ImagePrint, &ImageControl::clicked, this, [this] { PrintHandout(); });

    TextPopup = new QLineEdit(this);
    TextPopup->setObjectName(QStringLiteral("TextPopup"));
    TextPopup->setFrame(false);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    TextPopup->setFont(arial);
    TextPopup->setStyleSheet(QStringLiteral("QLineEdit { color: #404040; background: %1; border: none; }")
                                 .arg(design::kBack.name()));
    // The field runs from kNameLeft to 7200 twips, e.g. 7200 - 1548 = 5652 twips wide and 288
    // high.
    twips::setGeometry(TextPopup, kNameLeft, 100, 7200 - kNameLeft, 288);

    PictureExportMessage = new PictureBox(this, QStringLiteral("PictureExportMessage"));
    PictureExportMessage->setDrawWidth(2);
    PictureExportMessage->setBackColor(Qt::white); // the system's window colour
    // Only the screen and the saved file need its pixels: an image of its own would double the window.
    PictureExportMessage->setKeepsDrawingCalls(true);

    // Never shown; it only measures the widest gathered line for the picture's width.
    LabelMsgWidth = new AutoLabel(this, QStringLiteral("LabelMsgWidth"));
    LabelMsgWidth->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kNoticeMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    // Hidden; a click composes again from the current selection, as the Refresh icon does.
    Command1 = new QPushButton(QCoreApplication::translate("Kestrava", "Refresh"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { ComposeHandout(); });

    Form_Load();
}

// Must run after the icons are placed, because the pressed offsets are taken from these stored
// home positions. Without them, each press would shift an icon further.
void Form8::Form_Load() {
    twips::setLeft(PictureExportMessage, 0);
    twips::setTop(PictureExportMessage, kBand);
    for (int i = 0; i < 3; ++i)
        iconHomePositions[static_cast<size_t>(i)] = {twips::left(ImageMenu[i]), twips::top(ImageMenu[i])};
}

bool Form8::ComposeHandout() {
    // Without a gatherer nothing is composed, and the window keeps its handout.
    return gather_ ? ComposeHandout(gather_()) : false;
}

// The whole composition runs without letting other events in: the text is gathered once and printed
// from memory, so nothing the user does meanwhile can change what is printed.
bool Form8::ComposeHandout(const handout::Source& source) {
    const handout::Check check = handout::CheckSelection(source.selection);
    // A refused selection returns before anything is touched, so the name, file name and picture
    // stay as they were.
    if (!check.accepted) {
        dialogs::messageBox(translation::shown(check.message), dialogs::Buttons::Ok, check.icon,
                            translation::shown(check.title));
        return false;
    }

    // A new handout ends the notice of the last one's save.
    Timer1->stop();
    // The check has accepted start as at least 1 with a non-empty line, so the name comes from the
    // message's first display line.
    const handout::Name name = handout::NameFor(source.selection.displayLines.value(source.selection.start));
    TextPopup->setText(name.field);
    handoutFileName = name.fileName;

    drawHandout(source, check);
    showComposed();
    return true;
}

void Form8::drawHandout(const handout::Source& source, const handout::Check& check) {
    // A null reader picture is replaced by the program's own, drawn at the surface's scale.
    const QImage picture =
        source.picture.isNull() ? handoutpictures::stMaryMsg(PictureExportMessage->scale()) : source.picture;
    const double pictureWidth = twips::fromPixelsX(devicescale::logicalSize(picture).width());
    const double pictureHeight = twips::fromPixelsY(devicescale::logicalSize(picture).height());
    const QString title = resources::string(109) + QStringLiteral(" Message");
    const QString text = withoutNul(check.text);

    // The ruler: the widest gathered line, indent included, in the page's font.
    QFont font(source.fontName);
    font.setPointSizeF(source.fontSize);
    font.setBold(false);
    LabelMsgWidth->setLabelFont(font);
    // The measured text keeps every line's indent; CR LF becomes LF so the label breaks once per
    // line, and its width is the widest line.
    LabelMsgWidth->setCaption(
        withoutNul(check.measured).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    PictureBox* surface = PictureExportMessage;
    surface->setFontName(source.fontName);
    surface->setFontSize(source.fontSize);
    surface->setFontBold(true);
    // The title starts 500 twips right of the picture.
    const double titleLeft = pictureWidth + 500;
    const double titleWidth = surface->TextWidth(title);
    surface->setFontBold(false);
    const double textTop = pictureHeight + 50;
    const double textHeight = surface->TextHeight(text);

    // Wide enough for the text and for the title; high enough for all of the text before it is cut to
    // where the text ends.
    const double width = std::max(LabelMsgWidth->widthTwips() + 300, titleLeft + titleWidth + 150);
    // Taken before drawing so no text is cut off; the height is trimmed after printing.
    const double height = std::max(source.highlightHeight + pictureHeight + 500, textTop + textHeight);
    twips::setWidth(surface, width);
    twips::setHeight(surface, height);
    // Clears the last handout's drawing before the new one goes on.
    surface->Cls();
    surface->setForeColor(source.textColour);
    surface->PaintPicture(picture, 200, 100);

    surface->setFontBold(true);
    surface->currentX = titleLeft;
    // The title's top is at seven tenths of the picture's height, e.g. 700 twips for a 1000-twip
    // picture.
    surface->currentY = 0.7 * pictureHeight;
    surface->Print(title);
    surface->currentX = 150;
    surface->currentY = textTop;
    surface->setFontBold(false);
    surface->Print(text);
    // Trims the surface to where printing stopped, leaving no empty space below the text;
    // showComposed reads this height.
    twips::setHeight(surface, surface->currentY);
}

// The window takes the picture's size with the band above it, and comes to the front.
void Form8::showComposed() {
    // The window is the band above the surface plus the surface itself, fixed so the user cannot
    // resize it.
    setFixedSize(PictureExportMessage->width(), PictureExportMessage->y() + PictureExportMessage->height());
    // Clears only the minimised flag, so a minimised window comes back without losing its other
    // state flags.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form8::ImageMenu_Click(int index) {
    if (index == 0)
        SaveHandout();
    else if (index == 1)
        ComposeHandout();
    else if (index == 2)
        OpenHandout();
}

void Form8::ImageMenu_MouseDown(int index) {
    // at() is bounds-checked; only indices 0 to 2 have home positions.
    const QPointF home = iconHomePositions.at(static_cast<size_t>(index));
    twips::setLeft(ImageMenu[index], home.x() + kIconPressed);
    twips::setTop(ImageMenu[index], home.y() + kIconPressed);
}

void Form8::ImageMenu_MouseUp(int index) {
    const QPointF home = iconHomePositions.at(static_cast<size_t>(index));
    twips::setLeft(ImageMenu[index], home.x());
    twips::setTop(ImageMenu[index], home.y());
}

bool Form8::SaveHandout() {
    // An empty name means no handout has been composed, so there is nothing to save.
    if (handoutFileName.isEmpty()) return false;
    const QString path = appfolder::file(handoutFileName);
    QString error;
    // On failure the box shows the path with native separators and the reason, and the name field
    // is left unchanged.
    if (!PictureExportMessage->SavePicture(path, &error)) {
        dialogs::messageBox(
            QCoreApplication::translate("Kestrava", "The handout could not be saved in the file\n%1\n\n%2")
                .arg(shownPath(path), error),
            dialogs::Buttons::Ok, dialogs::Icon::Exclamation, translation::shown(kCaption));
        return false;
    }
    // While the notice of an earlier save shows, the text to bring back is still the one before it.
    if (!Timer1->isActive()) restoreText = TextPopup->text();
    TextPopup->setText(QCoreApplication::translate("Kestrava", "Saved to %1").arg(handoutFileName));
    // start() restarts the interval, so every save gets the full time before the text is restored.
    Timer1->start();
    return true;
}

void Form8::PrintHandout() {
    if (handoutFileName.isEmpty()) return; // nothing composed yet
    print::PrintPictureCommand(devicescale::atRatioOne(PictureExportMessage->image()), this);
}

void Form8::OpenHandout() {
    if (handoutFileName.isEmpty()) return;
    const QString path = appfolder::file(handoutFileName);
    // A missing file is saved first; a failed save has already been reported, so nothing is
    // opened.
    if (!QFileInfo(path).isFile() && !SaveHandout()) return;
    shell::open(path);
}

// Stops the timer so the notice is restored once, not every interval.
void Form8::Timer1_Timer() {
    TextPopup->setText(restoreText);
    Timer1->stop();
}

namespace handout {

void ImageHandout_Click(const Gatherer& gather) {
    const Source source = gather();
    if (!source.selection.highlightVisible) {
        const Check check = CheckHandoutButton(source.selection);
        dialogs::messageBox(translation::shown(check.message), dialogs::Buttons::Ok, check.icon,
                            translation::shown(check.title));
        return;
    }
    // One window is reused; the gatherer is replaced each time, so Refresh reads from the latest
    // caller.
    if (!g_window) g_window = new Form8(gather);
    g_window->setGatherer(gather);
    // Composes from the source gathered above rather than gathering a second time.
    g_window->ComposeHandout(source);
}

Form8* handoutWindow() {
    return g_window;
}

} // namespace handout
