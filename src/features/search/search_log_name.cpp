/*
 * Validates a typed log name and turns it into a file name. The checks run in a fixed order:
 * empty, broken UTF-16, "." or "..", separators and forbidden characters, a leading dot, a
 * trailing dot or space, Windows device names, and length. The first check that fails returns a
 * refusal with a translated reason. The suffix is appended before the device and length checks, so
 * those judge the name as it will be written to disk.
 */
#include "features/search/search_log_name.h"

#include "features/search/search_files.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The longest file name that both Windows (in UTF-16 units) and Linux (in bytes) accept.
constexpr qsizetype kMaxFileNameLength = 255;

// A control character is named by its numeric code rather than placed raw into the message.
QString describe(QChar c) {
    if (c.category() == QChar::Other_Control)
        return QCoreApplication::translate("Kestrava", "a control character (code %1)").arg(c.unicode());
    return QCoreApplication::translate("Kestrava", "the character \"%1\"").arg(c);
}

bool isReservedDeviceName(const QString& fileName) {
    // Windows reserves these names also when an extension follows them ("CON.html").
    const QString base = fileName.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList reserved = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                         QStringLiteral("NUL")};
    if (reserved.contains(base)) return true;
    // COM and LPT count only with exactly one trailing digit or superscript one to three, as in
    // "COM1" or "LPT²"; "COM10" has five letters and passes.
    if (base.size() == 4 &&
        (base.startsWith(QLatin1StringView("COM")) || base.startsWith(QLatin1StringView("LPT"))))
        return (base[3] >= u'0' && base[3] <= u'9') || QStringView(u"\u00B9\u00B2\u00B3").contains(base[3]);
    return false;
}

search::LogName refused(const QString& reason) {
    return {false, QString(), reason};
}

} // namespace

namespace search {

LogName CheckLogName(const QString& typed) {
    if (typed.trimmed().isEmpty())
        return refused(QCoreApplication::translate("Kestrava", "The name is empty."));
    if (!typed.isValidUtf16())
        return refused(QCoreApplication::translate("Kestrava", "The name holds a broken character."));
    // Caught here so that these two names get their own reason rather than the leading-dot one
    // below.
    if (typed == u"." || typed == u"..")
        return refused(QCoreApplication::translate("Kestrava", "The name \"%1\" names a folder.").arg(typed));
    for (const QChar c : typed) {
        if (c == u'/' || c == u'\\')
            return refused(
                QCoreApplication::translate(
                    "Kestrava", "A name cannot contain %1: the log must stay in the search log folder.")
                    .arg(describe(c)));
        if (QStringView(u"<>:\"|?*").contains(c) || c.category() == QChar::Other_Control || c.isNull())
            return refused(
                QCoreApplication::translate("Kestrava", "A file name cannot contain %1.").arg(describe(c)));
    }
    // The log list leaves hidden files out, so a log named so could never be opened or deleted again.
    if (typed.startsWith(u'.'))
        return refused(QCoreApplication::translate(
            "Kestrava", "A name cannot begin with a dot: the log would be hidden from the list "
                        "of search logs."));
    if (typed.endsWith(u'.') || typed.endsWith(u' '))
        return refused(
            QCoreApplication::translate("Kestrava", "A file name cannot end with a dot or a space."));
    const QString fileName = typed + kSearchLogSuffix;
    if (isReservedDeviceName(fileName))
        return refused(QCoreApplication::translate("Kestrava", "\"%1\" is the name of a device on Windows.")
                           .arg(fileName.section(u'.', 0, 0)));
    // Both limits apply: a name of 200 Greek letters stays under 255 UTF-16 units but takes about
    // 400 UTF-8 bytes, so only the byte check refuses it.
    if (fileName.size() > kMaxFileNameLength || fileName.toUtf8().size() > kMaxFileNameLength)
        return refused(QCoreApplication::translate("Kestrava", "The name is too long for a file name."));
    return {true, fileName, QString()};
}

} // namespace search
