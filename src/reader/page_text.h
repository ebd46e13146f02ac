#pragma once
// What the page draws for a display line: its characters, with a space for a TAB and nothing for any
// other control character (the NUL that ends the text among them), which has no glyph to show.
#include <QString>

namespace pagetext {

QString printable(const QString& line);

} // namespace pagetext
