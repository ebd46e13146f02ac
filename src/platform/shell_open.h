#pragma once
// Hands a file or a web address to the program the system associates with it.
#include <QString>
#include <functional>

namespace shell {

// Opens a local file path or an http/https/mailto address; returns false when nothing could open it.
bool open(const QString& target);

// Replaces the opener (tests record the targets); an empty function restores the system's.
void setOpener(std::function<bool(const QString&)> opener);

} // namespace shell
