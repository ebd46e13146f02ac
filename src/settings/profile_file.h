#pragma once
// The settings file in the Windows profile (INI) format: "[Section]" header lines, "key=value" lines,
// comments starting with ';'. Read and written the way the Windows private-profile calls treat it, so
// that a file edited by hand keeps everything a write does not change.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace profile {

// A profile file held as its lines. Sections and keys are found by name, ignoring letter case and the
// spaces and tabs around them; the first of several equal sections or keys is the one used.
class ProfileText {
public:
    // Any text is accepted: CR LF, a lone LF and a lone CR all end a line (the profile calls take a
    // lone LF as a line end too, unlike the program's other text files).
    static ProfileText parse(const QString& text);

    // The text after '=' of the key's line, without the spaces and tabs around it and without one pair of
    // double quotes enclosing it; nothing when the section or the key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Replaces the value of an existing key in place; otherwise adds the key after the last entry of its
    // section, or the section with the key at the end of the file.
    void setValue(const QString& section, const QString& key, const QString& value);

    const QStringList& lines() const { return lines_; }

    // Every line in Windows-1252, each ended by CR LF.
    QByteArray toBytes() const;

private:
    qsizetype findSection(const QString& section) const;
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findKey(qsizetype header, qsizetype end, const QString& key) const;

    QStringList lines_;
};

} // namespace profile

namespace Moduleini {

// Settings files larger than this are not read (the program never writes one of more than a few lines):
// reading gives the defaults, and writing leaves the file as it is.
constexpr qint64 kMaxIniFileBytes = 1024 * 1024;

// The value of key in section of the file at path, as the profile read gives it through its 255-character
// buffer (at most 254 characters), with leading and trailing spaces removed. A missing or unreadable
// file (also one that is not a regular file or is larger than kMaxIniFileBytes), section or key gives
// the default (also limited and trimmed).
QString ReadIni(const QString& path, const QString& section, const QString& key, const QString& defaultValue);

// Sets key in section to value and writes the whole file again; a file in which the key has that value
// already is left as it is (and true is returned). False, with the file unchanged, when the
// file exists but cannot be read or cannot be written, when the section or key name is empty, or when a
// name or the value holds a line break (it would split the entry).
bool WriteIni(const QString& path, const QString& section, const QString& key, const QString& value);

struct IniValue {
    QString key;
    QString value;
};
// Sets several keys of one section in one write of the file, in the order given: the file holds either
// all the old values or all the new ones. False, with the file unchanged, on any of WriteIni's reasons
// for any of the keys.
bool WriteIniValues(const QString& path, const QString& section, const QList<IniValue>& values);

} // namespace Moduleini
