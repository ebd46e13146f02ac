#include "platform/events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace events {
void doEvents() {
    QCoreApplication::processEvents();
}
long long monotonicMs() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

void sleepMs(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}
} // namespace events
