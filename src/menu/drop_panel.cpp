/*
 * Makes one drop-down panel on the given window: a shadow box, a white bordered panel over it, and
 * an icon strip inside the panel. The shadow is made first so the panel lies over it. showAt
 * places the panel and an offset copy of its rectangle for the shadow; hide hides both, and isOpen
 * reads whether the panel is hidden.
 */
#include "menu/drop_panel.h"

#include "platform/design_look.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"
#include "platform/twips.h"

DropPanel::DropPanel(QWidget* window, const QString& panelName, const QString& shadowName,
                     const QString& stripName, QRectF panelPlace, QRectF stripPlace) {
    shadow_ = new PictureBox(window, shadowName);
    shadow_->setBackColor(design::kShadow);
    shadow_->hide();
    panel_ = new PictureBox(window, panelName);
    panel_->setBackColor(Qt::white);
    panel_->setBorderSingle(true);
    twips::setGeometry(panel_, panelPlace.x(), panelPlace.y(), panelPlace.width(), panelPlace.height());
    panel_->hide();
    strip_ = new ShapeControl(panel_, stripName);
    twips::setGeometry(strip_, stripPlace.x(), stripPlace.y(), stripPlace.width(), stripPlace.height());
}

bool DropPanel::isOpen() const {
    return !panel_->isHidden();
}

void DropPanel::showAt(QRectF place, double shadowRight, double shadowBelow) {
    twips::setGeometry(panel_, place.x(), place.y(), place.width(), place.height());
    twips::setGeometry(shadow_, place.x() + shadowRight, place.y() + shadowBelow, place.width(),
                       place.height());
    shadow_->show();
    panel_->show();
    // The shadow is raised first and the panel second, so both sit above the window's other
    // controls with the panel on top.
    shadow_->raise();
    panel_->raise();
}

void DropPanel::hide() {
    panel_->hide();
    shadow_->hide();
}

void DropPanel::setStripColour(const QColor& colour) {
    strip_->setFillColor(colour);
}
