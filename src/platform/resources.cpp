/*
 * Reads data compiled into the Qt resource system: custom resources by number, and a string table
 * parsed on first use and kept for the program's life.
 */
#include "platform/resources.h"

#include <QFile>
#include <QHash>

namespace resources {

QByteArray custom(int id, bool* found) {
    QFile file(QStringLiteral(":/custom/%1").arg(id));
    const bool ok = file.open(QIODevice::ReadOnly);
    if (found) *found = ok;
    return ok ? file.readAll() : QByteArray();
}

QString string(int id) {
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        QFile file(QStringLiteral(":/strings/string_table.txt"));
        // An unreadable table stays empty, so every lookup returns an empty string.
        if (!file.open(QIODevice::ReadOnly)) return t;
        // One entry a line, "number<TAB>text", stored in UTF-8 with plain line feeds.
        for (QString line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.endsWith(u'\r')) line.chop(1);
            const qsizetype tab = line.indexOf(u'\t');
            // Lines without a tab, or starting with one, are skipped; a later duplicate number
            // replaces the earlier text.
            if (tab > 0) t.insert(line.left(tab).toInt(), line.mid(tab + 1));
        }
        return t;
    }();
    return table.value(id);
}

} // namespace resources
