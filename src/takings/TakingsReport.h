#pragma once

#include "takings/Takings.h"

class QWidget;

// The printed takings ("Riepilogo incassi"): a landscape A4 page with the
// title bar, the table of the period in a fixed-pitch font (split across
// pages as needed), a bar chart of the months with the two sources side by
// side, and the footer with the date of printing.
namespace TakingsReport {
void print(const Takings::Summary& summary, QWidget* parent);
void preview(const Takings::Summary& summary, QWidget* parent);
// Writes "Incassi.pdf" in the data folder; false when it could not.
bool exportPdf(const Takings::Summary& summary, QWidget* parent);
QString pdfPath();
} // namespace TakingsReport
