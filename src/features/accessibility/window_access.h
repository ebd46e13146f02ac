#pragma once
// The program's own windows as screen-reader users meet them: each is a frame named by its caption (a plain
// top-level widget would otherwise be an unnamed "filler"), and the companion windows close with Escape.
class QWidget;

namespace windowaccess {

// Installs the windows' view once; later calls do nothing. Done before the first window is made.
void install();

// Escape closes the window, as its close button does (the window's own closing steps run).
void closeOnEscape(QWidget* window);

} // namespace windowaccess
