#pragma once

#include <QString>

// How the program settles into the machine at start-up: where the data folder
// is, the password file of a new data folder, where Qt's plug-ins come from,
// and Qt's own texts in Italian.
//
// A portable installation is a folder holding the program, and that folder is
// its data folder. The installed package keeps the program in a folder no user
// can write; its data folder is the one the administrator names for everyone
// in the system-wide setting file, or else the user's own "Brivanta" folder in
// the home folder, created on the first start after asking.
namespace Installation {
struct Places
{
    QString programFolder;
    // True for the package's program, false for a portable folder.
    bool installed = false;
    // The administrator's setting file; a missing file names no folder.
    QString systemSettings;
    QString personalFolder;
};
// The places of this process.
Places actualPlaces();

// The data folder, asking the user and creating it when needed, or an empty
// text when the process should end. A new data folder gets the initial
// password file from the program's folder; a personal folder that holds a copy
// of the program made by earlier versions is rid of that copy, its data kept;
// what the process saves in a shared folder its group may write stays
// writable by the group.
QString chooseDataFolder(const Places& places);

// Qt also looks for plug-ins in the program's folder, which a portable
// installation lets its users write; from here on they come only from Qt's
// own installed folder. Called as soon as the application object exists,
// before any picture is read.
void restrictLibraryPaths();

// Loads Qt's Italian catalogue, so that standard buttons and dialogs speak
// Italian whatever the system's language; false when it is not installed.
bool translateQt();
} // namespace Installation
