#include "app/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace {
bool s_testMode = false;
int s_played = 0;
bool s_lastLoaded = false;
bool s_playing = false;

// Whether the machine has somewhere to play a sound. Asked once: on a machine
// without a sound server the platform's audio service would report that on
// stderr, and the player would warn again at every sound; the program says it
// once, in its own words, and stays silent after.
bool hasAudioOutput()
{
    static const bool found = [] {
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        const bool any = !QMediaDevices::defaultAudioOutput().isNull();
        qInstallMessageHandler(previous);
        if (!any)
            qInfo("Brivanta: nessuna uscita audio disponibile, l'avviso sonoro dell'agenda non viene riprodotto.");
        return any;
    }();
    return found;
}

// Created on first sound and owned by the application object, so it lives
// exactly as long as the event loop it plays in.
QPointer<QMediaPlayer> s_player;

QMediaPlayer* player()
{
    if (!s_player) {
        s_player = new QMediaPlayer(QCoreApplication::instance());
        s_player->setAudioOutput(new QAudioOutput(s_player));
    }
    return s_player;
}
} // namespace

bool SoundPlayer::play(const QString& path)
{
    const QFileInfo info(path);
    const bool loadable = info.isFile() && info.isReadable() && info.size() > 0;
    s_lastLoaded = loadable;
    if (!loadable)
        return false;
    if (s_testMode) {
        ++s_played;
        s_playing = true;
        return true;
    }
    if (!hasAudioOutput())
        return true;
    QMediaPlayer* p = player();
    p->stop();
    p->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    p->play();
    return true;
}

void SoundPlayer::stop()
{
    s_playing = false;
    if (s_player)
        s_player->stop();
}

void SoundPlayer::setTestMode(bool on)
{
    s_testMode = on;
}

int SoundPlayer::playedCount()
{
    return s_played;
}

bool SoundPlayer::lastLoaded()
{
    return s_lastLoaded;
}

bool SoundPlayer::playing()
{
    return s_playing;
}

void SoundPlayer::resetForTests()
{
    s_played = 0;
    s_lastLoaded = false;
    s_playing = false;
}
