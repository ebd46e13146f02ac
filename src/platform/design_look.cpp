/*
 * Turns the shade rule's RGB into a QColor and applies the program's colours to widgets through a
 * style sheet string or through palettes.
 */
#include "platform/design_look.h"

#include <QPalette>
#include <QWidget>

QColor Shade(double v) {
    const design::Rgb c = design::shadeRgb(v);
    return {c.red, c.green, c.blue};
}

namespace design {

QString inkStyle(const QColor& colour) {
    return QStringLiteral("color: %1; background: transparent;").arg(colour.name());
}

void setBackColour(QWidget* window, QWidget* textBox, const QColor& colour) {
    QPalette own = window->palette();
    own.setColor(QPalette::Window, colour);
    window->setPalette(own);
    QPalette text = textBox->palette();
    // The text box takes the colour both as Base, the background of its text area, and as Window.
    text.setColor(QPalette::Base, colour);
    text.setColor(QPalette::Window, colour);
    textBox->setPalette(text);
}

} // namespace design
