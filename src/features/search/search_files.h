#pragma once
// The files of the search: the search page and the history in the app folder, and the folder of the
// saved search logs.
#include "platform/app_folder.h"
#include "shared/search_log_folder.h"

#include <QString>

namespace search {

inline const QString kSearchPageName = QStringLiteral("SearchLog.html");
inline const QString kHistoryFileName = QStringLiteral("Search.dat");

inline QString searchPagePath() {
    return appfolder::file(kSearchPageName);
}
inline QString historyPath() {
    return appfolder::file(kHistoryFileName);
}

} // namespace search
