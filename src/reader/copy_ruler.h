#pragma once
// The ruler a copy measures a line with: the widths in twips of a line's beginnings in a font, as the
// page prints them (a control character takes no room there).
#include "reader/copy_text.h"

#include <QFont>

CopyRuler copyRuler(const QFont& font);
