#pragma once
// Letting pending events run inside a handler, and short pauses.
namespace events {
void doEvents();
void sleepMs(int ms);
} // namespace events
