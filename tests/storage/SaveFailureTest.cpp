/*
 * Drives each card's save button through four injected faults (a disk that fills during the write,
 * a flush that fails, a byte changed in the first record written, and an exclusive lock held by
 * another open handle), both for a new record and for a rewrite of one already stored. card()
 * fills a form and returns its archive, position label and save button. inject() either replaces
 * FileIo's write calls or opens and locks the archive. failedSave takes a snapshot of the archive
 * and position, clicks save, then restores the real calls before checking. Every row expects the
 * one error message, an unchanged position and archive, no journal left, and a second click that
 * succeeds.
 */
#include "GuiFixture.h"

#include "appointments/TfrmArchivio_Scadenze.h"
#include "clients/TfrmClienti.h"
#include "storage/FileIo.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"
#include "storage/TSchedaCliente.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cerrno>
#include <memory>
#include <utility>

// The two cards saving into a disk that is full or failing, or into an
// archive that another workstation holds: the card's fixed message, the card
// still unsaved, and the archive as it was.
class SaveFailureTest : public QObject
{
    Q_OBJECT

private:
    // Set up in init and torn down in cleanup for every row; its path() and readFile() turn
    // archive names into the files the checks read.
    GuiFixture m_fixture;

    // The exact text every fault must produce; the whole list of shown messages is compared with
    // this single entry, so a second message or different wording fails the row.
    const QString kArchiveFailure = QStringLiteral(
        "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
        "di scrittura nella cartella di installazione del programma.");

    // Kept in the data table as an int column and turned back with Fault(fault).
    enum Fault { DiskFull, FailingFlush, HeldElsewhere, Garbled };

    // What failedSave needs of either form, so the checks do not depend on which card is driven.
    struct Card
    {
        // File name from the record type's fileName(), read before and after the save.
        QString archive;
        QLabel* position;
        QToolButton* save;
    };

    // Fills the fields each form gets here with fixed values; true selects the client card, false
    // the appointment card.
    Card card(bool clients)
    {
        // Shown first: showing a card may empty it.
        if (clients) {
            frmClienti->show();
            frmClienti->txtCliente->setText(QStringLiteral("Rossi Anna"));
            frmClienti->txtTelCel->setText(QStringLiteral("3331234567"));
            return {TSchedaCliente::fileName(), frmClienti->lblPosizione, frmClienti->cmdSalva};
        }
        frmArchivio_Scadenze->show();
        frmArchivio_Scadenze->txtData->setText(QStringLiteral("05/03/2025"));
        frmArchivio_Scadenze->txtAvviso->setText(QStringLiteral("1"));
        frmArchivio_Scadenze->txtCausale->setText(QStringLiteral("Pedicure"));
        frmArchivio_Scadenze->txtContatto->setText(QStringLiteral("Rossi Anna"));
        frmArchivio_Scadenze->txtCel->setText(QStringLiteral("3331234567"));
        return {TSchedaAppuntamento::fileName(), frmArchivio_Scadenze->lblPosizione, frmArchivio_Scadenze->cmdSalva};
    }

    // Sets the fault up; the handle of the other workstation's open archive
    // when it holds the lock.
    FileIo::Handle inject(Fault fault, const QString& archive)
    {
        // Kept so each fault can pass the calls it does not break straight through to the real
        // ones.
        const FileIo::WriteCalls system = FileIo::systemWriteCalls();
        switch (fault) {
        case DiskFull: {
            // The first write takes what fits, then nothing more does.
            auto room = std::make_shared<bool>(true);
            FileIo::setWriteCallsForTests(
                {[system, room](FileIo::Handle h, qint64 offset, const char* data, qint64 size) {
                     // std::exchange clears the flag on the first call, so a 1000-byte first write
                     // writes 500 bytes and reports that; every later write, and a one-byte first
                     // write, fails with ENOSPC.
                     if (std::exchange(*room, false) && size > 1)
                         return system.write(h, offset, data, size / 2);
                     errno = ENOSPC;
                     return qint64(-1);
                 },
                 system.flush});
            return FileIo::InvalidHandle;
        }
        case FailingFlush:
            // Writes reach the file untouched; the failure only shows when the data is flushed.
            FileIo::setWriteCallsForTests({system.write, [](FileIo::Handle) {
                                               errno = EIO;
                                               return false;
                                           }});
            return FileIo::InvalidHandle;
        case Garbled: {
            // The first record written arrives with a byte changed, though
            // the write says it went through, as over a faulty network.
            auto first = std::make_shared<bool>(true);
            FileIo::setWriteCallsForTests(
                {[system, first](FileIo::Handle h, qint64 offset, const char* data, qint64 size) {
                     // Only a write exactly one record long is changed, and only the first such
                     // one; writes of any other size pass untouched.
                     const bool record = size == TSchedaCliente::Size || size == TSchedaAppuntamento::Size;
                     if (!record || !std::exchange(*first, false))
                         return system.write(h, offset, data, size);
                     QByteArray changed(data, size);
                     // XOR with 0x20 flips one bit of the middle byte, so the content differs
                     // while size and reported result stay the same.
                     changed[size / 2] = char(changed.at(size / 2) ^ 0x20);
                     return system.write(h, offset, changed.constData(), size);
                 },
                 system.flush});
            return FileIo::InvalidHandle;
        }
        case HeldElsewhere: {
            // Makes the save give up after 300 ms instead of RecordFile's normal wait, keeping the
            // row within the 3000 ms check.
            RecordFile::setLockWaitForTests(300);
            QString error;
            // A second handle on the same file; its exclusive lock is what the save has to time
            // out on.
            const FileIo::Handle other = FileIo::openOrCreate(m_fixture.path(archive), &error);
            FileIo::lockExclusive(other, 0);
            // Returned so failedSave can close it after the click, freeing the lock before the
            // retry.
            return other;
        }
        }
        return FileIo::InvalidHandle;
    }

private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup()
    {
        // Restores the real write calls and lock wait even when a row stops before its own reset.
        FileIo::resetForTests();
        RecordFile::resetForTests();
        m_fixture.tearDown();
    }

    // Sixteen rows: two cards, new or stored record, four faults.
    void failedSave_data()
    {
        QTest::addColumn<bool>("clients");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("stored");
        for (const bool clients : {true, false}) {
            const char* name = clients ? "client card" : "appointment card";
            for (const bool stored : {false, true}) {
                const char* kind = stored ? "rewrite" : "new";
                QTest::addRow("%s, %s, disk full", name, kind) << clients << int(DiskFull) << stored;
                QTest::addRow("%s, %s, failing flush", name, kind) << clients << int(FailingFlush) << stored;
                QTest::addRow("%s, %s, held by another workstation", name, kind)
                    << clients << int(HeldElsewhere) << stored;
                QTest::addRow("%s, %s, arrived changed", name, kind) << clients << int(Garbled) << stored;
            }
        }
    }

    void failedSave()
    {
        QFETCH(bool, clients);
        QFETCH(int, fault);
        QFETCH(bool, stored);
        const Card c = card(clients);
        // For a rewrite, saves once so the card holds position 1, clears that success message,
        // then changes the name so the next save rewrites record 1 with new content.
        if (stored) {
            c.save->click();
            QCOMPARE(c.position->text(), QStringLiteral("1"));
            Messages::resetForTests();
            qobject_cast<QLineEdit*>(clients ? static_cast<QWidget*>(frmClienti->txtCliente)
                                             : frmArchivio_Scadenze->txtContatto)
                ->setText(QStringLiteral("Bianchi Carla"));
        }
        // Taken after any first save and before the fault, so they hold exactly what the failing
        // save must leave.
        const QByteArray before = m_fixture.readFile(c.archive);
        const QString position = c.position->text();

        const FileIo::Handle other = inject(Fault(fault), c.archive);
        QElapsedTimer clock;
        clock.start();
        c.save->click();
        const qint64 waited = clock.elapsed();
        // Frees the other handle's lock and restores the real calls before the retry below, which
        // needs both.
        FileIo::close(other);
        FileIo::resetForTests();

        QCOMPARE(Messages::shownTexts(), QStringList{kArchiveFailure});
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Error);
        QCOMPARE(c.position->text(), position);
        QCOMPARE(m_fixture.readFile(c.archive), before);
        QVERIFY(!QFile::exists(m_fixture.path(c.archive + "-journal")));
        // Bounds the whole click, so a save that kept retrying the lock or the disk fails the row
        // even when its message is right.
        QVERIFY(waited < 3000);
        Messages::resetForTests();

        // Once the disk or the other workstation lets it, the same save goes through.
        c.save->click();
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Information);
        // New or rewritten, the archive ends with exactly one record, since a rewrite replaces
        // record 1 rather than adding another.
        QCOMPARE(m_fixture.readFile(c.archive).size(),
                 qint64(clients ? TSchedaCliente::Size : TSchedaAppuntamento::Size));
    }
};

QTEST_MAIN(SaveFailureTest)
#include "SaveFailureTest.moc"
