#pragma once
// The one-pixel frame of a list or text box, whole at every display scale.
//
// At a fractional scale (125 %, 150 %) a box's edges fall inside device pixels. The style draws the frame
// a device pixel that the box's own viewport then covers when it paints, so that a side of the frame
// goes missing, depending on where the box lies. The frame kept here is drawn last, over the box, on the
// outermost device pixels the box owns, in the colours the style gives each side at 100 %.
class QFrame;

namespace deviceframe {

// Keeps the frame of `box` whole from now on; it follows the box's size and visibility.
void keep(QFrame* box);

} // namespace deviceframe
