#pragma once
// Small helpers the reader window and its panels (the menus, the search and bookmark panels) share when
// they make their controls.
#include <QCoreApplication>
#include <QFont>
#include <QString>

class ImageControl;
class QColor;
class QLabel;
class QWidget;

namespace readercontrols {

// Arial 9, the font of the window's labels and menus.
QFont arial9();
// A label in the given text colour over a transparent background.
void inkLabel(QLabel* label, const QColor& colour);
// A hidden image control that only holds an icon for others to copy.
ImageControl* hiddenIcon(QWidget* parent, const char* name, const char* iconName);
// The status bar's caption when it has nothing else to say.
inline QString statusCaption() {
    return QCoreApplication::translate("Kestrava", "Our Lady of Kestrava Messages");
}

} // namespace readercontrols
