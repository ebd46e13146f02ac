#pragma once
// The pictures of the Rosary window, drawn by the program itself at the device pixel ratio they are asked
// for: their logical size is the one given here, their pixels are finer on a finer screen.
#include <QImage>

namespace rosarypictures {
// The rosary: five decades of beads on a loop, the pendant and the cross; drawn at the 3270 x 4890
// twips its window stretches it to.
QImage rosary(qreal ratio);
// The Holy Bible, a closed book on a transparent ground; 1500 x 1800 twips.
QImage holyBible(qreal ratio);
} // namespace rosarypictures
