/*
 * Writes damaged archives as raw bytes into a fresh data folder, reads them back through
 * RecordFile and checks record counts and bytes. Each read record also goes through
 * decodesWithinFields, which decodes it both with the record type's decode and with StoredRecord.
 * Every field must then start just past its length byte, stay within its capacity, and give the
 * same text both ways. The cases are every value of one length byte, every truncation length, and
 * seeded random byte changes.
 */
#include "StoragePattern.h"
#include "StorageTestFolder.h"

#include "app/DataFolder.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaCliente.h"
#include "storage/TSchedaTrattamento.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

// Archives damaged or written by other tools: every length byte, every
// truncation, random byte flips. Nothing is read outside its field or its
// record, and the undamaged records read as before.
class MalformedFileTest : public QObject
{
    Q_OBJECT

private:
    // Replaced in init and dropped in cleanup after the data folder is reset, so each test
    // function starts in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;

    void setContents(const QString& name, const QByteArray& bytes) const
    {
        QFile f(m_dir->filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    QByteArray contents(const QString& name) const
    {
        QFile f(m_dir->filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Every record of the archive as read by the record file, in order.
    static QList<QByteArray> readAll(const QString& name, int size)
    {
        QList<QByteArray> records;
        const auto status = RecordFile::forEach(name, size, [&](qint64, const char* record) {
            records.append(QByteArray(record, size));
            return true;
        });
        // A failed scan yields a single "failed" entry, so any count or byte comparison against
        // real records fails instead of passing on an empty list.
        return status ? records : QList<QByteArray>{QByteArray("failed")};
    }

    // Decodes a record every way the screens do, checking that each field
    // comes from its own bytes and no more than its capacity of them.
    template <class Record> static bool decodesWithinFields(const char* bytes)
    {
        const Record decoded = Record::decode(bytes);
        const StoredRecord<Record> stored(bytes);
        for (int i = 0; i < Record::FieldCount; ++i) {
            const auto field = typename Record::Field(i);
            const FieldSpec s = Record::Layout[i];
            const QByteArrayView raw = stored.stored(field);
            // The raw view must point into the record itself, one byte past the field's length
            // byte, and never run beyond the capacity.
            if (raw.data() != bytes + s.offset + 1 || raw.size() > s.capacity)
                return false;
            // Both decoding paths must agree, and the decoded text may not exceed the capacity.
            if (decoded[field] != stored.text(field) || decoded[field].size() > s.capacity)
                return false;
        }
        return true;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = memoryTestFolder();
        QVERIFY(m_dir->isValid());
        DataFolder::setForTests(m_dir->path());
    }

    void cleanup()
    {
        DataFolder::resetForTests();
        m_dir.reset();
    }

    void everyLengthByte_data()
    {
        QTest::addColumn<int>("field");
        QTest::newRow("Causale, in the middle") << int(TSchedaAppuntamento::Field::Causale);
        QTest::newRow("Ottemperata, at the end of the record") << int(TSchedaAppuntamento::Field::Ottemperata);
    }

    void everyLengthByte()
    {
        // The damaged record is the last one, so that a read past its field
        // would run off the end of what was read.
        QFETCH(int, field);
        const auto which = TSchedaAppuntamento::Field(field);
        const FieldSpec s = TSchedaAppuntamento::spec(which);
        const int size = TSchedaAppuntamento::Size;
        const QByteArray first = StoragePattern::appointment(0, 0);
        const QByteArray second = StoragePattern::appointment(0, 1);
        const TSchedaAppuntamento original = TSchedaAppuntamento::decode(second.constData());
        // All 256 length values, including those past the capacity: with capacity c and a length
        // byte of 255, only c bytes count.
        for (int length = 0; length < 256; ++length) {
            QByteArray damaged = second;
            damaged[s.offset] = char(length);
            setContents(TSchedaAppuntamento::fileName(), first + damaged);
            const QList<QByteArray> records = readAll(TSchedaAppuntamento::fileName(), size);
            // The damage changes no length, so both records still read and the first is untouched.
            QCOMPARE(records.size(), 2);
            QCOMPARE(records.at(0), first);
            QVERIFY(decodesWithinFields<TSchedaAppuntamento>(records.at(1).constData()));
            TSchedaAppuntamento expected = original;
            // Only the damaged field differs from the original: min(length, capacity) bytes after
            // its length byte, so a length of 0 empties it.
            expected[which] = QString::fromLatin1(damaged.mid(s.offset + 1, qMin(length, s.capacity)));
            const TSchedaAppuntamento decoded = TSchedaAppuntamento::decode(records.at(1).constData());
            QCOMPARE(decoded.encode(), expected.encode());
        }
    }

    void everyTruncation_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("clients") << TSchedaCliente::Size;
        QTest::newRow("appointments") << TSchedaAppuntamento::Size;
        QTest::newRow("treatments") << TSchedaTrattamento::Size;
    }

    void everyTruncation()
    {
        QFETCH(int, size);
        const QString name = QStringLiteral("Archivio.pro");
        QByteArray whole;
        // Two records, all 'a' then all 'b', so a record read from the wrong offset shows at once.
        for (int i = 0; i < 2; ++i)
            whole += QByteArray(size, char('a' + i));
        // Every length from empty to both whole records; setContents truncates, so each cut starts
        // again from the shorter file.
        for (int cut = 0; cut <= whole.size(); ++cut) {
            setContents(name, whole.left(cut));
            // With a size of 100, a cut of 150 gives one record and a 50-byte fragment that count
            // and forEach skip.
            const int records = cut / size;
            QCOMPARE(*RecordFile::count(name, size), qint64(records));
            const QList<QByteArray> read = readAll(name, size);
            QCOMPARE(read.size(), records);
            for (int i = 0; i < records; ++i)
                QCOMPARE(read.at(i), whole.mid(qint64(i) * size, size));
            // The index just past the whole records reads nothing, whether or not a fragment
            // follows it.
            QVERIFY(!RecordFile::read(name, size, records));
            // Appending goes right after the last whole record.
            if (size == TSchedaTrattamento::Size || cut % 97 == 0 || cut % size == 0) {
                // Returns the new record's index and overwrites the fragment. This is checked at
                // every cut for treatments, and for the other formats only at cuts that are
                // multiples of 97 or of the record size.
                QCOMPARE(*RecordFile::append(name, size, QByteArray(size, 'n')), qint64(records));
                QCOMPARE(contents(name), whole.left(qint64(records) * size) + QByteArray(size, 'n'));
            }
        }
    }

    void randomFlips()
    {
        // Three records of each format; each round flips a few random bytes
        // of one copy and reads the whole file back.
        QRandomGenerator random(7031);
        int flips = 0;
        // Generic lambda: the default-constructed record passed in only fixes Record through
        // decltype.
        auto check = [&](auto format, const QString& name) {
            using Record = decltype(format);
            QByteArray clean;
            for (int i = 0; i < 3; ++i) {
                Record record;
                for (int f = 0; f < Record::FieldCount; ++f)
                    record[typename Record::Field(f)] = QStringLiteral("Campo %1 \u00E8\u20AC record %2").arg(f).arg(i);
                // Field texts hold non-ASCII characters and name their field and record, so each
                // record's bytes differ.
                clean += record.encode();
            }
            for (int round = 0; round < 300; ++round) {
                QByteArray bytes = clean;
                // Changes one to eight positions. A position may repeat and a new value may equal
                // the old one, so a round can leave the file unchanged.
                const int count = 1 + int(random.bounded(8));
                for (int i = 0; i < count; ++i)
                    bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
                flips += count;
                setContents(name, bytes);
                const QList<QByteArray> records = readAll(name, Record::Size);
                QCOMPARE(records.size(), 3);
                for (int i = 0; i < 3; ++i) {
                    const QByteArray original = clean.mid(qint64(i) * Record::Size, Record::Size);
                    QVERIFY(decodesWithinFields<Record>(records.at(i).constData()));
                    // Only records that escaped every change must survive decode and encode
                    // unchanged; damaged ones need only stay within their fields.
                    if (records.at(i) == original)
                        QCOMPARE(Record::decode(records.at(i).constData()).encode(), original);
                    // Reading hands over the stored bytes as they are, damaged or not.
                    QCOMPARE(records.at(i), bytes.mid(qint64(i) * Record::Size, Record::Size));
                }
            }
        };
        // Three formats of 300 rounds each make the 900 archives reported.
        check(TSchedaCliente(), TSchedaCliente::fileName());
        check(TSchedaAppuntamento(), TSchedaAppuntamento::fileName());
        check(TSchedaTrattamento(), TSchedaTrattamento::fileName(1));
        qInfo("%d random byte changes in 900 archives read back", flips);
    }
};

QTEST_GUILESS_MAIN(MalformedFileTest)
#include "MalformedFileTest.moc"
