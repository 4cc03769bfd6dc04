#pragma once

#include "app/CardSession.h"

#include <QLabel>
#include <functional>
#include <utility>

class QWidget;

// The archive messages of the screens that edit records: both cards and the
// treatments history.
class CardMessages
{
public:
    explicit CardMessages(QWidget* card) : m_card(card) {}

    static QString archiveFailureText();
    // As an error box; the treatments history shows the same text as a warning.
    void archiveFailure() const;
    void emptyArchive() const;
    void saved(bool appended) const;
    void duplicateRefused() const;
    void duplicated() const;

private:
    QWidget* m_card;
};

// The e-mail button of both cards: the address, trimmed, handed to the shell
// as a mailto address.
void openMailTo(const QString& address);

// What the client card and the appointment card do alike: the four arrows,
// New, Save (rewrite or append), Duplicate and their messages. Each card gives
// its fields (how a record is shown) and makes its own checks before Save and
// its own preparations around Duplicate.
template <class Record> class RecordCard
{
public:
    using ShowFields = std::function<void(const Record&)>;

    // showFields writes a record into the card's controls.
    RecordCard(QWidget* card, QString fileName, ShowFields showFields)
        : m_messages(card), m_session(std::move(fileName)), m_showFields(std::move(showFields))
    {
    }

    // The card's position label, from now on written at each change of position.
    void mirrorPositionIn(QLabel* label)
    {
        m_session.setMirror([label](const QString& text) { label->setText(text); });
    }

    const CardSession<Record>& session() const { return m_session; }

    // The record stored at position, already read, onto the card.
    void show(const Record& record, qint64 position)
    {
        m_showFields(record);
        m_session.shown(record, position);
    }

    // Reads the record at position and shows it; false, with the card left as
    // it was and nothing said, when it cannot be read.
    bool showStored(qint64 position)
    {
        const RecordFile::Result<Record> record = m_session.archive().read(position);
        if (!record)
            return false;
        show(*record, position);
        return true;
    }

    void navigate(CardNavigation::Command command)
    {
        using Outcome = CardNavigation::Step::Outcome;
        const typename CardSession<Record>::Move move = m_session.navigate(command);
        if (move.failed)
            m_messages.archiveFailure();
        else if (move.outcome == Outcome::Empty)
            m_messages.emptyArchive();
        else if (move.outcome == Outcome::Show)
            m_showFields(*move.record);
    }

    // The card's fields are emptied by the card itself.
    void startNew() { m_session.startNew(); }

    // After the card's own checks: rewrites the stored record or appends a new one.
    void save(const Record& record)
    {
        const auto saved = m_session.save(record);
        if (!saved) {
            m_messages.archiveFailure();
            return;
        }
        m_messages.saved(*saved == CardSession<Record>::Saved::Appended);
    }

    // Only a stored card can be duplicated. forgetOriginal clears what stays
    // with the stored record; prepareCopy readies the fields of the copy once
    // the archive has proved reachable.
    void duplicate(const std::function<void()>& forgetOriginal, const std::function<void()>& prepareCopy)
    {
        if (!m_session.isStored()) {
            m_messages.duplicateRefused();
            return;
        }
        forgetOriginal();
        if (!m_session.duplicate()) {
            m_messages.archiveFailure();
            return;
        }
        prepareCopy();
        m_messages.duplicated();
    }

private:
    CardMessages m_messages;
    CardSession<Record> m_session;
    ShowFields m_showFields;
};
