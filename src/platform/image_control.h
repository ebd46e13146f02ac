#pragma once
// Small lightweight controls placed in twips: an image (with or without a picture, optionally with a
// single border, optionally stretched) that reports mouse events, and a shape (a filled rectangle or a
// line). A shape can tint what lies beneath it like a mask pen: a bitwise AND of its colour with the
// pixels of the surface below.
#include <QColor>
#include <QImage>
#include <QWidget>

class PictureBox;

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent, const QString& name = QString());

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // Sizes the control to its picture.
    void autoSize();
    void setStretch(bool on) {
        stretch_ = on;
        update();
    }
    void setBorderSingle(bool on) {
        border_ = on;
        update();
    }
    bool borderSingle() const { return border_; }

signals:
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    bool stretch_ = false;
    bool border_ = false;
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
    PictureBox* maskOver_ = nullptr;
};
