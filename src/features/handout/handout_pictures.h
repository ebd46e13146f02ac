#pragma once
// The pictures of the handout, drawn by the program itself at the sizes of its design, at the device pixel
// ratio asked for: the size is logical, the pixels finer on a screen at more than 100 %.
#include <QImage>

namespace handoutpictures {
// The small devotional picture in the handout's top left corner: 1068 x 1236 twips.
QImage stMaryMsg(qreal ratio = 1);
// The Handout window's icons, 288 x 288 twips: 0 Save, 1 Refresh, 2 Open.
QImage icon(int index, qreal ratio = 1);
} // namespace handoutpictures
