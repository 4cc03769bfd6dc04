/*
 * Turns the table of arrow-navigation cases into Qt Test data rows. A data function calls
 * addNavigationRows(), and the test then clicks the control that navigationButton() names for the
 * row's command. The command travels through the rows as an int, so the test casts it back to
 * CardNavigation::Command before calling navigationButton().
 */
#include "NavigationCases.h"

#include <QTest>

using CardNavigation::Command;

namespace {
struct Case
{
    const char* name;
    int records;
    const char* shown;
    Command command;
    const char* expected;
    // True in every empty-archive row except the one where Previous on position 1 stays silent.
    bool emptyMessage;
};

// With no records, Next away from a shown position is the only arrow that changes it, emptying it
// to a new card; First, Previous and Last keep it. With records, these rows move a new card to 1
// on First, Previous and Next and to the last record on Last. Previous on 1 and Next on the last
// record leave the card where it is.
const Case kCases[] = {
    {"0 records, new card, first", 0, "", Command::First, "", true},
    {"0 records, new card, previous", 0, "", Command::Previous, "", true},
    {"0 records, new card, next", 0, "", Command::Next, "", true},
    {"0 records, new card, last", 0, "", Command::Last, "", true},
    {"0 records, on 3, first keeps the position", 0, "3", Command::First, "3", true},
    {"0 records, on 4, previous keeps the position", 0, "4", Command::Previous, "4", true},
    {"0 records, on 4, next empties the position", 0, "4", Command::Next, "", true},
    {"0 records, on 2, last keeps the position", 0, "2", Command::Last, "2", true},
    {"0 records, on 1, previous does nothing and says nothing", 0, "1", Command::Previous, "1", false},

    {"1 record, new card, first shows 1", 1, "", Command::First, "1", false},
    {"1 record, new card, previous shows 1", 1, "", Command::Previous, "1", false},
    {"1 record, new card, next shows 1", 1, "", Command::Next, "1", false},
    {"1 record, new card, last shows 1", 1, "", Command::Last, "1", false},
    {"1 record, on 1, next does nothing", 1, "1", Command::Next, "1", false},
    {"1 record, on 1, previous does nothing", 1, "1", Command::Previous, "1", false},

    {"3 records, new card, next shows 1", 3, "", Command::Next, "1", false},
    {"3 records, new card, previous shows 1", 3, "", Command::Previous, "1", false},
    {"3 records, new card, last shows 3", 3, "", Command::Last, "3", false},
    {"3 records, on 1, next shows 2", 3, "1", Command::Next, "2", false},
    {"3 records, on 2, next shows 3", 3, "2", Command::Next, "3", false},
    {"3 records, on 3, next does nothing", 3, "3", Command::Next, "3", false},
    {"3 records, on 3, previous shows 2", 3, "3", Command::Previous, "2", false},
    {"3 records, on 1, previous does nothing", 3, "1", Command::Previous, "1", false},
    {"3 records, on 2, first shows 1", 3, "2", Command::First, "1", false},
    {"3 records, on 1, last shows 3", 3, "1", Command::Last, "3", false},

    {"5 records, new card, next shows 1", 5, "", Command::Next, "1", false},
    {"5 records, new card, previous shows 1", 5, "", Command::Previous, "1", false},
    {"5 records, new card, last shows 5", 5, "", Command::Last, "5", false},
    {"5 records, on 3, first shows 1", 5, "3", Command::First, "1", false},
    {"5 records, on 4, first shows 1", 5, "4", Command::First, "1", false},
    {"5 records, on 2, next shows 3", 5, "2", Command::Next, "3", false},
    {"5 records, on 5, next does nothing", 5, "5", Command::Next, "5", false},
    {"5 records, on 3, previous shows 2", 5, "3", Command::Previous, "2", false},
    {"5 records, on 2, previous shows 1", 5, "2", Command::Previous, "1", false},
    {"5 records, on 1, previous does nothing", 5, "1", Command::Previous, "1", false},
};
} // namespace

void addNavigationRows()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("emptyMessage");
    // Each case's name becomes the row's data tag, which is what a failure report shows. The C
    // strings become QStrings as Latin-1.
    for (const Case& c : kCases)
        QTest::newRow(c.name) << c.records << QString::fromLatin1(c.shown) << int(c.command)
                              << QString::fromLatin1(c.expected) << c.emptyMessage;
}

const char* navigationButton(Command command)
{
    switch (command) {
    case Command::First:
        return "cmdPrimo";
    case Command::Previous:
        return "cmdIndietro";
    case Command::Next:
        return "cmdAvanti";
    case Command::Last:
        return "cmdUltimo";
    }
    // Reached only when command holds a value outside the four enumerators, since each enumerator
    // returns inside the switch.
    return "";
}
