#pragma once

#include "storage/RecordFile.h"

#include <QString>
#include <utility>

// An archive of Record seen the way the screens see it: by 1-based record
// position, the identity a card shows and a treatments file carries in its
// name. The only place where a position becomes the file's 0-based index.
// Record gives Size, decode and encode.
template <class Record> class RecordArchive
{
public:
    explicit RecordArchive(QString fileName) : m_fileName(std::move(fileName)) {}

    const QString& fileName() const { return m_fileName; }

    static qint64 positionOf(qint64 index) { return index + 1; }

    RecordFile::Result<qint64> count() const { return RecordFile::count(m_fileName, Record::Size); }

    RecordFile::Result<Record> read(qint64 position) const
    {
        if (position < 1)
            return {std::nullopt, QStringLiteral("no record position")};
        const RecordFile::Result<QByteArray> bytes = RecordFile::read(m_fileName, Record::Size, indexOf(position));
        if (!bytes)
            return {std::nullopt, bytes.error};
        return {Record::decode((*bytes).constData()), {}};
    }

    // The appended record's position.
    RecordFile::Result<qint64> append(const Record& record) const
    {
        const RecordFile::Result<qint64> index = RecordFile::append(m_fileName, Record::Size, record.encode());
        if (!index)
            return index;
        return {positionOf(*index), {}};
    }

    RecordFile::Status rewrite(qint64 position, const Record& record) const
    {
        if (position < 1)
            return {QStringLiteral("no record position")};
        return RecordFile::rewrite(m_fileName, Record::Size, indexOf(position), record.encode());
    }

private:
    static qint64 indexOf(qint64 position) { return position - 1; }

    QString m_fileName;
};
