/*
 * Drives the agenda screen end to end through the launcher, with the clock fixed at 10/05/2024
 * 12:00, the day every data row counts from. Each test writes an appointments archive through
 * GuiFixture, shows the agenda and reads the screen back. It checks the listed lines, which of the
 * two picture pairs shows, the reminder sound and the four detail labels. It also checks the
 * warnings, dialogs, PDF output and screens the buttons reach. Between tests cleanup resets
 * RecordFile before tearing the fixture down, so no state carries over.
 */
#include "GuiFixture.h"
#include "StoredRecords.h"
#include "reportengine/PdfText.h"

#include "agenda/AgendaSelection.h"
#include "agenda/TfrmAgenda.h"
#include "app/TfrmAvvio.h"
#include "appointments/TfrmArchivio_Scadenze.h"
#include "appointments/TfrmWhatsApp_Message.h"
#include "storage/RecordFile.h"
#include "storage/TSchedaAppuntamento.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

using namespace StoredAppointment;

namespace {
// One appointment as the archive helper stores it: data is the dd/mm/yyyy date, avviso the days of
// notice and flag the stored Ottemperata value. cel has a default so rows can leave it out.
struct Stored
{
    QByteArray data;
    QByteArray ora; // "hh:mm"
    QByteArray avviso;
    QByteArray flag;
    QByteArray contatto;
    QByteArray cel = "333 1234567";
};

// Concatenates one record per appointment, with hour and minute cut from ora by position, so
// "15:30" gives "15" and "30". Reason and amount are the same for all, so lines differ only in
// date, time, contact and mobile.
QByteArray archive(const QList<Stored>& appointments)
{
    QByteArray bytes;
    for (const Stored& s : appointments)
        bytes += record({{Data, s.data},
                         {OreApp, s.ora.left(2)},
                         {MinutiApp, s.ora.mid(3, 2)},
                         {Ora, s.ora},
                         {Avviso, s.avviso},
                         {Causale, "Manicure"},
                         {Contatto, s.contatto},
                         {Cel, s.cel},
                         {Importo, "25,00"},
                         {Ottemperata, s.flag}});
    return bytes;
}

QListView* list()
{
    // The rows of this list's model are the lines shown, read from column 0 only.
    return frmAgenda->lstRecords;
}

QStringList lines()
{
    QStringList texts;
    for (int row = 0; row < list()->model()->rowCount(); ++row)
        texts << list()->model()->index(row, 0).data().toString();
    return texts;
}

// The client column of each line, trimmed.
QStringList clients()
{
    QStringList names;
    // Column 48 is where the contact starts when the ID has 12 characters: 4 for "ID: ", 12 for
    // the key, then 8, 10, 7 and 5 for date and time with their labels, plus 2 blanks. The 30 is
    // the contact's width.
    for (const QString& line : lines())
        names << line.mid(48, 30).trimmed();
    return names;
}

void clickLine(int row)
{
    const QRect item = list()->visualRect(list()->model()->index(row, 0));
    // Clicks 20 pixels into the viewport at the vertical centre of the row's rectangle, so the
    // click lands on that row as a user's would.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, QPoint(20, item.center().y()));
}

QStringList selectedAppointment()
{
    // The four labels a selection fills, in the order date, time, contact, mobile.
    return {frmAgenda->titData->text(), frmAgenda->titOra->text(), frmAgenda->titContatto->text(),
            frmAgenda->titCel->text()};
}

// Which of the two picture pairs shows.
QString pictures()
{
    // A pair counts as shown only when neither of its two pictures is hidden.
    const bool yes = !frmAgenda->imgPresenti->isHidden() && !frmAgenda->imgAppuntamentiSI->isHidden();
    const bool no = !frmAgenda->imgAssenti->isHidden() && !frmAgenda->imgAppuntamentiNO->isHidden();
    // Anything but exactly one shown pair reports "both or none", so a test also fails when both
    // pairs or neither pair show.
    return yes && !no ? QStringLiteral("si") : no && !yes ? QStringLiteral("no") : QStringLiteral("both or none");
}

// The bytes init writes as Avviso.mp3; the pictureAndSound rows delete this file to test a missing
// sound.
const QByteArray kSoundFile = "ID3\x03\x00 chime";
} // namespace

class AgendaScreenTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

    void store(const QList<Stored>& appointments)
    {
        // Replaces the archive file with exactly these records, so each test starts from the
        // appointments it names.
        m_fixture.writeFile(TSchedaAppuntamento::fileName(), archive(appointments));
    }

    void showAgenda()
    {
        // Opens the agenda from the launcher; every showing reads the archive again, which is what
        // the repeated-showing tests rely on.
        showScreen(frmAgenda, frmAvvio);
        QVERIFY(frmAgenda->isVisible());
    }

private Q_SLOTS:
    void init()
    {
        // The agenda takes today's date when it is created.
        Clock::setForTests(QDateTime(QDate(2024, 5, 10), QTime(12, 0)));
        m_fixture.setUp();
        // The sound file is in place before any test shows the agenda; a test that wants it
        // missing removes it itself.
        m_fixture.writeFile(QStringLiteral("Avviso.mp3"), kSoundFile);
        // Every test starts at the launcher, the screen showAgenda moves from.
        frmAvvio->Show();
    }
    void cleanup()
    {
        // Clears RecordFile's state for tests, such as the records kept for a selection, so none
        // leaks into the next test.
        RecordFile::resetForTests();
        m_fixture.tearDown();
    }

    // Without showing it, the agenda already exists with its name and title, with its calendar on
    // the clock's day and the "no" pictures.
    void createdOnToday()
    {
        QCOMPARE(frmAgenda->objectName(), QStringLiteral("frmAgenda"));
        QCOMPARE(frmAgenda->windowTitle(), QStringLiteral(" Brivanta - Agenda Appuntamenti"));
        QCOMPARE(frmAgenda->calAppuntamenti->selectedDate(), QDate(2024, 5, 10));
        QCOMPARE(pictures(), QStringLiteral("no"));
    }

    void imminentListing_data()
    {
        QTest::addColumn<QList<Stored>>("archive");
        QTest::addColumn<QStringList>("listed");

        // Today is 10/05/2024.
        QTest::newRow("notice 0, on its day")
            << QList<Stored>{{"10/05/2024", "10:00", "0", no, "Oggi"}} << QStringList{"Oggi"};
        // With no notice an appointment is listed only from its own day on, so 11/05 is not listed
        // yet on 10/05.
        QTest::newRow("notice 0, the day before")
            << QList<Stored>{{"11/05/2024", "10:00", "0", no, "Domani"}} << QStringList{};
        // With 3 days of notice, 13/05 is listed on 10/05 because it is exactly three days ahead,
        // while 14/05 is four days away and is not.
        QTest::newRow("notice 3, first day")
            << QList<Stored>{{"13/05/2024", "10:00", "3", no, "Fra tre"}} << QStringList{"Fra tre"};
        QTest::newRow("notice 3, a day early")
            << QList<Stored>{{"14/05/2024", "10:00", "3", no, "Fra quattro"}} << QStringList{};
        QTest::newRow("past, still listed")
            << QList<Stored>{{"02/01/2023", "10:00", "0", no, "Passato"}} << QStringList{"Passato"};
        // Only the flag decides in these two rows: the same-day appointment drops out when stored
        // with yes or with an empty flag.
        QTest::newRow("fulfilled") << QList<Stored>{{"10/05/2024", "10:00", "0", yes, "Fatto"}} << QStringList{};
        QTest::newRow("empty flag") << QList<Stored>{{"10/05/2024", "10:00", "0", "", "Senza flag"}} << QStringList{};
        // 31/02/2024 is no date and "x" is no notice, so both records are skipped; the records
        // after them in the file are still read and listed.
        QTest::newRow("unreadable records mid-file")
            << QList<Stored>{{"09/05/2024", "10:00", "0", no, "Prima"},
                             {"31/02/2024", "10:00", "0", no, "Data storta"},
                             {"10/05/2024", "11:00", "x", no, "Preavviso storto"},
                             {"10/05/2024", "12:00", "0", no, "Dopo"}}
            << QStringList{"Prima", "Dopo"};
    }

    void imminentListing()
    {
        QFETCH(QList<Stored>, archive);
        QFETCH(QStringList, listed);
        store(archive);

        showAgenda();

        QCOMPARE(clients(), listed);
        // Whenever anything is listed, the "si" pictures show and the sound plays once; an empty
        // list keeps "no" and stays silent.
        QCOMPARE(pictures(), listed.isEmpty() ? QStringLiteral("no") : QStringLiteral("si"));
        QCOMPARE(SoundPlayer::playedCount(), listed.isEmpty() ? 0 : 1);
    }

    // With no archive file, the agenda creates it empty, lists nothing and plays nothing.
    void missingArchiveIsCreatedEmpty()
    {
        showAgenda();

        QCOMPARE(lines(), QStringList());
        QCOMPARE(pictures(), QStringLiteral("no"));
        QCOMPARE(SoundPlayer::playedCount(), 0);
        QCOMPARE(m_fixture.readFile(TSchedaAppuntamento::fileName()), QByteArray());
        QVERIFY(QFile::exists(m_fixture.path(TSchedaAppuntamento::fileName())));
    }

    void linesInKeyOrderThenFolded()
    {
        // Four appointments share the key 202405100900. The expected order fits lines compared
        // without regard to case: the key first, then "bianchi carla" before "rossi anna". The two
        // Bianchi lines are equal up to the mobile, where 0000000 precedes 1234567, so the
        // lowercase one stored last comes first.
        store({{"10/05/2024", "15:30", "0", no, "Verdi Luca"},
               {"05/01/2024", "18:00", "0", no, "Anno prima"},
               {"10/05/2024", "09:00", "0", no, "rossi anna"},
               {"09/05/2024", "09:00", "0", no, "Giorno prima"},
               {"10/05/2024", "09:00", "0", no, "Bianchi Carla"},
               {"10/05/2024", "09:00", "0", no, "bianchi carla", "333 0000000"}});

        showAgenda();

        QCOMPARE(clients(), (QStringList{"Anno prima", "Giorno prima", "bianchi carla", "Bianchi Carla", "rossi anna",
                                         "Verdi Luca"}));
        QCOMPARE(lines().first(), "ID: 202401051800  Data: 05/01/2024  Ora: 18:00  Anno prima" + QString(20, ' ') +
                                      "  Cel. 333 1234567     Manicure" + QString(34, ' ') +
                                      QStringLiteral("  \u20AC 25,00"));
        // Row 0 reports a 14-point font through the model's font role.
        const QFont font = list()->model()->index(0, 0).data(Qt::FontRole).value<QFont>();
        QCOMPARE(font.pointSize(), 14);
    }

    void pictureAndSound_data()
    {
        QTest::addColumn<bool>("imminent");
        QTest::addColumn<bool>("soundFile");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("played");

        QTest::newRow("imminent, sound beside the program") << true << true << "si" << true << 1;
        QTest::newRow("imminent, no sound file") << true << false << "si" << false << 0;
        QTest::newRow("none imminent") << false << true << "no" << false << 0;
    }

    void pictureAndSound()
    {
        QFETCH(bool, imminent);
        QFETCH(bool, soundFile);
        QFETCH(QString, pictures);
        QFETCH(bool, loaded);
        QFETCH(int, played);
        // When imminent is false the appointment is stored as fulfilled, so nothing is listed.
        // Then the sound is neither loaded nor played. A missing sound file likewise brings no
        // load, no play and no message.
        store({{"10/05/2024", "10:00", "0", imminent ? no : yes, "Rossi"}});
        if (!soundFile)
            QVERIFY(QFile::remove(m_fixture.path(QStringLiteral("Avviso.mp3"))));

        showAgenda();

        QCOMPARE(::pictures(), pictures);
        QCOMPARE(SoundPlayer::lastLoaded(), loaded);
        QCOMPARE(SoundPlayer::playedCount(), played);
        QCOMPARE(Messages::shown().size(), 0);
    }

    // Each showing plays the sound again: leaving through Esci and showing once more counts two
    // plays, and the sound is still playing at the end.
    void soundAtEveryShowing()
    {
        store({{"10/05/2024", "10:00", "0", no, "Rossi"}});
        showAgenda();
        QTest::mouseClick(frmAgenda->imgEsci, Qt::LeftButton);
        showAgenda();

        QCOMPARE(SoundPlayer::playedCount(), 2);
        QVERIFY(SoundPlayer::playing());
    }

    void showingAgainSeesAnotherWorkstationsChange()
    {
        // An archive in use for a while: the agenda reads again only the
        // appointments not yet fulfilled, until the file changes.
        QList<Stored> before{{"10/05/2024", "10:00", "0", no, "Rossi"}, {"10/05/2024", "11:00", "0", yes, "Verdi"}};
        for (int i = 0; i < 6; ++i)
            before.append({"02/05/2024", "09:00", "0", yes, "Fatto"});
        // Backdates the file by an hour, shortens the settle delay to 200 ms and waits 250 ms, so
        // the archive counts as settled before the agenda next reads it.
        const auto settle = [&] {
            QFile f(m_fixture.path(TSchedaAppuntamento::fileName()));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
            // Setting the time changed the file's metadata: that settles too.
            RecordFile::setSettledAfterForTests(200);
            QTest::qWait(250);
        };
        store(before);
        settle();
        // The second showing makes its line from what the first one kept: every field of it.
        const QString line = QStringLiteral("ID: 202405101000  Data: 10/05/2024  Ora: 10:00  ") +
                             QStringLiteral("Rossi").leftJustified(30) + QStringLiteral("  Cel. ") +
                             QStringLiteral("333 1234567").leftJustified(14) + QStringLiteral("  ") +
                             QStringLiteral("Manicure").leftJustified(42) + QStringLiteral("  \u20AC 25,00");
        // Both showings must give the same single line. Each time RecordFile reports one record
        // kept for the unfulfilled selection, Rossi's, because Verdi and the six Fatto records are
        // fulfilled.
        for (int showing = 0; showing < 2; ++showing) {
            showAgenda();
            QCOMPARE(lines(), QStringList{line});
            QCOMPARE(RecordFile::keptForTests(TSchedaAppuntamento::fileName(), AgendaSelection::unfulfilled), 1);
            QTest::mouseClick(frmAgenda->imgEsci, Qt::LeftButton);
        }

        // Another workstation unticks Verdi's appointment: same size, the
        // flag rewritten in place.
        before[1].flag = no;
        // store rewrites the file after settle backdated it, so the archive is no longer the one
        // that was kept, though its size is unchanged, and Verdi must now be listed beside Rossi.
        store(before);
        showAgenda();
        QCOMPARE(clients(), (QStringList{"Rossi", "Verdi"}));
    }

    void clickFillsTheFourLabels()
    {
        const QByteArray longName = "Bianchi Maria Antonietta Carlotta";
        // The two 15:30 appointments share a mobile and differ only after the 30th character of
        // the contact, which the line cuts off. Their lines are therefore equal, yet the labels
        // must still show the record behind the row clicked.
        store({{"10/05/2024", "15:30", "0", no, longName + " Rossi", "333 1111111"},
               {"10/05/2024", "09:00", "0", no, "Verdi Luca", "333 2222222"},
               {"10/05/2024", "15:30", "0", no, longName + " Neri", "333 1111111"}});
        showAgenda();
        // Verdi at 09:00 sorts first; the two equal lines stay in file order, Rossi then Neri,
        // which is what the clicks below expect.
        QCOMPARE(lines()[1], lines()[2]);

        clickLine(2);
        QCOMPARE(selectedAppointment(),
                 (QStringList{"10/05/2024", "15:30", QString::fromLatin1(longName + " Neri"), "333 1111111"}));
        clickLine(1);
        QCOMPARE(selectedAppointment(),
                 (QStringList{"10/05/2024", "15:30", QString::fromLatin1(longName + " Rossi"), "333 1111111"}));
        // Moving along the list with the keys selects just as a click does.
        QTest::keyClick(list(), Qt::Key_Up);
        QCOMPARE(selectedAppointment(), (QStringList{"10/05/2024", "09:00", "Verdi Luca", "333 2222222"}));
    }

    void showingEmptiesTheLabels()
    {
        store({{"10/05/2024", "15:30", "0", no, "Rossi"}});
        showAgenda();
        clickLine(0);
        QCOMPARE(frmAgenda->titContatto->text(), QStringLiteral("Rossi"));

        // Closing and showing again clears the labels and the list's selection, even though the
        // same line is listed again.
        frmAgenda->close();
        showAgenda();

        QCOMPARE(selectedAppointment(), (QStringList{"", "", "", ""}));
        QCOMPARE(list()->selectionModel()->selectedIndexes().size(), 0);
    }

    void whatsAppWarnings_data()
    {
        QTest::addColumn<QList<Stored>>("archive");
        QTest::addColumn<QString>("warning");

        // 20/05/2024 with no notice is not imminent on 10/05, so the list is empty when WhatsApp
        // is clicked.
        QTest::newRow("empty list")
            << QList<Stored>{{"20/05/2024", "10:00", "0", no, "Lontano"}}
            << "Invio messaggio di WhatsApp non applicabile: la lista non contiene nessun appuntamento.";
        QTest::newRow("lines, none selected")
            << QList<Stored>{{"10/05/2024", "10:00", "0", no, "Rossi"}}
            << "Attenzione: selezionare dall'elenco il cliente a cui si desidera inviare il promemoria "
               "dell'appuntamento prima di fare clic sull'icona di WhatsApp.";
    }

    void whatsAppWarnings()
    {
        QFETCH(QList<Stored>, archive);
        QFETCH(QString, warning);
        store(archive);
        showAgenda();
        // Rejects any dialog that opens; these rows expect no dialog at all, only the single
        // warning that Messages records.
        ModalWatch watch([](QDialog* dialog) { dialog->reject(); });

        QTest::mouseClick(frmAgenda->btnWhatsApp, Qt::LeftButton);

        QVERIFY(!watch.seen());
        QCOMPARE(Messages::shown().size(), 1);
        QCOMPARE(Messages::shown().first().kind, Messages::Kind::Warning);
        QCOMPARE(Messages::shown().first().text, warning);
    }

    void whatsAppReminderGetsTheWholeAppointment()
    {
        const QByteArray name = "Bianchi Maria Antonietta Carlotta Neri";
        // The contact is longer than the 30-column cut and the mobile longer than 14, so the
        // dialog's fields show that whole values travel, not the line's text.
        store({{"10/05/2024", "09:05", "0", no, name, "+39 333 1234567 89"}});
        showAgenda();
        clickLine(0);
        QStringList fields;
        // Runs while the reminder dialog is open: it checks the dialog's type and owner, copies
        // the four fields, then closes through btnChiudi.
        ModalWatch watch([&fields](QDialog* dialog) {
            auto* message = qobject_cast<TfrmWhatsApp_Message*>(dialog);
            QVERIFY(message);
            QCOMPARE(message->parentWidget(), frmAgenda);
            fields = QStringList{message->txtData->text(), message->txtOra->text(), message->txtContatto->text(),
                                 message->txtCel->text()};
            message->btnChiudi->click();
        });

        QTest::mouseClick(frmAgenda->btnWhatsApp, Qt::LeftButton);

        QVERIFY(watch.seen());
        QCOMPARE(fields, (QStringList{"10/05/2024", "09:05", QString::fromLatin1(name), "+39 333 1234567 89"}));
        QCOMPARE(Messages::shown().size(), 0);
        // Closing through btnChiudi shows no message and leaves TMisc::opened() empty.
        QCOMPARE(TMisc::opened(), QStringList());
    }

    void printing_data()
    {
        QTest::addColumn<QList<Stored>>("archive");
        QTest::addColumn<QStringList>("printed");

        const QString title = QStringLiteral("Riepilogo appuntamenti imminenti");
        const QString footer = QStringLiteral("Stampa eseguita in data 10/05/2024");
        // An empty archive still prints the title and the footer with the clock's date.
        QTest::newRow("empty list") << QList<Stored>{} << QStringList{title, footer};
        // 08/05 with 2 days of notice is already past and so listed; the print follows the list's
        // order, so Bianchi comes first. In the expected text a single blank separates the columns
        // that the screen line pads.
        QTest::newRow("lines in the order shown")
            << QList<Stored>{{"10/05/2024", "15:30", "0", no, "Rossi Anna"},
                             {"08/05/2024", "09:00", "2", no, "Bianchi Carla"}}
            << QStringList{title,
                           QStringLiteral("ID: 202405080900 Data: 08/05/2024 Ora: 09:00 Bianchi Carla Cel. 333 "
                                          "1234567 Manicure \u20AC 25,00"),
                           QStringLiteral("ID: 202405101530 Data: 10/05/2024 Ora: 15:30 Rossi Anna Cel. 333 "
                                          "1234567 Manicure \u20AC 25,00"),
                           footer};
    }

    void printing()
    {
        QFETCH(QList<Stored>, archive);
        QFETCH(QStringList, printed);
        store(archive);
        showAgenda();
        const QString pdf = m_fixture.path(QStringLiteral("agenda.pdf"));
        // The next print goes to this path, which pdfPages then reads back page by page.
        PrintDialog::setNextPdf(pdf);

        QTest::mouseClick(frmAgenda->btnStampa, Qt::LeftButton);

        // One page is expected, whose text is the title, the lines and the footer joined by
        // newlines.
        QCOMPARE(pdfPages(pdf), QStringList{printed.join(QLatin1Char('\n'))});
        QCOMPARE(Messages::shown().size(), 0);
    }

    void modalScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");

        QTest::newRow("Esporta in Excel") << "btnExcel"
                                          << "frmExpImminenti";
        QTest::newRow("appuntamenti del giorno") << "btnGiorno"
                                                 << "frmExpGiornaliere";
        QTest::newRow("appuntamenti del mese") << "btnMese"
                                               << "frmExpMensili";
        QTest::newRow("Guida") << "imgGuida"
                               << "frmGuida";
    }

    // Each button must open a dialog owned by the agenda with the expected object name. The
    // watcher records and rejects it, and afterwards the agenda is still visible. Only the guide's
    // lblTitolo text is checked.
    void modalScreens()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        showAgenda();
        QString opened;
        QWidget* owner = nullptr;
        QString helpTitle;
        ModalWatch watch([&](QDialog* dialog) {
            opened = dialog->objectName();
            owner = dialog->parentWidget();
            if (auto* title = control<QLabel>(dialog, "lblTitolo"))
                helpTitle = title->text();
            dialog->reject();
        });

        QTest::mouseClick(control<QToolButton>(frmAgenda, button.toLatin1()), Qt::LeftButton);

        QVERIFY(watch.seen());
        QCOMPARE(opened, screen);
        QCOMPARE(owner, frmAgenda);
        if (screen == QStringLiteral("frmGuida"))
            QCOMPARE(helpTitle, QStringLiteral("App Agenda Appuntamenti"));
        QVERIFY(frmAgenda->isVisible());
    }

    void toTheCardTheSoundGoesOn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("INSERISCI APPUNTAMENTI") << "btnArchivio";
        QTest::newRow("its picture") << "appApriArchivio";
    }

    // Opening the appointment archive, from the text button or from its picture, hides the agenda
    // but leaves the reminder sound playing.
    void toTheCardTheSoundGoesOn()
    {
        QFETCH(QString, button);
        store({{"10/05/2024", "10:00", "0", no, "Rossi"}});
        showAgenda();

        QTest::mouseClick(control<QToolButton>(frmAgenda, button.toLatin1()), Qt::LeftButton);

        QVERIFY(frmArchivio_Scadenze->isVisible());
        QVERIFY(!frmAgenda->isVisible());
        QVERIFY(SoundPlayer::playing());
    }

    void closingReturnsToTheLauncherAndStopsTheSound_data()
    {
        QTest::addColumn<bool>("exitPicture");
        QTest::newRow("Esci") << true;
        QTest::newRow("close box") << false;
    }

    // Leaving by the Esci picture or by the window's close box both return to the launcher and
    // stop the sound.
    void closingReturnsToTheLauncherAndStopsTheSound()
    {
        QFETCH(bool, exitPicture);
        store({{"10/05/2024", "10:00", "0", no, "Rossi"}});
        showAgenda();
        QVERIFY(SoundPlayer::playing());

        if (exitPicture)
            QTest::mouseClick(frmAgenda->imgEsci, Qt::LeftButton);
        else
            frmAgenda->close();

        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmAgenda->isVisible());
        QVERIFY(!SoundPlayer::playing());
    }
};

QTEST_MAIN(AgendaScreenTest)
#include "AgendaScreenTest.moc"
