#pragma once

#include "level/levelrecord.h"
#include "level/titletext.h"

#include <QByteArray>

// The game file and the one-level test file, spliced into a copy of the game
// template: the template's first bytes with the records and title lines put
// in place, every other byte the template's own. Only a record or a line of
// the wrong length (or a short template) gives a result of another length
// than gamelayout::kGameSize, which the caller checks.
namespace splice {

// Level n's record at its place for every level, the three title lines at theirs.
QByteArray game(const QByteArray &szablon, const levelrecord::Records &records, const titletext::Lines &lines);

// The one record at level 1's place; the title lines are the first line of
// the title screen, an empty line and "TEST ETAPU". Levels 2 to 32 keep the
// template's bytes.
QByteArray test(const QByteArray &szablon, const QByteArray &record, const QString &firstTitleLine);

} // namespace splice
