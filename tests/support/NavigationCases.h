#pragma once

#include "app/CardSession.h"

// The rules of the four arrows, written out once for every test of them: the
// rule itself and both cards. Each case is an archive of records records, the
// position the card shows ("" for a new card), the arrow pressed, the position
// the card shows afterwards and whether the empty-archive message is shown.
// Where the position changes to a record, that record is the one on the card.
//
// Adds the columns records (int), shown (QString), command (int, a
// CardNavigation::Command), expected (QString) and emptyMessage (bool), and a
// row per case, to the running data function.
void addNavigationRows();

// The arrow's control on both cards: cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo.
const char* navigationButton(CardNavigation::Command command);
