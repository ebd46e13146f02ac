/*
 * Turns off Qt's pixmap cache by setting its limit to zero.
 */
#include "platform/style_cache.h"

#include <QPixmapCache>

namespace stylecache {

void keepNone() {
    QPixmapCache::setCacheLimit(0);
}

} // namespace stylecache
