#pragma once
// What screen readers see of the reader window's drawn parts: the page as a document whose text is the
// rows it shows, and the drawn menu bar as a menu bar whose titles and rows can be triggered.
class MenuBar;
class QWidget;
class TextSizePanel;

namespace readeraccessible {

// Installs the factory once; later calls do nothing.
void install();
// Tells screen readers what the drawn menus do: a menu opening, the row lit in it or in the Text Size
// panel (as the focus), and the focus back where the keyboard is when they close.
void followMenus(QWidget* window, MenuBar* bar, TextSizePanel* sizes);

} // namespace readeraccessible
