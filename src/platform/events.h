#pragma once
// Letting pending events run inside a handler, and short pauses.
namespace events {
void doEvents();
void sleepMs(int ms);
// A steady clock in milliseconds, for pauses measured from a moment.
long long monotonicMs();
} // namespace events
