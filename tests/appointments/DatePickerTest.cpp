/*
 * These tests cover the date picker that the appointment card opens from its date field, with the
 * clock fixed at 20/03/2025 09:00. Each test either clicks the card's import button or sends a key
 * to the date field. A ModalWatch hands the picker that comes up to a callback, which reads its
 * state and closes it through choose(). The checks cover what the picker shows on opening, how an
 * imported date is written back, that cancelling changes nothing, and which keys open the picker.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"

#include "agenda/TfrmAgenda.h"
#include "appointments/TfrmArchivio_Scadenze.h"
#include "appointments/TfrmCalendario.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The date field is looked up again on each call, so it always refers to the card shown by the
// current test's init().
QLineEdit* cardDate()
{
    return control<QLineEdit>(frmArchivio_Scadenze, "txtData");
}
} // namespace

class DatePickerTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

    // Opens the picker from the card with trigger and hands it to act, which closes it.
    void withPicker(const std::function<void()>& trigger, const std::function<void(QDialog*)>& act)
    {
        // The watch must exist before trigger runs, because act gets the picker while trigger is
        // still opening it. If no dialog comes up, seen() stays false and the test fails.
        ModalWatch watch(act);
        trigger();
        QVERIFY(watch.seen());
    }

    // The date is selected before the button is pressed, so the button alone decides the outcome:
    // btnImportaData writes the date back, while btnAnnulla must leave the card as it was.
    static void choose(QDialog* picker, const QDate& date, const char* button)
    {
        control<QCalendarWidget>(picker, "calAppuntamenti")->setSelectedDate(date);
        control<QPushButton>(picker, button)->click();
    }

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        // Fixes "today" at 20/03/2025, the date that opensOnTodayAndImportsWithLeadingZeros
        // expects the calendar to open on.
        Clock::setForTests(QDateTime(QDate(2025, 3, 20), QTime(9, 0)));
        showScreen(frmArchivio_Scadenze, frmAgenda);
        frmArchivio_Scadenze->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmArchivio_Scadenze));
        // Focus arrives only after activation, so this polls. dateFieldKeys sends its keys to this
        // field.
        QTRY_VERIFY(cardDate()->hasFocus());
    }
    void cleanup() { m_fixture.tearDown(); }

    // The field holds 03/02/2025, but the picker still opens on today. Importing 5 March writes
    // "05/03/2025", zero-padded day and month.
    void opensOnTodayAndImportsWithLeadingZeros()
    {
        cardDate()->setText("03/02/2025");
        QDate shown;
        int month = 0;
        QString tag;
        QString caption;
        QString title;
        withPicker([] { frmArchivio_Scadenze->impData->click(); },
                   [&](QDialog* picker) {
                       auto* calendar = control<QCalendarWidget>(picker, "calAppuntamenti");
                       shown = calendar->selectedDate();
                       month = calendar->monthShown();
                       tag = control<QLabel>(picker, "lblMemory")->text();
                       caption = control<QLabel>(picker, "lblCampo001")->text();
                       title = picker->windowTitle();
                       choose(picker, QDate(2025, 3, 5), "btnImportaData");
                   });
        QCOMPARE(shown, QDate(2025, 3, 20));
        QCOMPARE(month, 3);
        // The "data" tag is what lets the import button write to the card; onlyTheDateTagImports
        // shows that a picker opened for another caller does not.
        QCOMPARE(tag, QString("data"));
        QCOMPARE(caption, QString("Importare una data:"));
        QCOMPARE(title, QString(" Importazione data"));
        QCOMPARE(cardDate()->text(), QString("05/03/2025"));

        // A second opening is a new window: today again, not the imported date.
        withPicker([] { frmArchivio_Scadenze->impData->click(); },
                   [&](QDialog* picker) {
                       shown = control<QCalendarWidget>(picker, "calAppuntamenti")->selectedDate();
                       picker->reject();
                   });
        QCOMPARE(shown, QDate(2025, 3, 20));
    }

    // Rows cover both an empty field and a filled one; in each case the text must come back
    // unchanged.
    void cancelLeavesTheDate_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("empty") << "";
        QTest::newRow("set") << "03/02/2025";
    }
    void cancelLeavesTheDate()
    {
        QFETCH(QString, date);
        cardDate()->setText(date);
        withPicker([] { frmArchivio_Scadenze->impData->click(); },
                   [](QDialog* picker) { choose(picker, QDate(2025, 12, 31), "btnAnnulla"); });
        QCOMPARE(cardDate()->text(), date);
    }

    void onlyTheDateTagImports()
    {
        // Built directly with the appointments caller instead of through the card, so the import
        // button does not write back: the picker stays open and the card's date stays empty.
        TfrmCalendario picker(frmArchivio_Scadenze);
        picker.setCaller(Caller::Appointments);
        picker.show();
        choose(&picker, QDate(2025, 3, 5), "btnImportaData");
        QVERIFY(picker.isVisible());
        QCOMPARE(cardDate()->text(), QString());
    }

    // Delete and Backspace clear the field without opening the picker.
    void dateFieldKeys()
    {
        cardDate()->setText("03/02/2025");
        QTest::keyClick(cardDate(), Qt::Key_Delete);
        QCOMPARE(cardDate()->text(), QString());
        cardDate()->setText("03/02/2025");
        QTest::keyClick(cardDate(), Qt::Key_Backspace);
        QCOMPARE(cardDate()->text(), QString());

        // Any other key, Return included, asks the picker; typing itself changes nothing.
        for (Qt::Key key : {Qt::Key_A, Qt::Key_5, Qt::Key_Return}) {
            withPicker([key] { QTest::keyClick(cardDate(), key); },
                       [](QDialog* picker) { choose(picker, QDate(2025, 4, 1), "btnImportaData"); });
            QCOMPARE(cardDate()->text(), QString("01/04/2025"));
        }
        // Tab only leaves the field.
        ModalWatch none([](QDialog* dialog) { dialog->reject(); });
        QTest::keyClick(cardDate(), Qt::Key_Tab);
        QVERIFY(!none.seen());
    }
};

QTEST_MAIN(DatePickerTest)
#include "DatePickerTest.moc"
