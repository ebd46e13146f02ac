/*
 * Resizes the window's backing store and fills all of it once with the palette's window brush,
 * inside one begin/end paint pair. Nothing happens without a backing store or for an empty size.
 */
#include "platform/window_buffer.h"

#include <QBackingStore>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace windowbuffer {

void prepare(QWidget* window, const QSize& size) {
    QBackingStore* store = window->backingStore();
    if (!store || size.isEmpty()) return;
    store->resize(size);
    const QRect all(QPoint(0, 0), size);
    store->beginPaint(QRegion(all));
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter p(device);
        p.fillRect(all, window->palette().window());
    }
    store->endPaint();
}

} // namespace windowbuffer
