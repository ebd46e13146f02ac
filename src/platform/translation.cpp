/*
 * Installs the program's and Qt's translators, each parented to the application object, which then
 * owns it.
 */
#include "platform/translation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace translation {

bool install(const QLocale& locale) {
    auto* program = new QTranslator(QCoreApplication::instance());
    // Searches :/i18n for a kestrava_ file matching the locale; on failure the translator is
    // deleted at once.
    if (!program->load(locale, QStringLiteral("kestrava"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    auto* qt = new QTranslator(QCoreApplication::instance());
    // A missing Qt translation does not change the result.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}

} // namespace translation
