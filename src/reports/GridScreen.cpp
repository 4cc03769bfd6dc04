/*
 * Builds the common frame of the grid screens and runs its commands. setUpGrid keeps the layout,
 * builds the form and creates a model whose first column is the row number "N.", followed by the
 * layout's columns; the model starts with ten empty rows. loadGrid, in the header, replaces those
 * rows through showRows, and startRow begins each row's cells with its number. Export asks first,
 * then saves the model's rows with the layout's columns to the layout's file in the data folder,
 * and offers to open the file only when the save succeeds. setUpGrid must run before any other
 * member, since they all use m_model or the form's widgets.
 */
#include "reports/GridScreen.h"

#include "app/Conventions.h"
#include "app/DataFolder.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/TMisc.h"
#include "reports/GridModel.h"
#include "reports/SpreadsheetDocument.h"

#include <QHeaderView>
#include <charconv>
#include <iterator>

namespace {
// Placeholder rows the grid shows until a screen loads its archive.
const int kEmptyRows = 10;
const int kNumberWidth = 60;

QString askExport()
{
    return QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del numero di "
                          "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
}

QString askOpen()
{
    return QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di "
                          "Excel?");
}

QString exportFailed()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di "
                          "Excel non sia gi\u00E0 aperto.");
}
} // namespace

GridScreen::GridScreen(QWidget* parent) : ModalScreen(parent) {}

void GridScreen::setUpGrid(Layout layout)
{
    // Kept for the export and help commands, which read the file name, sheet name, columns and
    // help topic later.
    m_layout = std::move(layout);
    Ui::GridFrame::setupUi(this);
    Look::setCaptionPicture(imgLogo, m_layout.logo);

    QStringList headers{QStringLiteral("N.")};
    for (const GridColumn& column : std::as_const(m_layout.columns))
        headers << column.header;
    m_model = new GridModel(headers, this);
    // One cell per header, so the layout's columns plus the number column: three layout columns
    // give four.
    GridRows empty(int(headers.size()));
    empty.appendEmpty(kEmptyRows);
    m_model->setRows(std::move(empty));
    grdRecords->setModel(m_model);
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->setColumnWidth(0, kNumberWidth);
    // Layout column c is model column c + 1, because column 0 holds the number.
    for (int c = 0; c < m_layout.columns.size(); ++c)
        grdRecords->setColumnWidth(c + 1, m_layout.columns.at(c).width);

    connect(cmdEsporta, &QToolButton::clicked, this, &GridScreen::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &GridScreen::cmdGuidaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &GridScreen::cmdEsciClick);
    Conventions::setHint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    Conventions::setHint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    Conventions::setHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    Conventions::clearsHint(this, panInfo);
    Conventions::clearsHint(imgLogo, panInfo);
    Conventions::clearsHint(grdRecords->viewport(), panInfo);
}

int GridScreen::columnCount() const
{
    return m_model->columnCount();
}

void GridScreen::startRow(GridCells& cells, qint64 number)
{
    cells.clear();
    // Twenty-four bytes hold any qint64 in decimal, so to_chars cannot run out of room; 42 writes
    // "42", and ptr - digits gives a length of 2.
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    cells.add(QByteArrayView(digits, written.ptr - digits));
}

void GridScreen::showRows(GridRows rows)
{
    m_model->setRows(std::move(rows));
}

void GridScreen::sortGrid(int column)
{
    m_model->sortByColumn(column);
}

void GridScreen::cmdEsportaClick()
{
    if (!Messages::confirm(this, askExport()))
        return;
    const QString path = DataFolder::filePath(m_layout.fileName);
    // A non-empty result from save counts as a failure: the message is shown and the file is not
    // offered for opening.
    if (!SpreadsheetDocument::save(path, m_layout.sheetName, m_layout.columns, m_model->rows()).isEmpty()) {
        Messages::plain(this, exportFailed());
        return;
    }
    if (Messages::confirm(this, askOpen()))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void GridScreen::cmdGuidaClick()
{
    Help::open(this, m_layout.help);
}

void GridScreen::cmdEsciClick()
{
    close();
}
