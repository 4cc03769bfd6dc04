#include "StoragePattern.h"
#include "StorageTestFolder.h"

#include "app/DataFolder.h"
#include "storage/RecordFile.h"
#include "storage/RollbackJournal.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

// The rollback journal against journals built here byte by byte: a whole
// one that belongs to the archive puts its record back at the next write,
// and readers read around it meanwhile; a damaged one changes nothing and
// goes away; one that belongs to another state of the archive is kept aside.
class RollbackJournalTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    const QString m_name = TSchedaAppuntamento::fileName();
    static constexpr int kSize = TSchedaAppuntamento::Size;
    QStringList m_notices;

    template <class Int> static QByteArray littleEndian(Int value, int bytes)
    {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out += char((quint64(value) >> (8 * i)) & 0xFF);
        return out;
    }

    // "BRVJRNL2", the record size (4 bytes), the index and the archive's
    // size (8 bytes each), little endian, the old record, the new record,
    // and the 64-bit FNV-1a of all of it.
    static QByteArray journal(quint64 index, quint64 archiveSize, const QByteArray& before, const QByteArray& after)
    {
        QByteArray bytes("BRVJRNL2");
        bytes += littleEndian(before.size(), 4) + littleEndian(index, 8) + littleEndian(archiveSize, 8);
        bytes += before + after;
        quint64 hash = Q_UINT64_C(0xcbf29ce484222325);
        for (const char c : std::as_const(bytes))
            hash = (hash ^ quint8(c)) * Q_UINT64_C(0x100000001b3);
        return bytes + littleEndian(hash, 8);
    }
    // The journal of the rewrite of record 1 into record 9, in an archive of three.
    static QByteArray journalOfRecord1() { return journal(1, 3 * kSize, record(1), record(9)); }

    static QByteArray record(int n) { return StoragePattern::appointment(0, n); }

    // A rewrite of record 1 cut short: half new, half old.
    static QByteArray torn() { return record(9).left(600) + record(1).mid(600); }

    QString path(const QString& name) const { return m_dir->filePath(name); }

    QByteArray contents(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void setContents(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    bool journalLeft() const { return QFile::exists(path(m_name + "-journal")); }
    QStringList keptAside() const { return QDir(m_dir->path()).entryList({m_name + "-journal-*"}, QDir::Files); }

    // A writer's action that changes no record: it only takes the lock.
    bool writeNothing() { return bool(RecordFile::rewrite(m_name, kSize, 0, record(0))); }

private Q_SLOTS:
    void init()
    {
        m_dir = memoryTestFolder();
        QVERIFY(m_dir->isValid());
        DataFolder::setForTests(m_dir->path());
        m_notices.clear();
        RecordFile::setNoticeHandler([this](const QString& text) { m_notices.append(text); });
    }

    void cleanup()
    {
        RecordFile::resetForTests();
        DataFolder::resetForTests();
        m_dir.reset();
    }

    void layout()
    {
        QCOMPARE(RollbackJournal::build({5, 7 * kSize, record(1), record(2)}),
                 journal(5, 7 * kSize, record(1), record(2)));
        QCOMPARE(
            RollbackJournal::build({Q_INT64_C(0x0102030405), Q_INT64_C(0x0102030406) * kSize, record(2), record(3)}),
            journal(0x0102030405, Q_UINT64_C(0x0102030406) * kSize, record(2), record(3)));
        const auto entry = RollbackJournal::parse(journal(7, 8 * kSize + 10, record(3), record(4)), kSize);
        QVERIFY(entry);
        QCOMPARE(entry->index, 7);
        QCOMPARE(entry->archiveSize, 8 * kSize + 10);
        QCOMPARE(entry->before, record(3));
        QCOMPARE(entry->after, record(4));
        QCOMPARE(RollbackJournal::pathFor(QStringLiteral("/d/Contatti.pro")),
                 QStringLiteral("/d/Contatti.pro-journal"));
    }

    void writerPutsTheOldRecordBack_data()
    {
        QTest::addColumn<QByteArray>("found");
        QTest::addColumn<bool>("append");
        QTest::newRow("torn, then an append") << torn() << true;
        QTest::newRow("torn, then a rewrite of another record") << torn() << false;
        QTest::newRow("the new record whole") << record(9) << true;
        QTest::newRow("the old record, untouched yet") << record(1) << true;
    }

    void writerPutsTheOldRecordBack()
    {
        QFETCH(QByteArray, found);
        QFETCH(bool, append);
        setContents(m_name, record(0) + found + record(2));
        setContents(m_name + "-journal", journalOfRecord1());
        if (append) {
            QCOMPARE(*RecordFile::append(m_name, kSize, record(3)), 3);
            QCOMPARE(contents(m_name), record(0) + record(1) + record(2) + record(3));
        } else {
            QVERIFY(RecordFile::rewrite(m_name, kSize, 2, record(4)));
            QCOMPARE(contents(m_name), record(0) + record(1) + record(4));
        }
        QVERIFY(!journalLeft());
        QVERIFY(keptAside().isEmpty());
        QVERIFY(m_notices.isEmpty());
    }

    void readersReadAroundAndWriteNothing()
    {
        const QByteArray before = record(0) + torn() + record(2);
        setContents(m_name, before);
        setContents(m_name + "-journal", journalOfRecord1());
        QCOMPARE(*RecordFile::count(m_name, kSize), 3);
        QCOMPARE(*RecordFile::read(m_name, kSize, 1), record(1));
        QByteArray seen;
        QVERIFY(RecordFile::forEach(m_name, kSize, [&](qint64, const char* r) {
            seen += QByteArray(r, kSize);
            return true;
        }));
        QCOMPARE(seen, record(0) + record(1) + record(2));
        // So does a reading in parts.
        seen.clear();
        const RecordFile::ByteParts parts(m_name, kSize);
        for (qint64 first : {1, 0, 2})
            QVERIFY(parts.forEach(first, first + 1, {}, [&](qint64, const char* r) {
                seen += QByteArray(r, kSize);
                return true;
            }));
        QCOMPARE(seen, record(1) + record(0) + record(2));
        // Nothing written: the next writer puts the record back.
        QCOMPARE(contents(m_name), before);
        QCOMPARE(contents(m_name + "-journal"), journalOfRecord1());
    }

    void journalOfAnotherStateIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::newRow("another record there (a backup put back)") << record(0) + record(5) + record(2);
        QTest::newRow("another size (a journal copied with an older folder)")
            << record(0) + torn() + record(2) + record(3);
    }

    void journalOfAnotherStateIsKeptAside()
    {
        QFETCH(QByteArray, archive);
        setContents(m_name, archive);
        setContents(m_name + "-journal", journalOfRecord1());
        // Readers show the archive as it is.
        QCOMPARE(*RecordFile::read(m_name, kSize, 1), archive.mid(kSize, kSize));
        QVERIFY(m_notices.isEmpty());
        QVERIFY(writeNothing());
        QVERIFY(writeNothing());
        QCOMPARE(contents(m_name), archive);
        QVERIFY(!journalLeft());
        const QStringList aside = keptAside();
        QCOMPARE(aside.size(), 1);
        QCOMPARE(contents(aside.constFirst()), journalOfRecord1());
        // Told once, naming the archive and where the journal went.
        QCOMPARE(m_notices.size(), 1);
        QVERIFY(m_notices.constFirst().contains(m_name));
        QVERIFY(m_notices.constFirst().contains(aside.constFirst()));
    }

    void damagedJournalChangesNothing()
    {
        // Cut short at every length, one byte changed here and there, made
        // for another record size or for a record past the end: the rewrite
        // it belonged to never touched the archive.
        const QByteArray whole = journalOfRecord1();
        QList<QByteArray> damaged;
        for (int length = 0; length < whole.size(); ++length)
            damaged.append(whole.left(length));
        for (int at : {0, 7, 8, 11, 12, 19, 20, 27, 28, 700, 1300 + 28, int(whole.size()) - 9, int(whole.size()) - 1}) {
            QByteArray flipped = whole;
            flipped[at] = char(flipped.at(at) ^ 0x10);
            damaged.append(flipped);
        }
        damaged.append(whole + 'x');
        damaged.append(journal(1, 3 * kSize, record(1).left(113), record(9).left(113)));
        damaged.append(journal(3, 3 * kSize, record(1), record(9)));
        damaged.append(journal(Q_UINT64_C(0xFFFFFFFFFFFFFFFF), 3 * kSize, record(1), record(9)));

        const QByteArray archive = record(0) + record(9) + record(2);
        for (const QByteArray& bytes : std::as_const(damaged)) {
            setContents(m_name, archive);
            setContents(m_name + "-journal", bytes);
            QCOMPARE(*RecordFile::read(m_name, kSize, 1), record(9));
            QVERIFY(writeNothing());
            QCOMPARE(contents(m_name), archive);
            QVERIFY(!journalLeft());
        }
        QVERIFY(keptAside().isEmpty());
    }

    void journalThatCannotBeReadStopsWriters()
    {
        // A writer cannot tell whether a record must be put back: it writes
        // nothing. Readers still read.
        setContents(m_name, record(0));
        QVERIFY(QDir(m_dir->path()).mkdir(m_name + "-journal"));
        QVERIFY(!RecordFile::append(m_name, kSize, record(1)));
        QVERIFY(!RecordFile::rewrite(m_name, kSize, 0, record(1)));
        QCOMPARE(*RecordFile::read(m_name, kSize, 0), record(0));
        QCOMPARE(contents(m_name), record(0));
    }
};

QTEST_GUILESS_MAIN(RollbackJournalTest)
#include "RollbackJournalTest.moc"
