#pragma once
// What screen readers see of the reader window's drawn parts: the page as a document whose text is the
// rows it shows, and the drawn menu bar as a menu bar whose titles and rows can be triggered.
namespace readeraccessible {

// Installs the factory once; later calls do nothing.
void install();

} // namespace readeraccessible
