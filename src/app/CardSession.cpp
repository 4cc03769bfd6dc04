#include "app/CardSession.h"

using Outcome = CardNavigation::Step::Outcome;

CardNavigation::Step CardNavigation::step(Command command, std::optional<qint64> position, qint64 count)
{
    switch (command) {
    case Command::First:
        return count == 0 ? Step{Outcome::Empty} : Step{Outcome::Show, 1};
    case Command::Last:
        return count == 0 ? Step{Outcome::Empty} : Step{Outcome::Show, count};
    case Command::Next: {
        if (count == 0)
            return {Outcome::Empty, 0, true};
        // A new card counts as position 0, so Next from it shows the first record.
        const qint64 current = position.value_or(0);
        return current < count ? Step{Outcome::Show, current + 1} : Step{Outcome::Stay};
    }
    case Command::Previous:
        if (position == 1)
            return {Outcome::Stay};
        if (count == 0)
            return {Outcome::Empty};
        // From a new card, Previous shows the first record too.
        return {Outcome::Show, position ? *position - 1 : 1};
    }
    return {};
}
