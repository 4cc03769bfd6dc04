/*
 * Keeps two process-wide choices: the test override, which wins for both folders, and the data
 * folder set by use(), which falls back to the program's folder while empty. Every path returned
 * ends in one "/" so a file name can be appended directly.
 */
#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString s_chosen;
QString s_override;

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Resolved once against the current folder, so later changes of the working folder do not move it.
QString absolute(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}
} // namespace

QString DataFolder::path()
{
    if (!s_override.isEmpty())
        return withSeparator(s_override);
    if (!s_chosen.isEmpty())
        return withSeparator(s_chosen);
    return programPath();
}

QString DataFolder::filePath(const QString& name)
{
    return path() + name;
}

void DataFolder::use(const QString& folder)
{
    s_chosen = absolute(folder);
}

QString DataFolder::programPath()
{
    if (!s_override.isEmpty())
        return withSeparator(s_override);
    return withSeparator(QCoreApplication::applicationDirPath());
}

QString DataFolder::programFilePath(const QString& name)
{
    return programPath() + name;
}

void DataFolder::setForTests(const QString& folder)
{
    s_override = absolute(folder);
}

void DataFolder::resetForTests()
{
    s_override.clear();
    s_chosen.clear();
}
