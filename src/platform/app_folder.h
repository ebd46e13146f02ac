#pragma once
// The app folder: where the program keeps every file it writes.
#include <QString>

namespace appfolder {

// The folder in use, without a trailing separator.
QString path();

// The folder joined with a file name: the one way every file of the program is addressed.
QString file(const QString& name);

// Sets the folder (tests point it at a temporary folder).
void set(const QString& folder);

// The executable's folder when it can be written; otherwise the user's own data folder for the program
// (a program installed system-wide still keeps its files). Creates that folder when needed.
QString choose(const QString& executableFolder, const QString& userDataFolder);

} // namespace appfolder
