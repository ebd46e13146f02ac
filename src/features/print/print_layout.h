#pragma once
// A printed range laid out anew for paper: each paragraph wrapped for the paper's width in the page's
// typography (Times New Roman, year lines in bold, a thin rule between paragraphs, a search hit in red
// bold as the search page marks it), cut into pages without leaving one line of a paragraph alone at
// the foot or the head of a page where that can be avoided, a year line kept with what follows it, and
// on every page the collection's title with the range's first and last date at the head and "n / N"
// at the foot. The layout is made once; drawing a page only draws what it holds.
#include "features/print/print_range.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTextLayout;

namespace print {

// The paper's look; sizes in points.
struct PaperLook {
    QString bodyFamily = QStringLiteral("Times New Roman");
    qreal bodyPoints = 12;
    QString headFamily = QStringLiteral("Arial");
    qreal headPoints = 9;
    QColor ink = QColor(0x00, 0x00, 0x40);     // the page's text
    QColor rule = QColor(0xC7, 0xC4, 0xEE);    // the page's separators
    QColor headInk = QColor(0x51, 0x51, 0x7D); // the head and the page numbers
    QColor hitInk = QColor(0xFF, 0x00, 0x00);  // a search hit, as the search page marks it
};

class PrintLayout {
public:
    // Lays the range out for a paintable area of `area` (device units of `device`, whose resolution the
    // fonts are measured at). `title` heads every page, followed by the range's first and last date.
    PrintLayout(const Range& range, const QString& title, const QPaintDevice* device, QSizeF area,
                const PaperLook& look = {});
    ~PrintLayout();
    PrintLayout(const PrintLayout&) = delete;
    PrintLayout& operator=(const PrintLayout&) = delete;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Draws page `page` (0-based) with the painter's origin at the area's top left corner.
    void paintPage(QPainter* painter, int page) const;

    // The head's two parts: the title, and the dates ("first – last", or one date).
    const QString& title() const { return title_; }
    const QString& dates() const { return dates_; }
    QSizeF area() const { return area_; }

    // What each page holds: runs of lines of the range's pieces, from the top of the page's text.
    struct Slice {
        int piece = 0;     // index in the range
        int firstLine = 0; // of the piece's lines
        int lines = 0;
        qreal top = 0; // from the top of the text area, device units
    };
    const std::vector<Slice>& page(int page) const { return pages_.at(static_cast<size_t>(page)); }
    int linesOf(int piece) const;
    qreal lineSpacing() const { return lineSpacing_; }
    qreal textTop() const { return textTop_; }
    qreal textHeight() const { return textHeight_; }

private:
    void paginate();
    QString title_;
    QString dates_;
    QSizeF area_;
    PaperLook look_;
    QFont body_;
    QFont bold_;
    QFont head_;
    const QPaintDevice* device_;
    qreal lineSpacing_ = 0;
    qreal headSpacing_ = 0;
    qreal textTop_ = 0;
    qreal textHeight_ = 0;
    std::vector<bool> years_;
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    std::vector<std::vector<Slice>> pages_;
};

// Prints every page of the layout onto a printer or PDF writer set up for it. False when nothing could
// be drawn on it (the painter could not begin).
bool printPages(QPagedPaintDevice* device, const PrintLayout& layout);

// The area a layout for this device fills: the page less its margins, in device units.
QSizeF printableArea(const QPagedPaintDevice* device);

} // namespace print
