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
    QApplication::setApplicationName(QStringLiteral("Brivanta"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/install/brivanta.svg")));
    if (!Installation::ensureWritableFolder())
        return 0;
    RecordFile::setNoticeHandler([](const QString& text) { Messages::warning(nullptr, text); });
    Screens::createAll();
    BackupSchedule::atStart(Screens::all().constFirst());
    Screens::all().constFirst()->show();
    const int result = application.exec();
    BackupSchedule::atEnd();
    Screens::destroyAll();
    return result;
}
