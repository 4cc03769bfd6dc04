/*
 * These tests exercise the appointment card's save button when the archive already holds nearby
 * appointments for the same beautician. Each test writes an archive file, fills the card through
 * its controls and queues the Yes or No answer for the confirmation. It then checks the messages
 * shown, the file bytes, the position label and the card's fields. Yes saves as usual and No keeps
 * everything, the list stops at five clashes, and a window of zero skips the question.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"

#include "agenda/TfrmAgenda.h"
#include "app/SalonSettings.h"
#include "appointments/TfrmArchivio_Scadenze.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace StoredAppointment;

namespace {
const QString kArchive = QStringLiteral("Archivio_Appuntamenti.pro");
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kRewritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// Stops the whole run with the control's name, rather than crashing on a null pointer later.
template <class T> T* on(const char* name)
{
    T* widget = control<T>(frmArchivio_Scadenze, name);
    if (!widget)
        qFatal("no control %s on the appointment card", name);
    return widget;
}

// Every record falls on 05/03/2025 at 09 and the given minutes, and is still pending (Ottemperata
// set to no), so it can clash with the typed appointment.
QByteArray booked(const QByteArray& minutes, const QByteArray& client, const QByteArray& beautician = "Anna")
{
    return record({{Data, "05/03/2025"},
                   {OreApp, "09"},
                   {MinutiApp, minutes},
                   {Ora, "09:" + minutes},
                   {Avviso, "0"},
                   {Tipologia, beautician},
                   {Causale, "Manicure"},
                   {Contatto, client},
                   {Cel, "3331234567"},
                   {Ottemperata, no}});
}
} // namespace

class DoubleBookingCardTest : public QObject
{
    Q_OBJECT

    GuiFixture m_fixture;

    // A new appointment for Anna on 05/03/2025 at 09:05.
    void typeNewAppointment()
    {
        on<QLineEdit>("txtData")->setText("05/03/2025");
        on<QComboBox>("txtOreApp")->setCurrentIndex(9);
        on<QComboBox>("txtMinutiApp")->setCurrentIndex(5);
        // Lower case with a trailing blank, yet it still matches the stored "Anna". The message
        // quotes it as "anna", without the blank.
        QTest::keyClicks(on<QLineEdit>("txtTipologia"), "anna ");
        QTest::keyClicks(on<QLineEdit>("txtCausale"), "Pedicure");
        QTest::keyClicks(on<QLineEdit>("txtContatto"), "Rossi Maria");
        QTest::keyClicks(on<QLineEdit>("txtCel"), "3339876543");
    }

    void save() { on<QToolButton>("cmdSalva")->click(); }

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        showScreen(frmArchivio_Scadenze, frmAgenda);
        QVERIFY(QTest::qWaitForWindowExposed(frmArchivio_Scadenze));
        frmArchivio_Scadenze->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmArchivio_Scadenze));
    }
    void cleanup() { m_fixture.tearDown(); }

    void noLeavesTheCardAndTheArchiveAsTheyWere()
    {
        // Giulia's booking is at 09:05, the same minute, but only Anna's 09:15 booking is listed,
        // because other beauticians never clash.
        const QByteArray archive = booked("15", "Bianchi Carla") + booked("05", "Verdi Lia", "Giulia");
        m_fixture.writeFile(kArchive, archive);
        typeNewAppointment();
        Messages::queueAnswer(false);
        save();

        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Confirmation);
        QCOMPARE(Messages::shown().first().text,
                 QStringLiteral("Attenzione: l'estetista anna ha già un appuntamento vicino a quest'ora il giorno "
                                "05/03/2025:\r\n\r\nore 09:15 - Bianchi Carla - Manicure\r\n\r\nSi vuole salvare la "
                                "scheda comunque?"));
        // Answering No saves nothing: the file is byte-for-byte the same, the position label stays
        // empty, the typed contact is kept and focus goes back to the hour box.
        QCOMPARE(m_fixture.readFile(kArchive), archive);
        QCOMPARE(on<QLabel>("lblPosizione")->text(), QString());
        QCOMPARE(on<QLineEdit>("txtContatto")->text(), QString("Rossi Maria"));
        QTRY_VERIFY(on<QComboBox>("txtOreApp")->hasFocus());
    }

    void yesSavesAsUsualAndTheSavedCardNoLongerClashesWithItself()
    {
        const QByteArray archive = booked("15", "Bianchi Carla");
        m_fixture.writeFile(kArchive, archive);
        typeNewAppointment();
        Messages::queueAnswer(true);
        save();

        // Two messages: the confirmation, then the append notice. The new card becomes record 2,
        // after Bianchi Carla's.
        QCOMPARE(Messages::shown().size(), 2);
        QCOMPARE(Messages::shown().last().text, kAppended);
        QCOMPARE(on<QLabel>("lblPosizione")->text(), QString("2"));
        const QByteArray file = m_fixture.readFile(kArchive);
        QCOMPARE(file.size(), 2 * Size);
        QCOMPARE(file.left(Size), archive);
        // The contact field is stored as a length byte, 11, followed by the 11 characters of
        // "Rossi Maria".
        QCOMPARE(file.mid(Size + Contatto, 12), QByteArray("\x0BRossi Maria"));

        // Saved again, it still clashes with Bianchi Carla but not with itself.
        Messages::resetForTests();
        Messages::queueAnswer(true);
        save();
        QCOMPARE(Messages::shown().size(), 2);
        // The second save rewrites record 2 and still asks about Bianchi Carla, but the card's own
        // stored copy is not reported as a clash.
        QVERIFY(!Messages::shown().first().text.contains(QStringLiteral("Rossi Maria")));
        QCOMPARE(Messages::shown().last().text, kRewritten);
    }

    void listsFiveClashesAndCountsTheRest()
    {
        QByteArray archive;
        // Seven bookings between 09:00 and 09:07, skipping 09:05, all fall within the window of
        // the typed 09:05. The first five are listed up to 09:04, and the remaining two are only
        // counted.
        for (const char* minutes : {"00", "01", "02", "03", "04", "06", "07"})
            archive += booked(minutes, QByteArray("Cliente ") + minutes);
        m_fixture.writeFile(kArchive, archive);
        typeNewAppointment();
        Messages::queueAnswer(false);
        save();

        QCOMPARE(Messages::shown().size(), 1);
        const QString text = Messages::shown().first().text;
        QVERIFY(text.contains(QStringLiteral("\r\nore 09:04 - Cliente 04 - Manicure\r\ne altri 2 appuntamenti.")));
        QCOMPARE(text.count(QStringLiteral("\r\nore ")), 5);
        QVERIFY(!text.contains(QStringLiteral("Cliente 06")));
        QCOMPARE(m_fixture.readFile(kArchive), archive);
    }

    void aWindowOfZeroAsksNothing()
    {
        // With the window at 0, even a same-minute booking for Anna raises no question: only the
        // append notice appears.
        SalonSettings::setDoubleBookingWindowMinutes(0);
        m_fixture.writeFile(kArchive, booked("05", "Bianchi Carla"));
        typeNewAppointment();
        save();
        QCOMPARE(Messages::shownTexts(), QStringList{kAppended});
    }
};

QTEST_MAIN(DoubleBookingCardTest)
#include "DoubleBookingCardTest.moc"
