#pragma once
// The reading point: the place in the text the reader last had at the top of the page, kept in the
// settings file between runs (and written while the program runs, so that it survives a crash).
#include "store/message_store.h"

#include <QString>
#include <optional>

namespace readingpoint {

// The keys of the settings file's "Settings" section: the kept line of the text (from 0) and the
// character in it (from 0), each a whole number.
inline const QString kTextKey = QStringLiteral("ReadTxt");
inline const QString kCharacterKey = QStringLiteral("ReadChr");

// The point the file holds; nothing when a key is missing or is not a whole number of at least 0.
std::optional<TextPosition> Load(const QString& iniPath);

// Writes both keys in one write of the whole file (numbers in the same form under every locale); a
// file that holds this point already is left as it is. False when the file could not be written.
bool Save(const QString& iniPath, const TextPosition& point);

} // namespace readingpoint
