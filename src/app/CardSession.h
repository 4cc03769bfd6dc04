#pragma once

#include "app/RecordArchive.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

// Which record the four arrows of a card bring up, from the position shown
// (none for a new card) and the number of records in the archive.
namespace CardNavigation {
enum class Command { First, Previous, Next, Last };

struct Step
{
    enum class Outcome {
        Show,  // read and show the record at position
        Stay,  // nothing changes and nothing is said
        Empty, // the archive holds no record
    };
    Outcome outcome = Outcome::Stay;
    qint64 position = 0;
    // Only Next on an empty archive forgets the position shown.
    bool clearsPosition = false;
};

Step step(Command command, std::optional<qint64> position, qint64 count);
} // namespace CardNavigation

// What a card holds between two user actions: the position of the record on
// display (none for a new card, not stored yet) and that record as it was read
// or last saved. The position label only mirrors the position: setMirror's
// function is told each new text ("" or the position in decimal).
template <class Record> class CardSession
{
public:
    explicit CardSession(QString fileName) : m_archive(std::move(fileName)) {}

    void setMirror(std::function<void(const QString&)> mirror)
    {
        m_mirror = std::move(mirror);
        updateMirror();
    }

    const std::optional<qint64>& position() const { return m_position; }
    bool isStored() const { return m_position.has_value(); }
    const std::optional<Record>& loaded() const { return m_loaded; }
    const RecordArchive<Record>& archive() const { return m_archive; }

    // A new card: nothing stored behind it.
    void startNew() { set(std::nullopt, std::nullopt); }
    // The card now shows record, the one stored at position.
    void shown(const Record& record, qint64 position) { set(position, record); }

    // Reads the record at position and, when it could be read, takes it as shown.
    RecordFile::Result<Record> showStored(qint64 position)
    {
        RecordFile::Result<Record> record = m_archive.read(position);
        if (record)
            shown(*record, position);
        return record;
    }

    struct Move
    {
        // Show: the session has taken record as shown; Stay and Empty change
        // nothing but the position Next on an empty archive forgets; a failure
        // changes nothing.
        CardNavigation::Step::Outcome outcome = CardNavigation::Step::Outcome::Stay;
        std::optional<Record> record;
        bool failed = false;
    };
    Move navigate(CardNavigation::Command command)
    {
        const RecordFile::Result<qint64> count = m_archive.count();
        if (!count)
            return {CardNavigation::Step::Outcome::Stay, std::nullopt, true};
        const CardNavigation::Step step = CardNavigation::step(command, m_position, *count);
        if (step.outcome == CardNavigation::Step::Outcome::Empty && step.clearsPosition)
            startNew();
        if (step.outcome != CardNavigation::Step::Outcome::Show)
            return {step.outcome, std::nullopt, false};
        const RecordFile::Result<Record> record = showStored(step.position);
        if (!record)
            return {CardNavigation::Step::Outcome::Stay, std::nullopt, true};
        return {step.outcome, *record, false};
    }

    // A stored card rewrites its record, a new card appends one and becomes
    // that stored record. A failure leaves the position as it was.
    enum class Saved { Rewritten, Appended };
    RecordFile::Result<Saved> save(const Record& record)
    {
        if (m_position) {
            const RecordFile::Status status = m_archive.rewrite(*m_position, record);
            if (!status)
                return {std::nullopt, status.error};
            set(m_position, record);
            return {Saved::Rewritten, {}};
        }
        const RecordFile::Result<qint64> appended = m_archive.append(record);
        if (!appended)
            return {std::nullopt, appended.error};
        set(*appended, record);
        return {Saved::Appended, {}};
    }

    // The card becomes a new card that keeps what it shows; the archive is
    // opened at once so that a folder without write access is told now, not
    // only when the copy is saved. False when it cannot be opened.
    bool duplicate()
    {
        startNew();
        return bool(m_archive.count());
    }

private:
    void set(std::optional<qint64> position, std::optional<Record> record)
    {
        m_position = position;
        m_loaded = std::move(record);
        updateMirror();
    }
    void updateMirror() const
    {
        if (m_mirror)
            m_mirror(m_position ? QString::number(*m_position) : QString());
    }

    RecordArchive<Record> m_archive;
    std::optional<qint64> m_position;
    std::optional<Record> m_loaded;
    std::function<void(const QString&)> m_mirror;
};
