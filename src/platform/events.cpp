/*
 * Thin wrappers over Qt: doEvents runs pending events once, and sleepMs blocks the calling thread.
 */
#include "platform/events.h"

#include <QCoreApplication>
#include <QThread>

namespace events {
void doEvents() {
    QCoreApplication::processEvents();
}
void sleepMs(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}
} // namespace events
