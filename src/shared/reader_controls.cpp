/*
 * Builds the controls the reader window's parts share: the label font, inked labels and hidden
 * icon holders.
 */
#include "shared/reader_controls.h"

#include "platform/design_look.h"
#include "platform/image_control.h"
#include "shared/reader_pictures.h"

#include <QLabel>

namespace readercontrols {

QFont arial9() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    return f;
}

void inkLabel(QLabel* label, const QColor& colour) {
    label->setStyleSheet(design::inkStyle(colour));
}

// Sized to its drawn icon before hiding, so copies of it get the icon's size.
ImageControl* hiddenIcon(QWidget* parent, const char* name, const char* iconName) {
    auto* icon = new ImageControl(parent, QString::fromLatin1(name));
    icon->setDrawnPicture(readerpictures::drawnIcon(iconName));
    icon->autoSize();
    icon->hide();
    return icon;
}

} // namespace readercontrols
