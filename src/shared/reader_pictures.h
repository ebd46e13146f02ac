#pragma once
// The pictures of the reader window and its panels, drawn by the program itself at the sizes of its
// design. Each is drawn at the device pixel ratio it is asked for: its logical size is the design's, its
// pixels are finer.
#include "platform/device_scale.h"

#include <QIcon>
#include <QImage>

namespace readerpictures {
QImage titleBanner(qreal ratio);    // 6624 x 648 twips
QImage pageBackground(qreal ratio); // a faint emblem shown behind the page text
QImage panelPicture(qreal ratio);   // the picture of the right-hand panel
QImage arrowUp(qreal ratio);        // 192 x 204
QImage arrowDown(qreal ratio);
QImage thumb(qreal ratio);
QImage yearButton(qreal ratio); // 240 x 240
QImage moveUp(qreal ratio);
QImage moveDown(qreal ratio);
QImage checkMark(qreal ratio);    // 192 x 120
QImage submenuArrow(qreal ratio); // 60 x 108
// Small icons, 16 x 16 pixels: "copy", "html", "text", "notes", "help", "textsize", "hide", "cross", "show",
// "handout", "paste", "bookmark", "rename", "delete", "search".
QImage icon(const char* name, qreal ratio);
PictureDrawer drawnIcon(const char* name);
// An icon for a push button, drawn at 1, at 2 and at the ratio of every screen, so that the button picks
// the one of its screen.
QIcon iconSet(const char* name);
} // namespace readerpictures
