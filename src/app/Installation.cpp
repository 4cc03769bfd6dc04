#include "app/Installation.h"

#include "access/PasswordStore.h"
#include "app/DataFolder.h"
#include "app/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryFile>
#include <QTranslator>
#include <sys/stat.h>

namespace {
// The key of the system-wide setting file that names the shared data folder.
const QString kSharedFolderKey = QStringLiteral("Archivi/Cartella");

bool writable(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.brivanta-XXXXXX"));
    return probe.open();
}

QString native(const QString& folder)
{
    return QDir::toNativeSeparators(folder);
}

QString sharedFolder(const QString& settingsFile)
{
    if (!QFileInfo::exists(settingsFile))
        return QString();
    return QSettings(settingsFile, QSettings::IniFormat).value(kSharedFolderKey).toString().trimmed();
}

// Earlier versions started a copy of the program kept in the personal folder;
// the installed program replaces it, so the copy goes and the data stays.
void removeOldProgramCopy(const QString& folder)
{
    QDir dir(folder);
    if (!QFileInfo(dir.filePath(QStringLiteral("brivanta"))).isFile())
        return;
    for (const QString& name : {QStringLiteral("brivanta"), QStringLiteral("Avviso.mp3"), QStringLiteral("Guida.pdf")})
        dir.remove(name);
}

// A data folder without a password file gets the initial one, so the first
// access works; an existing one is never replaced.
void provideInitialPassword(const QString& programFolder, const QString& dataFolder)
{
    const QString target = QDir(dataFolder).filePath(PasswordStore::fileName());
    if (QFileInfo::exists(target))
        return;
    if (!QFile::copy(QDir(programFolder).filePath(PasswordStore::fileName()), target))
        return;
    // Whoever may write the folder may change the password: the salon's group
    // in a shared folder.
    QFileDevice::Permissions permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (QFileInfo(dataFolder).permissions() & QFileDevice::WriteGroup)
        permissions |= QFileDevice::WriteGroup;
    QFile::setPermissions(target, permissions);
}

// Every user of the salon's group must be able to rewrite the archives,
// exports and attachments that another one made in a shared folder.
void shareNewFilesWithTheGroup(const QString& folder)
{
    if (!(QFileInfo(folder).permissions() & QFileDevice::WriteGroup))
        return;
    const mode_t mask = ::umask(0);
    ::umask(mask & ~mode_t(S_IWGRP));
}

bool createPersonalFolder(const QString& folder)
{
    const QString question =
        QStringLiteral("Brivanta custodisce gli archivi di clienti e appuntamenti nella cartella %1, che non "
                       "esiste ancora.\n\nSi desidera crearla? Per un backup basta copiarla.")
            .arg(native(folder));
    if (!Messages::confirm(nullptr, question))
        return false;
    if (QDir().mkpath(folder))
        return true;
    Messages::error(
        nullptr, QStringLiteral("Attenzione: non \u00E8 stato possibile creare la cartella %1.").arg(native(folder)));
    return false;
}

void warnIfReadOnly(const QString& folder)
{
    if (writable(folder))
        return;
    Messages::information(nullptr, QStringLiteral("Brivanta si apre in sola consultazione: i salvataggi non "
                                                  "saranno possibili finch\u00E9 la cartella %1 non sar\u00E0 "
                                                  "scrivibile.")
                                       .arg(native(folder)));
}
} // namespace

Installation::Places Installation::actualPlaces()
{
    Places places;
    places.programFolder = QCoreApplication::applicationDirPath();
    places.installed = QDir::cleanPath(places.programFolder) == QStringLiteral(BRIVANTA_INSTALLED_PROGRAM_DIR);
    places.systemSettings = QStringLiteral(BRIVANTA_SYSTEM_SETTINGS);
    places.personalFolder = QDir::homePath() + QStringLiteral("/Brivanta");
    return places;
}

QString Installation::chooseDataFolder(const Places& places)
{
    if (!places.installed) {
        warnIfReadOnly(places.programFolder);
        return places.programFolder;
    }
    const QString shared = sharedFolder(places.systemSettings);
    if (!shared.isEmpty()) {
        if (!QFileInfo(shared).isDir()) {
            Messages::error(nullptr, QStringLiteral("Attenzione: la cartella degli archivi %1, indicata in %2, non "
                                                    "\u00E8 raggiungibile.")
                                         .arg(native(shared), native(places.systemSettings)));
            return QString();
        }
        shareNewFilesWithTheGroup(shared);
        provideInitialPassword(places.programFolder, shared);
        warnIfReadOnly(shared);
        return shared;
    }
    const QString personal = places.personalFolder;
    if (!QFileInfo(personal).isDir() && !createPersonalFolder(personal))
        return QString();
    removeOldProgramCopy(personal);
    provideInitialPassword(places.programFolder, personal);
    warnIfReadOnly(personal);
    return personal;
}

void Installation::restrictLibraryPaths()
{
    QCoreApplication::setLibraryPaths({QStringLiteral(BRIVANTA_QT_PLUGINS)});
}

bool Installation::translateQt()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                          QStringLiteral(BRIVANTA_QT_TRANSLATIONS))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
