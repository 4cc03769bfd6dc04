/*
 * The takings screen: the user picks a period with the calendar or with the this-month, last-month
 * and this-year buttons, and every path ends in setPeriod. setPeriod stores the dates, refuses a
 * reversed period with a warning, and otherwise recomputes m_summary and has showSummary redraw
 * it. showSummary fills the two source labels, splits Takings::rows by section into the three
 * grids and lists the unreadable amounts. The preview, print, PDF and spreadsheet commands all
 * work from the last computed m_summary. After a reversed period, they therefore still use the
 * previous period's figures while the date boxes show the new dates.
 */
#include "takings/TfrmIncassi.h"

#include "app/Clock.h"
#include "app/Conventions.h"
#include "app/DataFolder.h"
#include "app/Look.h"
#include "app/Messages.h"
#include "app/TMisc.h"
#include "app/Text.h"
#include "appointments/TfrmCalendario.h"
#include "reports/GridRows.h"
#include "reports/SpreadsheetDocument.h"
#include "storage/Cp1252.h"
#include "takings/TakingsReport.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {
QString spreadsheetName()
{
    return QStringLiteral("Incassi.xls");
}

QString periodReversed()
{
    return QStringLiteral("Attenzione: la data iniziale del periodo \u00E8 successiva a quella finale.");
}

QString askOpenPdf()
{
    return QStringLiteral(
        "Il riepilogo degli incassi \u00E8 stato salvato nel file PDF.\r\n\r\nSi vuole aprire il file?");
}

QString askOpenSpreadsheet()
{
    return QStringLiteral("Gli incassi sono stati esportati con successo.\r\n\r\nSi vuole aprire il file di Excel?");
}

QString exportFailed()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di "
                          "Excel non sia gi\u00E0 aperto.");
}

// For a figure of 4 items and 10000 cents this gives "Appuntamenti assolti: 4, totale € 100,00,
// media € 25,00".
QString sourceSummary(const QString& what, const Takings::Figure& f)
{
    return QStringLiteral("%1: %2, totale %3, media %4")
        .arg(what, QString::number(f.count), Takings::euro(f.cents), Takings::euro(Takings::averageCents(f)));
}

// The columns shown, printed and exported: the line's name, then the two
// sources' count, total and average.
QStringList figureCells(const Takings::Row& row)
{
    QStringList cells;
    const auto add = [&cells](const Takings::Figure& f) {
        cells << QString::number(f.count) << Takings::euro(f.cents) << Takings::euro(Takings::averageCents(f));
    };
    add(row.appointments);
    // Payment method rows have no treatments, so they get only the three appointment cells.
    if (row.hasTreatments)
        add(row.treatments);
    return cells;
}

// The first column's header is given by the caller, and treatments adds the three treatment
// columns. Cells past the last header are dropped by the inner loop's bound.
void fillTable(QTableWidget* table, const QString& first, const QList<Takings::Row>& rows, bool treatments)
{
    QStringList headers{first, QStringLiteral("Appuntamenti"), QStringLiteral("Totale"), QStringLiteral("Media")};
    if (treatments)
        headers << QStringLiteral("Trattamenti") << QStringLiteral("Totale") << QStringLiteral("Media");
    // clear() removes both the items and the header labels, so every refill rebuilds the whole
    // table from rows.
    table->clear();
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = QStringList{rows.at(r).name} + figureCells(rows.at(r));
        for (int c = 0; c < cells.size() && c < headers.size(); ++c) {
            // setItem hands the new item to the table, which deletes it on the next clear().
            auto* item = new QTableWidgetItem(cells.at(c));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    // The name column widens to 400 when the treatment columns are absent. Among the figure
    // columns, columns 1 and 4 are the counts (90); the totals and averages get 105.
    table->setColumnWidth(0, treatments ? 200 : 400);
    for (int c = 1; c < headers.size(); ++c)
        table->setColumnWidth(c, (c - 1) % 3 == 0 ? 90 : 105);
}
} // namespace

TfrmIncassi::TfrmIncassi(QWidget* parent) : ModalScreen(parent)
{
    setupUi(this);
    Look::setGradient(this, Look::rose);
    lblTitolo->setFont(QFont(QStringLiteral("Verdana"), 18, QFont::Bold));
    for (QLabel* total : {lblAppuntamenti, lblTrattamenti}) {
        total->setFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
        total->setMargin(8);
        Look::setSection(total, QColor(255, 255, 255, 210), 8);
    }
    for (QTableWidget* table : {grdMesi, grdEstetiste, grdPagamenti}) {
        table->verticalHeader()->setVisible(false);
        table->verticalHeader()->setDefaultSectionSize(24);
        table->horizontalHeader()->setStretchLastSection(true);
        table->setAlternatingRowColors(true);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    Look::setCommandPicture(impDal, QStringLiteral("calendario"));
    Look::setCommandPicture(impAl, QStringLiteral("calendario"));
    Look::setCommandPicture(cmdAnteprima, QStringLiteral("anteprima"));
    Look::setCommandPicture(cmdStampa, QStringLiteral("stampa"));
    Look::setCommandPicture(cmdPDF, QStringLiteral("pdf"));
    Look::setCommandPicture(cmdEsporta, QStringLiteral("excel"));
    Look::setCommandPicture(cmdEsci, QStringLiteral("icona_esci"));

    connect(impDal, &QToolButton::clicked, this, &TfrmIncassi::impDalClick);
    connect(impAl, &QToolButton::clicked, this, &TfrmIncassi::impAlClick);
    connect(btnMese, &QPushButton::clicked, this, &TfrmIncassi::btnMeseClick);
    connect(btnMeseScorso, &QPushButton::clicked, this, &TfrmIncassi::btnMeseScorsoClick);
    connect(btnAnno, &QPushButton::clicked, this, &TfrmIncassi::btnAnnoClick);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmIncassi::cmdAnteprimaClick);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmIncassi::cmdStampaClick);
    connect(cmdPDF, &QToolButton::clicked, this, &TfrmIncassi::cmdPDFClick);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmIncassi::cmdEsportaClick);
    connect(cmdEsci, &QToolButton::clicked, this, &TfrmIncassi::cmdEsciClick);

    Conventions::setHint(impDal, panInfo, QStringLiteral("Sceglie il primo giorno del periodo dal calendario."));
    Conventions::setHint(impAl, panInfo, QStringLiteral("Sceglie l'ultimo giorno del periodo dal calendario."));
    Conventions::setHint(cmdAnteprima, panInfo, QStringLiteral("Visualizza l'anteprima di stampa degli incassi."));
    Conventions::setHint(cmdStampa, panInfo, QStringLiteral("Stampa il riepilogo degli incassi."));
    Conventions::setHint(cmdPDF, panInfo, QStringLiteral("Salva il riepilogo degli incassi in un file PDF."));
    Conventions::setHint(cmdEsporta, panInfo, QStringLiteral("Esporta gli incassi in formato Microsoft Excel."));
    Conventions::setHint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    Conventions::clearsHint(this, panInfo);
}

void TfrmIncassi::FormShow()
{
    // The current month is set only while no period has been chosen yet, so showing the screen
    // again keeps the period last chosen.
    if (!m_from.isValid())
        btnMeseClick();
}

// Opens the calendar on the given date. On cancel it returns an invalid QDate, which the two
// callers take as "leave the period unchanged".
QDate TfrmIncassi::pickDate(const QDate& shown)
{
    TfrmCalendario picker(this);
    picker.setCaller(Caller::Takings);
    picker.calAppuntamenti->setSelectedDate(shown);
    return picker.exec() == QDialog::Accepted ? picker.calAppuntamenti->selectedDate() : QDate();
}

void TfrmIncassi::impDalClick()
{
    const QDate from = pickDate(m_from);
    // Only the start changes; the end stays as it was. A start after that end is caught in
    // setPeriod.
    if (from.isValid())
        setPeriod(from, m_to);
}

void TfrmIncassi::impAlClick()
{
    const QDate to = pickDate(m_to);
    if (to.isValid())
        setPeriod(m_from, to);
}

void TfrmIncassi::btnMeseClick()
{
    const Takings::Period p = Takings::thisMonth(Clock::today());
    setPeriod(p.from, p.to);
}

void TfrmIncassi::btnMeseScorsoClick()
{
    const Takings::Period p = Takings::lastMonth(Clock::today());
    setPeriod(p.from, p.to);
}

void TfrmIncassi::btnAnnoClick()
{
    const Takings::Period p = Takings::thisYear(Clock::today());
    setPeriod(p.from, p.to);
}

void TfrmIncassi::setPeriod(const QDate& from, const QDate& to)
{
    txtDal->setText(Text::formatDate(from));
    txtAl->setText(Text::formatDate(to));
    m_from = from;
    m_to = to;
    // The date boxes and members are updated before this check. A reversed period therefore stays
    // on screen, but m_summary keeps the figures of the last valid period.
    if (from > to) {
        Messages::warning(this, periodReversed());
        return;
    }
    // The wait cursor covers compute, which reads the archives of the data folder, and is restored
    // before the tables are redrawn.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_summary = Takings::compute(from, to);
    QApplication::restoreOverrideCursor();
    showSummary();
}

void TfrmIncassi::showSummary()
{
    lblAppuntamenti->setText(sourceSummary(QStringLiteral("Appuntamenti assolti"), m_summary.appointments));
    lblTrattamenti->setText(sourceSummary(QStringLiteral("Trattamenti delle schede clienti"), m_summary.treatments));
    const QList<Takings::Row> rows = Takings::rows(m_summary);
    QList<Takings::Row> months, beauticians, payments;
    for (const Takings::Row& row : rows) {
        // The totals row goes into the months grid together with the months. A row whose section
        // matches none of these strings is shown in no grid.
        if (row.section == QLatin1String("Mese") || row.section == QLatin1String("Totale"))
            months.append(row);
        else if (row.section == QLatin1String("Estetista"))
            beauticians.append(row);
        else if (row.section == QLatin1String("Pagamento"))
            payments.append(row);
    }
    fillTable(grdMesi, QStringLiteral("Mese"), months, true);
    fillTable(grdEstetiste, QStringLiteral("Estetista"), beauticians, true);
    fillTable(grdPagamenti, QStringLiteral("Modalit\u00E0 di pagamento"), payments, false);
    lstIlleggibili->clear();
    for (const Takings::Unreadable& u : std::as_const(m_summary.unreadable))
        lstIlleggibili->addItem(
            QStringLiteral("%1, scheda %2, data %3: \"%4\"").arg(u.file).arg(u.position).arg(u.date, u.amount));
    lblIlleggibili->setText(
        m_summary.unreadableCount == 0
            ? QStringLiteral("Tutti gli importi del periodo sono leggibili.")
            : QStringLiteral("Importi non leggibili, non compresi nei totali: %1 (elencati nell'ultima scheda).")
                  .arg(m_summary.unreadableCount));
    // A read error does not replace the unreadable-amounts message; it is appended to it. The
    // figures shown are those read before the error.
    if (!m_summary.error.isEmpty())
        lblIlleggibili->setText(lblIlleggibili->text() +
                                QStringLiteral(" Alcuni archivi non si leggono per intero: i totali sono parziali."));
}

void TfrmIncassi::cmdAnteprimaClick()
{
    TakingsReport::preview(m_summary, this);
}

void TfrmIncassi::cmdStampaClick()
{
    TakingsReport::print(m_summary, this);
}

void TfrmIncassi::cmdPDFClick()
{
    // The offer to open the file comes only after a successful export, and only if the user
    // confirms.
    if (TakingsReport::exportPdf(m_summary, this) && Messages::confirm(this, askOpenPdf()))
        TMisc::Open(QLatin1Char('"') + TakingsReport::pdfPath() + QLatin1Char('"'));
}

void TfrmIncassi::cmdEsportaClick()
{
    // Eight columns: section, name, then the six figure cells. Payment rows fill only the first
    // three figure columns, and unreadable rows put their raw amount under "Appuntamenti assolti".
    const QList<GridColumn> columns = {
        {QString(), 0, QStringLiteral("Sezione"), 90},
        {QString(), 0, QStringLiteral("Voce"), 220},
        {QString(), 0, QStringLiteral("Appuntamenti assolti"), 120},
        {QString(), 0, QStringLiteral("Totale appuntamenti"), 130},
        {QString(), 0, QStringLiteral("Media appuntamenti"), 130},
        {QString(), 0, QStringLiteral("Trattamenti"), 100},
        {QString(), 0, QStringLiteral("Totale trattamenti"), 130},
        {QString(), 0, QStringLiteral("Media trattamenti"), 130},
    };
    // One more column than the headers, for the row number column that addRow leaves empty in
    // front of each row.
    GridRows rows(int(columns.size()) + 1);
    GridCells cells;
    // cells is reused, so it is cleared for every row before the texts are encoded into it in
    // Windows-1252.
    const auto addRow = [&](const QStringList& texts) {
        cells.clear();
        cells.add({}); // the row number column, never written
        for (const QString& text : texts)
            cells.add(Cp1252::encode(text));
        rows.append(cells);
    };
    for (const Takings::Row& row : Takings::rows(m_summary))
        addRow(QStringList{row.section, row.name} + figureCells(row));
    for (const Takings::Unreadable& u : std::as_const(m_summary.unreadable))
        addRow({QStringLiteral("Non leggibile"),
                QStringLiteral("%1, scheda %2, data %3").arg(u.file).arg(u.position).arg(u.date), u.amount});
    const QString path = DataFolder::filePath(spreadsheetName());
    // A non-empty result from save is treated as failure. The message is then shown, and the file
    // is not offered for opening.
    if (!SpreadsheetDocument::save(path, QStringLiteral("Incassi"), columns, rows).isEmpty()) {
        Messages::plain(this, exportFailed());
        return;
    }
    if (Messages::confirm(this, askOpenSpreadsheet()))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void TfrmIncassi::cmdEsciClick()
{
    close();
}
