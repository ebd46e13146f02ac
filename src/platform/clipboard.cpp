/*
 * Wraps the application clipboard for plain text only.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace clipboard {
void clear() {
    QGuiApplication::clipboard()->clear();
}
void setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
QString text() {
    return QGuiApplication::clipboard()->text();
}
bool hasText() {
    // mimeData may be null; text that is present but empty still counts as no text.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}
} // namespace clipboard
