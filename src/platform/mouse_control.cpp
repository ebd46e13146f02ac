/*
 * Turns Qt mouse events into the program's button and shift numbers and twips positions, and
 * re-emits them as signals. The conversion helpers are shared by each handler.
 */
#include "platform/mouse_control.h"

#include "platform/twips.h"

#include <QMouseEvent>

int vbButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Unlike vbButton, this sums every held button; for example, left and middle held gives 1 | 4 = 5.
int vbButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// Only shift, control and alt count; shift with alt gives 1 | 4 = 5.
int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

namespace {
double twipsX(const QMouseEvent* e) {
    return twips::fromPixelsX(e->position().x());
}
double twipsY(const QMouseEvent* e) {
    return twips::fromPixelsY(e->position().y());
}
} // namespace

MouseControl::MouseControl(QWidget* parent, const QString& name) : QWidget(parent) {
    if (!name.isEmpty()) setObjectName(name);
    setMouseTracking(true);
}

void MouseControl::mousePressEvent(QMouseEvent* e) {
    emit mouseDown(vbButton(e->button()), vbShift(e->modifiers()), twipsX(e), twipsY(e));
}

void MouseControl::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMove(vbButtons(e->buttons()), vbShift(e->modifiers()), twipsX(e), twipsY(e));
}

void MouseControl::mouseReleaseEvent(QMouseEvent* e) {
    emit mouseUp(vbButton(e->button()), vbShift(e->modifiers()), twipsX(e), twipsY(e));
    // A release outside the control still reports mouseUp, but not clicked.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

void MouseControl::mouseDoubleClickEvent(QMouseEvent* e) {
    emit doubleClicked();
    // The second press of a double click arrives only as this event, so forwarding it keeps
    // mouseDown paired with the following mouseUp.
    mousePressEvent(e);
}
