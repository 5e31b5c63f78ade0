// What the continental club cups share: the season a cup cannot build is passed over,
// the holder of a competition, and the places a nation holds in a cup, filled from the
// teams its league sent there, from the Mexican champions or from the nation's best.
#pragma once

#include "foundation/array.h"

#include <cstdint>

class ACTUAL_COMP;
class TEAM;
struct STAGE_POSITION_DESCRIPTION;

namespace continental_club_cups {

// The Mexican first division, whose champions fill Mexico's places in the cups of the
// Americas.
constexpr int32_t mexican_first_division = 135973;
constexpr int32_t mexico = 379;

// A cup that cannot build its stage this season says so ("<name> - <reason>; not played
// this season.") and completes without a winner: its entrants play in it no more, and
// the day's end runs the season's completion, so that the next season starts it again.
void skip_season(ACTUAL_COMP &comp, const char *reason);

// The winner the competition's current history record names; none for a competition
// the world lacks or a season without a winner.
TEAM *holder_of(int32_t comp_id);

// The competition of that id is in the game and switched on.
bool is_running(int32_t comp_id);

// Appends up to places teams of the nation for the cup: first those whose league sent
// them there (every such team loses that place, taken or not), then the nation's best
// of any kind; Mexico's places go to its champions instead. A team already listed is
// never listed twice. Answers how many it appended.
int32_t fill_nation_places(ACTUAL_COMP &cup, int32_t nation_id, int32_t places, ARRAY<TEAM *, int16_t> &list);

// Up to places of the Mexican first division's champions, the most recent first, each
// once, then Mexico's best first teams not yet listed. Answers how many it appended.
int32_t add_mexican_champions(ACTUAL_COMP &cup, int32_t places, ARRAY<TEAM *, int16_t> &list);

// A team out of a continental cup plays in no continental competition any more; then the
// framework's own handling of a team out runs.
uint8_t release_team(ACTUAL_COMP &cup, TEAM *team);

// One band of a cup's final placings, or with no description wanted the number of bands;
// false for a band beyond them.
bool describe_bands(const STAGE_POSITION_DESCRIPTION *bands, uint8_t band_count, uint8_t position,
                    STAGE_POSITION_DESCRIPTION *description, int16_t *count);

} // namespace continental_club_cups
