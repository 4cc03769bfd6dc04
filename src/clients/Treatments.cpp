/*
 * Reads a client's treatments file record by record. load lists the records that have an amount
 * and adds up those amounts. findLast goes back from a list line to its record by rebuilding every
 * record's line with listLine. Both stop at once with an error when the file name is empty.
 */
#include "clients/Treatments.h"

#include "app/Text.h"
#include "appointments/Amount.h"
#include "reports/ListLine.h"
#include "storage/RecordFile.h"

namespace {
// Each column gets the field's stored capacity as its width.
int width(TSchedaTrattamento::Field field)
{
    return TSchedaTrattamento::spec(field).capacity;
}
} // namespace

QString Treatments::fileName(std::optional<qint64> clientPosition)
{
    // Without a position the name is empty, which load and findLast report as "no client
    // position".
    return clientPosition ? TSchedaTrattamento::fileName(*clientPosition) : QString();
}

QString Treatments::listLine(const TSchedaTrattamento& scheda)
{
    using Field = TSchedaTrattamento::Field;
    QString line = QStringLiteral("Data: ");
    ListLine::appendColumn(line, scheda.Data, width(Field::Data));
    line += QStringLiteral("   Ora: ");
    ListLine::appendColumn(line, scheda.Ora, width(Field::Ora));
    line += QStringLiteral("   Servizi: ");
    ListLine::appendColumn(line, scheda.Trattamenti, width(Field::Trattamenti));
    line += QStringLiteral("  Estetista: ");
    ListLine::appendColumn(line, scheda.Estetista, width(Field::Estetista));
    line += QStringLiteral("  Costo: \u20AC ");
    ListLine::appendLast(line, scheda.Importo);
    return line;
}

Treatments::History Treatments::load(const QString& fileName)
{
    History history;
    if (fileName.isEmpty()) {
        history.error = QStringLiteral("no client position");
        return history;
    }
    const RecordFile::Status status =
        RecordFile::forEach<TSchedaTrattamento>(fileName, [&](qint64 index, StoredRecord<TSchedaTrattamento> record) {
            const TSchedaTrattamento scheda = record.decode();
            // Returning true skips this record and keeps the reading going.
            if (scheda.Importo.isEmpty())
                return true;
            // forEach counts from 0 and the list from 1, so the third record, index 2, is listed
            // at position 3.
            history.lines.append(listLine(scheda), index + 1);
            if (const std::optional<double> amount = Amount::parse(scheda.Importo)) {
                history.total += *amount;
                history.anyAmountAdded = true;
            }
            return true;
        });
    history.error = status.error;
    return history;
}

QString Treatments::totalText(double total)
{
    return QStringLiteral("\u20AC ") + Amount::normalise(Amount::generalForm(total));
}

Treatments::Match Treatments::findLast(const QString& fileName, const QString& line)
{
    Match match;
    if (fileName.isEmpty()) {
        match.error = QStringLiteral("no client position");
        return match;
    }
    const QString wanted = Text::trim(line);
    const RecordFile::Status status =
        RecordFile::forEach<TSchedaTrattamento>(fileName, [&](qint64 index, StoredRecord<TSchedaTrattamento> record) {
            TSchedaTrattamento scheda = record.decode();
            // There is no early stop: a later equal line overwrites the match, so if records 2 and
            // 5 give the same line, position 5 is returned.
            if (Text::trim(listLine(scheda)) == wanted) {
                match.position = index + 1;
                match.scheda = std::move(scheda);
            }
            return true;
        });
    match.error = status.error;
    return match;
}
