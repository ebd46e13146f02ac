#include "platform/picture_box.h"

#include "platform/text_file.h"
#include "platform/twips.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace {
// Draws an image at its own logical size from the top left.
void drawLogical(QPainter& p, const QImage& image) {
    p.drawImage(QRect(QPoint(0, 0), devicescale::logicalSize(image)), image);
}

// The device pixel under a twips position: the rounding of logical pixels, at the finer grain.
int devicePixel(double tw, double twipsPerPixel, qreal ratio) {
    return static_cast<int>(std::floor(tw / twipsPerPixel * ratio + 0.5));
}
int deviceX(double tw, qreal ratio) {
    return devicePixel(tw, twips::perPixelX(), ratio);
}
int deviceY(double tw, qreal ratio) {
    return devicePixel(tw, twips::perPixelY(), ratio);
}
} // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name) : MouseControl(parent, name) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    scale_ = devicePixelRatioF();
    font_ = QFont(QStringLiteral("Arial"));
    font_.setPointSizeF(8.25);
}

void PictureBox::setBackColor(const QColor& c) {
    backColor_ = c;
    if (!sourcePicture_.isNull() && sourcePicture_.hasAlphaChannel()) applyPicture(sourcePicture_);
    // Changing the back colour of a surface clears it, as it always has.
    Cls();
}

void PictureBox::setFontName(const QString& family) {
    font_.setFamily(family);
}
void PictureBox::setFontSize(double points) {
    font_.setPointSizeF(points);
}

void PictureBox::setKeepsDrawingCalls(bool on) {
    if (on == keepsCalls_) return;
    keepsCalls_ = on;
    image_ = QImage();
    calls_.clear();
    dropRendered();
    Cls();
}

void PictureBox::draw(const DrawCall& call) {
    if (keepsCalls_) {
        calls_.push_back(call);
        dropRendered();
    } else {
        ensureImageSize();
        QPainter p(&image_);
        call(p);
    }
    update();
}

void PictureBox::dropRendered() const {
    rendered_ = QImage();
    renderedPicture_ = QImage();
}

void PictureBox::paintKept(QPainter& p) const {
    // A background picture kept as calls starts by filling the whole surface with its own back colour:
    // no fill under it.
    if (pictureCalls_.empty()) p.fillRect(rect(), backColor_);
    if (!picture_.isNull()) drawLogical(p, picture_);
    for (const DrawCall& call : pictureCalls_) {
        p.save();
        call(p);
        p.restore();
    }
    for (const DrawCall& call : calls_) {
        p.save();
        call(p);
        p.restore();
    }
}

QImage PictureBox::renderKept(const QRect& logical) const {
    QImage part = devicescale::blankImage(logical.size().expandedTo(QSize(1, 1)), scale_,
                                          QImage::Format_RGB32, backColor_);
    QPainter p(&part);
    p.translate(-logical.topLeft());
    paintKept(p);
    return part;
}

const QImage& PictureBox::image() const {
    if (!keepsCalls_) return image_;
    if (rendered_.isNull()) rendered_ = renderKept(QRect(QPoint(0, 0), size().expandedTo(QSize(1, 1))));
    return rendered_;
}

const QImage& PictureBox::picture() const {
    if (pictureCalls_.empty()) return picture_;
    if (renderedPicture_.isNull()) {
        renderedPicture_ =
            devicescale::blankImage(size().expandedTo(QSize(1, 1)), scale_, QImage::Format_RGB32, backColor_);
        QPainter p(&renderedPicture_);
        for (const DrawCall& call : pictureCalls_) {
            p.save();
            call(p);
            p.restore();
        }
    }
    return renderedPicture_;
}

void PictureBox::keepDrawingAsPicture() {
    if (!keepsCalls_) {
        setPicture(image_);
        return;
    }
    // The background picture becomes what shows now: the back colour, the old picture, the drawing.
    std::vector<DrawCall> shown;
    const QColor back = backColor_; // first, over the whole surface (painting the kept calls relies on it)
    shown.push_back([back](QPainter& p) { p.fillRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), back); });
    if (!picture_.isNull()) {
        const QImage old = picture_;
        shown.push_back([old](QPainter& p) { drawLogical(p, old); });
    }
    shown.insert(shown.end(), pictureCalls_.begin(), pictureCalls_.end());
    shown.insert(shown.end(), calls_.begin(), calls_.end());
    picture_ = QImage();
    sourcePicture_ = QImage();
    drawer_ = nullptr;
    pictureCalls_ = std::move(shown);
    Cls();
}

QSize PictureBox::deviceSize() const {
    return devicescale::devicePixels(size().expandedTo(QSize(1, 1)), scale_);
}

void PictureBox::ensureImageSize() {
    if (keepsCalls_) return;
    const QSize logical = size().expandedTo(QSize(1, 1));
    if (image_.size() == deviceSize() && image_.devicePixelRatio() == scale_) return;
    QImage grown = devicescale::blankImage(logical, scale_, QImage::Format_RGB32, backColor_);
    {
        QPainter p(&grown);
        if (!picture_.isNull()) drawLogical(p, picture_);
        if (!image_.isNull()) drawLogical(p, image_);
    } // ended before the image is handed over: an image being painted on is copied, not shared
    image_ = std::move(grown);
}

bool PictureBox::refreshScale() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == scale_) return false;
    scale_ = ratio;
    dropRendered();
    if (drawer_)
        applyPicture(drawer_(scale_));
    else
        ensureImageSize();
    update();
    return true;
}

void PictureBox::Cls() {
    const bool pictureFills =
        !picture_.isNull() && picture_.size() == deviceSize() && picture_.devicePixelRatio() == scale_;
    if (keepsCalls_) {
        calls_.clear();
        dropRendered();
    } else if (pictureFills) {
        // One copy instead of fill and paint. Into the surface's own pixels when it has them: a shared
        // copy would be detached by the next drawing into freshly allocated memory, which costs more
        // than the copy itself. A surface not drawn on since its picture came shares the picture's
        // pixels, so that a picture only held or shown is not kept twice.
        if (image_.isDetached() && image_.size() == picture_.size() && image_.format() == picture_.format() &&
            image_.devicePixelRatio() == scale_ && image_.bytesPerLine() == picture_.bytesPerLine())
            std::memcpy(image_.bits(), picture_.constBits(), static_cast<size_t>(picture_.sizeInBytes()));
        else
            image_ = picture_;
    } else {
        ensureImageSize();
        image_.fill(backColor_);
        if (!picture_.isNull()) {
            QPainter p(&image_);
            drawLogical(p, picture_);
        }
    }
    currentX = 0;
    currentY = 0;
    update();
}

double PictureBox::TextWidth(const QString& text) const {
    const QFontMetrics fm(font_);
    int widest = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return twips::fromPixelsX(widest);
}

double PictureBox::TextHeight(const QString& text) const {
    const QFontMetrics fm(font_);
    return twips::fromPixelsY(fm.height() * (text.count(QStringLiteral("\r\n")) + 1));
}

void PictureBox::drawText(const QString& text) {
    ensureImageSize();
    if (text.isEmpty()) return;
    const QFont font = font_;
    const QColor colour = foreColor_;
    const QPoint at = twips::toPixels(currentX, currentY) + QPoint(0, QFontMetrics(font_).ascent());
    draw([font, colour, at, text](QPainter& p) {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(at, text);
    });
}

void PictureBox::Print(const QString& text) {
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const double lineHeight = twips::fromPixelsY(QFontMetrics(font_).height());
    for (const QString& line : lines) {
        drawText(line);
        currentX = 0;
        currentY += lineHeight;
    }
}

void PictureBox::PrintWithin(const QString& text, double maxWidth) {
    const QFontMetrics fm(font_);
    const int advance = fm.horizontalAdvance(text);
    const int room = twips::toPixelsX(currentX + maxWidth) - twips::toPixelsX(currentX);
    if (text.isEmpty() || advance <= room || room <= 0) {
        Print(text);
        return;
    }
    ensureImageSize();
    const QFont font = font_;
    const QColor colour = foreColor_;
    const QPoint at = twips::toPixels(currentX, currentY) + QPoint(0, fm.ascent());
    const double squeeze = static_cast<double>(room) / advance;
    draw([font, colour, at, text, squeeze](QPainter& p) {
        p.save();
        p.setFont(font);
        p.setPen(colour);
        p.translate(at);
        p.scale(squeeze, 1);
        p.drawText(QPoint(0, 0), text);
        p.restore();
    });
    currentX = 0;
    currentY += twips::fromPixelsY(fm.height());
}

void PictureBox::PrintStay(const QString& text) {
    drawText(text);
    currentX += twips::fromPixelsX(QFontMetrics(font_).horizontalAdvance(text));
}

void PictureBox::Line(double x1, double y1, double x2, double y2, const QColor& color, LineKind kind) {
    const QPoint a = twips::toPixels(x1, y1);
    const QPoint b = twips::toPixels(x2, y2);
    const int width = drawWidth_;
    // At a ratio of 1 a pen of odd width on whole coordinates fills the pixels to the right of and
    // below the line. At other ratios the pen is centred on those logical pixels, so that a rule
    // covers the same logical pixels at every scale.
    const bool centred = scale_ != 1 && width % 2 != 0;
    draw([a, b, color, kind, width, centred](QPainter& p) {
        if (kind == LineKind::FilledBox) {
            p.fillRect(QRect(a, b).normalized(), color);
            return;
        }
        QPen pen(color);
        pen.setWidth(width);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        if (centred) p.translate(0.5, 0.5);
        if (kind == LineKind::Box)
            p.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1));
        else
            p.drawLine(a, b);
    });
    currentX = x2;
    currentY = y2;
}

void PictureBox::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
    if (picture.isNull()) return;
    ensureImageSize();
    const QSize own = devicescale::logicalSize(picture);
    const double w = width != 0 ? width : twips::fromPixelsX(own.width());
    const double h = height != 0 ? height : twips::fromPixelsY(own.height());
    const QImage source = w < 0 ? picture.mirrored(true, false) : picture;
    const double left = w < 0 ? x + w : x;
    const QRect target(twips::toPixelsX(left), twips::toPixelsY(y), twips::toPixelsX(std::abs(w)),
                       twips::toPixelsY(std::abs(h)));
    draw([target, source](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, source);
    });
}

void PictureBox::GradientLines(bool rows, double from, double to, double crossFrom, double crossTo,
                               const std::function<QColor(int)>& colourOf) {
    ensureImageSize();
    const QSize devicePx = keepsCalls_ ? deviceSize() : image_.size();
    const int step = to >= from ? 1 : -1;
    const int count = static_cast<int>(std::floor(std::abs(to - from))) + 1;
    const qreal r = scale_;
    // The screen's twips per pixel read once: the loop below runs once for every twip of the gradient.
    const double perPixel = rows ? twips::perPixelY() : twips::perPixelX();
    auto pixelOf = [perPixel, r](double pos) { return devicePixel(pos, perPixel, r); };
    // Across, a line covers the logical pixels from the one of crossFrom to the one of crossTo.
    const int l1 = rows ? twips::toPixelsX(crossFrom) : twips::toPixelsY(crossFrom);
    const int l2 = rows ? twips::toPixelsX(crossTo) : twips::toPixelsY(crossTo);
    const int along = rows ? devicePx.height() : devicePx.width();
    const int across = rows ? devicePx.width() : devicePx.height();
    const int c1 = std::clamp(devicescale::devicePixels(std::min(l1, l2), r), 0, across);
    const int c2 = std::min(across, devicescale::devicePixels(std::max(l1, l2) + 1, r)); // past the last
    // Kept as calls: the device pixel lines and their colours, filled one device pixel wide.
    std::vector<std::pair<int, QRgb>> kept;
    for (int k = 0; k < count; ++k) {
        const int px = pixelOf(from + k * step);
        if (k + 1 < count && pixelOf(from + (k + 1) * step) == px) continue;
        if (px < 0 || px >= along) continue;
        const QRgb colour = colourOf(k).rgb();
        if (keepsCalls_) {
            kept.emplace_back(px, colour);
            continue;
        }
        if (rows) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(px));
            std::fill(line + c1, line + std::max(c1, c2), colour);
        } else {
            for (int c = c1; c < c2; ++c)
                reinterpret_cast<QRgb*>(image_.scanLine(c))[px] = colour;
        }
    }
    if (keepsCalls_ && !kept.empty()) {
        draw([kept = std::move(kept), rows, c1, c2, r](QPainter& p) {
            for (const auto& [px, colour] : kept) {
                const QRectF line = rows ? QRectF(c1 / r, px / r, (c2 - c1) / r, 1 / r)
                                         : QRectF(px / r, c1 / r, 1 / r, (c2 - c1) / r);
                p.fillRect(line, QColor::fromRgb(colour));
            }
        });
    }
    update();
    if (count > 0) {
        currentX = rows ? crossTo : from + (count - 1) * step;
        currentY = rows ? from + (count - 1) * step : crossTo;
    }
}

QColor PictureBox::Point(double x, double y) const {
    const QPoint at(deviceX(x, scale_), deviceY(y, scale_));
    if (!keepsCalls_) return image_.rect().contains(at) ? image_.pixelColor(at) : QColor();
    if (!QRect(QPoint(0, 0), deviceSize()).contains(at)) return {};
    // Only the logical pixel that holds the device pixel is drawn: the one whose device pixels, rounded as
    // everywhere, include it (at 125 % device pixel 6 belongs to logical pixel 5, not to 6 / 1.25 = 4).
    const auto holding = [this](int device) {
        int l = static_cast<int>(std::floor(device / scale_));
        while (devicescale::devicePixels(l + 1, scale_) <= device)
            ++l;
        while (l > 0 && devicescale::devicePixels(l, scale_) > device)
            --l;
        return l;
    };
    const QPoint logical(holding(at.x()), holding(at.y()));
    const QImage pixel = renderKept(QRect(logical, QSize(1, 1)));
    const QPoint inside = at - QPoint(devicescale::devicePixels(logical.x(), scale_),
                                      devicescale::devicePixels(logical.y(), scale_));
    return pixel.pixelColor(inside.x() < pixel.width() ? inside.x() : pixel.width() - 1,
                            inside.y() < pixel.height() ? inside.y() : pixel.height() - 1);
}

void PictureBox::MaskRect(double x, double y, double width, double height, const QColor& color) {
    const QRect area = QRect(twips::toPixels(x, y), twips::toPixels(x + width, y + height)).normalized();
    draw([area, color](QPainter& p) {
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.fillRect(area, color);
    });
}

void PictureBox::setPicture(const QImage& picture) {
    drawer_ = nullptr;
    applyPicture(picture);
}

void PictureBox::setDrawnPicture(const PictureDrawer& drawer) {
    drawer_ = drawer;
    applyPicture(drawer_(scale_));
}

void PictureBox::applyPicture(const QImage& picture) {
    // Transparent parts of a picture show the surface's back colour.
    sourcePicture_ = picture;
    if (picture.hasAlphaChannel()) {
        // Composed again (a new back colour) into the pixels held already, when nobody else holds them:
        // new memory is slow to touch the first time. A surface not drawn on shares them; it gets them
        // back from Cls below.
        QImage opaque;
        if (picture_.size() == picture.size() && picture_.format() == QImage::Format_RGB32) {
            if (image_.constBits() == picture_.constBits()) image_ = QImage();
            if (picture_.isDetached()) opaque = std::move(picture_);
        }
        if (opaque.isNull()) opaque = QImage(picture.size(), QImage::Format_RGB32);
        opaque.setDevicePixelRatio(picture.devicePixelRatio());
        opaque.fill(backColor_);
        {
            QPainter p(&opaque);
            p.drawImage(0, 0, picture);
        }
        picture_ = std::move(opaque);
    } else {
        picture_ = picture.convertToFormat(QImage::Format_RGB32);
    }
    Cls();
}

void PictureBox::clearPicture() {
    pictureCalls_.clear();
    dropRendered();
    picture_ = QImage();
    sourcePicture_ = QImage();
    drawer_ = nullptr;
}

void PictureBox::autoSizeToPicture() {
    if (picture_.isNull()) return;
    const QSize own = pictureSize();
    twips::setWidth(this, twips::fromPixelsX(own.width()));
    twips::setHeight(this, twips::fromPixelsY(own.height()));
}

// Encoded first, then written whole like every other file of the program, so that a failure names
// its real reason (a full disk, a folder that cannot be written) and never leaves part of a picture.
bool PictureBox::SavePicture(const QString& path, QString* error) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !devicescale::atRatioOne(image()).save(&buffer, "BMP")) {
        if (error)
            *error =
                QCoreApplication::translate("Kestrava", "The picture could not be made into a BMP file.");
        return false;
    }
    return textfile::writeBytes(path, bytes, error);
}

void PictureBox::setBorderSingle(bool on) {
    border_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    ensureImageSize();
    QPainter p(this);
    if (keepsCalls_)
        paintKept(p);
    else
        drawLogical(p, image_);
    if (border_) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent*) {
    ensureImageSize();
    if (keepsCalls_) dropRendered();
    emit resized();
}
