/*
 * Writes a grid of rows as an HTML table in Windows-1252 that a spreadsheet program opens as a
 * single worksheet. write streams the opening markup with the sheet name, then one bold header
 * cell per column with its width and title, then one table row per record, into a buffer that it
 * hands to the device in chunks of about a megabyte. save runs write through a QSaveFile, so the
 * file at path is replaced only once the whole document is written and committed. save returns an
 * empty string on success, or the error text otherwise.
 */
#include "reports/SpreadsheetDocument.h"

#include "app/Text.h"
#include "reports/GridRows.h"
#include "storage/Cp1252.h"

#include <QSaveFile>

namespace {
constexpr char kOpening[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";
constexpr char kAfterSheetName[] = "</x:Name>"
                                   "<x:WorksheetOptions>"
                                   "<x:Selected/>"
                                   "<x:Panes>"
                                   "<x:Pane>"
                                   "<x:Number>1</x:Number>"
                                   "<x:ActiveRow>3</x:ActiveRow>"
                                   "</x:Pane>"
                                   "</x:Panes>"
                                   "<x:ProtectContents>False</x:ProtectContents>"
                                   "<x:ProtectObjects>False</x:ProtectObjects>"
                                   "<x:ProtectScenarios>False</x:ProtectScenarios>"
                                   "</x:WorksheetOptions>"
                                   "</x:ExcelWorksheet>"
                                   "</x:ExcelWorksheets>"
                                   "</x:ExcelWorkbook>"
                                   "</xml><![endif]-->"
                                   "</head>"
                                   "<body>"
                                   "<table x:str>"
                                   "<tr>";
constexpr char kHeaderCellOpen[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kDataCellOpen[] = "<td style=\"text-align: left;\">";
constexpr char kCellClose[] = "</td>";
constexpr char kClosing[] = "</table></body></html>";

// Windows-1252 bytes, with the three characters that would be read as markup
// written as entities. Written straight into the document's buffer: an
// export writes millions of cells, and nearly all of their bytes go across
// as they are.
void appendEscaped(QByteArray& out, QByteArrayView text)
{
    // Each pass copies the run of plain bytes in one append, then the entity for the byte that
    // stopped it, and resumes after that byte. For "a<b", it appends "a" and "&lt;", then "b" with
    // plain equal to the size, which ends the loop. Empty text appends nothing.
    while (!text.isEmpty()) {
        qsizetype plain = 0;
        while (plain < text.size() && text[plain] != '&' && text[plain] != '<' && text[plain] != '>')
            ++plain;
        out.append(text.first(plain));
        if (plain == text.size())
            break;
        out.append(text[plain] == '&' ? "&amp;" : (text[plain] == '<' ? "&lt;" : "&gt;"));
        text = text.sliced(plain + 1);
    }
}

// A text of the program's own (the sheet name, a title), with best fits for
// the characters the code page lacks.
void appendText(QByteArray& out, const QString& text)
{
    // encode already leaves only code-page bytes, so the escaping works on bytes alone.
    appendEscaped(out, Cp1252::encode(text));
}
} // namespace

bool SpreadsheetDocument::write(QIODevice& device, const QString& sheetName, const QList<GridColumn>& columns,
                                const GridRows& rows)
{
    // The buffer goes to the device once it passes 1 << 20 = 1,048,576 bytes. The extra 64 KiB
    // reserved gives the cell or row that crosses that mark room to land before the flush.
    constexpr qsizetype kChunk = 1 << 20;
    QByteArray out;
    out.reserve(kChunk + 64 * 1024);
    // Hands the chunk to the device once it is full (or at the end), keeping its buffer.
    const auto flush = [&](bool last) {
        if (out.size() < kChunk && !last)
            return true;
        // A short write counts as a failure, and write then returns false at once.
        const bool written = device.write(out) == out.size();
        out.resize(0);
        return written;
    };

    out.append(kOpening);
    appendText(out, sheetName);
    out.append(kAfterSheetName);
    for (const GridColumn& column : columns) {
        out.append(kHeaderCellOpen);
        // The width goes in as an unquoted decimal attribute value, for example width=120.
        out.append(QByteArray::number(column.fileWidth));
        out.append('>');
        appendText(out, column.fileTitle);
        out.append(kCellClose);
        if (!flush(false))
            return false;
    }
    out.append("</tr>");

    for (qsizetype r = 0; r < rows.size(); ++r) {
        out.append("<tr>");
        // Cells are asked for by column number from 1, so column c is the one whose header was
        // written at list index c - 1.
        for (int c = 1; c <= columns.size(); ++c) {
            out.append(kDataCellOpen);
            // The stored bytes are already in the code page, so they are trimmed and escaped
            // without being decoded.
            appendEscaped(out, Text::trimBytes(rows.stored(r, c)));
            out.append(kCellClose);
        }
        out.append("</tr>");
        if (!flush(false))
            return false;
    }
    out.append(kClosing);
    // Writes the remainder whatever its size; it always holds at least the closing tags.
    return flush(true);
}

QString SpreadsheetDocument::save(const QString& path, const QString& sheetName, const QList<GridColumn>& columns,
                                  const GridRows& rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // errorString is read before cancelWriting, which drops the temporary file and leaves any
    // earlier file at path as it was.
    if (!write(file, sheetName, columns, rows)) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // Only commit puts the new document in place; if it fails, the earlier file stays.
    if (!file.commit())
        return file.errorString();
    return {};
}
