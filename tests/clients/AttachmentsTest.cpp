/*
 * GUI tests of the attachment dialog TfrmAllegaCartella opened from the client form frmClienti.
 * Choosing a file through the FileDialog stub copies it at once into Documenti_Allegati, asking
 * before it overwrites. "Applica e chiudi" writes the six file and description slots back to the
 * card, while "Annulla" leaves the card as it was but keeps any copy already made. "Apri" opens
 * only a bare file name inside that folder. GuiFixture prepares a fresh data folder and frmClienti
 * for each test, and Messages and TMisc record which messages were shown and which files were
 * opened, so the tests check them without real windows or programs.
 */
#include "GuiFixture.h"

#include "clients/TfrmAllegaCartella.h"
#include "clients/TfrmClienti.h"

#include <QDir>
#include <QTimer>
#include <functional>

namespace {
const QString kOverwrite = QStringLiteral("Attenzione: nella cartella dei documenti allegati \u00E8 presente un file "
                                          "con lo stesso nome.\r\n\r\nSi vuole sovrascrivere il file esistente?");
const QString kFolder = QStringLiteral("Documenti_Allegati");
} // namespace

class AttachmentsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        m_sources = std::make_unique<QTemporaryDir>();
        QVERIFY(m_sources->isValid());
    }
    void cleanup()
    {
        m_sources.reset();
        m_fixture.tearDown();
    }

    void filledFromTheCard();
    void choosingCopiesIntoANewFolder();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void cancelledChoiceChangesNothing();
    void failedCopyIsSilent_data();
    void failedCopyIsSilent();
    void eraserKeepsDescriptionAndCopy();
    void annullaKeepsTheCardButNotTheCopy();
    void applyNeedsTheClientsTag();
    void apriOpensOnlyInsideTheFolder_data();
    void apriOpensOnlyInsideTheFolder();
    void fromTheClientCardToTheArchive();

private:
    // Opens the dialog as the client card does, runs drive inside it, and
    // leaves through "Annulla" if drive did not close it.
    void runDialog(const std::function<void(TfrmAllegaCartella*)>& drive, const QStringList& slots = {})
    {
        // Seeds the six fields in the order File01, Desc01, File02, Desc02, File03, Desc03;
        // unlisted fields stay empty.
        TfrmAllegaCartella dialog(frmClienti);
        dialog.setCaller(Caller::Clients);
        QLineEdit* fields[] = {dialog.txtFile01, dialog.txtDesc01, dialog.txtFile02,
                               dialog.txtDesc02, dialog.txtFile03, dialog.txtDesc03};
        for (int i = 0; i < slots.size(); ++i)
            fields[i]->setText(slots.at(i));
        bool driven = false;
        // A zero-delay timer fires only once exec has started its event loop, so drive works on
        // the dialog while it is shown and modal. driven proves that the timer ran.
        QTimer::singleShot(0, &dialog, [&] {
            drive(&dialog);
            driven = true;
            if (dialog.isVisible())
                QTest::mouseClick(dialog.btnAnnulla, Qt::LeftButton);
        });
        dialog.exec();
        QVERIFY(driven);
        QVERIFY(!dialog.isVisible());
    }

    // qFatal stops the run, since QVERIFY cannot return a value from a function returning QString.
    QString source(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_sources->filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the source file");
        return path;
    }

    // Same order as the fields seeded by runDialog.
    QStringList cardSlots() const
    {
        return {frmClienti->lblFile01->text(), frmClienti->lblDesc01->text(), frmClienti->lblFile02->text(),
                frmClienti->lblDesc02->text(), frmClienti->lblFile03->text(), frmClienti->lblDesc03->text()};
    }

    GuiFixture m_fixture;
    std::unique_ptr<QTemporaryDir> m_sources;
};

void AttachmentsTest::filledFromTheCard()
{
    runDialog(
        [](TfrmAllegaCartella* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral(" Allega file"));
            QCOMPARE(d->size(), QSize(634, 534));
            // "Apri" is enabled only where a file name is present, here in slot 2 alone.
            QVERIFY(!d->btnApri01->isEnabled());
            QVERIFY(d->btnApri02->isEnabled());
            QVERIFY(!d->btnApri03->isEnabled());
            QVERIFY(d->txtFile02->isReadOnly());
            // The tab order of the slots, then the two buttons.
            QWidget* expected[] = {d->txtFile01,    d->btnSfoglia01, d->txtDesc01,  d->txtFile02,
                                   d->btnSfoglia02, d->btnApri02,    d->txtDesc02,  d->txtFile03,
                                   d->btnSfoglia03, d->txtDesc03,    d->btnApplica, d->btnAnnulla};
            d->txtFile01->setFocus();
            // QTRY_COMPARE waits until focus has moved before each next Tab.
            for (QWidget* w : expected) {
                QTRY_COMPARE(QApplication::focusWidget(), w);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        },
        {QString(), QString(), QStringLiteral("listino.pdf"), QStringLiteral("Listino"), QString(), QString()});
}

void AttachmentsTest::choosingCopiesIntoANewFolder()
{
    // The explicit length keeps the embedded NUL and 0xFF bytes, so the copy is compared byte for
    // byte.
    const QByteArray bytes("%PDF-1.4\r\n\x00\x01\xFF referto", 22);
    const QString chosen = source(QStringLiteral("Referto 2024.pdf"), bytes);
    QVERIFY(!QDir(m_fixture.path(kFolder)).exists());

    runDialog([&](TfrmAllegaCartella* d) {
        FileDialog::setNextFileName(chosen);
        QTest::mouseClick(d->btnSfoglia01, Qt::LeftButton);
        QCOMPARE(d->txtFile01->text(), QStringLiteral("Referto 2024.pdf"));
        QVERIFY(d->btnApri01->isEnabled());
        // The copy already exists while the dialog is still open.
        QCOMPARE(m_fixture.readFile(kFolder + QStringLiteral("/Referto 2024.pdf")), bytes);
        // Nothing reaches the card before "Applica e chiudi".
        QCOMPARE(frmClienti->lblFile01->text(), QString());
        d->txtDesc01->setText(QStringLiteral("  Referto dermatologico  "));
        // The description is trimmed on apply, so the card gets it without the surrounding spaces.
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    QCOMPARE(cardSlots(), (QStringList{QStringLiteral("Referto 2024.pdf"), QStringLiteral("Referto dermatologico"),
                                       QString(), QString(), QString(), QString()}));
    QVERIFY(Messages::shown().isEmpty());
}

void AttachmentsTest::overwriteQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("yes replaces") << true << QByteArray("new copy");
    QTest::newRow("no keeps") << false << QByteArray("old copy");
}

void AttachmentsTest::overwriteQuestion()
{
    QFETCH(bool, yes);
    QFETCH(QByteArray, kept);
    // The folder already holds foto.jpg, so choosing a file with the same name asks before
    // copying.
    QVERIFY(QDir(m_fixture.path(QString())).mkdir(kFolder));
    m_fixture.writeFile(kFolder + QStringLiteral("/foto.jpg"), "old copy");
    const QString chosen = source(QStringLiteral("foto.jpg"), "new copy");

    runDialog([&](TfrmAllegaCartella* d) {
        Messages::queueAnswer(yes);
        FileDialog::setNextFileName(chosen);
        QTest::mouseClick(d->btnSfoglia03, Qt::LeftButton);
        QCOMPARE(d->txtFile03->text(), QStringLiteral("foto.jpg"));
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
    });
    // Asked exactly once. With either answer the slot gets the name and the folder still holds
    // only one foto.jpg.
    QCOMPARE(Messages::shown().size(), 1);
    QCOMPARE(Messages::shown().at(0).kind, Messages::Kind::Confirmation);
    QCOMPARE(Messages::shown().at(0).text, kOverwrite);
    QCOMPARE(m_fixture.readFile(kFolder + QStringLiteral("/foto.jpg")), kept);
    QCOMPARE(frmClienti->lblFile03->text(), QStringLiteral("foto.jpg"));
    QCOMPARE(QDir(m_fixture.path(kFolder)).entryList(QDir::Files), QStringList{QStringLiteral("foto.jpg")});
}

void AttachmentsTest::cancelledChoiceChangesNothing()
{
    runDialog(
        [&](TfrmAllegaCartella* d) {
            // An empty name stands for a cancelled file choice.
            FileDialog::setNextFileName(QString());
            QTest::mouseClick(d->btnSfoglia02, Qt::LeftButton);
            // The slot keeps its previous name, and the folder is not created.
            QCOMPARE(d->txtFile02->text(), QStringLiteral("vecchio.doc"));
        },
        {QString(), QString(), QStringLiteral("vecchio.doc")});
    QVERIFY(!QDir(m_fixture.path(kFolder)).exists());
    QVERIFY(Messages::shown().isEmpty());
}

void AttachmentsTest::failedCopyIsSilent_data()
{
    QTest::addColumn<bool>("folderBlocked");
    QTest::newRow("source unreadable") << false;
    QTest::newRow("folder cannot be created") << true;
}

void AttachmentsTest::failedCopyIsSilent()
{
    QFETCH(bool, folderBlocked);
    QString chosen = source(QStringLiteral("scheda.txt"), "scheda");
    // A regular file named like the folder prevents creating it.
    if (folderBlocked)
        m_fixture.writeFile(kFolder, "a file where the folder should be");
    else
        chosen = m_sources->filePath(QStringLiteral("sparito.txt"));

    runDialog([&](TfrmAllegaCartella* d) {
        FileDialog::setNextFileName(chosen);
        QTest::mouseClick(d->btnSfoglia01, Qt::LeftButton);
        // Even when the copy fails, the chosen name fills the slot and enables "Apri", and no
        // message is shown.
        QCOMPARE(d->txtFile01->text(), QFileInfo(chosen).fileName());
        QVERIFY(d->btnApri01->isEnabled());
    });
    QVERIFY(Messages::shown().isEmpty());
    QVERIFY(!QFileInfo::exists(m_fixture.path(kFolder + QLatin1Char('/') + QFileInfo(chosen).fileName())));
}

void AttachmentsTest::eraserKeepsDescriptionAndCopy()
{
    QVERIFY(QDir(m_fixture.path(QString())).mkdir(kFolder));
    m_fixture.writeFile(kFolder + QStringLiteral("/consenso.pdf"), "consenso");
    runDialog(
        [](TfrmAllegaCartella* d) {
            QVERIFY(d->btnApri01->isEnabled());
            // The eraser clears only the file name; the description and the copy on disk stay.
            QTest::mouseClick(d->imgCancella01, Qt::LeftButton);
            QCOMPARE(d->txtFile01->text(), QString());
            QVERIFY(!d->btnApri01->isEnabled());
            QCOMPARE(d->txtDesc01->text(), QStringLiteral("Consenso informato"));
            QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        },
        {QStringLiteral("consenso.pdf"), QStringLiteral("Consenso informato")});
    QCOMPARE(frmClienti->lblFile01->text(), QString());
    QCOMPARE(frmClienti->lblDesc01->text(), QStringLiteral("Consenso informato"));
    QCOMPARE(m_fixture.readFile(kFolder + QStringLiteral("/consenso.pdf")), QByteArray("consenso"));
}

void AttachmentsTest::annullaKeepsTheCardButNotTheCopy()
{
    frmClienti->lblFile02->setText(QStringLiteral("prima.pdf"));
    const QString chosen = source(QStringLiteral("dopo.pdf"), "dopo");
    runDialog(
        [&](TfrmAllegaCartella* d) {
            FileDialog::setNextFileName(chosen);
            QTest::mouseClick(d->btnSfoglia02, Qt::LeftButton);
            QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        },
        {QString(), QString(), QStringLiteral("prima.pdf")});
    QCOMPARE(frmClienti->lblFile02->text(), QStringLiteral("prima.pdf"));
    // The card keeps "prima.pdf", yet the copy made when choosing is not removed.
    QCOMPARE(m_fixture.readFile(kFolder + QStringLiteral("/dopo.pdf")), QByteArray("dopo"));
}

void AttachmentsTest::applyNeedsTheClientsTag()
{
    TfrmAllegaCartella dialog(frmClienti);
    // With any caller other than Clients, Applica neither closes the dialog nor writes to the
    // card.
    dialog.setCaller(Caller::Appointments);
    dialog.txtFile01->setText(QStringLiteral("nuovo.pdf"));
    bool stayedOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        QTest::mouseClick(dialog.btnApplica, Qt::LeftButton);
        // Read right after the click, before Annulla closes the dialog.
        stayedOpen = dialog.isVisible();
        QTest::mouseClick(dialog.btnAnnulla, Qt::LeftButton);
    });
    dialog.exec();
    QVERIFY(stayedOpen);
    QCOMPARE(frmClienti->lblFile01->text(), QString());
}

void AttachmentsTest::apriOpensOnlyInsideTheFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("opened");
    // The stored name is trimmed and cut to the part after the last \, / or drive prefix. For
    // example, "..\\../x/ y.txt" becomes " y.txt" and then "y.txt", opened inside
    // Documenti_Allegati.
    QTest::newRow("bare name") << QStringLiteral("  listino prezzi.pdf ") << QStringLiteral("listino prezzi.pdf");
    QTest::newRow("Windows path") << QStringLiteral("C:\\Documenti\\Clienti\\foto.jpg") << QStringLiteral("foto.jpg");
    QTest::newRow("drive relative") << QStringLiteral("D:foto.jpg") << QStringLiteral("foto.jpg");
    QTest::newRow("climbing out") << QStringLiteral("../../Contatti.pro") << QStringLiteral("Contatti.pro");
    QTest::newRow("mixed separators") << QStringLiteral("..\\../x/ y.txt") << QStringLiteral("y.txt");
    // Names that leave nothing or only "." or ".." open nothing.
    QTest::newRow("parent folder") << QStringLiteral("..") << QString();
    QTest::newRow("folder itself") << QStringLiteral("a/.") << QString();
    QTest::newRow("folder only") << QStringLiteral("C:\\Documenti\\") << QString();
}

void AttachmentsTest::apriOpensOnlyInsideTheFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, opened);
    runDialog([](TfrmAllegaCartella* d) { QTest::mouseClick(d->btnApri01, Qt::LeftButton); }, {stored});
    const QStringList expected =
        opened.isEmpty() ? QStringList() : QStringList{m_fixture.path(kFolder) + QLatin1Char('/') + opened};
    // TMisc records the paths it was asked to open instead of opening them.
    QCOMPARE(TMisc::opened(), expected);
}

void AttachmentsTest::fromTheClientCardToTheArchive()
{
    frmClienti->Show();
    QTest::mouseClick(frmClienti->cmdNuovo, Qt::LeftButton);
    frmClienti->txtCliente->setText(QStringLiteral("Rossi Anna"));
    frmClienti->txtTelCel->setText(QStringLiteral("3331234567"));
    const QString chosen = source(QStringLiteral("allergie.txt"), "nichel");
    bool driven = false;
    // cmdFile shows the dialog modally, so this timer fires inside its event loop and finds it as
    // the active modal widget.
    QTimer::singleShot(0, frmClienti, [&] {
        auto* dialog = qobject_cast<TfrmAllegaCartella*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Opened from the client form, the dialog shows "clienti".
        QCOMPARE(dialog->lblMemory->text(), QStringLiteral("clienti"));
        FileDialog::setNextFileName(chosen);
        QTest::mouseClick(dialog->btnSfoglia02, Qt::LeftButton);
        dialog->txtDesc02->setText(QStringLiteral("Allergie note"));
        QTest::mouseClick(dialog->btnApplica, Qt::LeftButton);
        driven = true;
    });
    QTest::mouseClick(frmClienti->cmdFile, Qt::LeftButton);
    QVERIFY(driven);
    QCOMPARE(frmClienti->lblFile02->text(), QStringLiteral("allergie.txt"));
    // Saving writes the new client as one 3372-byte record, the only one in the file.
    QTest::mouseClick(frmClienti->cmdSalva, Qt::LeftButton);

    // Fields 32 (File02) and 35 (Desc02) of the stored client record.
    const QByteArray stored = m_fixture.readFile(QStringLiteral("Contatti.pro"));
    QCOMPARE(stored.size(), 3372);
    // Each text field is stored as one length byte followed by its characters: 12 for
    // "allergie.txt" and 13 for "Allergie note".
    QCOMPARE(stored.mid(2117, 13), QByteArray("\x0C"
                                              "allergie.txt"));
    QCOMPARE(stored.mid(2870, 14), QByteArray("\x0D"
                                              "Allergie note"));
    QCOMPARE(m_fixture.readFile(kFolder + QStringLiteral("/allergie.txt")), QByteArray("nichel"));
}

QTEST_MAIN(AttachmentsTest)
#include "AttachmentsTest.moc"
