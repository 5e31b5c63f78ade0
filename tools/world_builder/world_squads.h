// How a generated club squad plays: the shape of the squad (its goalkeepers, defenders,
// midfielders and attackers) and each player's ability, which follows his club's
// division and its reputation, so that the better-known sides field the better players
// and a top division plays a little above a second one, his positions and his attributes, profiled by his
// role. Everything else of the player's game (his feet, the positions he was given no
// rating for, his reputations) the new game completes from these.
#pragma once

#include <cstdint>

class ACTUAL_PLAYER;
class PLAYING_DATA;
class RANDOM;
class TEAM;
class WORLD_BUILD_STATE;

namespace world_squads {

// The natural position (a playing-data item) of the squad's place: two goalkeepers (three
// in a squad of 25 or more), then defenders, midfielders and attackers.
int32_t natural_position(int32_t place, int32_t squad);

// The attributes the new game keeps relative to the ability (12-36) of a player of that
// natural position and current ability, on the 1-20 scale around a twelfth of the
// ability, by the profile of the role the data's naturals give him (a second position he
// is at home in, else his line's on his side): its strong attributes above the rest, its
// weak ones below; a keeper's handling and reflexes seven above, an outfield player's two
// below.
void give_profiled_attributes(PLAYING_DATA &data, int32_t position, int32_t ability, RANDOM &random);

// The absolute attributes (Flair to Determination) of a player of that current ability,
// each within 1..20.
void give_attributes(PLAYING_DATA &data, int32_t ability, RANDOM &random);

// The player's ability, potential and playing data for his place in the club's squad,
// from the generator, which no other record draws from; his attributes from the second
// generator, so that the abilities stay as they were drawn without them. His rank (0 the
// best, below the squad's count) sets his share of the squad's spread of abilities, so
// that every squad of a reputation holds the same spread; with -1 it is drawn over the
// whole spread. False when the playing data cannot be filed.
bool give_playing_profile(WORLD_BUILD_STATE &state, ACTUAL_PLAYER &player, const TEAM &team, int32_t place,
                          int32_t squad, int32_t rank, RANDOM &random, RANDOM &attribute_random);

} // namespace world_squads
