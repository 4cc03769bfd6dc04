/*
 * In test mode each call hands back the queued name once and clears it, so a second call without
 * setNextFileName returns empty, as a cancel would; otherwise the platform's dialogs run.
 */
#include "app/FileDialog.h"

#include <QFileDialog>

namespace {
bool s_testMode = false;
QString s_next;
} // namespace

namespace {
QString takeNext()
{
    const QString chosen = s_next;
    s_next.clear();
    return chosen;
}
} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    if (s_testMode)
        return takeNext();
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString FileDialog::getFolder(QWidget* parent, const QString& title, const QString& start)
{
    if (s_testMode)
        return takeNext();
    return QFileDialog::getExistingDirectory(parent, title, start);
}

void FileDialog::setTestMode(bool on)
{
    s_testMode = on;
}

void FileDialog::setNextFileName(const QString& path)
{
    s_next = path;
}

void FileDialog::resetForTests()
{
    // Test mode stays as set; only the queued name goes.
    s_next.clear();
}
