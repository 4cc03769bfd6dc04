/*
 * Tests CardSession over a client archive in a temporary folder: saving, navigating, duplicating
 * and keeping the position when the archive cannot be used. Each test writes the archive with
 * stored, opens a session through session, and reads m_mirror to see every position text the
 * session reports. Whole file bytes are compared, so a save must leave the other records
 * untouched.
 */
#include "DataFolderFixture.h"
#include "StoredRecords.h"

#include "app/CardSession.h"
#include "storage/TSchedaCliente.h"

#include <QDir>
#include <QTest>

using namespace StoredClient;

namespace {
const QString kArchive = QStringLiteral("Contatti.pro");

// The in-memory form of stored, with the same three fields and values, so saving named(x) is
// expected to write exactly stored(x).
TSchedaCliente named(const QString& name)
{
    TSchedaCliente client;
    client.Cliente = name;
    client.TelCel = QStringLiteral("333");
    client.Ricontatta = QStringLiteral("No");
    return client;
}

QByteArray stored(const QByteArray& name)
{
    return StoredClient::record({{Cliente, name}, {TelCel, "333"}, {Ricontatta, no}});
}
} // namespace

// The state a card keeps between two user actions, without the card.
class CardSessionTest final : public QObject
{
    Q_OBJECT

private:
    DataFolderFixture m_folder;
    QStringList m_mirror;

    // The mirror lambda captures this, so a session must not outlive the test object that collects
    // its texts.
    CardSession<TSchedaCliente> session()
    {
        CardSession<TSchedaCliente> s(kArchive);
        s.setMirror([this](const QString& text) { m_mirror << text; });
        return s;
    }

private Q_SLOTS:
    void init()
    {
        m_folder.setUp();
        m_mirror.clear();
    }
    void cleanup() { m_folder.tearDown(); }

    // The first save of a new card appends after the one existing record and makes the card stored
    // at position 2. The second save rewrites that same record in place, so the archive still
    // holds two records.
    void saveAppendsThenRewrites()
    {
        m_folder.writeFile(kArchive, stored("Bianchi Anna"));
        CardSession<TSchedaCliente> card = session();
        QVERIFY(!card.isStored());

        QCOMPARE(*card.save(named(QStringLiteral("Rossi Maria"))), CardSession<TSchedaCliente>::Saved::Appended);
        QCOMPARE(card.position(), std::optional<qint64>(2));
        QCOMPARE(card.loaded()->Cliente, QStringLiteral("Rossi Maria"));

        QCOMPARE(*card.save(named(QStringLiteral("Rossi Marta"))), CardSession<TSchedaCliente>::Saved::Rewritten);
        QCOMPARE(card.position(), std::optional<qint64>(2));
        QCOMPARE(m_folder.readFile(kArchive), stored("Bianchi Anna") + stored("Rossi Marta"));
        // The label is told every change: empty at first, then the new record's position.
        QCOMPARE(m_mirror, (QStringList{"", "2", "2"}));
    }

    void navigationTakesTheRecordShown()
    {
        m_folder.writeFile(kArchive, stored("Bianchi Anna") + stored("Verdi Carla"));
        CardSession<TSchedaCliente> card = session();
        // Last with two records moves to position 2 and loads it, so the record returned by the
        // move and the card's loaded record are the same.
        const auto move = card.navigate(CardNavigation::Command::Last);
        QVERIFY(!move.failed);
        QCOMPARE(move.record->Cliente, QStringLiteral("Verdi Carla"));
        QCOMPARE(card.position(), std::optional<qint64>(2));
        QCOMPARE(card.loaded()->Cliente, QStringLiteral("Verdi Carla"));

        // A duplicate is a new card again; the record it came from stays stored.
        QVERIFY(card.duplicate());
        QVERIFY(!card.isStored());
        QVERIFY(!card.loaded());
        QCOMPARE(m_mirror.last(), QString());
    }

    // After record 1 is shown, the archive path becomes a folder, so every read and write fails.
    // save gives no result, navigate reports failed and showStored returns false, yet the position
    // stays 1 throughout.
    void failuresKeepThePosition()
    {
        m_folder.writeFile(kArchive, stored("Bianchi Anna"));
        CardSession<TSchedaCliente> card = session();
        QVERIFY(card.showStored(1));
        // Another program put a folder in the archive's place.
        QVERIFY(QFile::remove(m_folder.path(kArchive)));
        QVERIFY(QDir(m_folder.path(QString())).mkdir(kArchive));
        QVERIFY(!card.save(named(QStringLiteral("Rossi Maria"))));
        QVERIFY(card.navigate(CardNavigation::Command::First).failed);
        QCOMPARE(card.position(), std::optional<qint64>(1));
        QVERIFY(!card.showStored(1));
        QCOMPARE(card.position(), std::optional<qint64>(1));
    }
};

QTEST_GUILESS_MAIN(CardSessionTest)
#include "CardSessionTest.moc"
