#include "platform/modal.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace {
modal::Handler g_handler;
}

namespace modal {

void exec(QDialog* window) {
    if (g_handler) {
        // Runs inside the window's own modal loop, once the window is on screen.
        QTimer::singleShot(0, window, [handler = g_handler, window = QPointer<QDialog>(window)] {
            if (window) handler(window);
            if (window && window->isVisible()) window->reject();
        });
    }
    window->exec();
}

void setHandler(Handler handler) {
    g_handler = std::move(handler);
}

Handler handler() {
    return g_handler;
}

} // namespace modal
