#pragma once
// Says a short text through the screen reader, whatever control has the keyboard: what a move of the page
// brought up, a new count of search hits. The text goes out as a notice that shows in the active window
// (a notification, which screen readers voice as it shows) and exists only for them.
#include <QString>

#include <functional>

class QAccessibleEvent;

namespace announcer {

// Whether a screen reader listens (or a test stands in for one): what it is told is worked out only then.
bool listening();
// Sends an event to the screen reader, and to the observer when one is set.
void send(QAccessibleEvent* event);
// A test's stand-in for the screen reader, which sees every event sent through send() (the offscreen
// platform has no accessibility bridge to listen). Returns the observer it replaces.
using Observer = std::function<void(QAccessibleEvent*)>;
Observer observe(Observer observer);

// Nothing happens when no screen reader listens.
void announce(const QString& text);

} // namespace announcer
