/*
 * Opens targets through a replaceable function, else through Qt's desktop services.
 */
#include "platform/shell_open.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<bool(const QString&)> g_opener;
}

namespace shell {

bool open(const QString& target) {
    if (g_opener) return g_opener(target);
    // Text holding a scheme separator or starting with mailto becomes a URL; anything else a local
    // path.
    const QUrl url = target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"))
                         ? QUrl(target)
                         : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
}

void setOpener(std::function<bool(const QString&)> opener) {
    g_opener = std::move(opener);
}

} // namespace shell
