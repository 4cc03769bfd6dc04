#include "StoragePattern.h"

#include "app/DataFolder.h"
#include "storage/FileIo.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"
#include "storage/TSchedaTrattamento.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The record file rules on real files: whole records one after another, the
// trailing fragment, open-or-create, rewriting in place, reading everything.
class RecordFileTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    QByteArray contents(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void setContents(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    // A record of the given size whose bytes all tell its number.
    static QByteArray numbered(int size, int number)
    {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char((number * 31 + i) % 251);
        return bytes;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        DataFolder::setForTests(m_dir->path());
        RecordFile::setSettledAfterForTests(200);
    }

    void cleanup()
    {
        RecordFile::resetForTests();
        DataFolder::resetForTests();
        m_dir.reset();
    }

    void missingArchiveIsCreatedEmpty_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("count") << 0;
        QTest::newRow("read") << 1;
        QTest::newRow("read all") << 2;
    }

    void missingArchiveIsCreatedEmpty()
    {
        QFETCH(int, operation);
        const QString name = TSchedaCliente::fileName();
        switch (operation) {
        case 0:
            QCOMPARE(*RecordFile::count(name, TSchedaCliente::Size), 0);
            break;
        case 1:
            QVERIFY(!RecordFile::read(name, TSchedaCliente::Size, 0));
            break;
        case 2: {
            int visits = 0;
            QVERIFY(
                RecordFile::forEach(name, TSchedaCliente::Size, [&](qint64, const char*) { return ++visits, true; }));
            QCOMPARE(visits, 0);
            break;
        }
        }
        QVERIFY(QFile::exists(path(name)));
        QCOMPARE(QFile(path(name)).size(), 0);
    }

    void recordsLieOneAfterAnother_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("lastStart");
        QTest::newRow("three clients") << TSchedaCliente::Size << 3 << qint64(10116) << qint64(6744);
        QTest::newRow("four appointments") << TSchedaAppuntamento::Size << 4 << qint64(5060) << qint64(3795);
        QTest::newRow("one treatment") << TSchedaTrattamento::Size << 1 << qint64(113) << qint64(0);
    }

    void recordsLieOneAfterAnother()
    {
        QFETCH(int, size);
        QFETCH(int, records);
        QFETCH(qint64, fileSize);
        QFETCH(qint64, lastStart);
        const QString name = QStringLiteral("Archivio.pro");
        for (int i = 0; i < records; ++i)
            QCOMPARE(*RecordFile::append(name, size, numbered(size, i)), qint64(i));
        const QByteArray bytes = contents(name);
        QCOMPARE(bytes.size(), fileSize);
        QCOMPARE(bytes.mid(lastStart), numbered(size, records - 1));
        QCOMPARE(*RecordFile::count(name, size), qint64(records));
        QCOMPARE(*RecordFile::read(name, size, records - 1), numbered(size, records - 1));
    }

    void trailingFragment_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("clients") << TSchedaCliente::Size;
        QTest::newRow("appointments") << TSchedaAppuntamento::Size;
        QTest::newRow("treatments") << TSchedaTrattamento::Size;
    }

    void trailingFragment()
    {
        QFETCH(int, size);
        const QString name = QStringLiteral("Archivio.pro");
        const QByteArray whole = numbered(size, 0) + numbered(size, 1);
        setContents(name, whole + QByteArray(100, 'Z'));

        QCOMPARE(*RecordFile::count(name, size), 2);
        QVERIFY(!RecordFile::read(name, size, 2));
        QList<qint64> visited;
        QVERIFY(RecordFile::forEach(name, size, [&](qint64 i, const char*) { return visited.append(i), true; }));
        QCOMPARE(visited, (QList<qint64>{0, 1}));
        // A rewrite leaves the fragment alone.
        QVERIFY(RecordFile::rewrite(name, size, 1, numbered(size, 1)));
        QCOMPARE(contents(name), whole + QByteArray(100, 'Z'));

        // The append goes at 2 × R, over the fragment.
        QCOMPARE(*RecordFile::append(name, size, numbered(size, 2)), 2);
        QCOMPARE(contents(name), whole + numbered(size, 2));
    }

    void rewriteInPlace()
    {
        const int size = TSchedaTrattamento::Size;
        const QString name = TSchedaTrattamento::fileName(3);
        const QByteArray three = numbered(size, 0) + numbered(size, 1) + numbered(size, 2);
        setContents(name, three);

        QVERIFY(RecordFile::rewrite(name, size, 1, numbered(size, 7)));
        const QByteArray rewritten = numbered(size, 0) + numbered(size, 7) + numbered(size, 2);
        QCOMPARE(contents(name), rewritten);

        // Past the end, before the start, or of the wrong size: refused, nothing written.
        QVERIFY(!RecordFile::rewrite(name, size, 3, numbered(size, 8)));
        QVERIFY(!RecordFile::rewrite(name, size, -1, numbered(size, 8)));
        QVERIFY(!RecordFile::rewrite(name, size, 0, numbered(size, 8).left(size - 1)));
        QVERIFY(!RecordFile::append(name, size, numbered(size, 8) + 'x'));
        QVERIFY(!RecordFile::read(name, size, -1));
        QCOMPARE(contents(name), rewritten);
    }

    void readAllAcrossBlocks()
    {
        // 15000 appointments are about 19 MB: many read blocks, with records
        // straddling their boundaries.
        const int size = TSchedaAppuntamento::Size;
        const int records = 15000;
        QByteArray bytes;
        bytes.reserve(qsizetype(records) * size + 8);
        for (int i = 0; i < records; ++i)
            bytes += numbered(size, i);
        setContents(TSchedaAppuntamento::fileName(), bytes + "fragment");

        qint64 expected = 0;
        QVERIFY(RecordFile::forEach(TSchedaAppuntamento::fileName(), size, [&](qint64 i, const char* record) {
            if (i != expected || QByteArray(record, size) != numbered(size, int(i)))
                return false;
            return ++expected, true;
        }));
        QCOMPARE(expected, qint64(records));

        // Only the selected records reach the visitor, each with its own bytes and index.
        QList<qint64> visited;
        const auto selects = [](const char* record) {
            // numbered() starts record n with byte (n * 31) % 251.
            return static_cast<unsigned char>(record[0]) % 7 == 0;
        };
        QVERIFY(RecordFile::forEach(TSchedaAppuntamento::fileName(), size, selects, [&](qint64 i, const char* record) {
            if (QByteArray(record, size) == numbered(size, int(i)))
                visited.append(i);
            return true;
        }));
        QList<qint64> wanted;
        for (int i = 0; i < records; ++i)
            if ((i * 31) % 251 % 7 == 0)
                wanted.append(i);
        QCOMPARE(visited, wanted);

        // The same read in parts on two threads at once, the parts ending
        // inside records and inside blocks; ranges past the end are cut to it.
        const RecordFile::ByteParts parts(TSchedaAppuntamento::fileName(), size);
        QCOMPARE(parts.error(), QString());
        QCOMPARE(parts.count(), qint64(records));
        const auto readParts = [&](qint64 from, qint64 step, QList<qint64>* read) {
            for (qint64 first = from; first < records + 2 * step; first += 2 * step)
                if (!parts.forEach(first, first + step, selects, [&](qint64 i, const char* record) {
                        if (QByteArray(record, size) == numbered(size, int(i)))
                            read->append(i);
                        return true;
                    }))
                    read->append(-1);
        };
        QList<qint64> even, odd;
        std::thread other(readParts, 777, 777, &odd);
        readParts(0, 777, &even);
        other.join();
        QList<qint64> both = even + odd;
        std::sort(both.begin(), both.end());
        QCOMPARE(both, wanted);

        // Stopping early: the visit that says no is the last.
        qint64 last = -1;
        QVERIFY(RecordFile::forEach(TSchedaAppuntamento::fileName(), size,
                                    [&](qint64 i, const char*) { return last = i, i < 14000; }));
        QCOMPARE(last, qint64(14000));
    }

    void fileCutShortWhileRead_data()
    {
        QTest::addColumn<qint64>("cutAt");
        QTest::addColumn<qint64>("newSize");
        QTest::addColumn<qint64>("wholeLeft");
        // Records of 1000 bytes read in blocks of 64 KiB (65536 bytes): the
        // first block holds 65 whole records, the first two 131. Those read
        // before the cut are whole; the next block is no longer all there.
        QTest::newRow("to nothing") << qint64(0) << qint64(0) << qint64(65);
        QTest::newRow("to three pages") << qint64(0) << qint64(3 * 4096) << qint64(65);
        QTest::newRow("within the next block") << qint64(0) << qint64(100000) << qint64(65);
        QTest::newRow("from the second block") << qint64(100) << qint64(150000) << qint64(131);
    }

    void fileCutShortWhileRead()
    {
        // Another program cuts the archive short while the agenda reads it: the
        // reading stops with an error, and every record handed over is one
        // read whole before the cut.
        QFETCH(qint64, cutAt);
        QFETCH(qint64, newSize);
        QFETCH(qint64, wholeLeft);
        const int size = 1000;
        const QString name = QStringLiteral("Archivio.pro");
        QByteArray bytes;
        for (int i = 0; i < 3000; ++i)
            bytes += numbered(size, i + 1);
        setContents(name, bytes);

        qint64 visits = 0;
        qint64 whole = 0;
        const RecordFile::Status status = RecordFile::forEach(name, size, [&](qint64 i, const char* record) {
            if (i == cutAt)
                QFile::resize(path(name), newSize);
            if (i == visits++ && QByteArray(record, size) == numbered(size, int(i + 1)))
                ++whole;
            return true;
        });

        QVERIFY(!status.ok());
        QCOMPARE(visits, wholeLeft);
        QCOMPARE(whole, wholeLeft);
    }

    // The file as another program leaves it long settled: its modification
    // time set back, and its change time, which setting a time moves on,
    // left to settle (the storage counts a file settled after 200 ms here).
    void setModified(const QString& name, const QDateTime& when) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
        QTest::qWait(250);
    }

    void writeAt(const QString& name, qint64 offset, const QByteArray& bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(offset));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private:
    // What a scan may find beside the archive, for indexBesideTheArchive.
    enum class Change { None, RewrittenInPlace, Appended, OwnWrite, TornIndex, DamagedIndex, ForeignIndex, Network };

    // The indexes of the records numbers the indexed sieve passes.
    static QList<qint64> passedBy(const QList<int>& numbers)
    {
        QList<qint64> passed;
        for (qsizetype i = 0; i < numbers.size(); ++i)
            if (StoragePattern::indexedSieve().passes(numbered(TSchedaAppuntamento::Size, numbers[i]).constData()))
                passed.append(i);
        return passed;
    }

    // The indexes a scan through the indexed sieve visits, each the opposite
    // minus one when it is not what the sieve hands over of record numbers[i].
    QList<qint64> indexedVisits(const QString& name, const QList<int>& numbers) const
    {
        const int size = TSchedaAppuntamento::Size;
        const RecordFile::ByteSieve& sieve = StoragePattern::indexedSieve();
        QList<qint64> visited;
        const RecordFile::Status s = RecordFile::forEach(name, size, sieve, {}, [&](qint64 i, const char* record) {
            const bool same =
                i < numbers.size() && QByteArray(record, size) == sieved(sieve, numbered(size, numbers[int(i)]));
            visited.append(same ? i : -1 - i);
            return true;
        });
        [&] { QVERIFY2(s.ok(), qPrintable(s.error)); }();
        return visited;
    }

    static void putLittle(QByteArray& out, quint64 value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    }

    // The 64-bit FNV-1a steps over little-endian words of eight bytes, then
    // over the bytes left.
    static quint64 indexChecksum(const QByteArray& bytes)
    {
        quint64 sum = 0xcbf29ce484222325u;
        qsizetype i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            quint64 word = 0;
            for (int b = 7; b >= 0; --b)
                word = (word << 8) | uchar(bytes[i + b]);
            sum = (sum ^ word) * 0x100000001b3u;
        }
        for (; i < bytes.size(); ++i)
            sum = (sum ^ uchar(bytes[i])) * 0x100000001b3u;
        return sum;
    }

    // The indexed sieve's index of the archive name, holding records numbers.
    QByteArray handMadeIndex(const QString& name, const QList<int>& numbers) const
    {
        const int size = TSchedaAppuntamento::Size;
        struct stat st;
        if (::stat(QFile::encodeName(path(name)).constData(), &st) != 0)
            return {};
        QByteArray out("BrivIdx1");
        for (const int value : {size, 2, 0, 3, 700, 20})
            putLittle(out, quint64(value), 4);
        const auto ns = [](const struct timespec& t) { return quint64(t.tv_sec) * 1000000000u + quint64(t.tv_nsec); };
        for (const quint64 value :
             {quint64(st.st_dev), quint64(st.st_ino), quint64(st.st_size), ns(st.st_mtim), ns(st.st_ctim)})
            putLittle(out, value, 8);
        QByteArray indexes;
        QByteArray fields;
        for (const qint64 i : passedBy(numbers)) {
            putLittle(indexes, quint64(i), 8);
            const QByteArray record = numbered(size, numbers[int(i)]);
            for (const auto& [offset, capacity] : {std::pair{0, 3}, std::pair{700, 20}}) {
                const int length = qMin(int(uchar(record[offset])), capacity);
                fields += char(length) + record.mid(offset + 1, length);
            }
        }
        putLittle(out, quint64(indexes.size() / 8), 8);
        putLittle(out, quint64(fields.size()), 8);
        out += indexes + fields;
        putLittle(out, indexChecksum(out), 8);
        return out;
    }

    // The index with the first byte of its first record's second field
    // altered (which the sieve keeps whole), its checksum made anew.
    static QByteArray alteredIndex(const QByteArray& index)
    {
        QByteArray altered = index.left(index.size() - 8);
        const qsizetype records = qsizetype(qFromLittleEndian<quint64>(altered.constData() + 72));
        const qsizetype firstField = 88 + 8 * records;
        const qsizetype secondField = firstField + 1 + uchar(altered[firstField]);
        altered[secondField + 1] = char(altered[secondField + 1] ^ 0x01);
        putLittle(altered, indexChecksum(altered), 8);
        return altered;
    }

    // Runs the helper's commands on the archive name in turn as a user who may
    // read the archive and the folder but write neither: another user when
    // this one is root (root may write anything), otherwise this user with
    // the write rights taken away. Their outputs; none when the helper could
    // not be run.
    QList<QByteArray> runAsReader(const QStringList& commands, const QString& name, int size) const
    {
        const auto readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::ExeOther;
        const bool exists = QFile::exists(path(name));
        QStringList prefix;
        if (::geteuid() == 0) {
            prefix = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                 QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
            QFile::setPermissions(m_dir->path(), readOnlyFolder | QFile::WriteOwner);
            if (exists)
                QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        } else {
            if (exists)
                QFile::setPermissions(path(name), QFile::ReadOwner);
            QFile::setPermissions(m_dir->path(), readOnlyFolder);
        }
        QList<QByteArray> outputs;
        for (const QString& command : commands) {
            QStringList arguments = prefix + QStringList{QStringLiteral(STORAGE_HELPER), command, m_dir->path(), name,
                                                         QString::number(size)};
            QProcess helper;
            helper.start(arguments.takeFirst(), arguments);
            if (!helper.waitForStarted() || !helper.waitForFinished()) {
                outputs.clear();
                break;
            }
            outputs.append(helper.readAllStandardOutput());
        }
        QFile::setPermissions(m_dir->path(), readOnlyFolder | QFile::WriteOwner);
        if (exists)
            QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
        return outputs;
    }

private Q_SLOTS:
    // The record a scan through the sieve hands over for a stored one: the
    // sieve's fields alone, each its length byte (no more than its capacity)
    // and that many bytes, every other byte zero.
    static QByteArray sieved(const RecordFile::ByteSieve& sieve, const QByteArray& stored)
    {
        QByteArray record(stored.size(), '\0');
        for (const FieldSpec& f : sieve.fields) {
            const int length = qMin(int(uchar(stored[f.offset])), f.capacity);
            record[f.offset] = char(length);
            record.replace(f.offset + 1, length, stored.mid(f.offset + 1, length));
        }
        return record;
    }

    // The indexes a sieved scan visits, each checked against its own bytes.
    static QList<qint64> sievedVisits(const QString& name, int size, const RecordFile::ByteSieve& sieve,
                                      const RecordFile::ByteSelector& selects)
    {
        QList<qint64> visited;
        const RecordFile::Status s = RecordFile::forEach(name, size, sieve, selects, [&](qint64 i, const char* record) {
            visited.append(QByteArray(record, size) == sieved(sieve, numbered(size, int(i))) ? i : -1 - i);
            return true;
        });
        [&] { QVERIFY2(s.ok(), qPrintable(s.error)); }();
        return visited;
    }

    void sievedScanKeepsFieldsWhileTheFileIsUnchanged()
    {
        // numbered() starts record n with byte (n * 31) % 251: the sieve passes
        // six records in 251, in many of the file's read blocks. Its first
        // field begins with that byte as its length, mostly beyond the
        // capacity; the selector reads the field's first byte.
        static const RecordFile::ByteSieve rare{[](const char* record) { return uchar(record[0]) % 50 == 0; },
                                                {{0, 3}, {700, 20}}};
        const auto odd = [](const char* record) { return uchar(record[1]) % 2 == 1; };
        const int size = TSchedaAppuntamento::Size;
        const int records = 15000;
        QList<qint64> wanted;
        qint64 passing = 0;
        for (int i = 0; i < records; ++i) {
            const QByteArray stored = numbered(size, i);
            if (rare.passes(stored.constData())) {
                ++passing;
                if (odd(sieved(rare, stored).constData()))
                    wanted.append(i);
            }
        }
        QVERIFY(wanted.size() > 100 && wanted.size() < passing);
        const QString name = TSchedaAppuntamento::fileName();
        QByteArray bytes;
        for (int i = 0; i < records; ++i)
            bytes += numbered(size, i);
        setContents(name, bytes);
        const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-3600);

        // Just written: read through, nothing kept, since the file may still
        // change without its time showing it.
        QCOMPARE(sievedVisits(name, size, rare, odd), wanted);
        QCOMPARE(RecordFile::keptForTests(name, size, rare), -1);

        // Settled: the records the sieve passed are kept, and the next scans
        // hand over the same records from what was kept.
        setModified(name, settled);
        QCOMPARE(sievedVisits(name, size, rare, odd), wanted);
        QCOMPARE(RecordFile::keptForTests(name, size, rare), passing);
        QCOMPARE(sievedVisits(name, size, rare, odd), wanted);

        // Another program puts a record the sieve passes where there was none
        // (record 14000's bytes become those of 34, which both pass): seen at once.
        const int passer = 34;
        writeAt(name, qint64(14000) * size, numbered(size, passer));
        QList<qint64> visited = sievedVisits(name, size, rare, odd);
        QVERIFY(visited.contains(-1 - 14000));
        QCOMPARE(RecordFile::keptForTests(name, size, rare), -1);

        // Another program appends one, then the file settles again.
        setContents(name, bytes + numbered(size, passer));
        setModified(name, settled);
        QVERIFY(sievedVisits(name, size, rare, odd).contains(-1 - records));
        QCOMPARE(RecordFile::keptForTests(name, size, rare), passing + 1);

        // This program's own rewrite forgets what was kept, however coarse
        // the file system's times.
        QVERIFY(RecordFile::rewrite(name, size, 7000, numbered(size, passer)));
        QCOMPARE(RecordFile::keptForTests(name, size, rare), -1);
        setModified(name, settled);
        visited = sievedVisits(name, size, rare, odd);
        QVERIFY(visited.contains(-1 - 7000));
        QVERIFY(visited.contains(-1 - records));

        // A scan stopped early keeps nothing.
        QVERIFY(RecordFile::rewrite(name, size, 7000, numbered(size, 7000)));
        setModified(name, settled);
        QVERIFY(RecordFile::forEach(name, size, rare, odd, [](qint64, const char*) { return false; }));
        QCOMPARE(RecordFile::keptForTests(name, size, rare), -1);
    }

    void sieveWhoseFieldsWouldTakeTooMuchMemoryKeepsNothing()
    {
        // Every record passes, with a full field of 255 bytes: a thousand are
        // kept, seventy thousand (some 18 MB) are not.
        static const RecordFile::ByteSieve every{[](const char* record) { return uchar(record[0]) == 255; },
                                                 {{0, 255}}};
        const int size = 300;
        QByteArray stored(size, 'x');
        stored[0] = char(255);
        const QString name = QStringLiteral("Archivio.pro");
        for (const int records : {1000, 70000}) {
            setContents(name, stored.repeated(records));
            setModified(name, QDateTime::currentDateTimeUtc().addSecs(-3600));
            qint64 visits = 0;
            QVERIFY(RecordFile::forEach(name, size, every, {}, [&](qint64, const char* record) {
                visits += QByteArray(record, 256) == stored.left(256);
                return true;
            }));
            QCOMPARE(visits, records);
            QCOMPARE(RecordFile::keptForTests(name, size, every), records == 1000 ? 1000 : -1);
        }
    }

    void archiveThatCannotBeWrittenIsReadButNeverEmptied_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("existing archive") << true;
        QTest::newRow("missing archive, folder not writable") << false;
    }

    void archiveThatCannotBeWrittenIsReadButNeverEmptied()
    {
        // The helper reads the archive (a missing one reads as empty) and
        // fails to write it.
        QFETCH(bool, exists);
        const QString name = TSchedaCliente::fileName();
        const QByteArray stored = numbered(TSchedaCliente::Size, 0) + numbered(TSchedaCliente::Size, 1);
        if (exists)
            setContents(name, stored);
        const QList<QByteArray> outputs =
            runAsReader({QStringLiteral("count"), QStringLiteral("add")}, name, TSchedaCliente::Size);
        if (outputs.value(0).isEmpty())
            QSKIP("cannot run the helper as another user");
        QCOMPARE(outputs[0], exists ? QByteArray("count 2\n") : QByteArray("count 0\n"));
        QVERIFY2(outputs[1].startsWith("error "), outputs[1].constData());
        QCOMPARE(QFile::exists(path(name)), exists);
        if (exists)
            QCOMPARE(contents(name), stored);
    }

    void indexBesideTheArchive_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("none: the index is read instead of the archive") << int(Change::None);
        QTest::newRow("record rewritten in place by another program, times set back") << int(Change::RewrittenInPlace);
        QTest::newRow("record appended by another program") << int(Change::Appended);
        QTest::newRow("record rewritten by this program") << int(Change::OwnWrite);
        QTest::newRow("index torn") << int(Change::TornIndex);
        QTest::newRow("index damaged") << int(Change::DamagedIndex);
        QTest::newRow("index of another archive") << int(Change::ForeignIndex);
        QTest::newRow("network folder") << int(Change::Network);
    }

    void indexBesideTheArchive()
    {
        // The index is written byte by byte as made by hand here. To tell
        // whether a scan went through it, the index put back beside the
        // archive before each change says something the archive does not: a
        // kept field of its first record is altered, its checksum made anew.
        QFETCH(int, change);
        const RecordFile::ByteSieve& sieve = StoragePattern::indexedSieve();
        const int size = TSchedaAppuntamento::Size;
        const QString name = TSchedaAppuntamento::fileName();
        const QString index = QString::fromLatin1(sieve.index);
        // One record short of the smallest archive an index is written for.
        QList<int> numbers;
        for (int i = 0; i < RecordFile::IndexFromBytes / size; ++i)
            numbers.append(i);
        const auto store = [&] {
            QByteArray bytes;
            for (const int number : numbers)
                bytes += numbered(size, number);
            setContents(name, bytes);
        };
        const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-3600);
        store();
        setModified(name, settled);
        QCOMPARE(indexedVisits(name, numbers), passedBy(numbers));
        QVERIFY(!QFile::exists(path(index)));

        // The first scan of one large enough reads it and writes the index.
        numbers.append(int(numbers.size()));
        store();
        setModified(name, settled);
        QCOMPARE(indexedVisits(name, numbers), passedBy(numbers));
        QCOMPARE(contents(index), handMadeIndex(name, numbers));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{name, index}));

        // A fresh start of the program (nothing kept in memory) reads the
        // index, while it is of the archive as it is.
        sieve.kept.reset();
        const QByteArray altered = alteredIndex(handMadeIndex(name, numbers));
        setContents(index, altered);
        QList<qint64> fromIndex = passedBy(numbers);
        fromIndex[0] = -1 - fromIndex[0];
        QCOMPARE(indexedVisits(name, numbers), fromIndex);

        sieve.kept.reset();
        const int passer = 34;
        switch (Change(change)) {
        case Change::None:
            return;
        case Change::RewrittenInPlace:
            // Same size, same modification time: only the change time tells.
            writeAt(name, qint64(1500) * size, numbered(size, passer));
            numbers[1500] = passer;
            setModified(name, settled);
            break;
        case Change::Appended:
            numbers.append(passer);
            store();
            setModified(name, settled);
            break;
        case Change::OwnWrite:
            QVERIFY(RecordFile::rewrite(name, size, 1500, numbered(size, passer)));
            numbers[1500] = passer;
            setModified(name, settled);
            break;
        case Change::TornIndex:
            setContents(index, altered.left(altered.size() - 9));
            break;
        case Change::DamagedIndex: {
            QByteArray damaged = altered;
            damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x10);
            setContents(index, damaged);
            break;
        }
        case Change::ForeignIndex: {
            // The same records in another file, settled as long.
            const QString other = QStringLiteral("Altro.pro");
            QVERIFY(QFile::copy(path(name), path(other)));
            setModified(other, settled);
            setContents(index, alteredIndex(handMadeIndex(other, numbers)));
            QVERIFY(QFile::remove(path(other)));
            break;
        }
        case Change::Network:
            FileIo::setSimulatedShareForTests(true);
            break;
        }
        const QByteArray before = contents(index);
        // The archive as it is, read through; the index made anew of it,
        // except on a network folder, where it is neither read nor written.
        QCOMPARE(indexedVisits(name, numbers), passedBy(numbers));
        FileIo::resetForTests();
        QCOMPARE(contents(index), Change(change) == Change::Network ? before : handMadeIndex(name, numbers));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), (QStringList{name, index}));
    }

    void indexIsNotWrittenInAFolderThatCannotBeWritten()
    {
        const QString name = TSchedaAppuntamento::fileName();
        QByteArray bytes;
        int passed = 0;
        for (int i = 0; i <= RecordFile::IndexFromBytes / TSchedaAppuntamento::Size; ++i) {
            bytes += numbered(TSchedaAppuntamento::Size, i);
            passed += StoragePattern::indexedSieve().passes(numbered(TSchedaAppuntamento::Size, i).constData());
        }
        setContents(name, bytes);
        setModified(name, QDateTime::currentDateTimeUtc().addSecs(-3600));
        const QList<QByteArray> outputs = runAsReader({QStringLiteral("sieve")}, name, TSchedaAppuntamento::Size);
        if (outputs.value(0).isEmpty())
            QSKIP("cannot run the helper as another user");
        QCOMPARE(outputs[0], "passed " + QByteArray::number(passed) + "\n");
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{name});
    }
};

QTEST_GUILESS_MAIN(RecordFileTest)
#include "RecordFileTest.moc"
