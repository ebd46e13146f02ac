/*
 * Builds the web site's addresses from the one address compiled into the program.
 */
#include "shared/web_site.h"

#include "shared/web_site_config.h"

#include <QUrl>

namespace website {

QString home() {
    return QStringLiteral(KESTRAVA_WEB_SITE_ADDRESS);
}

QString holyBiblePage() {
    return home() + QStringLiteral("/HolyBible.html");
}

QString hostName() {
    return QUrl(home()).host();
}

} // namespace website
