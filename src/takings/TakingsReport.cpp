/*
 * Builds the printed takings summary and hands it to the report engine for printing, preview or
 * PDF export. makeReport starts from the shared list template and passes it a callback that adds
 * the month bar chart band to the page it is given. It then fills the template's summary memo with
 * Takings::reportLines and sizes that memo and its band to the number of lines before preparing
 * the report. Each of print, preview and exportPdf builds a fresh prepared report from the summary
 * it receives, so nothing is kept between calls.
 */
#include "takings/TakingsReport.h"

#include "app/DataFolder.h"
#include "app/Settings.h"
#include "reportengine/Report.h"
#include "reportengine/ReportFont.h"
#include "reportengine/ReportUnits.h"
#include "reports/ListReport.h"

#include <algorithm>
#include <memory>

using ReportUnits::fromMm;

namespace {
const QColor SlateGrey(0x70, 0x80, 0x90);
const QColor AppointmentsColour(0x5B, 0x1E, 0x4E);
const QColor TreatmentsColour(0xC9, 0xA2, 0x4B);
// Chart sizes in millimetres, converted with fromMm. The chart band's height in addChart is
// derived from them: a 10 mm top, the bars, two label heights and 4 mm more.
constexpr double kChartWidthMm = 273;
constexpr double kBarsHeightMm = 55;
constexpr double kLabelHeightMm = 5;

MemoView& addText(ReportObjects& objects, const QString& name, const QRectF& geometry, const QString& text,
                  double points, Qt::Alignment alignment)
{
    MemoView& memo = objects.addMemo(name, geometry);
    memo.setFont(ReportFont::make(QStringLiteral("Verdana"), points));
    memo.setAlignment(alignment);
    memo.setText(text);
    return memo;
}

// The months as bars: each month a pair, appointments then treatments, on one
// scale from zero to the largest total; a month's label under its pair when
// there is room for it.
void addChart(ReportPage& page, const Takings::Summary& summary)
{
    const double top = 10;
    ReportBand& band = page.addBand(ReportBand::Kind::MasterData, QStringLiteral("Grafico"),
                                    fromMm(top + kBarsHeightMm + 2 * kLabelHeightMm + 4));
    ReportObjects& objects = band.objects();
    addText(objects, QStringLiteral("txtGrafico"), fromMm(3, 1, 120, 5), QStringLiteral("Incassi per mese"), 9,
            Qt::AlignLeft | Qt::AlignTop);
    RectView& keyA = objects.addRect(QStringLiteral("shpAppuntamenti"), fromMm(130, 2, 4, 3));
    keyA.setFill(AppointmentsColour);
    addText(objects, QStringLiteral("txtAppuntamenti"), fromMm(135, 1, 60, 5), QStringLiteral("Appuntamenti assolti"),
            8, Qt::AlignLeft | Qt::AlignTop);
    RectView& keyT = objects.addRect(QStringLiteral("shpTrattamenti"), fromMm(200, 2, 4, 3));
    keyT.setFill(TreatmentsColour);
    addText(objects, QStringLiteral("txtTrattamenti"), fromMm(205, 1, 70, 5), QStringLiteral("Trattamenti"), 8,
            Qt::AlignLeft | Qt::AlignTop);

    const QList<Takings::Group>& months = summary.months;
    // Starts at 1, not 0, so the height division in addBar never divides by zero. When every month
    // is zero, each height comes out 0 and no bar is drawn.
    qint64 largest = 1;
    for (const Takings::Group& m : months)
        largest = std::max({largest, m.appointments.cents, m.treatments.cents});
    const double base = top + kBarsHeightMm;
    objects.addLine(QStringLiteral("linAsse"), fromMm(3, base, kChartWidthMm, 0));
    if (months.isEmpty())
        return;
    // For 12 months, slot = 273 / 12 = 22.75 mm and bar = min(9.1, 12) = 9.1 mm, so labels are
    // shown in 7-point type. For 36 months, slot ≈ 7.58 mm and bar ≈ 3.03 mm, too narrow for any
    // labels.
    const double slot = kChartWidthMm / double(months.size());
    const double bar = std::min(slot * 0.4, 12.0);
    const bool labelled = slot >= 9;
    for (int i = 0; i < months.size(); ++i) {
        // Centres the pair of bars in its slot. With slot 22.75 and bar 9.1, the pair is 18.2 mm
        // wide, leaving 4.55 mm, so month 0's pair starts at 3 + 2.275 = 5.275 mm.
        const double left = 3 + i * slot + (slot - 2 * bar) / 2;
        const auto addBar = [&](const QString& name, qint64 cents, double x, const QColor& colour) {
            // Negative totals are clamped to zero, and a zero height adds no rectangle, so only
            // positive totals draw a bar. Each bar grows upward from the axis at base.
            const double height = kBarsHeightMm * double(std::max<qint64>(cents, 0)) / double(largest);
            if (height <= 0)
                return;
            RectView& rect = objects.addRect(name, fromMm(x, base - height, bar, height));
            rect.setFill(colour);
        };
        addBar(QStringLiteral("shpA%1").arg(i), months.at(i).appointments.cents, left, AppointmentsColour);
        addBar(QStringLiteral("shpT%1").arg(i), months.at(i).treatments.cents, left + bar, TreatmentsColour);
        // The label is the month name's first three letters and its last two characters: "Maggio
        // 2024" becomes "Mag 24".
        if (labelled)
            addText(objects, QStringLiteral("txtMese%1").arg(i), fromMm(3 + i * slot, base + 1, slot, kLabelHeightMm),
                    months.at(i).name.left(3) + QLatin1Char(' ') + months.at(i).name.right(2), slot >= 14 ? 7 : 5,
                    Qt::AlignHCenter | Qt::AlignTop);
    }
}

std::unique_ptr<Report> makeReport(const Takings::Summary& summary)
{
    ReportTemplate report = ListReport::makeTemplate([&summary](ReportPage& page) { addChart(page, summary); });
    report.findMemo(QStringLiteral("txtTitolo"))->setText(QStringLiteral("Riepilogo incassi"));
    MemoView* txtRiepilogo = report.findMemo(QStringLiteral("txtRiepilogo"));
    txtRiepilogo->clearLines();
    for (const QString& line : Takings::reportLines(summary))
        txtRiepilogo->appendLine(line);
    // The memo is made as tall as its lines, and the band then reads that new geometry and adds
    // BandExtra. Setting the band first would size it to the template's old memo height.
    txtRiepilogo->setHeight(txtRiepilogo->lines().size() * ListReport::LineHeight);
    report.findBand(QStringLiteral("MasterData"))->setHeight(txtRiepilogo->geometry().height() + ListReport::BandExtra);
    auto prepared = std::make_unique<Report>(std::move(report));
    prepared->prepare();
    return prepared;
}
} // namespace

QString TakingsReport::pdfPath()
{
    return DataFolder::filePath(QStringLiteral("Incassi.pdf"));
}

void TakingsReport::print(const Takings::Summary& summary, QWidget* parent)
{
    makeReport(summary)->print(parent);
}

void TakingsReport::preview(const Takings::Summary& summary, QWidget* parent)
{
    makeReport(summary)->preview(parent);
}

bool TakingsReport::exportPdf(const Takings::Summary& summary, QWidget* parent)
{
    const QString title = QStringLiteral("Riepilogo incassi");
    return makeReport(summary)->exportPdf(pdfPath(), {title, title, Settings::makerName(), Settings::makerName()},
                                          parent);
}
