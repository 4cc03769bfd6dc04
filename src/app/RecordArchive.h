#pragma once

#include "storage/RecordFile.h"

#include <QString>
#include <utility>

// An archive of Record seen the way the screens see it: by 1-based record
// position, the identity a card shows and a treatments file carries in its
// name. The only place where a position becomes the file's 0-based index.
// Record is TSchedaCliente, TSchedaAppuntamento or TSchedaTrattamento.
template <class Record> class RecordArchive
{
public:
    explicit RecordArchive(QString fileName) : m_fileName(std::move(fileName)) {}

    const QString& fileName() const { return m_fileName; }

    static qint64 positionOf(qint64 index) { return index + 1; }

    RecordFile::Result<qint64> count() const { return RecordFile::count<Record>(m_fileName); }

    RecordFile::Result<Record> read(qint64 position) const
    {
        if (position < 1)
            return {std::nullopt, QStringLiteral("no record position")};
        return RecordFile::read<Record>(m_fileName, indexOf(position));
    }

    // The appended record's position.
    RecordFile::Result<qint64> append(const Record& record) const
    {
        const RecordFile::Result<qint64> index = RecordFile::append<Record>(m_fileName, record);
        if (!index)
            return index;
        return {positionOf(*index), {}};
    }

    RecordFile::Status rewrite(qint64 position, const Record& record) const
    {
        if (position < 1)
            return {QStringLiteral("no record position")};
        return RecordFile::rewrite<Record>(m_fileName, indexOf(position), record);
    }

private:
    static qint64 indexOf(qint64 position) { return position - 1; }

    QString m_fileName;
};
