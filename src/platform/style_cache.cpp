#include "platform/style_cache.h"

#include <QObject>
#include <QPixmapCache>

namespace stylecache {

void releaseWith(QObject* window) {
    QObject::connect(window, &QObject::destroyed, [] { QPixmapCache::clear(); });
}

} // namespace stylecache
