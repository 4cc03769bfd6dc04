/*
 * Checks the reminder dialog TfrmPromemoria, which lists the appointments of the next working day
 * with a WhatsApp button on each line that has a usable mobile number. The clock is fixed on
 * Friday 17 May 2024 at 18:00, and the archive holds four Saturday appointments and one on Monday.
 * Pressing a button hands a send address to TMisc::opened and writes a mark to
 * Promemoria_Inviati.txt, which later dialogs read back. The tests follow these marks across new
 * dialogs, a moved appointment, a send-all walk, a mark that cannot be saved and the agenda's own
 * button.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"

#include "agenda/TfrmAgenda.h"
#include "agenda/TfrmPromemoria.h"
#include "app/SalonSettings.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QUrlQuery>

using namespace StoredAppointment;

namespace {
const QString kArchive = QStringLiteral("Archivio_Appuntamenti.pro");
// One tab-separated line per sent reminder: position, date and time.
const QString kMarks = QStringLiteral("Promemoria_Inviati.txt");

// time is "HH:MM": its first two characters become OreApp and its last two MinutiApp. Avviso is
// "1"; beautician and treatment are fixed.
QByteArray stored(const QByteArray& date, const QByteArray& time, const QByteArray& client, const QByteArray& mobile)
{
    return record({{Data, date},
                   {OreApp, time.left(2)},
                   {MinutiApp, time.right(2)},
                   {Ora, time},
                   {Avviso, "1"},
                   {Tipologia, "Anna"},
                   {Causale, "Manicure"},
                   {Contatto, client},
                   {Cel, mobile},
                   {Ottemperata, no}});
}

// Text the send address must carry, with the appointment's time and date filled in.
QString reminderText(const QString& time, const QString& date)
{
    return QStringLiteral("Gentile Cliente, le ricordiamo l'appuntamento presso il nostro centro estetico alle ore ") +
           time + QStringLiteral(" del giorno ") + date;
}

// The phone and text of an opened send address.
QStringList sent(const QString& address)
{
    // Splits a send address into the address without its query and the fully decoded phone and
    // text values, so percent-encoding does not affect comparisons.
    const QUrlQuery query{QUrl(address)};
    return {QUrl(address).toString(QUrl::RemoveQuery), query.queryItemValue("phone", QUrl::FullyDecoded),
            query.queryItemValue("text", QUrl::FullyDecoded)};
}

QString cell(QTableWidget* grid, int row, int column)
{
    // Cells without an item read as empty text.
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

QToolButton* whatsApp(QTableWidget* grid, int row)
{
    // Null when the line shows no button.
    return qobject_cast<QToolButton*>(grid->cellWidget(row, TfrmPromemoria::ColWhatsApp));
}
} // namespace

class ReminderScreenTest : public QObject
{
    Q_OBJECT

    GuiFixture m_fixture;

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        // A Friday: the reminders are for Saturday, the salon being closed on Sundays only.
        Clock::setForTests(QDateTime(QDate(2024, 5, 17), QTime(18, 0)));
        // Positions 1 to 5: Bianchi 15:00, Rossi 09:30, Verdi with no mobile, Neri on Monday,
        // Gialli with letters in the mobile.
        m_fixture.writeFile(kArchive, stored("18/05/2024", "15:00", "Bianchi Carla", "3330000001") +
                                          stored("18/05/2024", "09:30", "Rossi Anna", "+39 333 0000002") +
                                          stored("18/05/2024", "11:00", "Verdi Lia", "") +
                                          stored("20/05/2024", "09:00", "Neri Ada", "3330000004") +
                                          stored("18/05/2024", "12:00", "Gialli Eva", "333 chiamare"));
    }
    void cleanup() { m_fixture.tearDown(); }

    void linesOfTheNextWorkingDay()
    {
        TfrmPromemoria screen(frmAgenda);
        QCOMPARE(screen.lblGiorno->text(), QStringLiteral("Appuntamenti di sabato 18/05/2024"));
        QTableWidget* grid = screen.grdPromemoria;
        // The four Saturday lines come in time order 09:30, 11:00, 12:00, 15:00; Monday's is left
        // out, and the mobile is shown as stored.
        QCOMPARE(grid->rowCount(), 4);
        const QStringList first{
            cell(grid, 0, TfrmPromemoria::ColData),        cell(grid, 0, TfrmPromemoria::ColOra),
            cell(grid, 0, TfrmPromemoria::ColCliente),     cell(grid, 0, TfrmPromemoria::ColEstetista),
            cell(grid, 0, TfrmPromemoria::ColTrattamenti), cell(grid, 0, TfrmPromemoria::ColCellulare),
            cell(grid, 0, TfrmPromemoria::ColInviato)};
        QCOMPARE(first,
                 QStringList({"18/05/2024", "09:30", "Rossi Anna", "Anna", "Manicure", "+39 333 0000002", "No"}));
        QCOMPARE(cell(grid, 1, TfrmPromemoria::ColCliente), QString("Verdi Lia"));
        QCOMPARE(cell(grid, 2, TfrmPromemoria::ColCliente), QString("Gialli Eva"));
        QCOMPARE(cell(grid, 3, TfrmPromemoria::ColCliente), QString("Bianchi Carla"));
        // Lines without a usable mobile number say so and offer no link.
        QVERIFY(!whatsApp(grid, 1));
        // A missing and an unusable number each get their own text in place of the button.
        QCOMPARE(cell(grid, 1, TfrmPromemoria::ColWhatsApp), QString("Manca il cellulare"));
        QVERIFY(!whatsApp(grid, 2));
        QCOMPARE(cell(grid, 2, TfrmPromemoria::ColWhatsApp), QString("Cellulare non valido"));
        QVERIFY(whatsApp(grid, 0) && whatsApp(grid, 3));
    }

    void saturdayListsMondayToo()
    {
        // From Saturday the list spans Sunday and Monday, both named in the label; only Neri Ada
        // falls there.
        Clock::setForTests(QDateTime(QDate(2024, 5, 18), QTime(9, 0)));
        TfrmPromemoria screen(frmAgenda);
        QCOMPARE(screen.lblGiorno->text(),
                 QStringLiteral("Appuntamenti di domenica 19/05/2024 e luned\u00EC 20/05/2024"));
        QCOMPARE(screen.grdPromemoria->rowCount(), 1);
        QCOMPARE(cell(screen.grdPromemoria, 0, TfrmPromemoria::ColCliente), QString("Neri Ada"));
    }

    void aLineOpensItsReminderAndStaysMarked()
    {
        {
            TfrmPromemoria screen(frmAgenda);
            whatsApp(screen.grdPromemoria, 0)->click();
            QCOMPARE(TMisc::opened().size(), 1);
            QCOMPARE(sent(TMisc::opened().first()), QStringList({"https://web.whatsapp.com/send", "+39 333 0000002",
                                                                 reminderText("09:30", "18/05/2024")}));
            QCOMPARE(cell(screen.grdPromemoria, 0, TfrmPromemoria::ColInviato), QString("S\u00EC"));
            // Rossi Anna is the second stored record, so the mark starts with position 2.
            QCOMPARE(m_fixture.readFile(kMarks), QByteArray("2\t18/05/2024\t09:30\n"));
        }
        // Shown again (after a restart, or on another workstation), the mark is still there.
        TfrmPromemoria again(frmAgenda);
        // A new dialog reads the marks file: row 0 is still marked, Bianchi Carla on row 3 is not.
        QCOMPARE(cell(again.grdPromemoria, 0, TfrmPromemoria::ColInviato), QString("S\u00EC"));
        QCOMPARE(cell(again.grdPromemoria, 3, TfrmPromemoria::ColInviato), QString("No"));

        // The appointment moved to another time is no longer marked.
        QByteArray archive = m_fixture.readFile(kArchive);
        // Moves Rossi Anna from 09:30 to 10:00, as row 0 then shows; the mark, which holds the
        // time too, no longer matches.
        archive.replace(Size + Ora + 1, 5, "10:00");
        archive.replace(Size + OreApp + 1, 2, "10");
        archive.replace(Size + MinutiApp + 1, 2, "00");
        m_fixture.writeFile(kArchive, archive);
        TfrmPromemoria moved(frmAgenda);
        QCOMPARE(cell(moved.grdPromemoria, 0, TfrmPromemoria::ColOra), QString("10:00"));
        QCOMPARE(cell(moved.grdPromemoria, 0, TfrmPromemoria::ColInviato), QString("No"));
    }

    void sendAllWalksTheUnsentLines()
    {
        m_fixture.writeFile(kArchive,
                            m_fixture.readFile(kArchive) + stored("18/05/2024", "16:00", "Blu Ida", "3330000006"));
        TfrmPromemoria screen(frmAgenda);
        whatsApp(screen.grdPromemoria, 3)->click(); // Bianchi Carla, sent already
        // Clears the list of openings so only send-all's are counted, and turns test mode back on.
        TMisc::resetForTests();
        TMisc::setTestMode(true);

        Messages::queueAnswer(false);
        // Verdi Lia and Gialli Eva have no button and Bianchi Carla is marked, so only Rossi Anna
        // and Blu Ida are candidates.
        screen.btnInviaTutti->click();
        // Rossi Anna opened at once, then the question before Blu Ida, answered No.
        QCOMPARE(TMisc::opened().size(), 1);
        QCOMPARE(sent(TMisc::opened().first()).at(1), QString("+39 333 0000002"));
        QCOMPARE(Messages::shownTexts(),
                 QStringList{QStringLiteral("Il promemoria per Rossi Anna \u00E8 stato aperto in WhatsApp.\r\n\r\nSi "
                                            "vuole aprire il promemoria per Blu Ida (ore 16:00)?")});
        QCOMPARE(cell(screen.grdPromemoria, 4, TfrmPromemoria::ColInviato), QString("No"));

        // Again: only Blu Ida is left, and it opens without a question.
        screen.btnInviaTutti->click();
        QCOMPARE(TMisc::opened().size(), 2);
        QCOMPARE(sent(TMisc::opened().last()).at(2), reminderText("16:00", "18/05/2024"));
        // Blu Ida opening adds no message, so the count stays at one.
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(cell(screen.grdPromemoria, 4, TfrmPromemoria::ColInviato), QString("S\u00EC"));

        // With every usable line marked, send-all only says so and opens nothing.
        screen.btnInviaTutti->click();
        QCOMPARE(Messages::shownTexts().last(), QString("Non ci sono promemoria da inviare."));
        QCOMPARE(TMisc::opened().size(), 2);
    }

    void aMarkThatCannotBeKeptIsReported()
    {
        // A folder where the marks file should be: it cannot be replaced.
        QVERIFY(QDir(m_fixture.path(QString())).mkdir(kMarks));
        // The link still opens, but the failed mark brings a warning and the line stays unmarked.
        TfrmPromemoria screen(frmAgenda);
        whatsApp(screen.grdPromemoria, 0)->click();
        QCOMPARE(TMisc::opened().size(), 1);
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Warning);
        QVERIFY(Messages::shown().first().text.startsWith(
            QStringLiteral("Attenzione: il sistema non permette di registrare l'invio del promemoria.")));
        QCOMPARE(cell(screen.grdPromemoria, 0, TfrmPromemoria::ColInviato), QString("No"));
    }

    void noAppointments()
    {
        // An empty archive gives no lines, the no-appointment wording and a disabled send-all
        // button.
        m_fixture.writeFile(kArchive, QByteArray());
        TfrmPromemoria screen(frmAgenda);
        QCOMPARE(screen.lblGiorno->text(), QStringLiteral("Nessun appuntamento per sabato 18/05/2024."));
        QCOMPARE(screen.grdPromemoria->rowCount(), 0);
        QVERIFY(!screen.btnInviaTutti->isEnabled());
    }

    void openedFromTheAgendaWithItsHint()
    {
        frmAgenda->Show();
        QLabel* panInfo = control<QLabel>(frmAgenda, "panInfo");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(frmAgenda->btnPromemoria, &enter);
        QCOMPARE(panInfo->text(), QStringLiteral("Visualizza i promemoria da inviare tramite WhatsApp per gli "
                                                 "appuntamenti del prossimo giorno lavorativo."));
        // Moving over shpStato clears the hint again.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control<QWidget>(frmAgenda, "shpStato"), &move);
        QCOMPARE(panInfo->text(), QString());

        int rows = -1;
        // Records the row count of the dialog the click opens, checks its parent and closes it.
        ModalWatch watch([&rows](QDialog* dialog) {
            auto* screen = qobject_cast<TfrmPromemoria*>(dialog);
            QVERIFY(screen);
            QCOMPARE(screen->parentWidget(), frmAgenda);
            rows = screen->grdPromemoria->rowCount();
            screen->btnChiudi->click();
        });
        QTest::mouseClick(frmAgenda->btnPromemoria, Qt::LeftButton);
        QVERIFY(watch.seen());
        QCOMPARE(rows, 4);
        // The agenda's own alert played as usual; nothing else was said.
        QVERIFY(Messages::shown().isEmpty());
    }
};

QTEST_MAIN(ReminderScreenTest)
#include "ReminderScreenTest.moc"
