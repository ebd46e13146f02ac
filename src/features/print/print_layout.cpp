#include "features/print/print_layout.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace print {

namespace {

// A paragraph cut by a page keeps at least this many lines on each side.
constexpr int kKeepTogether = 2;

QFont fontOf(const QString& family, qreal points, bool bold = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // The widths the layout measures are those drawn, whatever the device's hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString headDates(const Range& range) {
    const QString first = firstDate(range);
    const QString last = lastDate(range);
    if (first.isEmpty()) return {};
    if (first == last) return first;
    return first + QStringLiteral(" \u2013 ") + last;
}

} // namespace

PrintLayout::PrintLayout(const Range& range, const QString& title, const QPaintDevice* device, QSizeF area,
                         const PaperLook& look)
    : title_(title), dates_(headDates(range)), area_(area), look_(look),
      body_(fontOf(look.bodyFamily, look.bodyPoints)), bold_(fontOf(look.bodyFamily, look.bodyPoints, true)),
      head_(fontOf(look.headFamily, look.headPoints)), device_(device) {
    const QFontMetricsF body(body_, const_cast<QPaintDevice*>(device));
    const QFontMetricsF head(head_, const_cast<QPaintDevice*>(device));
    lineSpacing_ = body.lineSpacing();
    headSpacing_ = head.lineSpacing();
    // The head, a rule under it and a blank line; the page number under the text after a blank line.
    textTop_ = 2.5 * headSpacing_;
    textHeight_ = std::max(lineSpacing_, area.height() - textTop_ - 2.5 * headSpacing_);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layouts_.reserve(range.pieces.size());
    years_.reserve(range.pieces.size());
    for (const Piece& piece : range.pieces) {
        const PrintedText printed = printedText(piece);
        auto layout = std::make_unique<QTextLayout>(printed.text, piece.year ? bold_ : body_,
                                                    const_cast<QPaintDevice*>(device));
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        if (printed.hitStart >= 0) {
            QTextCharFormat marked;
            marked.setFontWeight(QFont::Bold);
            marked.setForeground(look_.hitInk);
            layout->setFormats(
                {{static_cast<int>(printed.hitStart), static_cast<int>(printed.hitLength), marked}});
        }
        layout->beginLayout();
        qreal y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += lineSpacing_;
        }
        layout->endLayout();
        years_.push_back(piece.year);
        layouts_.push_back(std::move(layout));
    }
    paginate();
}

PrintLayout::~PrintLayout() = default;

int PrintLayout::linesOf(int piece) const {
    return layouts_.at(static_cast<size_t>(piece))->lineCount();
}

// Pieces one after another, a blank line with a rule between two on the same page. A piece that does not
// fit is cut so that each page keeps at least two of its lines; one too short for that goes whole to the
// next page. A year line goes to the next page with the paragraph after it when that paragraph's first
// lines would not fit under it.
void PrintLayout::paginate() {
    std::vector<Slice> current;
    qreal y = 0; // where the next line would go on the current page
    const auto newPage = [&] {
        pages_.push_back(std::move(current));
        current.clear();
        y = 0;
    };
    const auto roomFrom = [&](qreal top) {
        return std::max(0, static_cast<int>(std::floor((textHeight_ - top) / lineSpacing_ + 1e-6)));
    };
    const int pieces = static_cast<int>(layouts_.size());
    for (int i = 0; i < pieces; ++i) {
        const int total = linesOf(i);
        int done = 0;
        while (done < total) {
            const bool pageEmpty = current.empty();
            const qreal top = pageEmpty ? 0 : y + lineSpacing_;
            const int room = roomFrom(top);
            const int left = total - done;
            int take = left;
            if (left > room) {
                // Cut: at least two lines stay here and two go on, unless the page holds too few.
                take = std::min(room, left - kKeepTogether);
                if (take < kKeepTogether) take = pageEmpty ? room : 0;
            } else if (years_[static_cast<size_t>(i)] && i + 1 < pieces && !pageEmpty) {
                // A year line goes on with what follows it: where that would start on the next page, so
                // does the year line.
                const int next = linesOf(i + 1);
                const int roomAfter = roomFrom(top + take * lineSpacing_ + lineSpacing_);
                if (next > roomAfter && std::min(roomAfter, next - kKeepTogether) < kKeepTogether) take = 0;
            }
            if (take <= 0) {
                newPage();
                continue;
            }
            current.push_back({i, done, take, top});
            y = top + take * lineSpacing_;
            done += take;
            if (done < total) newPage();
        }
    }
    if (!current.empty() || pages_.empty()) pages_.push_back(std::move(current));
}

void PrintLayout::paintPage(QPainter* painter, int page) const {
    const std::vector<Slice>& slices = pages_.at(static_cast<size_t>(page));
    painter->save();
    const qreal width = area_.width();
    const qreal hair = std::max<qreal>(1, device_->logicalDpiY() / 144.0); // half a point

    // The head: the title on the left, the dates on the right, a rule under them.
    painter->setFont(head_);
    painter->setPen(look_.headInk);
    const QRectF headBox(0, 0, width, headSpacing_);
    painter->drawText(headBox, Qt::AlignLeft | Qt::AlignVCenter, title_);
    painter->drawText(headBox, Qt::AlignRight | Qt::AlignVCenter, dates_);
    const qreal headRule = 1.5 * headSpacing_;
    painter->fillRect(QRectF(0, headRule - hair / 2, width, hair), look_.rule);

    // The text, a rule in the blank line between two pieces.
    painter->setPen(look_.ink);
    for (size_t k = 0; k < slices.size(); ++k) {
        const Slice& s = slices[k];
        if (k > 0) {
            const qreal ruleY = textTop_ + s.top - lineSpacing_ / 2;
            painter->fillRect(QRectF(0, ruleY - hair / 2, width, hair), look_.rule);
        }
        const QTextLayout& layout = *layouts_.at(static_cast<size_t>(s.piece));
        for (int j = 0; j < s.lines; ++j) {
            const QTextLine line = layout.lineAt(s.firstLine + j);
            const qreal top = textTop_ + s.top + j * lineSpacing_;
            line.draw(painter, QPointF(0, top - line.y()));
        }
    }

    // The page number at the foot.
    painter->setFont(head_);
    painter->setPen(look_.headInk);
    const QRectF foot(0, area_.height() - headSpacing_, width, headSpacing_);
    painter->drawText(foot, Qt::AlignHCenter | Qt::AlignVCenter,
                      QStringLiteral("%1 / %2").arg(page + 1).arg(pageCount()));
    painter->restore();
}

bool printPages(QPagedPaintDevice* device, const PrintLayout& layout) {
    QPainter painter;
    if (!painter.begin(device)) return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int page = 0; page < layout.pageCount(); ++page) {
        if (page > 0 && !device->newPage()) return false;
        layout.paintPage(&painter, page);
    }
    return painter.end();
}

QSizeF printableArea(const QPagedPaintDevice* device) {
    return device->pageLayout().paintRectPixels(device->logicalDpiX()).size();
}

} // namespace print
