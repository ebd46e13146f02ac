#pragma once
// Qt keeps the pictures that the style and the icons draw (button faces, scroll bar parts, icons at their
// size) in its pixmap cache, under keys made of the drawing widget's palette and icon. Every window the
// program opens is made afresh, with palettes and icons of its own, so nothing it leaves there is found
// again: each window opened and closed added its pictures until the cache was full (10 MB), and with this
// Qt the names of the pictures stay behind even once the pictures are dropped (8 to 13 KB a search with its
// question and viewer, up to 5 KB a window, measured by bench/long_use). The program keeps none: the style
// draws each part when it is painted, as it does anyway for every window shown for the first time.
namespace stylecache {

// Called once, after the application object is made.
void keepNone();

} // namespace stylecache
