/*
 * Sizes a label to its caption in twips and reports mouse input as signals. Setting the caption or
 * the font calls fit, which measures the widest line and the number of lines in the current font
 * and sets both sizes through twips. Mouse moves are sent on with button and shift codes and twips
 * coordinates.
 */
#include "platform/auto_label.h"

#include "platform/mouse_control.h"
#include "platform/twips.h"

#include <QFontMetrics>
#include <QMouseEvent>

AutoLabel::AutoLabel(QWidget* parent, const QString& name) : QLabel(parent) {
    if (!name.isEmpty()) setObjectName(name);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

void AutoLabel::setCaption(const QString& caption) {
    setText(caption);
    fit();
}

void AutoLabel::setLabelFont(const QFont& f) {
    setFont(f);
    fit();
}

double AutoLabel::measure(const QString& caption) const {
    const QFontMetrics fm(font());
    int widest = 0;
    // Each line is measured on its own, so "ab\ncdef" takes the width of "cdef".
    for (const QString& line : caption.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return twips::fromPixelsX(widest);
}

double AutoLabel::widthTwips() const {
    return measure(text());
}

double AutoLabel::heightTwips() const {
    const QFontMetrics fm(font());
    // One font line per line of the caption: two newlines give three times fm.height().
    return twips::fromPixelsY(fm.height() * (text().count(u'\n') + 1));
}

void AutoLabel::fit() {
    twips::setWidth(this, widthTwips());
    twips::setHeight(this, heightTwips());
}

void AutoLabel::mouseMoveEvent(QMouseEvent* e) {
    emit mouseMoved(vbButtons(e->buttons()), vbShift(e->modifiers()), twips::fromPixelsX(e->position().x()),
                    twips::fromPixelsY(e->position().y()));
    QLabel::mouseMoveEvent(e);
}

void AutoLabel::mouseReleaseEvent(QMouseEvent* e) {
    // A press that is dragged off the label and released outside it emits no click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
}
