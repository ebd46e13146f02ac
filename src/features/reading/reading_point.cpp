/*
 * Reads and writes the reading point as two whole numbers in the settings section of an ini file,
 * through ReadIni and WriteIniValues.
 */
#include "features/reading/reading_point.h"

#include "settings/profile_file.h"
#include "settings/window_settings.h"

#include <limits>

namespace readingpoint {

namespace {
std::optional<qsizetype> wholeNumber(const QString& text) {
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok); // the C locale's digits, whatever the desktop's language
    // Negative values and values above int's maximum are refused, so Load's cast to int can't
    // overflow. An empty or missing key fails toLongLong.
    if (!ok || v < 0 || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<qsizetype>(v);
}
} // namespace

std::optional<TextPosition> Load(const QString& iniPath) {
    const QString section = Moduleini::kSettingsSection;
    const std::optional<qsizetype> text =
        wholeNumber(Moduleini::ReadIni(iniPath, section, kTextKey, QString()));
    const std::optional<qsizetype> character =
        wholeNumber(Moduleini::ReadIni(iniPath, section, kCharacterKey, QString()));
    // One bad key discards both, so a half-read point is never returned.
    if (!text || !character) return std::nullopt;
    return TextPosition{static_cast<int>(*text), *character};
}

bool Save(const QString& iniPath, const TextPosition& point) {
    return Moduleini::WriteIniValues(
        iniPath, Moduleini::kSettingsSection,
        {{kTextKey, QString::number(point.text)}, {kCharacterKey, QString::number(point.offset)}});
}

} // namespace readingpoint
