#include "app/DataFolder.h"
#include "app/Installation.h"
#include "app/Messages.h"
#include "app/Screens.h"
#include "backup/BackupSchedule.h"
#include "storage/RecordFile.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Installation::restrictLibraryPaths();
    QApplication::setApplicationName(QStringLiteral("Brivanta"));
    // The name of the menu entry, so that the desktop shows its icon for the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("it.brivanta.Brivanta"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/install/brivanta.svg")));
    Installation::translateQt();
    const QString dataFolder = Installation::chooseDataFolder(Installation::actualPlaces());
    if (dataFolder.isEmpty())
        return 0;
    DataFolder::use(dataFolder);
    // A notice may come from the start-of-day backup's thread: the message is shown by this one.
    RecordFile::setNoticeHandler(
        [](const QString& text) { QMetaObject::invokeMethod(qApp, [text] { Messages::warning(nullptr, text); }); });
    Screens::createAll();
    BackupSchedule::atStart(Screens::all().constFirst());
    Screens::all().constFirst()->show();
    const int result = application.exec();
    BackupSchedule::atEnd();
    Screens::destroyAll();
    return result;
}
