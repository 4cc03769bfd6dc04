/*
 * Builds the printed appointment sheet as a report template on one portrait page. It has a shaded
 * title band, then one framed row per entry of Rows with the caption on the left and an empty
 * named value memo on the right, a vertical line between the two columns, and a coloured footer
 * band. fromMm takes left, top, width and height.
 */
#include "reports/AppointmentSheet.h"

#include "app/Text.h"
#include "reportengine/ReportFont.h"
#include "reportengine/ReportUnits.h"

using ReportUnits::fromMm;

namespace {
struct Row
{
    const char* caption;
    const char* memo;
};

// Each row pairs its printed caption with the name of the memo that holds its value, and this
// order is the order down the page.
const Row Rows[] = {
    {"Data appuntamento:", "txtData"},
    {"Ora:", "txtOra"},
    {"Estetista:", "txtTipologia"},
    {"Trattamenti richiesti:", "txtCausale"},
    {"Dettagli:", "txtDettagli"},
    {"Cliente:", "txtContatto"},
    {"Telefono:", "txtTel"},
    {"Cellulare:", "txtCel"},
    {"E-mail:", "txtEmail"},
    {"Modalità di pagamento:", "txtLuogo"},
    {"Importo:", "txtImporto"},
    {"Note:", "txtNote"},
    {"Impegno assolto:", "txtOttemperata"},
};

MemoView& rowMemo(ReportObjects& objects, const QString& name, const QRectF& geometry)
{
    MemoView& memo = objects.addMemo(name, geometry);
    memo.setFont(ReportFont::make(QStringLiteral("Arial"), 7));
    memo.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return memo;
}
} // namespace

ReportTemplate AppointmentSheet::makeTemplate()
{
    ReportTemplate report(QStringLiteral("Scheda Appuntamento"));
    ReportPage& page = report.addPage(QStringLiteral("Page1"), QPageLayout::Portrait, 10);
    ReportObjects& objects = page.objects();

    objects.addRect(QStringLiteral("shpTitolo"), fromMm(1, 1, 188, 5.8)).setFill(QColor(0xB0, 0xC4, 0xDE));
    MemoView& title = objects.addMemo(QStringLiteral("titArcataSup"), fromMm(2, 2, 185.8, 4.2));
    title.setFont(ReportFont::make(QStringLiteral("Arial"), 9));
    title.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title.setText(QStringLiteral("SCHEDA APPUNTAMENTO"));

    int n = 1;
    for (const Row& row : Rows) {
        // Rows are 5 mm apart starting 7 mm down: row 1 is at 7 and row 13 at 67, and its 4.6 mm
        // frame ends at 71.6, which is where linSepara ends.
        const double top = 7 + 5 * (n - 1);
        objects.addRect(QStringLiteral("shpRiga") + Text::twoDigits(n), fromMm(1, top, 188, 4.6)).setFrame(Qt::black);
        rowMemo(objects, QStringLiteral("titCampo") + Text::twoDigits(n), fromMm(2, top + 0.5, 37.8, 3.5))
            .setText(QString::fromUtf8(row.caption));
        // The value memo is created with no text and sits to the right of the line at 42 mm.
        rowMemo(objects, QString::fromLatin1(row.memo), fromMm(44, top + 0.5, 144, 3.5));
        ++n;
    }
    objects.addLine(QStringLiteral("linSepara"), fromMm(42, 7, 0, 71.6 - 7));

    objects.addRect(QStringLiteral("shpCalce"), fromMm(1, 76, 188, 5.8)).setFill(QColor(0xFF, 0xD7, 0x00));
    MemoView& footer = objects.addMemo(QStringLiteral("txtCalce"), fromMm(2, 77, 185.8, 4.2));
    footer.setFont(ReportFont::make(QStringLiteral("Arial"), 8));
    footer.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    footer.setText(QStringLiteral("Data e ora stampa"));
    return report;
}
