#pragma once
// The system clipboard, plain text only.
#include <QString>

namespace clipboard {
void clear();
void setText(const QString& text);
QString text();
bool hasText();
} // namespace clipboard
