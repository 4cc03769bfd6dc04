#pragma once

#include <QString>

// Two folders: the program's own, which holds the program, the alert sound,
// the manual and the initial password file, and the data folder, which holds
// the archives, the attached files, the password file and the exports. A
// portable installation uses its own folder for both; the installed package
// uses a per-user or a shared folder chosen at start-up (Installation).
namespace DataFolder {
// The data folder with a trailing "/".
QString path();
// path() + name.
QString filePath(const QString& name);
// Chooses the data folder for the rest of the run.
void use(const QString& folder);

// The program's folder with a trailing "/".
QString programPath();
// programPath() + name.
QString programFilePath(const QString& name);

// Test seam: use another folder (a fresh temporary one) as both, as a
// portable installation does.
void setForTests(const QString& folder);
void resetForTests();
} // namespace DataFolder
