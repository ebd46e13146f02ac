// The hand-made scroll bar of the page: two arrows and a thumb (PictureScroll 1 to 3) in front of a
// shaded track (CommandScroll). It only changes the top line and asks DrawPage to redraw; DrawPage
// clamps the top line and puts the thumb where that line belongs.
#include "platform/design_look.h"
#include "platform/events.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/reader_window.h"
#include "reader/scroll_math.h"
#include "shared/globals.h"
#include "shared/reader_pictures.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

namespace {
// While an arrow is held, one line every this many milliseconds after each redraw.
constexpr int kArrowRepeatMs = 50;
// Moves of the thumb closer than this to the last accepted one are ignored.
constexpr double kDragDeadBand = 30;
// The pause after every accepted drag step; it throttles the redraws while dragging.
constexpr int kDragPauseMs = 100;
const QColor kTrackPressed(Qt::white);
const QColor kTrackReleased(236, 248, 255);

} // namespace

// Every press on the scroll bar starts alike: the arrows and thumb are repainted and the selection's
// highlight and tools go (its line numbers stay).
void Form1::scrollPressStart() {
    for (int i = 1; i <= 3; ++i)
        PictureScroll[i]->update();
    HideSelection();
}

// While an arrow or the thumb is held the track is flat, in the field colour.
void Form1::scrollTrackFlat() {
    CommandScroll->clearPicture();
    CommandScroll->setBackColor(globals::fieldColour);
}

// One line of an arrow's repeat, then the pause before the next, until the release clears the flag.
void Form1::scrollArrowStep() {
    if (!arrowRepeatFlag) return;
    // A release that never arrives (the mouse taken away by another window) must not leave the page
    // scrolling on its own.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        PictureScroll_MouseUp(arrowRepeatIndex, 1, 0, 0, 0);
        return;
    }
    ScrollLines(arrowRepeatIndex == 3 ? 1 : -1);
    arrowRepeatTimer->start();
}

void Form1::createScrollBar() {
    PictureScrollContainer = new PictureBox(this, QStringLiteral("PictureScrollContainer"));
    PictureScrollContainer->setBackColor(design::kBack);
    CommandScroll = new PictureBox(PictureScrollContainer, QStringLiteral("CommandScroll"));
    CommandScroll->setBackColor(design::kBack);
    const PictureDrawer pictures[] = {readerpictures::arrowUp, readerpictures::thumb,
                                      readerpictures::arrowDown};
    const char* tops[] = {"0", "280", "0"};
    for (int i = 1; i <= 3; ++i) {
        auto* pic = new ImageControl(PictureScrollContainer, QStringLiteral("PictureScroll%1").arg(i));
        pic->setDrawnPicture(pictures[i - 1]);
        twips::setGeometry(pic, 9, QString::fromLatin1(tops[i - 1]).toDouble(), 192, 204);
        PictureScroll.add(i, pic);
    }
    twips::setGeometry(CommandScroll, -15, 15, twips::width(PictureScroll[1]) + 50, 3000);
    Picture8 = new PictureBox(this, QStringLiteral("Picture8"));
    Picture8->hide();
    CommandSetFocus = new QPushButton(this);
    CommandSetFocus->setObjectName(QStringLiteral("CommandSetFocus"));
    twips::setGeometry(CommandSetFocus, 0, 0, 15, 15);
    CommandSetFocus->lower(); // behind the page: it only takes the focus
}

void Form1::wireScrollBar() {
    arrowRepeatTimer = new QTimer(this);
    arrowRepeatTimer->setObjectName(QStringLiteral("arrowRepeatTimer"));
    arrowRepeatTimer->setSingleShot(true);
    arrowRepeatTimer->setInterval(kArrowRepeatMs);
    connect(arrowRepeatTimer, &QTimer::timeout, this, [this] { scrollArrowStep(); });

    for (int i = 1; i <= 3; ++i) {
        ImageControl* pic = PictureScroll[i];
        connect(pic, &ImageControl::mouseDown, this, [this, i](int button, int shift, double x, double y) {
            PictureScroll_MouseDown(i, button, shift, x, y);
        });
        connect(pic, &ImageControl::mouseMove, this, [this, i](int button, int shift, double x, double y) {
            PictureScroll_MouseMove(i, button, shift, x, y);
        });
        connect(pic, &ImageControl::mouseUp, this, [this, i](int button, int shift, double x, double y) {
            PictureScroll_MouseUp(i, button, shift, x, y);
        });
    }
    connect(CommandScroll, &PictureBox::mouseDown, this, &Form1::CommandScroll_MouseDown);
    connect(CommandScroll, &PictureBox::mouseUp, this, &Form1::CommandScroll_MouseUp);
    connect(PictureScrollContainer, &PictureBox::resized, this, [this] { PictureScrollContainer_Resize(); });
}

void Form1::PictureScrollContainer_Resize() {
    const double h = twips::height(PictureScrollContainer);
    twips::setTop(PictureScroll[3], h - twips::height(PictureScroll[3]));
    twips::setHeight(CommandScroll, h + 100);
}

void Form1::PaintScrollTrack() {
    const double trackWidth = twips::width(PictureScroll[1]) + 50;
    twips::setWidth(CommandScroll, trackWidth);
    twips::setGeometry(Picture8, twips::left(Picture8), twips::top(Picture8), trackWidth,
                       twips::height(CommandScroll));
    const double width = twips::width(Picture8);
    const std::vector<scrollmath::Rgb> columns = scrollmath::trackShading(width);
    Picture8->GradientLines(false, width, 0, 0, twips::height(Picture8), [&columns](int k) {
        const scrollmath::Rgb& c = columns.at(static_cast<size_t>(k));
        return QColor(c.red, c.green, c.blue);
    });
    CommandScroll->setPicture(Picture8->image());
}

void Form1::CommandScroll_MouseDown(int, int, double, double y) {
    scrollPressStart();
    CommandSetFocus->setFocus();
    CommandScroll->setBackColor(kTrackPressed);
    const bool down = scrollmath::pressPagesDown(y, twips::top(PictureScroll[2]));
    if (!down) {
        pageState_.endShown = false;
        CommandSetFocus->setFocus();
    }
    const std::optional<int> next =
        scrollmath::pageStep(pageState_.topLine, pageState_.linesPerPage, down, pageState_.endShown);
    if (!next) return;
    pageState_.topLine = *next;
    // A page up that reaches line 1 redraws from there too, so the page never keeps showing later lines.
    DrawPage();
}

void Form1::CommandScroll_MouseUp(int, int, double, double) {
    CommandScroll->setBackColor(kTrackReleased);
}

void Form1::PictureScroll_MouseDown(int index, int, int, double, double y) {
    scrollPressStart();
    scrollTrackFlat();
    dragAnchorY = static_cast<int>(vbmath::roundHalfEven(y));
    if (index != 1 && index != 3) return; // the thumb: a drag may follow
    arrowRepeatIndex = index;
    arrowRepeatFlag = true;
    // The first line at once; then one more after each redraw and pause, until the release.
    scrollArrowStep();
}

void Form1::PictureScroll_MouseMove(int index, int button, int, double, double y) {
    if (index != 2 || button != 1) return;
    ImageControl* thumb = PictureScroll[2];
    if (y > 0) thumbPinnedFlag = false;
    if (thumbPinnedFlag) return;
    if (y > dragAnchorY - kDragDeadBand && y < dragAnchorY + kDragDeadBand) return;
    // Above a thumb that already rests at the top: hold it there until the mouse comes back below it.
    if (y < 0 && twips::top(thumb) <= pageState_.trackTop) thumbPinnedFlag = true;

    DrawPage();
    repaint();
    twips::setTop(thumb, twips::top(thumb) + y - twips::height(thumb) / 2);
    if (const std::optional<int> line =
            scrollmath::topLineForThumb(twips::top(thumb), {pageState_.trackTop, pageState_.trackLength,
                                                            pageState_.pageCount, pageState_.linesPerPage}))
        pageState_.topLine = *line;
    DrawPage();
    events::sleepMs(kDragPauseMs);
    dragAnchorY = static_cast<int>(vbmath::roundHalfEven(y));
}

void Form1::PictureScroll_MouseUp(int, int, int, double, double) {
    CommandScroll->setPicture(Picture8->image());
    arrowRepeatFlag = false;
    arrowRepeatTimer->stop();
}
