#include "app/module1.h"
#include "platform/first_paint.h"
#include "platform/style_cache.h"
#include "platform/translation.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char* argv[]) {
    firstpaint::stage("main");
#ifdef __GLIBC__
    // Large blocks (the pictures of windows opened and closed, a surface's image before a resize) are
    // mapped on their own and handed back to the system when freed. Left to itself, the C library raises
    // this threshold after the first such block is freed, and later ones stay in the heap for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    QApplication app(argc, argv);
    stylecache::keepNone();
    firstpaint::stage("application");
    QApplication::setApplicationName(QStringLiteral("KestravaMessages"));
    QApplication::setDesktopFileName(QStringLiteral("org.kestrava.messages"));
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); English when there is no translation.
    translation::install(QLocale::system());
    Module1::Main(QApplication::applicationDirPath());
    return QApplication::exec();
}
