#pragma once
// The program's web site, fixed when the program is built (the CMake setting KESTRAVA_WEB_SITE). The
// splash and About window link to its home page, the Rosary window to its home page and its Bible page.
#include <QString>

namespace website {

// The home page: the address as the build names it, without a trailing slash.
QString home();

// The page of the New Testament, "/HolyBible.html" under the home page.
QString holyBiblePage();

// The host name, which the link label of the About window shows.
QString hostName();

} // namespace website
