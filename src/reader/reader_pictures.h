#pragma once
// The pictures of the reader window, drawn by the program itself at the sizes of its design.
#include <QImage>

namespace readerpictures {
QImage titleBanner();    // 6624 x 648 twips
QImage pageBackground(); // a faint emblem shown behind the page text
QImage panelPicture();   // the picture of the right-hand panel
QImage arrowUp();        // 192 x 204
QImage arrowDown();
QImage thumb();
QImage yearButton(); // 240 x 240
QImage moveUp();
QImage moveDown();
QImage checkMark();    // 192 x 120
QImage submenuArrow(); // 60 x 108
// Small icons: "copy", "html", "text", "notes", "help", "textsize", "hide", "cross", "show", "handout",
// "paste", "bookmark", "rename", "delete", "search".
QImage icon(const char* name);
} // namespace readerpictures
