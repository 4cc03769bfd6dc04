#pragma once

#include "StoragePattern.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

// Several workstations appending to one archive at once: one helper process
// per folder given (the same folder, or mounts of one folder), each appending
// its own numbered records once all are ready, released together.
struct Appenders
{
    // Appends the helpers reported done, and how often another process
    // appended between two of one helper's.
    int reported = 0;
    int interleaved = 0;
    bool finished = false;

    // options go before the helper's command (--share: a simulated network folder).
    void run(const QStringList& folders, int records, const QStringList& options = {})
    {
        std::vector<std::unique_ptr<QProcess>> helpers;
        for (int tag = 0; tag < folders.size(); ++tag) {
            auto helper = std::make_unique<QProcess>();
            helper->start(QStringLiteral(STORAGE_HELPER),
                          options + QStringList{QStringLiteral("append"), folders.at(tag), QString::number(records),
                                                QString::number(tag)});
            QVERIFY(helper->waitForStarted());
            helpers.push_back(std::move(helper));
        }
        for (auto& helper : helpers) {
            while (!helper->canReadLine())
                QVERIFY(helper->waitForReadyRead());
            QCOMPARE(helper->readLine(), QByteArray("ready\n"));
        }
        for (auto& helper : helpers) {
            helper->write("go\n");
            QVERIFY(helper->waitForBytesWritten());
        }
        for (auto& helper : helpers) {
            QVERIFY(helper->waitForFinished(120000));
            const QByteArray output = helper->readAllStandardOutput();
            QVERIFY2(helper->exitCode() == 0 && output.startsWith("done "), output.constData());
            reported += records;
            interleaved += output.mid(5).trimmed().toInt();
        }
        finished = true;
    }
};

// What an archive of appointments written by Appenders holds.
struct AppendedRecords
{
    int whole = 0;
    // Records that are no whole record of any writer: two writes mixed.
    int torn = 0;
    // Records appended and reported done that are not in the archive.
    int lost = 0;
    int duplicated = 0;

    AppendedRecords(const QString& archive, int writers, int records)
    {
        QFile file(archive);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const int size = TSchedaAppuntamento::Size;
        std::vector<std::vector<int>> seen(size_t(writers), std::vector<int>(size_t(records), 0));
        for (qsizetype at = 0; at + size <= bytes.size(); at += size) {
            int tag = -1;
            int sequence = -1;
            if (StoragePattern::parse(bytes.constData() + at, &tag, &sequence) && tag >= 0 && tag < writers &&
                sequence >= 0 && sequence < records) {
                ++seen[size_t(tag)][size_t(sequence)];
                ++whole;
            } else {
                ++torn;
            }
        }
        for (const auto& counts : seen)
            for (const int count : counts) {
                lost += count == 0;
                duplicated += count > 1;
            }
    }
};
