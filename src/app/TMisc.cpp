#include "app/TMisc.h"

#include "app/Messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
bool s_testMode = false;
QStringList s_opened;
QString s_opener;

QUrl urlFor(const QString& target)
{
    const QUrl url(target, QUrl::TolerantMode);
    // A Windows drive letter parses as a one-letter scheme; treat it as a path.
    if (url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(target);
}

void cannotOpen(const QString& target)
{
    const QString why = QFileInfo::exists(target) || !urlFor(target).isLocalFile()
                            ? QStringLiteral("sul computer manca un programma adatto ad aprirlo")
                            : QStringLiteral("il file non esiste");
    Messages::plain(
        nullptr,
        QStringLiteral("Non \u00E8 stato possibile aprire %1: %2.").arg(QDir::toNativeSeparators(target), why));
}

// The desktop's opener, whose exit status tells whether a program took the
// target; it may wait for that program to end, so it is watched, not waited for.
// A process still running when the program ends is left to finish on its own.
void openWith(const QString& opener, const QUrl& url, const QString& target)
{
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, [process, target](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            cannotOpen(target);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, [process, target](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        cannotOpen(target);
        process->deleteLater();
    });
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
}
} // namespace

void TMisc::Open(const QString& text)
{
    QString target = text;
    if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) && target.endsWith(QLatin1Char('"')))
        target = target.mid(1, target.size() - 2);
    s_opened.append(target);
    if (s_testMode)
        return;
    const QUrl url = urlFor(target);
    const QString opener = s_opener.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : s_opener;
    if (!opener.isEmpty())
        openWith(opener, url, target);
    else if (!QDesktopServices::openUrl(url))
        cannotOpen(target);
}

void TMisc::setTestMode(bool on)
{
    s_testMode = on;
}

QStringList TMisc::opened()
{
    return s_opened;
}

void TMisc::setOpenerForTests(const QString& program)
{
    s_opener = program;
}

void TMisc::resetForTests()
{
    s_opened.clear();
    s_opener.clear();
}
