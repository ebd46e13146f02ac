#pragma once
// A drawing surface that keeps what is drawn on it: every drawing call goes into a persistent image that
// the widget shows, so nothing is lost between paint events. Coordinates are twips from the top left of
// the surface; the current point (CurrentX, CurrentY) moves as text and lines are drawn. The image is kept
// in device pixels at the window's device pixel ratio, so that a screen at 150 % or 200 % shows the
// drawing at its real resolution; every position and measure stays logical.
#include "platform/device_scale.h"
#include "platform/mouse_control.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <functional>
#include <vector>

class QPainter;

class PictureBox : public MouseControl {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QString& name = QString());

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& c);
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& c) { foreColor_ = c; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int px) { drawWidth_ = px; }

    QFont drawFont() const { return font_; }
    void setDrawFont(const QFont& f) { font_ = f; }
    void setFontName(const QString& family);
    void setFontSize(double points);
    double fontSize() const { return font_.pointSizeF(); }
    void setFontBold(bool on) { font_.setBold(on); }
    void setFontItalic(bool on) { font_.setItalic(on); }
    bool fontBold() const { return font_.bold(); }
    bool fontItalic() const { return font_.italic(); }

    double currentX = 0;
    double currentY = 0;

    // Fills with the back colour, leaving the background picture visible; the current point goes to 0, 0.
    void Cls();
    // Draws text at the current point, then moves to the start of the next line.
    void Print(const QString& text);
    // Draws text at the current point and stays on the line, after the text.
    void PrintStay(const QString& text);
    // Print of one line that never runs more than maxWidth twips right of CurrentX: a line a little too
    // wide is drawn condensed to that width.
    void PrintWithin(const QString& text, double maxWidth);
    enum class LineKind { Line, Box, FilledBox };
    // A line (or a box) in the pen width; the current point becomes (x2, y2).
    void Line(double x1, double y1, double x2, double y2, const QColor& color,
              LineKind kind = LineKind::Line);
    // Draws a picture with its top left at (x, y); a width or height of 0 keeps the picture's own size,
    // a negative width mirrors it (drawn leftwards from x).
    void PaintPicture(const QImage& picture, double x, double y, double width = 0, double height = 0);
    // The colour of the pixel under (x, y): of the device pixel, where one logical pixel has several.
    QColor Point(double x, double y) const;
    // Draws the lines of a gradient one twip apart, from `from` towards `to` (either direction), each
    // across [crossFrom, crossTo]; line k (from 0) takes colourOf(k). Horizontal lines when rows is true,
    // vertical otherwise. Of the lines that fall on one device pixel only the last drawn shows, so only it
    // is drawn.
    void GradientLines(bool rows, double from, double to, double crossFrom, double crossTo,
                       const std::function<QColor(int)>& colourOf);
    // Applies a mask-pen rectangle: a bitwise AND of the colour with the pixels beneath.
    void MaskRect(double x, double y, double width, double height, const QColor& color);

    // Width and height of a text in the current font, in twips.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("Ag")) const;

    // The background picture: shown under all drawing and kept by Cls. A picture kept at a device pixel
    // ratio shows at its logical size.
    void setPicture(const QImage& picture);
    // A background picture that the program draws: drawn at the surface's ratio, and again when that
    // changes.
    void setDrawnPicture(const PictureDrawer& drawer);
    void clearPicture();
    const QImage& picture() const;
    bool hasPicture() const { return !picture_.isNull() || !pictureCalls_.empty(); }
    // The picture's size in logical pixels.
    QSize pictureSize() const { return devicescale::logicalSize(picture()); }
    // The persistent image: everything drawn so far, in device pixels.
    const QImage& image() const;
    // The device pixel ratio the image is kept at.
    qreal scale() const { return scale_; }
    // Takes the window's present ratio, when it has changed: the image is made anew at the new ratio,
    // showing what was drawn enlarged or reduced until it is drawn again, and a drawn picture is drawn
    // again. Returns whether the ratio changed.
    bool refreshScale();
    // Sizes the surface to its picture (a picture box that sizes itself to its bitmap).
    void autoSizeToPicture();
    // Writes the persistent image as a BMP file, replacing it. The file has the surface's logical size
    // at every scale: an image kept finer is reduced to it.
    bool SavePicture(const QString& path, QString* error = nullptr) const;

    // Keeps the drawing as the list of its drawing calls since the last Cls, and paints the widget from
    // that list, instead of keeping a persistent image of the surface's size: for a large surface that is
    // drawn afresh every time (the page, the window's own surface), whose pixels are only needed on the
    // screen. What is drawn looks the same; pixels asked for (Point, image, SavePicture) are
    // drawn on demand, into an image that the next drawing drops.
    void setKeepsDrawingCalls(bool on);
    bool keepsDrawingCalls() const { return keepsCalls_; }
    // Makes what the surface shows now its background picture, as setPicture(image()) does, without
    // copying the surface's pixels when it keeps drawing calls.
    void keepDrawingAsPicture();

    // A single border that makes a picture button look pressed.
    void setBorderSingle(bool on);

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using DrawCall = std::function<void(QPainter&)>;
    // Runs one drawing call on the persistent image, or keeps it for the next paint.
    void draw(const DrawCall& call);
    // Paints what the surface shows (back colour, background picture, drawing) with a painter in the
    // surface's logical coordinates; used when drawing calls are kept.
    void paintKept(QPainter& p) const;
    // The pixels under a logical rectangle, drawn from the kept calls, at the surface's ratio.
    QImage renderKept(const QRect& logical) const;
    void dropRendered() const;
    void ensureImageSize();
    // The surface's size in device pixels (at least one).
    QSize deviceSize() const;
    void drawText(const QString& text);
    void applyPicture(const QImage& picture);

    QColor backColor_{Qt::white};
    QColor foreColor_{Qt::black};
    int drawWidth_ = 1;
    bool border_ = false;
    QFont font_;
    QImage picture_;       // the background picture as shown (opaque)
    QImage sourcePicture_; // as given, with any transparency
    QImage image_;
    PictureDrawer drawer_; // set while the background picture is one the program draws
    qreal scale_ = 1;      // the device pixel ratio of the image
    bool keepsCalls_ = false;
    std::vector<DrawCall> calls_;        // the drawing since the last Cls, when calls are kept
    std::vector<DrawCall> pictureCalls_; // a background picture kept as calls
    mutable QImage rendered_;            // the whole surface, drawn on demand
    mutable QImage renderedPicture_;     // the background picture kept as calls, drawn on demand
};
