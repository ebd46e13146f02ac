#pragma once
// A top-level window's pixel buffer, made ready before the window first paints.
class QSize;
class QWidget;

namespace windowbuffer {
// Gives WINDOW (whose native window exists) a pixel buffer of SIZE and writes every pixel of it once,
// without showing anything. The first touch of new memory is slow, and a buffer that later shrinks a
// little (to the window's real client size) keeps the same memory: the first paint then finds it ready.
void prepare(QWidget* window, const QSize& size);
} // namespace windowbuffer
