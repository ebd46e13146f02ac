// Selecting lines of the page with the mouse. A selection is a range of display lines plus the
// highlight Shape1 over the page; the highlight's visibility is what tells the rest of the program that
// a selection exists.
#include "menu/menu_bar.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/translation.h"
#include "platform/twips.h"
#include "reader/reader_window.h"
#include "shared/reader_pictures.h"

#include <QListWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kHighlightLeft = 50;

struct PageRow {
    double top = 0; // twips from the page's top
    int line = 0;   // the display line the row shows
};

// The row under y: rows are one line height apart from y = 0, row k showing line topLine + k. A y on the
// border of two rows belongs to the upper one. Rows are counted while their top does not pass
// lastTop, the top of the status bar, so a few rows below the page's bottom edge still count.
std::optional<PageRow> rowAt(double y, int lineHeight, double lastTop, int topLine) {
    if (lineHeight <= 0) return std::nullopt;
    int n = topLine;
    for (double y0 = 0; y0 <= lastTop; y0 += lineHeight) {
        if (y0 <= y && y <= y0 + lineHeight) return PageRow{y0, n};
        ++n;
    }
    return std::nullopt;
}

} // namespace

void Form1::createSelection() {
    Shape1 = new ShapeControl(PictureMessages, QStringLiteral("Shape1"));
    Shape1->setFillColor(QColor(210, 223, 242));
    Shape1->setMaskOver(PictureMessages);
    Shape1->hide();
    auto tool = [this](const char* name, const char* icon, const char* tip) {
        auto* t = new ImageControl(PictureMessages, QString::fromLatin1(name));
        t->setDrawnPicture(readerpictures::drawnIcon(icon));
        t->setBorderSingle(true);
        twips::setGeometry(t, 0, 0, 264, 264);
        t->setToolTip(translation::shown(tip));
        t->setCursor(Qt::PointingHandCursor);
        t->hide();
        return t;
    };
    ImageCopy = tool("ImageCopy", "copy", QT_TRANSLATE_NOOP("Kestrava", "Copy"));
    ImageHandout = tool("ImageHandout", "handout",
                        QT_TRANSLATE_NOOP("Kestrava", "Create Handout - must select One Complete Message"));
    ImagePaste = tool("ImagePaste", "paste", QT_TRANSLATE_NOOP("Kestrava", "Paste"));
}

void Form1::wireSelection() {
    connect(PictureMessages, &PictureBox::mouseDown, this, [this](int button, int shift, double x, double y) {
        PictureMessages_MouseDown(button, shift, x, y);
    });
    connect(PictureMessages, &PictureBox::mouseMove, this, [this](int button, int shift, double x, double y) {
        PictureMessages_MouseMove(button, shift, x, y);
    });
    connect(PictureMessages, &PictureBox::mouseUp, this, [this](int button, int shift, double x, double y) {
        PictureMessages_MouseUp(button, shift, x, y);
    });
    // A double click is its press and release; it adds nothing of its own.
}

void Form1::HideSelection() {
    hitOnPage_.reset();
    Shape1->hide();
    for (ShapeControl* row : hitRows_)
        row->hide();
    ImageCopy->hide();
    ImageHandout->hide();
    ImagePaste->hide();
}

// Any button starts a selection on the row under the mouse.
void Form1::PictureMessages_MouseDown(int /*button*/, int /*shift*/, double x, double y) {
    ListYears->hide();
    HideSelection();
    twips::setLeft(Shape1, kHighlightLeft);
    twips::setTop(Shape1, y);
    selectingFlag = true;

    const std::optional<PageRow> row =
        rowAt(y, pageState_.lineHeight, twips::top(PictureButtom), pageState_.topLine);
    if (!row) return;
    twips::setGeometry(Shape1, kHighlightLeft, row->top, twips::left(PictureScrollContainer),
                       pageState_.lineHeight);
    Shape1->show();
    pressX = std::max(x, kTextLeft);
    pageState_.pPic4LineNoStartSelect = row->line;
    pageState_.clickedLine = row->line;
}

// Only a move with the left button alone extends the selection. On the press row the highlight runs
// between the press and the mouse, in either direction (never left of where the text starts); below it,
// it covers whole rows down to the mouse. A move above the press row changes nothing.
void Form1::PictureMessages_MouseMove(int button, int /*shift*/, double x, double y) {
    menuBar_->CloseMenus();
    if (button != 1 || !selectingFlag) return;

    const double top = twips::top(Shape1);
    if (y < top) return;
    if (y <= top + pageState_.lineHeight) {
        const double mouseX = std::max(x, kTextLeft);
        twips::setGeometry(Shape1, std::min(pressX, mouseX), top, std::abs(mouseX - pressX),
                           pageState_.lineHeight);
    } else {
        twips::setGeometry(Shape1, kHighlightLeft, top, twips::left(PictureScrollContainer), y - top);
    }
    Shape1->show();
    PlaceSelectionTools();
}

// The selection ends on the row above the release row, and is never shorter than the press row. A
// release above the press row cancels the highlight and keeps the previous end line.
void Form1::PictureMessages_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double y) {
    // A selection that a rewrap ended while the button was held (a new text size, a resize) stays ended.
    if (!selectingFlag) return;
    selectingFlag = false;
    const std::optional<PageRow> row =
        rowAt(y, pageState_.lineHeight, twips::top(PictureButtom), pageState_.topLine);
    if (!row) return;

    const double height = row->top - twips::top(Shape1);
    if (height < 0) {
        HideSelection();
        return;
    }
    twips::setHeight(Shape1, std::max(height, static_cast<double>(pageState_.lineHeight)));
    pageState_.pPic4LineNoEndSelect = std::max(row->line - 1, pageState_.pPic4LineNoStartSelect);
}

// The marked row is the selection: Copy, Add Bookmark and the handout act on what the user sees.
void Form1::MarkFirstRow() {
    twips::setGeometry(Shape1, kHighlightLeft, 0, twips::left(PictureScrollContainer), pageState_.lineHeight);
    Shape1->show();
    pageState_.pPic4LineNoStartSelect = pageState_.topLine;
    pageState_.pPic4LineNoEndSelect = pageState_.topLine;
}

void Form1::ShowLineAtTop(int line) {
    RecordJump();
    pageState_.topLine = line;
    PictureMessages->Cls();
    DrawPage();
    MarkFirstRow();
}

// The three tools sit in a row at the right end of the selection's first row: Copy, Handout, Paste.
void Form1::PlaceSelectionTools() {
    const double top = twips::top(Shape1) + 10;
    twips::setGeometry(ImagePaste, twips::left(PictureScrollContainer) - twips::width(ImagePaste) - 150, top,
                       twips::width(ImagePaste), twips::height(ImagePaste));
    ImagePaste->show();
    ImagePaste->raise();
    twips::setGeometry(ImageHandout, twips::left(ImagePaste) - twips::width(ImageHandout) - 50, top,
                       twips::width(ImageHandout), twips::height(ImageHandout));
    ImageHandout->show();
    ImageHandout->raise();
    twips::setGeometry(ImageCopy, twips::left(ImageHandout) - twips::width(ImageCopy) - 50, top,
                       twips::width(ImageCopy), twips::height(ImageCopy));
    ImageCopy->setBorderSingle(true);
    ImageCopy->show();
    ImageCopy->raise();
}
