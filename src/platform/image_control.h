#pragma once
// Small lightweight controls placed in twips: an image (with or without a picture, optionally with a
// single border) that reports mouse events, and a shape (a filled rectangle or a
// line). A shape can tint what lies beneath it like a mask pen: a bitwise AND of its colour with the
// pixels of the surface below. Pictures kept at a device pixel ratio show at their logical size.
#include "platform/device_scale.h"
#include "platform/mouse_control.h"

#include <QColor>
#include <QImage>

class PictureBox;

class ImageControl : public MouseControl {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent, const QString& name = QString());

    void setPicture(const QImage& picture);
    // A picture that the program draws: drawn at the control's device pixel ratio, and again when that
    // changes.
    void setDrawnPicture(const PictureDrawer& drawer);
    const QImage& picture() const { return picture_; }
    // Draws a drawn picture again when the control's ratio has changed; returns whether it did.
    bool refreshScale();
    // Sizes the control to its picture.
    void autoSize();
    void setBorderSingle(bool on) {
        border_ = on;
        update();
    }
    bool borderSingle() const { return border_; }
    // Draws the picture stretched to the control's size instead of at its own size.
    void setStretch(bool on) {
        stretch_ = on;
        update();
    }
    // Takes the keyboard as a push button does: Tab reaches it, Space or Enter clicks it, a dotted frame
    // shows the focus when the keyboard brought it, and a screen reader finds a button named `name`
    // that it can press.
    void setKeyboardButton(const QString& name);
    bool isKeyboardButton() const { return keyboardButton_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QImage picture_;
    PictureDrawer drawer_;
    bool border_ = false;
    bool stretch_ = false;
    bool keyboardButton_ = false;
    bool focusFromKeys_ = false;
};

class ShapeControl : public QWidget {
    Q_OBJECT
public:
    explicit ShapeControl(QWidget* parent, const QString& name = QString());

    void setFillColor(const QColor& c) {
        fill_ = c;
        update();
    }
    QColor fillColor() const { return fill_; }
    void setBorderColor(const QColor& c) {
        border_ = c;
        update();
    }
    // The border's width in pixels, drawn inside the shape's rectangle.
    void setBorderWidth(int px) {
        borderWidth_ = px;
        update();
    }
    // Draws with a mask pen over the given surface: what shows is (surface pixel AND fill colour).
    void setMaskOver(PictureBox* surface) {
        maskOver_ = surface;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor fill_{Qt::white};
    QColor border_; // invalid: no border
    int borderWidth_ = 1;
    PictureBox* maskOver_ = nullptr;
};
