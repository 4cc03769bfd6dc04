/*
 * Drives the appointment card's print and preview commands end to end and checks the PDF they
 * produce. Each test fills the card widgets directly and names a PDF path in the fixture folder
 * with PrintDialog::setNextPdf. It then uses press to open the print or preview window from a card
 * tool button and to click one of that window's buttons inside a ModalWatch callback. The
 * resulting pages are read back as text through pdfPages and compared with the text built by
 * sheet. PrintDialog::previewCount, the archive file and Messages::shown confirm that nothing else
 * happened, and init fixes the clock so the printed footer is predictable.
 */
#include "GuiFixture.h"
#include "PreviewWindow.h"
#include "StoredRecords.h"
#include "reportengine/PdfText.h"

#include "appointments/TfrmArchivio_Scadenze.h"
#include "appointments/TfrmStampaScadenza.h"
#include "appointments/TfrmStartup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
const QString kArchive = QStringLiteral("Archivio_Appuntamenti.pro");

// Runs the pdfinfo tool on the file, waits up to 60 seconds and returns its standard output; if
// the tool cannot run, the text is empty, so the checks that search it fail and print that empty
// text.
QString pdfInfo(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The sheet as a reader of the PDF file sees it.
QString sheet(const QStringList& values, const QString& footer)
{
    // Builds the expected page text: the title, one line per caption paired with the value at the
    // same index, then the footer, all joined by newlines. values needs at least thirteen entries.
    // Each line is whitespace-simplified, so a value typed as "  Giulia " is expected as
    // "Estetista: Giulia". An empty value leaves just the caption, such as "Note:", and a time of
    // ":" gives "Ora: :".
    const QStringList captions{"Data appuntamento:",
                               "Ora:",
                               "Estetista:",
                               "Trattamenti richiesti:",
                               "Dettagli:",
                               "Cliente:",
                               "Telefono:",
                               "Cellulare:",
                               "E-mail:",
                               QStringLiteral("Modalit\u00E0 di pagamento:"),
                               "Importo:",
                               "Note:",
                               "Impegno assolto:"};
    QStringList lines{QStringLiteral("SCHEDA APPUNTAMENTO")};
    for (int row = 0; row < captions.size(); ++row)
        lines.append(simplified(captions.at(row) + QLatin1Char(' ') + values.at(row)));
    lines.append(footer);
    return lines.join(QLatin1Char('\n'));
}
} // namespace

class AppointmentPrintTest final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void windows_data();
    void windows();
    void printedSheetHoldsTheCardAsItStands();
    void previewShowsTheSameSheet();
    void emptyCardPrintsEmptyValues();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();

private:
    GuiFixture m_fixture;

    // Opens the window from the card's command and presses one of its buttons.
    bool press(const char* command, const char* button)
    {
        // Runs on the modal window once it opens: it clicks the named button and, if the window is
        // still showing afterwards, rejects it so the modal loop ends and the click on the command
        // returns.
        ModalWatch watch([button](QDialog* dialog) {
            control<QPushButton>(dialog, button)->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        control<QToolButton>(frmArchivio_Scadenze, command)->click();
        // True only if a modal window was seen and, once the command returns, no QDialog is left
        // among the card's children.
        return watch.seen() && frmArchivio_Scadenze->findChildren<QDialog*>().isEmpty();
    }

    // Fills every field the sheet prints, some with setText and some by typed keys. The hour and
    // minute indexes 9 and 30 are expected to read 09:30 on the sheet, and the padded "  Giulia "
    // is compared through sheet's simplified lines.
    void typeAppointment()
    {
        frmArchivio_Scadenze->txtData->setText(QStringLiteral("14/05/2024"));
        frmArchivio_Scadenze->txtOreApp->setCurrentIndex(9);
        frmArchivio_Scadenze->txtMinutiApp->setCurrentIndex(30);
        frmArchivio_Scadenze->txtAvviso->setText(QStringLiteral("3"));
        frmArchivio_Scadenze->txtTipologia->setText(QStringLiteral("  Giulia "));
        QTest::keyClicks(frmArchivio_Scadenze->txtCausale, QStringLiteral("Pulizia viso"));
        QTest::keyClicks(frmArchivio_Scadenze->txtDettagli, QStringLiteral("Con maschera"));
        QTest::keyClicks(frmArchivio_Scadenze->txtContatto, QStringLiteral("Rossi Anna"));
        QTest::keyClicks(frmArchivio_Scadenze->txtTel, QStringLiteral("06 1234567"));
        QTest::keyClicks(frmArchivio_Scadenze->txtCel, QStringLiteral("3337654321"));
        QTest::keyClicks(frmArchivio_Scadenze->txtEmail, QStringLiteral("anna@example.it"));
        frmArchivio_Scadenze->txtLuogo->setText(QStringLiteral("Carta di credito, più bancomat"));
        frmArchivio_Scadenze->txtImporto->setText(QStringLiteral("45,00"));
        QTest::keyClicks(frmArchivio_Scadenze->txtNote, QStringLiteral("[porta] la crema"));
    }
};

void AppointmentPrintTest::init()
{
    m_fixture.setUp();
    // The print footer takes its date and time from this clock, giving "10/05/2024 alle ore
    // 09:30:15" in every expected sheet.
    Clock::setForTests(QDateTime(QDate(2024, 5, 10), QTime(9, 30, 15)));
}

void AppointmentPrintTest::cleanup()
{
    m_fixture.tearDown();
}

void AppointmentPrintTest::windows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("action");

    // Both windows are checked against the same control names, size and btnStampa geometry; only
    // the object name, the title and the caption of btnStampa differ. The titles keep their
    // leading space.
    QTest::newRow("print") << "cmdStampa"
                           << "frmStampaScadenza"
                           << " Stampa scheda"
                           << "Stampa";
    QTest::newRow("preview") << "cmdAnteprima"
                             << "frmStartup"
                             << " Anteprima di stampa"
                             << "Mostra anteprima";
}

void AppointmentPrintTest::windows()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, action);
    // Checks the modal window while it is open, then rejects it so the click below returns.
    ModalWatch watch([&](QDialog* dialog) {
        QCOMPARE(dialog->objectName(), name);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->size(), QSize(364, 287));
        QCOMPARE(control<QPushButton>(dialog, "btnStampa")->text(), action);
        QCOMPARE(control<QPushButton>(dialog, "btnStampa")->geometry(), QRect(208, 243, 137, 28));
        QCOMPARE(control<QPushButton>(dialog, "btnAnnulla")->text(), QStringLiteral("Annulla"));
        QVERIFY(control<QWidget>(dialog, "shpSfondo"));
        dialog->reject();
    });
    // The command name comes from a QString column and control takes a char pointer, hence
    // toLatin1.
    control<QToolButton>(frmArchivio_Scadenze, command.toLatin1().constData())->click();
    QVERIFY(watch.seen());
}

void AppointmentPrintTest::printedSheetHoldsTheCardAsItStands()
{
    // A new appointment, typed and not saved: the archive is not read.
    typeAppointment();
    // Unchecked so that the last line reads "Impegno assolto: No".
    frmArchivio_Scadenze->chkOttemperata->setChecked(false);
    const QString pdf = m_fixture.path(QStringLiteral("scheda.pdf"));
    // The PDF read back below is expected at this path, which is named to the print dialog before
    // the button is pressed.
    PrintDialog::setNextPdf(pdf);
    QVERIFY(press("cmdStampa", "btnStampa"));

    QCOMPARE(pdfPages(pdf),
             QStringList{sheet({"14/05/2024", "09:30", "Giulia", "Pulizia viso", "Con maschera", "Rossi Anna",
                                "06 1234567", "3337654321", "anna@example.it",
                                QStringLiteral("Carta di credito, più bancomat"), "45,00", "[porta] la crema", "No"},
                               QStringLiteral("Stampa eseguita in data 10/05/2024 alle ore 09:30:15"))});
    const QString info = pdfInfo(pdf);
    // 595 x 842 points is the A4 page size; the optional fractions allow for decimals in the
    // tool's output.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // Printing opens no preview, and since the card was never saved the archive file is still
    // absent.
    QCOMPARE(PrintDialog::previewCount(), 0);
    QVERIFY(!QFile::exists(m_fixture.path(kArchive)));
    QVERIFY(Messages::shown().isEmpty());
}

void AppointmentPrintTest::previewShowsTheSameSheet()
{
    typeAppointment();
    frmArchivio_Scadenze->chkOttemperata->setChecked(true);
    const QString pdf = m_fixture.path(QStringLiteral("anteprima.pdf"));
    PrintDialog::setNextPdf(pdf);
    bool inspected = false;
    // The callback receives the preview dialog; the inspected flag proves that it ran before the
    // assertions that follow press.
    PrintDialog::inspectNextPreview([&](QPrintPreviewDialog* dialog) {
        checkReadablePreview(dialog);
        inspected = true;
    });
    QVERIFY(press("cmdAnteprima", "btnStampa"));
    QVERIFY(inspected);
    QCOMPARE(PrintDialog::previewCount(), 1);
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    // Only the time line and the ending are checked here; the checked box now gives "Sì" where the
    // print test had "No".
    QVERIFY(pages.first().contains(QStringLiteral("\nOra: 09:30\n")));
    QVERIFY(pages.first().endsWith(
        QStringLiteral("\nImpegno assolto: S\u00EC\nStampa eseguita in data 10/05/2024 alle ore 09:30:15")));
    QVERIFY(Messages::shown().isEmpty());
}

void AppointmentPrintTest::emptyCardPrintsEmptyValues()
{
    // Blank hour and minute boxes still print the separating colon, giving "Ora: :"; nothing else
    // is typed, and the sheet expects every other value empty and "No" for the check box.
    frmArchivio_Scadenze->txtOreApp->setEditText(QString());
    frmArchivio_Scadenze->txtMinutiApp->setEditText(QString());
    frmArchivio_Scadenze->txtImporto->clear();
    const QString pdf = m_fixture.path(QStringLiteral("vuota.pdf"));
    PrintDialog::setNextPdf(pdf);
    QVERIFY(press("cmdStampa", "btnStampa"));
    QCOMPARE(pdfPages(pdf), QStringList{sheet({"", ":", "", "", "", "", "", "", "", "", "", "", "No"},
                                              QStringLiteral("Stampa eseguita in data 10/05/2024 alle ore 09:30:15"))});
}

void AppointmentPrintTest::cancelPrintsNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("pdfSet");

    // pdfSet false names no PDF path before btnStampa is pressed; that row is the one named as a
    // cancelled print dialog, and like the Annulla rows it must leave no file behind.
    QTest::newRow("print window, Annulla") << "cmdStampa"
                                           << "btnAnnulla" << true;
    QTest::newRow("preview window, Annulla") << "cmdAnteprima"
                                             << "btnAnnulla" << true;
    QTest::newRow("print dialog cancelled") << "cmdStampa"
                                            << "btnStampa" << false;
}

void AppointmentPrintTest::cancelPrintsNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, button);
    QFETCH(bool, pdfSet);
    typeAppointment();
    const QString pdf = m_fixture.path(QStringLiteral("scheda.pdf"));
    if (pdfSet)
        PrintDialog::setNextPdf(pdf);
    QVERIFY(press(command.toLatin1().constData(), button.toLatin1().constData()));
    // The same path is checked in every row, so a print to it would show up even in the row where
    // it was never named.
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(PrintDialog::previewCount(), 0);
    QVERIFY(Messages::shown().isEmpty());
}

QTEST_MAIN(AppointmentPrintTest)
#include "AppointmentPrintTest.moc"
