/*
 * Checks the three agenda export screens, for imminent, daily and monthly appointments, against an
 * appointment archive that each test builds from Stored rows. init fixes the clock at 10/05/2024
 * 12:00 and sets the agenda's calendar to the same day, so the daily grid shows 10/05/2024 and the
 * monthly grid May 2024. Tests read the grid's model column by column, and the .xls files written
 * by cmdEsporta, which are HTML with spreadsheet markup, byte for byte.
 */
#include "GuiFixture.h"

#include "agenda/TfrmAgenda.h"
#include "agenda/TfrmExpGiornaliere.h"
#include "agenda/TfrmExpImminenti.h"
#include "agenda/TfrmExpMensili.h"
#include "storage/TSchedaAppuntamento.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

namespace {
// One appointment as a test stores it; archive gives every other field the same fixed value.
struct Stored
{
    QString data;
    QString ora; // "hh:mm"
    QString flag;
    QString avviso = QStringLiteral("0");
    QString contatto = QStringLiteral("Cliente");
};

// Records are encoded one after another in list order; column 0 of a grid ranks the shown records
// by this order, leaving out those not shown.
QByteArray archive(const QList<Stored>& appointments)
{
    QByteArray bytes;
    for (const Stored& s : appointments) {
        TSchedaAppuntamento a;
        a.Data = s.data;
        a.OreApp = s.ora.left(2);
        a.MinutiApp = s.ora.mid(3, 2);
        a.Ora = s.ora;
        a.Avviso = s.avviso;
        a.Causale = QStringLiteral("Pedicure");
        a.Contatto = s.contatto;
        a.Cel = QStringLiteral("333 1234567");
        a.Importo = QStringLiteral("30,00");
        a.Ottemperata = s.flag;
        bytes += a.encode();
    }
    return bytes;
}

const QString kNo = QStringLiteral("No");
const QString kYes = QStringLiteral("S\u00EC");

// Reads column c of every model row, including the blank rows of an empty grid.
QStringList column(QDialog& screen, int c)
{
    const QAbstractItemModel* model = control<QTableView>(&screen, "grdRecords")->model();
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, c).data().toString();
    return texts;
}

// One header cell exactly as the export writes it, with the title's width in the width attribute.
QByteArray headerCell(const QByteArray& title, int width)
{
    return "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + ">" + title +
           "</td>";
}
} // namespace

class AgendaGridsTest : public QObject
{
    Q_OBJECT

private:
    GuiFixture m_fixture;

    void store(const QList<Stored>& appointments)
    {
        m_fixture.writeFile(TSchedaAppuntamento::fileName(), archive(appointments));
    }

private Q_SLOTS:
    void init()
    {
        m_fixture.setUp();
        // Both the clock and the calendar are set, so the grids agree whatever each one reads.
        Clock::setForTests(QDateTime(QDate(2024, 5, 10), QTime(12, 0)));
        frmAgenda->calAppuntamenti->setSelectedDate(QDate(2024, 5, 10));
    }
    void cleanup() { m_fixture.tearDown(); }

    void screens()
    {
        TfrmExpImminenti imminenti;
        TfrmExpGiornaliere giornaliere;
        TfrmExpMensili mensili;
        // The captions start with a blank, while the logo's accessible name does not.
        const QList<std::tuple<QDialog*, QString, QString, QString>> expected{
            {&imminenti, "frmExpImminenti", " Appuntamenti imminenti", "Appuntamenti imminenti"},
            {&giornaliere, "frmExpGiornaliere", " Appuntamenti del giorno", "Appuntamenti del giorno"},
            {&mensili, "frmExpMensili", " Appuntamenti del mese", "Appuntamenti del mese"},
        };
        for (const auto& [screen, name, caption, logo] : expected) {
            QCOMPARE(screen->objectName(), name);
            QCOMPARE(screen->windowTitle(), caption);
            QCOMPARE(control<QLabel>(screen, "imgLogo")->accessibleName(), logo);
            const QAbstractItemModel* model = control<QTableView>(screen, "grdRecords")->model();
            // Even with no archive each grid has ten rows and fifteen columns, the last one being
            // the unique code.
            QCOMPARE(model->rowCount(), 10);
            QCOMPARE(model->columnCount(), 15);
            QCOMPARE(model->headerData(14, Qt::Horizontal).toString(), QStringLiteral("Codice univoco"));
            QCOMPARE(control<QTableView>(screen, "grdRecords")->columnWidth(1), 140);
            QCOMPARE(control<QTableView>(screen, "grdRecords")->columnWidth(14), 150);
        }
    }

    void dayGridInTimeOrderWithFileRanks()
    {
        store({{"10/05/2024", "15:30", kNo},
               {"11/05/2024", "08:00", kNo},
               {"10/05/2024", "09:00", kYes},
               {"10/05/2024", "11:00", kNo}});
        TfrmExpGiornaliere screen;
        screen.show();

        // Only the three records of 10/05 are shown, in time order; the one of 11/05 is left out.
        QCOMPARE(column(screen, 2), (QStringList{"09:00", "11:00", "15:30"}));
        // Ranks in file order among the shown records: 15:30 was stored first (1), 09:00 second
        // (2), 11:00 third (3).
        QCOMPARE(column(screen, 0), (QStringList{"2", "3", "1"}));
        // The unique code is the date as yyyyMMdd followed by the hour and minutes, e.g.
        // 10/05/2024 09:00 gives 202405100900.
        QCOMPARE(column(screen, 14), (QStringList{"202405100900", "202405101100", "202405101530"}));
        // Column 12 carries the fulfilled flag as stored.
        QCOMPARE(column(screen, 12), (QStringList{kYes, kNo, kNo}));
    }

    void monthGrid()
    {
        // The record of May 2023 and the one of June 2024 are left out; the rest are sorted by
        // date.
        store({{"31/05/2024", "10:00", kNo},
               {"10/05/2023", "10:00", kNo},
               {"01/05/2024", "10:00", kYes},
               {"10/06/2024", "10:00", kNo},
               {"10/05/2024", "10:00", kNo}});
        TfrmExpMensili screen;
        screen.show();

        QCOMPARE(column(screen, 1), (QStringList{"01/05/2024", "10/05/2024", "31/05/2024"}));
        // 31/05 was stored first among the May 2024 records, hence rank 1 though it is shown last.
        QCOMPARE(column(screen, 0), (QStringList{"2", "3", "1"}));
    }

    void imminentGridGoesOnPastUnreadableRecords()
    {
        // Today is 10/05/2024.
        store({{"12/05/2024", "10:00", kNo, "3", "Rossi"},
               {"10/05/2024", "09:00", kYes, "0", "Fatto"},
               {"1/5/2024", "09:00", kNo, "0", "Data storta"},
               {"10/05/2024", "16:00", kNo, "x", "Preavviso storto"},
               {"20/05/2024", "10:00", kNo, "3", "Lontano"},
               {"10/05/2024", "11:00", QString(), "0", "Senza flag"},
               {"02/05/2024", "18:00", kNo, "0", "Passato"}});
        // Only two records are shown: the one of 02/05, in the past and still marked No, and
        // Rossi, two days ahead with three days' notice. The fulfilled, badly dated, bad-notice,
        // flagless and ten-days-ahead records are all left out, and the reading goes on past them.
        TfrmExpImminenti screen;
        screen.show();

        QCOMPARE(column(screen, 6), (QStringList{"Passato", "Rossi"}));
        QCOMPARE(column(screen, 0), (QStringList{"2", "1"}));
    }

    void nothingSelectedExportsTheHeaderOnly()
    {
        store({{"11/05/2024", "10:00", kNo}});
        TfrmExpGiornaliere screen;
        screen.show();
        // The archive has no record of 10/05, so the grid has no rows at all, unlike the ten blank
        // rows shown when there is no archive.
        QCOMPARE(screen.grdRecords->model()->rowCount(), 0);

        QTest::mouseClick(screen.cmdEsporta, Qt::LeftButton);

        // Declared windows-1252, so the "à" of the payment header is a single byte.
        const QByteArray expected =
            "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:"
            "excel\" xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" "
            "content=\"text/html; charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets>"
            "<x:ExcelWorksheet><x:Name>Appuntamenti del giorno</x:Name><x:WorksheetOptions><x:Selected/><x:Panes>"
            "<x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False"
            "</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False"
            "</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
            "</xml><![endif]--></head><body><table x:str><tr>" +
            headerCell("Data appuntamento", 180) + headerCell("Ora", 150) + headerCell("Estetista", 280) +
            headerCell("Trattamenti richiesti", 400) + headerCell("Dettagli", 400) + headerCell("Cliente", 300) +
            headerCell("Telefono", 200) + headerCell("Cellulare", 200) + headerCell("E-mail", 250) +
            headerCell("Modalit\xE0 di pagamento", 300) + headerCell("Importo", 200) +
            headerCell("Impegno assolto", 200) + headerCell("Note", 400) + headerCell("Codice univoco", 150) +
            "</tr></table></body></html>";
        QCOMPARE(m_fixture.readFile(QStringLiteral("Appuntamenti_Giornalieri.xls")), expected);
        // The written file is then opened through TMisc, which in test mode only records the path.
        QCOMPARE(TMisc::opened(), QStringList{m_fixture.path(QStringLiteral("Appuntamenti_Giornalieri.xls"))});
    }

    void exportEndsEachRowWithTheKey()
    {
        store({{"10/05/2024", "15:30", kNo}});
        TfrmExpImminenti screen;
        screen.show();

        QTest::mouseClick(screen.cmdEsporta, Qt::LeftButton);

        const QByteArray file = m_fixture.readFile(QStringLiteral("Appuntamenti_Imminenti.xls"));
        QVERIFY(file.contains("<x:Name>Appuntamenti imminenti</x:Name>"));
        // Each row's cells are in header order, empty ones included, and the row ends with the
        // unique code.
        QVERIFY(file.endsWith("<td style=\"text-align: left;\">Pedicure</td>"
                              "<td style=\"text-align: left;\"></td><td style=\"text-align: left;\">Cliente</td>"
                              "<td style=\"text-align: left;\"></td><td style=\"text-align: left;\">333 1234567</td>"
                              "<td style=\"text-align: left;\"></td><td style=\"text-align: left;\"></td>"
                              "<td style=\"text-align: left;\">30,00</td><td style=\"text-align: left;\">No</td>"
                              "<td style=\"text-align: left;\"></td>"
                              "<td style=\"text-align: left;\">202405101530</td></tr></table></body></html>"));
    }

    void emptyArchiveKeepsTenEmptyRows()
    {
        TfrmExpMensili screen;
        screen.show();
        // With no archive file the grid keeps ten blank rows rather than none.
        QCOMPARE(screen.grdRecords->model()->rowCount(), 10);
        QCOMPARE(column(screen, 0), QStringList(10, QString()));
    }
};

QTEST_MAIN(AgendaGridsTest)
#include "AgendaGridsTest.moc"
