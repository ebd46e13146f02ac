#include "reader/copy_ruler.h"

#include "platform/twips.h"
#include "reader/page_text.h"

#include <QFontMetrics>

CopyRuler copyRuler(const QFont& font) {
    // Measured with the font's metrics, without setting a label's caption for every width: a copy
    // measures a line a dozen times.
    return [metrics = QFontMetrics(font)](const QString& caption) {
        return twips::fromPixelsX(metrics.horizontalAdvance(pagetext::printable(caption)));
    };
}
