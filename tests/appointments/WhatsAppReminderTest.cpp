/*
 * Drives the reminder dialog as the agenda opens it. remind() fills its four read-only fields,
 * arranges for the named button to be clicked once the dialog's modal loop runs, and returns the
 * exec() result. TMisc::opened() collects the addresses the program asked to open. The tests check
 * that sending opens exactly one address, carrying the trimmed phone and the reminder text, and
 * that closing opens none.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"

#include "agenda/TfrmAgenda.h"
#include "appointments/TfrmWhatsApp_Message.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>

class WhatsAppReminderTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

    // Opens the reminder as the agenda does, with the four values of the
    // appointment, and presses button.
    int remind(const QString& date, const QString& time, const QString& name, const QString& mobile, const char* button)
    {
        TfrmWhatsApp_Message reminder(frmAgenda);
        // These fields are filled only by code; a field the user could type into stops the whole
        // run.
        for (const char* field : {"txtData", "txtOra", "txtContatto", "txtCel"})
            if (!control<QLineEdit>(&reminder, field)->isReadOnly())
                qFatal("%s can be typed into", field);
        reminder.txtData->setText(date);
        reminder.txtOra->setText(time);
        reminder.txtContatto->setText(name);
        reminder.txtCel->setText(mobile);
        // A zero-delay timer fires only after exec() has entered its event loop, which otherwise
        // would block before any click.
        QTimer::singleShot(0, &reminder, [&reminder, button] { control<QAbstractButton>(&reminder, button)->click(); });
        return reminder.exec();
    }

private Q_SLOTS:
    void init() { m_fixture.setUp(); }
    void cleanup() { m_fixture.tearDown(); }

    void sendOpensTheReminderAddress()
    {
        QCOMPARE(remind("12/05/2024", "09:05", "Rossi Maria", " 333 1234567 ", "btnWhatsApp"), int(QDialog::Accepted));
        QCOMPARE(TMisc::opened().size(), 1);
        const QUrl address(TMisc::opened().first());
        QCOMPARE(address.toString(QUrl::RemoveQuery), QString("https://web.whatsapp.com/send"));
        const QUrlQuery query(address);
        // The mobile loses its outer blanks and keeps the inner one.
        QCOMPARE(query.queryItemValue("phone", QUrl::FullyDecoded), QString("333 1234567"));
        QCOMPARE(query.queryItemValue("text", QUrl::FullyDecoded),
                 QString("Gentile Cliente, le ricordiamo l'appuntamento presso il nostro centro estetico alle ore "
                         "09:05 del giorno 12/05/2024"));
    }

    void sendMakesNoChecks()
    {
        // Empty values still open an address and raise no message.
        QCOMPARE(remind("", "", "", "", "btnWhatsApp"), int(QDialog::Accepted));
        QCOMPARE(TMisc::opened().size(), 1);
        QVERIFY(Messages::shown().isEmpty());
    }

    void cancelSendsNothing()
    {
        QCOMPARE(remind("12/05/2024", "09:05", "Rossi Maria", "3331234567", "btnChiudi"), int(QDialog::Rejected));
        QVERIFY(TMisc::opened().isEmpty());
    }
};

QTEST_MAIN(WhatsAppReminderTest)
#include "WhatsAppReminderTest.moc"
