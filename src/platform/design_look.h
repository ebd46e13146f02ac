#pragma once
// The program's shared look: the gradient colour rule and the named colours of its windows.
#include "platform/shade.h"

#include <QColor>
#include <QString>

class QWidget;

// Shade(v): the colour of a gradient line at level v.
QColor Shade(double v);

namespace design {

inline const QColor kInk{0x51, 0x51, 0x7D};      // labels, menu titles, the status line
inline const QColor kBack{0xED, 0xED, 0xFF};     // window and panel backgrounds
inline const QColor kLavender{0xC7, 0xC4, 0xEE}; // rules, separators, the splash's bottom panel
inline const QColor kLilac{0xDB, 0xD5, 0xFB};    // picture frames and soft fills
inline const QColor kPageInk{0x00, 0x00, 0x40};  // the page's text
inline const QColor kMenuInk{0x00, 0x00, 0x80};  // captions of the drop-down rows
inline const QColor kShadow{0x94, 0xA4, 0xBE};   // shadows of the drop-down panels

// "color: #rrggbb; background: transparent;" for a label drawn over a picture.
QString inkStyle(const QColor& colour);

// A window and its text box take one back colour (the Notes and Rosary windows).
void setBackColour(QWidget* window, QWidget* textBox, const QColor& colour);

} // namespace design
