#pragma once
// The interface's language. The program's own texts are English in the sources, each one in the single
// translation context "Kestrava" (written as QCoreApplication::translate("Kestrava", "...") or, for tables,
// QT_TRANSLATE_NOOP("Kestrava", "...")), so that a text keeps its translation wherever its code lives.
#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace translation {

// The one context of every shown text.
inline constexpr const char* kContext = "Kestrava";

// The shown form of a text marked with QT_TRANSLATE_NOOP("Kestrava", ...).
inline QString shown(const char* source) {
    return QCoreApplication::translate(kContext, source);
}
inline QString shown(const QString& source) {
    return shown(source.toUtf8().constData());
}

// Installs the program's translation for `locale` and Qt's own (its standard buttons and dialogs) from
// Qt's translations folder. Returns whether the program's translation was found; without it the texts stay
// English, and Qt's own translation is not installed either, so that a box never mixes two languages.
bool install(const QLocale& locale);

} // namespace translation
