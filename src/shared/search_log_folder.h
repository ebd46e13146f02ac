#pragma once
// The folder of the saved search logs: the search saves its pages there and the viewer lists them.
#include "platform/app_folder.h"

#include <QString>

namespace search {

inline const QString kSearchLogFolderName = QStringLiteral("SearchLogsKesv");
// Saved search logs: the pattern of the viewer's list and the ending every saved name gets.
inline const QString kSearchLogPattern = QStringLiteral("*.html");
inline const QString kSearchLogSuffix = QStringLiteral(".html");

inline QString searchLogFolder() {
    return appfolder::file(kSearchLogFolderName);
}

} // namespace search
