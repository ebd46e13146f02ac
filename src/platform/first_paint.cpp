#include "platform/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
long long microseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

class Marker : public QObject {
public:
    Marker(QWidget* widget, const char* label) : QObject(widget), label_(label) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        // After the widget has painted: the moment its picture goes to the screen. The event goes on
        // through the widget's other filters: a scroll area's viewport is painted by the scroll area's
        // own filter, which a direct call of event() would skip.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, e);
        std::fprintf(stderr, "first-paint %s %lld %lld\n", label_, microseconds(CLOCK_REALTIME),
                     microseconds(CLOCK_PROCESS_CPUTIME_ID));
        std::fflush(stderr);
        deleteLater();
        return true;
    }

private:
    const char* label_;
};
} // namespace

namespace firstpaint {
void stage(const char* label) {
    if (qEnvironmentVariableIsEmpty("KESTRAVA_MARK_FIRST_PAINT")) return;
    std::fprintf(stderr, "stage %s %lld %lld\n", label, microseconds(CLOCK_REALTIME),
                 microseconds(CLOCK_PROCESS_CPUTIME_ID));
    std::fflush(stderr);
}

void markOnce(QWidget* widget, const char* label) {
    if (qEnvironmentVariableIsEmpty("KESTRAVA_MARK_FIRST_PAINT")) return;
    widget->installEventFilter(new Marker(widget, label));
}
} // namespace firstpaint
