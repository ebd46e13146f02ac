#pragma once
// Pictures that the style and the icons draw for a window (button faces, scroll bar parts, icons at their
// size) are kept in Qt's pixmap cache under keys made of the window's own palettes and icons. A window
// made afresh has new ones, so nothing it leaves there is ever found again: left alone, each window opened
// and closed would add its pictures until the cache is full (10 MB). They go with the window.
class QObject;

namespace stylecache {

// Empties the pixmap cache when `window` is destroyed; the windows still open draw theirs again when
// they next need them.
void releaseWith(QObject* window);

} // namespace stylecache
