/*
 * Drives the calendar export dialog TfrmEsportaCalendario over a five-appointment archive, with
 * the clock fixed at 12 May 2024, 08:00. Messages::queueAnswer supplies the answer to the next
 * question and Messages::shown records what was asked, while TMisc::opened lists the files handed
 * over to be opened. Each test checks the written .ics file, the offer to open it, the failure
 * message, cancelling, or the agenda button that opens the dialog.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"

#include "agenda/TfrmAgenda.h"
#include "agenda/TfrmEsportaCalendario.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <libical/ical.h>

using namespace StoredAppointment;

namespace {
const QString kArchive = QStringLiteral("Archivio_Appuntamenti.pro");
// Message for a calendar file that cannot be written, compared character for character.
const QString kFailed = QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che "
                                       "il file del calendario non sia gi\u00E0 aperto.");

QString askOpen(const QString& file)
{
    return QStringLiteral("Gli appuntamenti sono stati esportati con successo nel calendario ") + file +
           QStringLiteral(".\r\n\r\nSi vuole aprire il file?");
}

// Every record is at 10:30 with the same treatment and mobile; only date, client, beautician and
// flag vary.
QByteArray stored(const QByteArray& date, const QByteArray& client, const QByteArray& beautician,
                  const QByteArray& flag = no)
{
    return record({{Data, date},
                   {OreApp, "10"},
                   {MinutiApp, "30"},
                   {Ora, "10:30"},
                   {Avviso, "0"},
                   {Tipologia, beautician},
                   {Causale, "Manicure"},
                   {Contatto, client},
                   {Cel, "3331234567"},
                   {Ottemperata, flag}});
}

// The UIDs of the events of a calendar file, as libical reads them.
QStringList uids(const QByteArray& bytes)
{
    QStringList found;
    // A parse failure yields a one-item sentinel list, so the comparison fails visibly.
    icalcomponent* calendar = icalparser_parse_string(bytes.constData());
    if (!calendar)
        return {QStringLiteral("not a calendar")};
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        found << QString::fromUtf8(icalcomponent_get_uid(e)).section(QLatin1Char('-'), 0, 1);
    icalcomponent_free(calendar);
    return found;
}
} // namespace

class CalendarScreenTest : public QObject
{
    Q_OBJECT

    GuiFixture m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        Clock::setForTests(QDateTime(QDate(2024, 5, 12), QTime(8, 0)));
        // Records 1 to 5: yesterday, today, tomorrow for Giulia, 14 May for "ANNA", and a
        // fulfilled one for Sara.
        m_fixture.writeFile(
            kArchive, stored("11/05/2024", "Ieri Ada", "Anna") + stored("12/05/2024", "Rossi Anna", "Anna") +
                          stored("13/05/2024", "Bianchi Carla", "Giulia") + stored("14/05/2024", "Verdi Lia", "ANNA") +
                          stored("15/05/2024", "Assolta Eva", "Sara", yes));
    }
    void cleanup() { m_fixture.tearDown(); }

    void everyoneThenOpen()
    {
        TfrmEsportaCalendario screen(frmAgenda);
        QStringList choices;
        for (int i = 0; i < screen.cboEstetista->count(); ++i)
            choices << screen.cboEstetista->itemText(i);
        // Sara's only appointment is fulfilled and "ANNA" merges into "Anna", so two names follow
        // the everyone choice.
        QCOMPARE(choices, QStringList({"Tutte le estetiste", "Anna", "Giulia"}));

        // Answering yes to the offer makes the dialog open the written file.
        Messages::queueAnswer(true);
        screen.btnEsporta->click();
        QCOMPARE(screen.result(), int(QDialog::Accepted));
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Confirmation);
        QCOMPARE(Messages::shown().first().text, askOpen("Appuntamenti.ics"));
        QCOMPARE(TMisc::opened(), QStringList{m_fixture.path("Appuntamenti.ics")});
        const QByteArray file = m_fixture.readFile("Appuntamenti.ics");
        // Records 2, 3 and 4 are exported; yesterday and the fulfilled one are not.
        QCOMPARE(uids(file), QStringList({"appuntamento-2", "appuntamento-3", "appuntamento-4"}));

        // A second export gives the same appointments the same UIDs.
        TfrmEsportaCalendario again(frmAgenda);
        Messages::queueAnswer(false);
        again.btnEsporta->click();
        const QByteArray second = m_fixture.readFile("Appuntamenti.ics");
        const auto uidLines = [](const QByteArray& bytes) {
            QList<QByteArray> lines;
            for (const QByteArray& line : bytes.split('\n'))
                if (line.startsWith("UID:"))
                    lines << line;
            return lines;
        };
        // Whole UID lines are compared, so the archive id part must match too.
        QCOMPARE(uidLines(second), uidLines(file));
        QCOMPARE(uidLines(file).size(), 3);
    }

    void oneBeauticianHerOwnFile()
    {
        TfrmEsportaCalendario screen(frmAgenda);
        screen.cboEstetista->setCurrentText("Anna");
        Messages::queueAnswer(false);
        screen.btnEsporta->click();
        QCOMPARE(Messages::shownTexts(), QStringList{askOpen("Appuntamenti_Anna.ics")});
        QCOMPARE(TMisc::opened(), QStringList());
        // Anna's file holds records 2 and 4, the second stored as "ANNA", and the everyone file is
        // not written.
        QCOMPARE(uids(m_fixture.readFile("Appuntamenti_Anna.ics")), QStringList({"appuntamento-2", "appuntamento-4"}));
        QVERIFY(!QFile::exists(m_fixture.path("Appuntamenti.ics")));
    }

    void failureIsReported()
    {
        // A directory with the calendar's name makes saving fail, and it stays in place.
        QVERIFY(QDir(m_fixture.path(QString())).mkdir("Appuntamenti.ics"));
        TfrmEsportaCalendario screen(frmAgenda);
        screen.btnEsporta->click();
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Plain);
        QCOMPARE(Messages::shown().first().text, kFailed);
        QCOMPARE(TMisc::opened(), QStringList());
        QVERIFY(QFileInfo(m_fixture.path("Appuntamenti.ics")).isDir());
    }

    void cancelWritesNothing()
    {
        TfrmEsportaCalendario screen(frmAgenda);
        screen.btnAnnulla->click();
        QCOMPARE(screen.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(m_fixture.path("Appuntamenti.ics")));
        QVERIFY(Messages::shown().isEmpty());
    }

    void openedFromTheAgendaWithItsHint()
    {
        frmAgenda->Show();
        QLabel* panInfo = control<QLabel>(frmAgenda, "panInfo");
        QEvent enter(QEvent::Enter);
        // Entering the button puts its hint in panInfo.
        QApplication::sendEvent(frmAgenda->btnCalendario, &enter);
        QCOMPARE(panInfo->text(), QStringLiteral("Esporta gli appuntamenti in un calendario da importare nel telefono "
                                                 "o nel computer."));

        // Runs on the dialog the click opens, which must be a TfrmEsportaCalendario parented to
        // the agenda; exporting from it writes the everyone file.
        ModalWatch watch([](QDialog* dialog) {
            auto* screen = qobject_cast<TfrmEsportaCalendario*>(dialog);
            QVERIFY(screen);
            QCOMPARE(screen->parentWidget(), frmAgenda);
            Messages::queueAnswer(false);
            screen->btnEsporta->click();
        });
        QTest::mouseClick(frmAgenda->btnCalendario, Qt::LeftButton);
        QVERIFY(watch.seen());
        QCOMPARE(Messages::shownTexts(), QStringList{askOpen("Appuntamenti.ics")});
        QVERIFY(QFile::exists(m_fixture.path("Appuntamenti.ics")));
    }
};

QTEST_MAIN(CalendarScreenTest)
#include "CalendarScreenTest.moc"
