/*
 * Checks the manual PDF that the build places in the program's output folder. The file must exist,
 * and pdftotext must turn it into UTF-8 text and exit with code 0 within a minute. The extracted
 * text must then contain each expected section title and two fixed phrases. A missing file, a
 * failed conversion or a missing title fails the test, and the message names the path or the
 * title.
 */
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The manual the build puts beside the program.
class ManualFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void manualHoldsEveryTopic()
    {
        // The folder comes from a string macro set at compile time and pasted in front of the file
        // name.
        const QString path = QStringLiteral(BRIVANTA_BIN_DIR "/Guida.pdf");
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QProcess pdftotext;
        // The trailing "-" argument sends the text to standard output, which is read back below
        // instead of from a file.
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
        // waitForFinished returns false after sixty seconds or when the program cannot be started,
        // so a missing pdftotext fails here with this message.
        QVERIFY2(pdftotext.waitForFinished(60000), "pdftotext did not finish");
        QCOMPARE(pdftotext.exitCode(), 0);
        // Long titles may wrap: compare with the white space run together.
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                 .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        const QStringList titles{QStringLiteral("Uno sguardo a Brivanta"),
                                 QStringLiteral("App Clienti e Trattamenti"),
                                 QStringLiteral("App Schedario Appuntamenti"),
                                 QStringLiteral("App Agenda Appuntamenti"),
                                 QStringLiteral("Esportazione archivio clienti in Excel"),
                                 QStringLiteral("Esportazione archivio appuntamenti in Excel"),
                                 QStringLiteral("Visualizzazione appuntamenti")};
        for (const QString& title : titles)
            QVERIFY2(text.contains(title), qPrintable(title));
        QVERIFY(text.contains(QStringLiteral("primoaccessodi")));
        QVERIFY(text.contains(QStringLiteral("Guida all'utilizzo del software")));
    }
};

QTEST_GUILESS_MAIN(ManualFileTest)
#include "ManualFileTest.moc"
