#pragma once
// State shared by several windows of the program.
#include "platform/design_look.h"

#include <QColor>
#include <QString>

namespace globals {

// Read back from the painted menu bar at the reader window's first activation; the reader window, the
// viewer, the Notes and the Rosary windows take them as back colours.
inline QColor windowBackgroundColour = design::kBack;
inline QColor fieldColour{0xFF, 0xFF, 0xFF};

// True while the Notes window shows the notes (and must save them when it closes); false for the paste view.
inline bool notesMode = false;

// The text size read from the settings file at start-up ("Small" when the key is missing).
inline QString textSizeSetting = QStringLiteral("Small");

} // namespace globals
