/*
 * Runs every row from addNavigationRows through CardNavigation::step. An empty shown text stands
 * for no record shown, and an Empty outcome must match the row's emptyMessage flag. A row whose
 * expected position equals the shown one must yield Stay. Otherwise the position after the step is
 * rebuilt from a Show outcome or a cleared position and compared with the expected text.
 */
#include "NavigationCases.h"

#include "app/CardSession.h"

#include <QTest>

using CardNavigation::Command;
using Outcome = CardNavigation::Step::Outcome;

class CardNavigationTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steps_data() { addNavigationRows(); }
    void steps()
    {
        QFETCH(int, records);
        QFETCH(QString, shown);
        QFETCH(int, command);
        QFETCH(QString, expected);
        QFETCH(bool, emptyMessage);
        const std::optional<qint64> before = shown.isEmpty() ? std::nullopt : std::optional<qint64>(shown.toLongLong());

        const CardNavigation::Step step = CardNavigation::step(Command(command), before, records);

        QCOMPARE(step.outcome == Outcome::Empty, emptyMessage);
        // Stay leaves the card as it was, so no position is rebuilt for these rows.
        if (!emptyMessage && expected == shown) {
            QCOMPARE(step.outcome, Outcome::Stay);
            return;
        }
        // The position the card shows afterwards.
        QString after = shown;
        if (step.outcome == Outcome::Show)
            after = QString::number(step.position);
        else if (step.clearsPosition)
            after.clear();
        QCOMPARE(after, expected);
    }
};

QTEST_APPLESS_MAIN(CardNavigationTest)
#include "CardNavigationTest.moc"
