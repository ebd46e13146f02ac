#pragma once
// The pictures of the handout, drawn by the program itself at the sizes of its design.
#include <QImage>

namespace handoutpictures {
// The small devotional picture in the handout's top left corner: 1068 x 1236 twips.
QImage stMaryMsg();
// The Handout window's icons, 288 x 288 twips: 0 Save, 1 Refresh, 2 Open.
QImage icon(int index);
} // namespace handoutpictures
