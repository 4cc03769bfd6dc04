/*
 * Drives the client card screen (frmClienti) through Qt Test. Each slot types into or sets the
 * card's controls and clicks its tool buttons. It then checks what Messages recorded, the position
 * label lblPosizione, and the exact archive bytes read back through the fixture. init gives every
 * test a fresh fixture, hides the launcher and shows the card; cleanup tears the fixture down, so
 * no archive or message state passes between tests. Expected archives are built with
 * StoredClient::record and compared byte for byte. A dialog opened by a click is inspected and
 * rejected from a zero-delay timer, because the click does not return while the dialog is open.
 */
#include "GuiFixture.h"
#include "NavigationCases.h"
#include "StoredRecords.h"

#include "app/TfrmAvvio.h"
#include "clients/TfrmClienti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace StoredClient;

namespace {
// Name of the archive file, resolved through m_fixture.path; tests check that it is absent, empty,
// or replaced by a folder.
const QString kArchive = QStringLiteral("Contatti.pro");
// Every stored record has this fixed length, so record N (counting from 1) starts at (N-1)*3372.
// Three records make 10116 bytes, and the third starts at 6744.
constexpr int kRecordSize = 3372;

// Each text below is compared exactly with the recorded message, including its \n\r\n\r breaks, so
// any change to the card's wording must be copied here.
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kArchiveFailure =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
                   "privilegi di scrittura nella cartella di installazione del programma.");
const QString kNameRequired =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome del cliente.");
const QString kMobileRequired =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il numero di cellulare del cliente.");
const QString kAppended = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kRewritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDuplicateRefused = QStringLiteral("Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto "
                                                 "dopo che questa \u00E8 stata inserita in archivio.");
const QString kDuplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                   "Salva per inserire la scheda in archivio.");
const QString kTreatmentsRefused = QStringLiteral("Attenzione: lo storico dei trattamenti pu\u00F2 essere visualizzato "
                                                  "soltanto dopo aver salvato la scheda del cliente.");
const QString kTreatmentsNeedName = QStringLiteral(
    "Attenzione: per visualizzare lo storico dei trattamenti \u00E8 necessario indicare il nome del cliente.");

// Five clients; the flags differ on purpose: Sì, empty, No, Sì, Sì.
QByteArray fiveClients()
{
    // The records are concatenated in order, so Bianchi Anna is position 1 and Neri Luca position
    // 3. The padded birthplace checks that loading trims. The File/Desc entries of the first and
    // third records let the loading and duplicate tests follow the attachment labels.
    QByteArray file;
    file += StoredClient::record({{Cliente, "Bianchi Anna"},
                                  {ComuneNasc, "  Roma  "},
                                  {ProvNasc, "RM"},
                                  {TelCel, "3331111111"},
                                  {Ricontatta, yes},
                                  {File02, "analisi.pdf"},
                                  {Desc01, "Consenso"}});
    file += StoredClient::record({{Cliente, "Verdi Carla"}, {TelCel, "3332222222"}});
    file += StoredClient::record({{Cliente, "Neri Luca"},
                                  {IndirizzoRes, "Via Po 3"},
                                  {TelCel, "3333333333"},
                                  {Ricontatta, "No"},
                                  {File01, "foto.jpg"},
                                  {Desc03, "Viso"}});
    file += StoredClient::record({{Cliente, "Gialli Sara"}, {TelCel, "3334444444"}, {Ricontatta, yes}});
    file += StoredClient::record({{Cliente, "Rosa Elena"}, {TelCel, "3335555555"}, {Ricontatta, yes}});
    return file;
}

// What clickOpening saw of the dialog a click opened. opened stays false, and the strings stay
// empty, when no modal dialog was active as the timer fired.
struct Modal
{
    bool opened = false;
    QString className;
    QString memory;
    // Text of the line edit named in the call to clickOpening; it stays empty when no name was
    // given.
    QString field;
};

// The mouse arriving over widget and moving on it, delivered as the window
// system would (the test screen may be smaller than the card).
void hover(QWidget* widget)
{
    // Enter comes first and then a move at the widget's centre, given with its global position
    // from mapToGlobal; a hint shown on either event is seen.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(widget, &enter);
    const QPointF at = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QString memoryOf(QWidget* screen)
{
    auto* memory = screen->findChild<QLabel*>(QStringLiteral("lblMemory"));
    // The placeholder keeps a missing label distinct from a label whose text is empty.
    return memory ? memory->text() : QStringLiteral("<none>");
}
} // namespace

// Each test slot starts from a fresh fixture with the card shown and active, and leaves through
// cleanup.
class ClientCardTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The fixture is set up before any screen is touched, so the card's archive path and
        // Messages start clean.
        m_fixture.setUp();
        frmAvvio->hide();
        frmClienti->Show();
        // Keyboard clicks and focus checks only reach an active window, so the test waits for it
        // before any slot runs.
        QVERIFY(QTest::qWaitForWindowActive(frmClienti));
    }
    void cleanup() { m_fixture.tearDown(); }

    void saveWritesTheRecordBytes();
    void threeClientsMakeOneFile();
    void requiredFields_data();
    void requiredFields();

    void navigation_data();
    void navigation();
    void loadingSetsEveryControl();
    void emptyArchive_data();
    void emptyArchive();
    void archiveFailure_data();
    void archiveFailure();

    void duplicate();
    void treatmentsButton();
    void fiscalCodeButton_data();
    void fiscalCodeButton();
    void checkButtons_data();
    void checkButtons();
    void screensOpened_data();
    void screensOpened();
    void emailButton();
    void attachmentsHandedToTheDialog();

    void showingStartsANewCard();
    void exitShowsTheLauncher();
    void hints();

private:
    // Clicks the command and reports the modal window it opened, which is then closed.
    Modal clickOpening(QToolButton* command, const char* field = nullptr)
    {
        // Returned by value after the click returns, which for a dialog happens only after the
        // timer has rejected it.
        Modal modal;
        // A timer of this click only: it must not catch a window a later click opens.
        QTimer inside;
        // Single shot and local to this call, so it fires at most once, while the click is still
        // blocked inside the dialog.
        inside.setSingleShot(true);
        connect(&inside, &QTimer::timeout, frmClienti, [&modal, field] {
            // If the click showed a message instead of a dialog, no modal widget is active here,
            // and modal keeps opened false.
            auto* screen = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!screen)
                return;
            modal.opened = true;
            // The class name from the meta-object is what rows compare against, for example
            // "TfrmPartitaIva".
            modal.className = QString::fromLatin1(screen->metaObject()->className());
            modal.memory = memoryOf(screen);
            if (field)
                modal.field = control<QLineEdit>(screen, field)->text();
            // Owned by the card while open.
            if (screen->parent() != frmClienti)
                modal.className += QStringLiteral(" (not owned by the card)");
            // Rejecting ends the dialog's loop, which lets QTest::mouseClick return to the caller.
            screen->reject();
        });
        // A zero interval fires on the first pass of the event loop that the dialog's exec runs.
        inside.start(0);
        QTest::mouseClick(command, Qt::LeftButton);
        return modal;
    }

    void clickNamed(const char* command)
    {
        // Looks the button up by object name, so data rows can name commands as strings.
        QTest::mouseClick(control<QToolButton>(frmClienti, command), Qt::LeftButton);
    }

    GuiFixture m_fixture;
};

void ClientCardTest::saveWritesTheRecordBytes()
{
    // The name is typed with blanks around it and the province in lower case; the expected record
    // holds "Rossi Maria" and "RM".
    QTest::keyClicks(frmClienti->txtCliente, "  Rossi Maria  ");
    QTest::keyClicks(frmClienti->txtProvNasc, "rm");
    QTest::keyClicks(frmClienti->txtTelCel, "3331234567");
    // Set rather than typed so the non-ASCII characters arrive intact; the expected record holds
    // one byte for each of them.
    frmClienti->txtNote->setText(QStringLiteral("Allergica al nichel \u2013 caff\u00E8"));
    frmClienti->chkRicontatta->setChecked(true);
    // Written by the attached-files dialog, stored with the card.
    frmClienti->lblDesc03->setText(QStringLiteral("Referto"));
    QTest::mouseClick(frmClienti->cmdSalva, Qt::LeftButton);

    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Information);
    QCOMPARE(Messages::shown().first().text, kAppended);
    // The first save into an absent archive creates it and puts the card at position 1.
    QCOMPARE(frmClienti->lblPosizione->text(), QString("1"));
    const QByteArray expected = StoredClient::record({{Cliente, "Rossi Maria"},
                                                      {ProvNasc, "RM"},
                                                      {TelCel, "3331234567"},
                                                      {Note, "Allergica al nichel \x96 caff\xE8"},
                                                      {Ricontatta, yes},
                                                      {Desc03, "Referto"}});
    QCOMPARE(m_fixture.readFile(kArchive), expected);
    // Reads raw slices as well, so the layout is checked apart from StoredClient::record.
    QCOMPARE(m_fixture.readFile(kArchive).mid(1863, 3), QByteArray("\x02\x53\xEC"));
    // Strings are stored length-prefixed: the byte 7 precedes the seven letters of "Referto", just
    // as 11 precedes "Rossi Maria" below.
    QCOMPARE(m_fixture.readFile(kArchive).mid(3121, 8), QByteArray("\x07Referto"));

    // A stored card is rewritten in place.
    frmClienti->chkRicontatta->setChecked(false);
    // Cleared so that only the second save's message is compared.
    Messages::resetForTests();
    QTest::mouseClick(frmClienti->cmdSalva, Qt::LeftButton);
    QCOMPARE(Messages::shownTexts(), QStringList{kRewritten});
    QCOMPARE(frmClienti->lblPosizione->text(), QString("1"));
    const QByteArray file = m_fixture.readFile(kArchive);
    // Still one record long: a card with a position is rewritten where it lies, not appended.
    QCOMPARE(file.size(), kRecordSize);
    // After the box is unchecked, the same offset holds "No" with its length byte 2.
    QCOMPARE(file.mid(1863, 3), QByteArray("\x02No"));
    QCOMPARE(file.left(12), QByteArray("\x0BRossi Maria"));
}

void ClientCardTest::threeClientsMakeOneFile()
{
    // Starts from an existing empty archive rather than a missing one.
    m_fixture.writeFile(kArchive, QByteArray());
    for (const char* name : {"Uno", "Due", "Tre"}) {
        // cmdNuovo before each entry clears the position, so each save appends instead of
        // rewriting the previous card.
        QTest::mouseClick(frmClienti->cmdNuovo, Qt::LeftButton);
        QTest::keyClicks(frmClienti->txtCliente, name);
        QTest::keyClicks(frmClienti->txtTelCel, "333");
        QTest::mouseClick(frmClienti->cmdSalva, Qt::LeftButton);
    }
    QCOMPARE(Messages::shownTexts(), QStringList({kAppended, kAppended, kAppended}));
    QCOMPARE(frmClienti->lblPosizione->text(), QString("3"));
    const QByteArray file = m_fixture.readFile(kArchive);
    QCOMPARE(file.size(), 10116);
    QCOMPARE(file.mid(6744, 4), QByteArray("\x03Tre"));
    // Field enumerators such as TelCel and Ricontatta are used as byte offsets inside a record,
    // added here to 6744, the start of the third record.
    QCOMPARE(file.mid(6744 + TelCel, 4), QByteArray("\x03"
                                                    "333"));
    // A new card's unchecked flag is stored as "No".
    QCOMPARE(file.mid(6744 + Ricontatta, 3), QByteArray("\x02No"));
}

void ClientCardTest::requiredFields_data()
{
    // Rows show that the name is checked before the mobile number: with both missing, only the
    // name message appears.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("nothing: the name first") << ""
                                             << "" << kNameRequired << "txtCliente";
    QTest::newRow("mobile but no name") << ""
                                        << "333" << kNameRequired << "txtCliente";
    // A name made of spaces and a tab counts as missing.
    QTest::newRow("blank name") << " \t "
                                << "333" << kNameRequired << "txtCliente";
    QTest::newRow("name but no mobile") << "Rossi"
                                        << "" << kMobileRequired << "txtTelCel";
}

void ClientCardTest::requiredFields()
{
    QFETCH(QString, name);
    QFETCH(QString, mobile);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    frmClienti->txtCliente->setText(name);
    frmClienti->txtTelCel->setText(mobile);
    // Focus is put elsewhere first, so the move to the field named by focus is observable.
    frmClienti->txtNote->setFocus();
    QTest::mouseClick(frmClienti->cmdSalva, Qt::LeftButton);
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Warning);
    QCOMPARE(Messages::shown().first().text, message);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // A refused save writes nothing: the archive is not even created, and the position stays
    // empty.
    QVERIFY(!QFile::exists(m_fixture.path(kArchive)));
    QCOMPARE(frmClienti->lblPosizione->text(), QString());
}

void ClientCardTest::navigation_data()
{
    addNavigationRows();
}

void ClientCardTest::navigation()
{
    // Rows come from addNavigationRows; shown is the position before the command and expected the
    // position after.
    QFETCH(int, records);
    QFETCH(QString, shown);
    QFETCH(int, command);
    QFETCH(QString, expected);
    QFETCH(bool, emptyMessage);
    QList<QByteArray> clients;
    for (int i = 1; i <= records; ++i)
        clients << StoredClient::record({{Cliente, "Cliente " + QByteArray::number(i)}, {TelCel, "3330000000"}});
    m_fixture.writeFile(kArchive, archiveOf(clients));
    // What the card shows before the command; a command that shows nothing leaves it.
    showBlankAt<TSchedaCliente>(frmClienti, shown);
    // A marker that stays only if the command loads no record.
    frmClienti->txtCliente->setText(QStringLiteral("(on screen)"));
    clickNamed(navigationButton(CardNavigation::Command(command)));
    QCOMPARE(Messages::shownTexts(), emptyMessage ? QStringList{kEmptyArchive} : QStringList());
    QCOMPARE(frmClienti->lblPosizione->text(), expected);
    // Example: shown "2" and expected "3" means record 3 was loaded and the name reads "Cliente
    // 3"; expected "2" or "" leaves the marker.
    const bool moved = expected != shown && !expected.isEmpty();
    QCOMPARE(frmClienti->txtCliente->text(), moved ? "Cliente " + expected : QStringLiteral("(on screen)"));
    // Navigation never writes to the archive.
    QCOMPARE(m_fixture.readFile(kArchive), archiveOf(clients));
}

void ClientCardTest::loadingSetsEveryControl()
{
    m_fixture.writeFile(kArchive, fiveClients());
    // Cleared first, so the first record's set flag is seen setting it.
    frmClienti->chkRicontatta->setChecked(false);
    QTest::mouseClick(frmClienti->cmdPrimo, Qt::LeftButton);
    // The stored "  Roma  " comes back trimmed.
    QCOMPARE(frmClienti->txtComuneNasc->text(), QString("Roma"));
    QCOMPARE(frmClienti->txtProvNasc->currentText(), QString("RM"));
    QCOMPARE(frmClienti->txtTelCel->text(), QString("3331111111"));
    QVERIFY(frmClienti->chkRicontatta->isChecked());
    QCOMPARE(frmClienti->lblFile01->text(), QString());
    QCOMPARE(frmClienti->lblFile02->text(), QString("analisi.pdf"));
    QCOMPARE(frmClienti->lblDesc01->text(), QString("Consenso"));
    // Attachment names live in labels that stay hidden on the card.
    QVERIFY(!frmClienti->lblFile02->isVisible());

    // An empty flag leaves the check box as it was; "No" clears it.
    QTest::mouseClick(frmClienti->cmdAvanti, Qt::LeftButton);
    QCOMPARE(frmClienti->txtCliente->text(), QString("Verdi Carla"));
    QCOMPARE(frmClienti->txtComuneNasc->text(), QString());
    QCOMPARE(frmClienti->lblFile02->text(), QString());
    QVERIFY(frmClienti->chkRicontatta->isChecked());
    QTest::mouseClick(frmClienti->cmdAvanti, Qt::LeftButton);
    QVERIFY(!frmClienti->chkRicontatta->isChecked());
    QCOMPARE(frmClienti->txtIndirizzoRes->text(), QString("Via Po 3"));
    QCOMPARE(frmClienti->lblFile01->text(), QString("foto.jpg"));
    QCOMPARE(frmClienti->lblDesc03->text(), QString("Viso"));
    QCOMPARE(frmClienti->lblPosizione->text(), QString("3"));
}

void ClientCardTest::emptyArchive_data()
{
    // Each command runs from a blank card at position 7 with no archive present; first, previous
    // and last keep 7, while next empties it.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("position");
    QTest::newRow("first") << "cmdPrimo"
                           << "7";
    QTest::newRow("previous") << "cmdIndietro"
                              << "7";
    QTest::newRow("last") << "cmdUltimo"
                          << "7";
    QTest::newRow("next empties the position") << "cmdAvanti"
                                               << "";
}

void ClientCardTest::emptyArchive()
{
    QFETCH(QString, command);
    QFETCH(QString, position);
    showBlankAt<TSchedaCliente>(frmClienti, QStringLiteral("7"));
    clickNamed(qPrintable(command));
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Information);
    QCOMPARE(Messages::shown().first().text, kEmptyArchive);
    QCOMPARE(frmClienti->lblPosizione->text(), position);
    // The missing archive is created empty.
    QVERIFY(QFile::exists(m_fixture.path(kArchive)));
    QCOMPARE(QFileInfo(m_fixture.path(kArchive)).size(), 0);
}

void ClientCardTest::archiveFailure_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("positionAfter");
    QTest::newRow("save a new card") << "cmdSalva"
                                     << ""
                                     << "";
    QTest::newRow("save a stored card") << "cmdSalva"
                                        << "2"
                                        << "2";
    QTest::newRow("first") << "cmdPrimo"
                           << ""
                           << "";
    QTest::newRow("next") << "cmdAvanti"
                          << "2"
                          << "2";
    QTest::newRow("duplicate: the copy stays prepared") << "cmdDuplica"
                                                        << "2"
                                                        << "";
}

void ClientCardTest::archiveFailure()
{
    QFETCH(QString, command);
    QFETCH(QString, position);
    QFETCH(QString, positionAfter);
    // A folder where the archive should be: it exists but cannot be opened as a file.
    QVERIFY(QDir(m_fixture.path(QString())).mkdir(kArchive));
    showBlankAt<TSchedaCliente>(frmClienti, position);
    frmClienti->txtCliente->setText(QStringLiteral("Rossi"));
    frmClienti->txtTelCel->setText(QStringLiteral("333"));
    frmClienti->lblFile01->setText(QStringLiteral("foto.jpg"));
    clickNamed(qPrintable(command));
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Error);
    QCOMPARE(Messages::shown().first().text, kArchiveFailure);
    // On failure each command keeps its position, except duplicate, which has already emptied it.
    QCOMPARE(frmClienti->lblPosizione->text(), positionAfter);
    QCOMPARE(frmClienti->txtCliente->text(), QString("Rossi"));
    // The command neither deletes the folder nor replaces it.
    QVERIFY(QFileInfo(m_fixture.path(kArchive)).isDir());
}

void ClientCardTest::duplicate()
{
    // On a blank unsaved card, duplicate is refused with a warning.
    QTest::mouseClick(frmClienti->cmdDuplica, Qt::LeftButton);
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Warning);
    QCOMPARE(Messages::shown().first().text, kDuplicateRefused);
    Messages::resetForTests();

    m_fixture.writeFile(kArchive, fiveClients());
    // The blank card is placed at 2 so that cmdAvanti loads record 3, Neri Luca.
    showBlankAt<TSchedaCliente>(frmClienti, QStringLiteral("2"));
    QTest::mouseClick(frmClienti->cmdAvanti, Qt::LeftButton);
    QCOMPARE(frmClienti->lblPosizione->text(), QString("3"));
    frmClienti->txtNote->setFocus();
    QTest::mouseClick(frmClienti->cmdDuplica, Qt::LeftButton);
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Information);
    QCOMPARE(Messages::shown().first().text, kDuplicated);
    // The copy keeps the fields but has no position, so the next save appends it.
    QCOMPARE(frmClienti->lblPosizione->text(), QString());
    QCOMPARE(frmClienti->txtCliente->text(), QString("Neri Luca"));
    QCOMPARE(frmClienti->txtIndirizzoRes->text(), QString("Via Po 3"));
    // Attachment labels are emptied on the copy, and focus moves to the name.
    QCOMPARE(frmClienti->lblFile01->text(), QString());
    QCOMPARE(frmClienti->lblDesc03->text(), QString());
    QVERIFY(frmClienti->txtCliente->hasFocus());
    QCOMPARE(m_fixture.readFile(kArchive), fiveClients());

    // Saving appends the copy, without the attachments.
    Messages::resetForTests();
    QTest::mouseClick(frmClienti->cmdSalva, Qt::LeftButton);
    QCOMPARE(Messages::shownTexts(), QStringList{kAppended});
    QCOMPARE(frmClienti->lblPosizione->text(), QString("6"));
    const QByteArray file = m_fixture.readFile(kArchive);
    // The first 5*3372 = 16860 bytes are the original five records untouched, and the copy follows
    // as the sixth.
    QCOMPARE(file.left(5 * kRecordSize), fiveClients());
    QCOMPARE(file.mid(5 * kRecordSize),
             StoredClient::record(
                 {{Cliente, "Neri Luca"}, {IndirizzoRes, "Via Po 3"}, {TelCel, "3333333333"}, {Ricontatta, "No"}}));
}

void ClientCardTest::treatmentsButton()
{
    // With no saved card, the treatments button only warns and opens no dialog.
    const Modal refused = clickOpening(frmClienti->btnProve);
    QVERIFY(!refused.opened);
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Warning);
    QCOMPARE(Messages::shown().first().text, kTreatmentsRefused);
    Messages::resetForTests();

    m_fixture.writeFile(kArchive, fiveClients());
    QTest::mouseClick(frmClienti->cmdPrimo, Qt::LeftButton);
    // A loaded card whose name is blanked gets a different warning, with focus sent to the name.
    frmClienti->txtCliente->setText(QStringLiteral("  "));
    frmClienti->txtNote->setFocus();
    const Modal noName = clickOpening(frmClienti->btnProve);
    QVERIFY(!noName.opened);
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().first().kind, Messages::Kind::Warning);
    QCOMPARE(Messages::shown().first().text, kTreatmentsNeedName);
    QVERIFY(frmClienti->txtCliente->hasFocus());
    Messages::resetForTests();

    frmClienti->txtCliente->setText(QStringLiteral("Bianchi Anna"));
    const Modal opened = clickOpening(frmClienti->btnProve);
    QVERIFY(opened.opened);
    // With a position and a name, the treatments dialog opens and no message is shown.
    QCOMPARE(opened.className, QString("TfrmAllegaExcel"));
    QCOMPARE(Messages::shownTexts(), QStringList());
}

void ClientCardTest::fiscalCodeButton_data()
{
    // A code made only of digits, once trimmed, goes to TfrmPartitaIva; any letter, or an empty
    // code, goes to TfrmCodFisc. Example: "  12345 " is handed over as "12345", so the digit count
    // does not matter.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("passed");
    QTest::newRow("eleven digits: a company") << "01234567890"
                                              << "TfrmPartitaIva"
                                              << "txtPartitaIva"
                                              << "01234567890";
    QTest::newRow("digits with blanks around") << "  12345 "
                                               << "TfrmPartitaIva"
                                               << "txtPartitaIva"
                                               << "12345";
    QTest::newRow("personal code") << "RSSMRA80A01H501U"
                                   << "TfrmCodFisc"
                                   << "txtCodFisc"
                                   << "RSSMRA80A01H501U";
    QTest::newRow("digits and one letter") << "1234567890X"
                                           << "TfrmCodFisc"
                                           << "txtCodFisc"
                                           << "1234567890X";
    QTest::newRow("empty") << ""
                           << "TfrmCodFisc"
                           << "txtCodFisc"
                           << "";
}

void ClientCardTest::fiscalCodeButton()
{
    QFETCH(QString, code);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, passed);
    frmClienti->txtCodFisc->setText(code);
    const Modal modal = clickOpening(frmClienti->btnCodFisc, qPrintable(field));
    QVERIFY(modal.opened);
    QCOMPARE(modal.className, dialog);
    QCOMPARE(modal.field, passed);
}

void ClientCardTest::checkButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("cardField");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::newRow("VAT number") << "btnPartitaIva"
                                << "txtPartitaIva"
                                << "TfrmPartitaIva"
                                << "txtPartitaIva";
    QTest::newRow("credit card") << "btnCarta"
                                 << "txtCarta"
                                 << "TfrmCarta"
                                 << "txtNumero";
    QTest::newRow("IBAN") << "btnIban"
                          << "txtIban"
                          << "TfrmIban"
                          << "txtIban";
}

// Each check button hands the trimmed card field to its dialog: " 4111 " arrives as "4111". The
// credit-card dialog receives it in txtNumero.
void ClientCardTest::checkButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, cardField);
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    control<QLineEdit>(frmClienti, qPrintable(cardField))->setText(QStringLiteral(" 4111 "));
    const Modal modal = clickOpening(control<QToolButton>(frmClienti, qPrintable(button)), qPrintable(field));
    QVERIFY(modal.opened);
    QCOMPARE(modal.className, dialog);
    QCOMPARE(modal.field, QString("4111"));
}

void ClientCardTest::screensOpened_data()
{
    // memory is the dialog's lblMemory text: the search and attached-files dialogs show "clienti",
    // the others have no such label.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("memory");
    QTest::newRow("search") << "cmdTrova"
                            << "TfrmTrovaClienti"
                            << "clienti";
    QTest::newRow("attached files") << "cmdFile"
                                    << "TfrmAllegaCartella"
                                    << "clienti";
    QTest::newRow("recontact list") << "cmdRicontatta"
                                    << "TfrmRicontatta"
                                    << "<none>";
    QTest::newRow("export") << "cmdEsporta"
                            << "TfrmExpClienti"
                            << "<none>";
    QTest::newRow("help") << "cmdGuida"
                          << "TfrmGuida"
                          << "<none>";
}

void ClientCardTest::screensOpened()
{
    QFETCH(QString, command);
    QFETCH(QString, screen);
    QFETCH(QString, memory);
    const Modal first = clickOpening(control<QToolButton>(frmClienti, qPrintable(command)));
    QVERIFY(first.opened);
    QCOMPARE(first.className, screen);
    QCOMPARE(first.memory, memory);
    // After clickOpening returns, no modal dialog is left open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(Messages::shownTexts(), QStringList());
}

void ClientCardTest::emailButton()
{
    // The address is trimmed and prefixed with mailto:; an empty field still opens a bare
    // "mailto:".
    frmClienti->txtEmail->setText(QStringLiteral("  maria.rossi@example.it "));
    QTest::mouseClick(frmClienti->btnEmail, Qt::LeftButton);
    frmClienti->txtEmail->clear();
    QTest::mouseClick(frmClienti->btnEmail, Qt::LeftButton);
    // The quotes the card puts around the address are the shell's, removed by TMisc.
    QCOMPARE(TMisc::opened(), QStringList({"mailto:maria.rossi@example.it", "mailto:"}));
    QCOMPARE(Messages::shownTexts(), QStringList());
}

void ClientCardTest::attachmentsHandedToTheDialog()
{
    const QList<QLabel*> labels = {frmClienti->lblFile01, frmClienti->lblFile02, frmClienti->lblFile03,
                                   frmClienti->lblDesc01, frmClienti->lblDesc02, frmClienti->lblDesc03};
    const QStringList names = {"txtFile01", "txtFile02", "txtFile03", "txtDesc01", "txtDesc02", "txtDesc03"};
    for (int i = 0; i < labels.size(); ++i)
        labels.at(i)->setText(QStringLiteral(" valore %1 ").arg(i));
    QStringList handed;
    QTimer inside;
    inside.setSingleShot(true);
    connect(&inside, &QTimer::timeout, frmClienti, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // QVERIFY here returns from the lambda only; the handed list then stays empty, and the
        // comparison below fails.
        QVERIFY(dialog);
        for (const QString& name : names)
            handed << control<QLineEdit>(dialog, qPrintable(name))->text();
        dialog->reject();
    });
    inside.start(0);
    // cmdFile blocks until the timer rejects the attached-files dialog.
    QTest::mouseClick(frmClienti->cmdFile, Qt::LeftButton);
    QCOMPARE(handed, QStringList({"valore 0", "valore 1", "valore 2", "valore 3", "valore 4", "valore 5"}));
    // Only "Applica e chiudi" writes back into the card.
    QCOMPARE(frmClienti->lblDesc03->text(), QString(" valore 5 "));
}

void ClientCardTest::showingStartsANewCard()
{
    // Loads record 1 and changes a province, so the card has state to lose.
    m_fixture.writeFile(kArchive, fiveClients());
    QTest::mouseClick(frmClienti->cmdPrimo, Qt::LeftButton);
    frmClienti->txtProvRes->setCurrentIndex(3);
    QVERIFY(frmClienti->chkRicontatta->isChecked());
    QCOMPARE(frmClienti->lblPosizione->text(), QString("1"));
    // Back to the launcher and from it to the card again.
    QTest::mouseClick(frmClienti->cmdEsci, Qt::LeftButton);
    // Showing the card again from the launcher must reset every field inside panContainer, both
    // provinces, the flag and the hidden labels.
    showScreen(frmClienti, frmAvvio);
    for (QLineEdit* field : frmClienti->panContainer->findChildren<QLineEdit*>())
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    for (QComboBox* province : {frmClienti->txtProvNasc, frmClienti->txtProvRes})
        QCOMPARE(province->currentIndex(), -1);
    QVERIFY(!frmClienti->chkRicontatta->isChecked());
    for (QLabel* hidden : {frmClienti->lblFile01, frmClienti->lblFile02, frmClienti->lblFile03, frmClienti->lblDesc01,
                           frmClienti->lblDesc02, frmClienti->lblDesc03, frmClienti->lblPosizione})
        QVERIFY2(hidden->text().isEmpty(), qPrintable(hidden->objectName()));
    // QTRY because focus on the name may arrive only after the show has been processed.
    QTRY_VERIFY(frmClienti->txtCliente->hasFocus());
    QVERIFY(frmClienti->effCliente->isVisible());
    // Leaving and returning writes nothing to the archive.
    QCOMPARE(m_fixture.readFile(kArchive), fiveClients());
}

void ClientCardTest::exitShowsTheLauncher()
{
    // Unsaved text is dropped on exit without a message, and no archive is created.
    frmClienti->txtCliente->setText(QStringLiteral("Non salvato"));
    QTest::mouseClick(frmClienti->cmdEsci, Qt::LeftButton);
    QVERIFY(frmAvvio->isVisible());
    QVERIFY(!frmClienti->isVisible());
    QCOMPARE(Messages::shownTexts(), QStringList());
    QVERIFY(!QFile::exists(m_fixture.path(kArchive)));
}

void ClientCardTest::hints()
{
    QLabel* panInfo = frmClienti->panInfo;
    // panInfo starts with the new-card hint.
    QCOMPARE(panInfo->text(), QString("Pronto per archiviare una nuova scheda..."));
    hover(frmClienti->cmdSalva);
    QCOMPARE(panInfo->text(), QString("Salva la scheda corrente in archivio."));
    // Edit boxes leave the hint alone; the background and its sections empty it.
    hover(frmClienti->txtCliente);
    hover(frmClienti->txtProvNasc);
    QCOMPARE(panInfo->text(), QString("Salva la scheda corrente in archivio."));
    hover(frmClienti->shpSezione02);
    QCOMPARE(panInfo->text(), QString());
    hover(frmClienti->chkRicontatta);
    QCOMPARE(panInfo->text(), QString("Annota che il cliente \u00E8 da ricontattare per questioni in sospeso."));
    hover(frmClienti->cmdUltimo);
    QCOMPARE(panInfo->text(), QString("Visualizza l'ultima scheda in archivio."));
    hover(frmClienti->lblCliente);
    QCOMPARE(panInfo->text(), QString("Visualizza l'ultima scheda in archivio."));
    hover(frmClienti->lblSezione04);
    QCOMPARE(panInfo->text(), QString());
    hover(frmClienti->btnIban);
    QCOMPARE(panInfo->text(), QString("Controlla l'IBAN."));
    hover(frmClienti->shpSfondo);
    QCOMPARE(panInfo->text(), QString());
    hover(frmClienti->btnProve);
    QCOMPARE(panInfo->text(), QString("Visualizza il riepilogo storico dei trattamenti del cliente."));
}

// Creates the application object and runs every private slot of ClientCardTest in order, with init
// and cleanup around each.
QTEST_MAIN(ClientCardTest)
#include "ClientCardTest.moc"
