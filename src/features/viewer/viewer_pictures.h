#pragma once
// The pictures of the viewer window, drawn by the program: the button faces, the two small arrows that
// shift the file list sideways, and the decorative picture under the list.
#include <QImage>

namespace viewerpictures {

QImage deleteFile(); // the face of the delete button: a red cross over a page
QImage back();       // the Back button: an arrow pointing left
QImage forward();    // the Forward button: an arrow pointing right
QImage shiftLeft();  // 10 x 10 pixels: a small triangle pointing left
QImage shiftRight(); // 10 x 10 pixels: a small triangle pointing right
QImage decoration(); // the picture under the file list, drawn at its designed size

} // namespace viewerpictures
