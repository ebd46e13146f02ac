// The page: drawn from the display-line table, one display line per line height.
#include "platform/auto_label.h"
#include "platform/design_look.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/resources.h"
#include "platform/twips.h"
#include "platform/vb_math.h"
#include "reader/page_text.h"
#include "reader/reader_window.h"
#include "reader/scroll_math.h"
#include "shared/reader_pictures.h"
#include "store/build_message_store.h"
#include "store/message_store.h"

#include <QListWidget>
#include <QScopeGuard>

namespace {
// The fore colour each row is printed in; DrawPage sets it again before every row and after the
// closing picture.
const QColor kText(0x00, 0x00, 0x40);
const QColor& kRule = design::kLavender;
} // namespace

// Every control starts hidden, and LoadPage is what shows the page. Picture1 holds the closing
// picture that setClosingPicture fills and DrawPage paints. LabelWidth's 14.4-point ruler and
// "Label3" caption are what buildMessageStore hands to the store's wrap.
void Form1::createPage() {
    PictureMessages = new PictureBox(this, QStringLiteral("PictureMessages"));
    PictureMessages->setBackColor(design::kBack);
    PictureMessages->setDrawWidth(2);
    PictureMessages->hide();

    Picture9 = new PictureBox(this, QStringLiteral("Picture9"));
    Picture9->setBackColor(design::kBack);
    Picture9->setDrawnPicture(readerpictures::pageBackground);
    Picture9->autoSizeToPicture();
    Picture9->hide();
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
}

// The track's top is read from where the thumb sits now, so this must run before anything moves
// the thumb. The font is set here, ahead of MeasureLines, because the line height is measured in
// it.
void Form1::LoadPage() {
    pageState_.topLine = 1;
    pageState_.clickedLine = 1;
    pageState_.trackTop = twips::top(PictureScroll[2]);
    pageState_.fontSize = 12;
    PictureMessages->setFontName(QStringLiteral("Times New Roman"));
    PictureMessages->setFontSize(pageState_.fontSize);
    PictureMessages->show();
}

// The page's usable width in twips: from the page's left edge to the left edge of the scroll
// container.
double Form1::textAreaWidth() const {
    return twips::left(PictureScrollContainer) - twips::left(PictureMessages);
}

// The lowest top the thumb may have: its height plus 30 twips above the top of PictureScroll[3].
double Form1::thumbLowest() const {
    return twips::top(PictureScroll[3]) - 30 - twips::height(PictureScroll[2]);
}

void Form1::MeasureLines() {
    // The height of one printed line in the page's font: the distance Print moves the current point.
    pageState_.lineHeight =
        static_cast<int>(PictureMessages->TextHeight(QStringLiteral("Kestrava Messages")));
    // A line height of zero leaves linesPerPage as it was. The row that does not fit whole is
    // dropped: a 4800-twip page with 240-twip lines gives 20, and so 19.
    if (pageState_.lineHeight > 0)
        pageState_.linesPerPage =
            static_cast<int>(vbmath::wholePart(twips::height(PictureMessages) / pageState_.lineHeight)) - 1;
    // The track length is thumbLowest() less trackTop.
    pageState_.trackLength = static_cast<int>(
        (twips::top(PictureScroll[3]) - 30 - twips::height(PictureScroll[2])) - pageState_.trackTop);
    // With 100 lines at 19 per page, 5.26 rounds to 5 pages; an exact half rounds to the even
    // count.
    if (pageState_.linesPerPage != 0)
        pageState_.pageCount = static_cast<int>(
            vbmath::roundHalfEven(static_cast<double>(messageStore().count) / pageState_.linesPerPage));
    PictureMessages->Cls();
}

void Form1::DrawPage() {
    HideSelection();
    // Those who follow the page hear of it, whichever way the drawing ends.
    const auto drawn = qScopeGuard([this] { pageState_.notifyChanged(); });
    pageState_.endShown = false;
    const MessageStore& store = messageStore();
    // A top line out of the text is brought back to it, and the page drawn for the line it now has, so
    // the page and the thumb always agree.
    // Clamped, the thumb rests at its highest or lowest position.
    if (store.count < 1) return;
    std::optional<double> clampedThumb;
    if (pageState_.topLine <= 0) {
        pageState_.topLine = 1;
        clampedThumb = pageState_.trackTop;
    }
    if (pageState_.topLine > store.count) {
        pageState_.topLine = store.count;
        clampedThumb = thumbLowest();
    }

    PictureBox* page = PictureMessages;
    // A page that reaches the end of the text shows the plain back colour, without the background picture.
    if (pageState_.topLine > store.count - pageState_.linesPerPage) page->clearPicture();
    page->Cls();
    // When thumbTopFor gives no value, the thumb stays where it is.
    if (const auto thumbTop = clampedThumb
                                  ? clampedThumb
                                  : scrollmath::thumbTopFor(pageState_.topLine,
                                                            {pageState_.trackTop, pageState_.trackLength,
                                                             pageState_.pageCount, pageState_.linesPerPage}))
        twips::setTop(PictureScroll[2], *thumbTop);
    // The rules end 300 twips short of the text area's right edge.
    pageState_.rightLimit = static_cast<int>(textAreaWidth() - 300);
    const int last = pageState_.topLine + pageState_.linesPerPage;
    for (int i = pageState_.topLine; i <= last; ++i) {
        // Entries past the end of the table read as empty lines, as the fixed-size table always gave.
        const QString line = i < store.displayLines.size() ? store.line(i) : QString();
        page->setForeColor(kText);
        page->setFontItalic(false);
        page->currentX = kTextLeft;
        // A year line is printed bold, and every other line plain.
        page->setFontBold(vbmath::isYearLine(line));
        page->PrintWithin(pagetext::printable(vbmath::trimSpaces(line)), textRoom());
        const double y = page->currentY;
        // An empty line gets a rule 150 twips above the point where printing stopped, across its
        // own row.
        if (line.isEmpty()) {
            page->Line(kTextLeft, y - 150, pageState_.rightLimit, y - 150, kRule);
            page->currentX = kTextLeft;
        }
        // After the text's last line come two rules, the closing picture centred 720 twips lower,
        // and resource string 108 in 11-point italic. The caption is centred using LabelFontSize's
        // measure of it in the page's font. The size goes back to the page's size, and the return
        // leaves the rows below the text undrawn.
        if (i == store.count) {
            page->currentY = y;
            pageState_.endShown = true;
            page->Line(kTextLeft, y + 100, pageState_.rightLimit, y + 100, kRule);
            page->Line(kTextLeft, y + 220, pageState_.rightLimit, y + 220, kRule);
            const QImage& closing = Picture1->picture();
            const double pictureWidth = twips::fromPixelsX(Picture1->pictureSize().width());
            const double pictureHeight = twips::fromPixelsY(Picture1->pictureSize().height());
            page->PaintPicture(closing, (textAreaWidth() - pictureWidth) / 2, y + 720);
            page->setForeColor(kText);
            page->currentY = y + 720 + pictureHeight + 100;
            page->setFontItalic(true);
            page->setFontSize(11);
            QFont ruler = page->drawFont();
            LabelFontSize->setLabelFont(ruler);
            LabelFontSize->setCaption(resources::string(108));
            page->currentX = (textAreaWidth() - LabelFontSize->widthTwips()) / 2;
            page->Print(resources::string(108));
            page->setFontSize(pageState_.fontSize);
            return;
        }
        // The next row starts one print below this one, whatever the rule drawn above did to the
        // current point.
        page->currentY = y;
    }
}

// The picture is auto-sized so that pictureSize(), which DrawPage uses for centring, matches the
// new picture.
void Form1::setClosingPicture(const QImage& picture) {
    Picture1->setPicture(picture);
    Picture1->autoSizeToPicture();
}

// The caption goes in by pointer, and the label is updated only when the store builder changed it.
// The year list is filled only when the build succeeds.
bool Form1::buildMessageStore(QString* error) {
    QString caption = LabelWidth->caption();
    const bool built = BuildMessageStore(
        twips::windowWidth(this), &caption,
        [this](const QString& c) { return static_cast<int>(LabelWidth->measure(c)); }, error);
    if (caption != LabelWidth->caption()) LabelWidth->setCaption(caption);
    if (built) ListYears->addItems(messageStore().years);
    return built;
}

// The font the page draws in, which the accessible page uses to place characters.
QFont Form1::pageFont() const {
    return PictureMessages->drawFont();
}
