/*
 * Reads and writes the salon settings in an INI file in the data folder, opening a fresh QSettings
 * for every call. Numbers go through boundedInt, which falls back to a default when a key is
 * missing, unreadable or out of range. Writes go through put, which syncs at once.
 * calendarArchiveId is the one getter that can also write.
 */
#include "app/SalonSettings.h"

#include "app/DataFolder.h"

#include <QSettings>
#include <QStringList>
#include <QUuid>

namespace {
QSettings store()
{
    return QSettings(SalonSettings::fileName(), QSettings::IniFormat);
}

// E.g. with range 0 to 1440, a stored "45" gives 45, while "abc" or "2000" gives fallback.
int boundedInt(const char* key, int fallback, int low, int high)
{
    bool ok = false;
    const int value = store().value(QLatin1String(key)).toInt(&ok);
    return ok && value >= low && value <= high ? value : fallback;
}

void put(const char* key, const QVariant& value)
{
    // sync flushes the value to the file right away, so the next store() opened by any getter
    // reads it back.
    QSettings settings = store();
    settings.setValue(QLatin1String(key), value);
    settings.sync();
}
} // namespace

QString SalonSettings::fileName()
{
    return DataFolder::filePath(QStringLiteral("Impostazioni.ini"));
}

int SalonSettings::doubleBookingWindowMinutes()
{
    return boundedInt("Appuntamenti/FinestraSovrapposizioneMinuti", 30, 0, 24 * 60);
}

void SalonSettings::setDoubleBookingWindowMinutes(int minutes)
{
    put("Appuntamenti/FinestraSovrapposizioneMinuti", minutes);
}

QList<int> SalonSettings::closedDays()
{
    QSettings settings = store();
    const QString key = QStringLiteral("Salone/GiorniChiusura");
    // A missing key means closed on Sunday (7); a key present with an empty value means no closed
    // day at all.
    if (!settings.contains(key))
        return {7};
    QList<int> days;
    const QStringList stored = settings.value(key).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& text : stored) {
        bool ok = false;
        const int day = text.trimmed().toInt(&ok);
        // Non-numbers, days outside 1 to 7 and repeats are dropped, keeping first-seen order; "7,
        // 1,7,9" gives {7, 1}.
        if (ok && day >= 1 && day <= 7 && !days.contains(day))
            days.append(day);
    }
    return days;
}

void SalonSettings::setClosedDays(const QList<int>& days)
{
    QStringList texts;
    // Days are written as given, unchecked; closedDays drops any bad ones when reading them back.
    for (int day : days)
        texts.append(QString::number(day));
    put("Salone/GiorniChiusura", texts.join(QLatin1Char(',')));
}

int SalonSettings::calendarEventMinutes()
{
    return boundedInt("Calendario/DurataMinuti", 60, 5, 24 * 60);
}

void SalonSettings::setCalendarEventMinutes(int minutes)
{
    put("Calendario/DurataMinuti", minutes);
}

QString SalonSettings::calendarArchiveId()
{
    const QString key = QStringLiteral("Calendario/IdentificativoArchivio");
    const QString kept = store().value(key).toString().trimmed();
    if (!kept.isEmpty())
        return kept;
    // Only the first call, or one finding a blank value, creates and stores a random identifier;
    // later calls return the stored one.
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    put("Calendario/IdentificativoArchivio", made);
    return made;
}

QString SalonSettings::backupFolder()
{
    const QString folder = store().value(QStringLiteral("Backup/Cartella")).toString().trimmed();
    // A blank setting falls back to a "Backup" folder inside the data folder.
    return folder.isEmpty() ? DataFolder::filePath(QStringLiteral("Backup")) : folder;
}

void SalonSettings::setBackupFolder(const QString& folder)
{
    put("Backup/Cartella", folder);
}

QString SalonSettings::secondBackupFolder()
{
    return store().value(QStringLiteral("Backup/SecondaCartella")).toString().trimmed();
}

void SalonSettings::setSecondBackupFolder(const QString& folder)
{
    put("Backup/SecondaCartella", folder);
}

int SalonSettings::backupsKept()
{
    return boundedInt("Backup/CopieConservate", 30, 1, 1000);
}

void SalonSettings::setBackupsKept(int count)
{
    put("Backup/CopieConservate", count);
}
