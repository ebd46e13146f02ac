#pragma once
// The files of the search: the search page and the history in the app folder, and the folder of the
// saved search logs.
#include "platform/app_folder.h"

#include <QString>

namespace search {

inline const QString kSearchPageName = QStringLiteral("SearchLog.html");
inline const QString kHistoryFileName = QStringLiteral("Search.dat");
inline const QString kSearchLogFolderName = QStringLiteral("SearchLogsKesv");
// Saved search logs: the pattern of the viewer's list and the ending every saved name gets.
inline const QString kSearchLogPattern = QStringLiteral("*.html");
inline const QString kSearchLogSuffix = QStringLiteral(".html");

inline QString searchPagePath() {
    return appfolder::file(kSearchPageName);
}
inline QString historyPath() {
    return appfolder::file(kHistoryFileName);
}
inline QString searchLogFolder() {
    return appfolder::file(kSearchLogFolderName);
}

} // namespace search
