#pragma once
// A control that reports the mouse as the program's handlers expect it: the button (1 left, 2 right,
// 4 middle), the shift state (1 shift, 2 control, 4 alt) and the position in twips of the control.
// Moves arrive also without a button held, for hover effects. A click is a left-button release over the
// control; a double click also reports its press.
#include <QWidget>

class MouseControl : public QWidget {
    Q_OBJECT
public:
    explicit MouseControl(QWidget* parent, const QString& name = QString());

signals:
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

// Mouse button and shift state of an event, in the program's numbering.
int vbButton(Qt::MouseButton b);
int vbButtons(Qt::MouseButtons b);
int vbShift(Qt::KeyboardModifiers m);
