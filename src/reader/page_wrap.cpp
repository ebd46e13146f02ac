// The page's text wrapped to the page: the display lines are made anew whenever the page's width, the
// text size or the display's scale changes, and what the reader had on the page (the line at its top,
// the selected and clicked lines, a search hit) follows its place in the text, not its line number.
#include "features/search/search_panel.h"
#include "platform/auto_label.h"
#include "platform/picture_box.h"
#include "platform/twips.h"
#include "reader/page_text.h"
#include "reader/reader_window.h"
#include "store/message_store.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <array>
#include <cmath>

namespace {
// The design measures its wrap once: "Label3" and d's in Times New Roman 14.4 points against the
// window's design width less 1200 twips, for a 12-point page.
constexpr double kDesignWidth = 11784;
constexpr double kDesignTarget = kDesignWidth - 700 - 500;
constexpr double kDesignRulerPoints = 14.4;
constexpr double kDesignPagePoints = 12;
// How much wider than the page a line of the design's wrap may be and still be drawn, condensed.
constexpr double kCondensedAtMost = 1.1;

// Whether a piece, as the page prints it, fits in a width in pixels. Most pieces are far enough from
// the edge that the sum of their characters' advances tells; those near it are measured whole, as the
// page draws them (with kerning).
class FitRuler {
public:
    FitRuler(const QFont& font, double widthPx) : metrics_(font), exact_(font), width_(std::floor(widthPx)) {
        for (int c = 0; c < 256; ++c)
            latin_[static_cast<size_t>(c)] = metrics_.horizontalAdvance(QChar(c));
    }
    bool operator()(QStringView piece) const {
        double sum = 0;
        for (const QChar c : piece)
            sum += c.unicode() < 256 ? latin_[c.unicode()] : metrics_.horizontalAdvance(c);
        const double slack = 2 + 0.03 * sum;
        if (sum + slack <= width_) return true;
        if (sum - slack > width_) return false;
        return exact_.horizontalAdvance(pagetext::printable(piece.toString())) <= width_;
    }

private:
    QFontMetricsF metrics_;
    QFontMetrics exact_;
    double width_;
    std::array<double, 256> latin_{};
};
} // namespace

int Form1::WrapWidthFor(double areaTwips, int points) {
    // The text area this window would have at the design's width (its frame as it is now): at that
    // width the measure is the design's exactly, and it grows and shrinks with the page's width.
    const double designArea = areaTwips - (twips::windowWidth(this) - kDesignWidth);
    const double target = designArea > 0 ? kDesignTarget * areaTwips / designArea : kDesignTarget;
    QFont ruler(QStringLiteral("Times New Roman"));
    ruler.setPointSizeF(kDesignRulerPoints * points / kDesignPagePoints);
    LabelWidth->setLabelFont(ruler);
    QString caption = QStringLiteral("Label3");
    const int width =
        measureWrapWidth(&caption, static_cast<int>(std::lround(target)),
                         [this](const QString& c) { return static_cast<int>(LabelWidth->measure(c)); });
    LabelWidth->setCaption(caption);
    return width;
}

bool Form1::RewrapPage() {
    MessageStore& store = messageStore();
    if (store.texts.isEmpty() || !PictureScrollContainer || !PictureMessages) return false;
    const double area = textAreaWidth();
    const int availablePx = twips::toPixelsX(textRoom());
    if (area <= kTextLeft || availablePx <= 0) return false;
    const WrapKey key{availablePx, twips::toPixelsX(area), pageState_.fontSize, devicePixelRatioF()};
    if (wrapKey_ && *wrapKey_ == key) return false;
    wrapKey_ = key;

    // What the page shows, as places in the text.
    const TextPosition top = TopPlace();
    const QList<int> oldText = store.textOfLine;
    const QList<int> oldOffset = store.offsetOfLine;
    const QStringList oldLines = store.displayLines;
    const int oldCount = store.count;

    QFont font = PictureMessages->drawFont();
    font.setPointSizeF(pageState_.fontSize);
    font.setBold(false);
    font.setItalic(false);
    const int width = WrapWidthFor(area, pageState_.fontSize);
    // A line of the design's wrap up to a tenth too wide stays as it is and is drawn condensed to fit
    // (so the design's own table is kept at its own width); a wider one breaks where it fits.
    rewrapStore(&store, width, FitRuler(font, availablePx), FitRuler(font, availablePx * kCondensedAtMost));

    // The same lines as before (a scale that measures alike, a width within the same wrap): the page,
    // its selection and the user's drag stay as they are.
    if (store.displayLines == oldLines) return false;

    const auto follow = [&](int line) {
        if (line < 1) return line;
        if (line > oldCount) return store.count + (line - oldCount); // rows below the text stay below it
        return store.lineAt({oldText.at(line), oldOffset.at(line)});
    };
    pageState_.topLine = store.lineAt(top);
    topPlaceLine_ = pageState_.topLine;
    pageState_.pPic4LineNoStartSelect = follow(pageState_.pPic4LineNoStartSelect);
    pageState_.pPic4LineNoEndSelect = follow(pageState_.pPic4LineNoEndSelect);
    pageState_.clickedLine = follow(pageState_.clickedLine);
    if (hitOnPage_) hitOnPage_->entry = follow(hitOnPage_->entry);
    searchPanel_->followRewrap(follow);
    // A selection being made, or shown, ends: its rows are not the rows they were.
    selectingFlag = false;
    const std::optional<search::ParagraphHit> hit = hitOnPage_;
    HideSelection();
    hitOnPage_ = hit;
    return true;
}

double Form1::textRoom() const {
    if (!PictureScrollContainer || !PictureMessages) return 0;
    return twips::fromPixelsX(PictureScrollContainer->x() - PictureMessages->x() -
                              twips::toPixelsX(kTextLeft));
}

TextPosition Form1::TopPlace() {
    // The place is kept while the page stays where a rewrap put it, so that going to another size and
    // back finds the same first line; once the page moves, its new first line is the place.
    if (topPlaceLine_ != pageState_.topLine) {
        topPlace_ = messageStore().positionOf(pageState_.topLine);
        topPlaceLine_ = pageState_.topLine;
    }
    return topPlace_;
}
