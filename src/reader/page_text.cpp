/*
 * Walks a display line once into a reserved string, so the page and the wrap's exact measure print
 * the same characters.
 */
#include "reader/page_text.h"

namespace pagetext {

QString printable(const QString& line) {
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
        if (c == u'\t')
            out += u' ';
        else if (c.category() != QChar::Other_Control)
            out += c;
    }
    return out;
}

} // namespace pagetext
