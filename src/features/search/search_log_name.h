#pragma once
// The name a user types for a saved search log. The log goes into the search log folder as that name
// with ".html" appended (always, even when the name already ends in ".html"). A name that would put it
// anywhere else, or that a file name cannot hold on Windows or on Linux, is refused with the reason.
#include <QString>

namespace search {

struct LogName {
    bool ok = false;
    QString fileName; // the typed name with ".html" appended, when ok
    QString reason;   // why the name cannot be used, when not ok
};

// Checks a typed name (not empty: an empty answer means that nothing is saved).
LogName CheckLogName(const QString& typed);

} // namespace search
