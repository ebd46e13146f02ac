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

// The two folders the program knows when it is built: where the build puts the executable, and the
// install prefix's bin folder it is installed to.
struct BuildFolders {
    QString buildFolder;
    QString installFolder;
};

// Whether an executable in this folder is an installed program: it lies in the folder it is installed to
// or in a folder of the system (/usr, /opt, /bin, /sbin), and is not the build's own executable. An
// installed program never writes into its installation, whoever runs it.
bool runsInstalled(const QString& executableFolder, const BuildFolders& folders);

// The user's own data folder for the program when it runs installed or when the executable's folder
// cannot be written; otherwise the executable's folder. Creates the data folder when it chooses it.
QString choose(const QString& executableFolder, const QString& userDataFolder, const BuildFolders& folders);

} // namespace appfolder
