#pragma once
// A drop-down panel of the drawn menus: white, with a one-pixel border and an icon strip down its left
// side, over a shadow of its own size. The menu panel and the Text Size panel beside it are both made so.
#include <QColor>
#include <QRectF>
#include <QString>

class PictureBox;
class QWidget;
class ShapeControl;

class DropPanel {
public:
    // Makes the shadow and then the panel (so the panel lies over it) on `window`, hidden; places are in
    // twips, the strip's inside the panel.
    DropPanel(QWidget* window, const QString& panelName, const QString& shadowName, const QString& stripName,
              QRectF panelPlace, QRectF stripPlace);

    PictureBox* panel() const { return panel_; }
    ShapeControl* strip() const { return strip_; }
    bool isOpen() const;
    // Shows the panel at this place (twips) with its shadow moved right and down by the given offsets,
    // both above the window's other controls.
    void showAt(QRectF place, double shadowRight, double shadowBelow);
    void hide();
    void setStripColour(const QColor& colour);

private:
    PictureBox* shadow_;
    PictureBox* panel_;
    ShapeControl* strip_;
};
