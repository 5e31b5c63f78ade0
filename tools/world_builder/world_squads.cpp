#include "tools/world_builder/world_squads.h"

#include "database/clubs/team.h"
#include "database/database_table.h"
#include "database/persons/actual_persons.h"
#include "database/persons/playing_data.h"
#include "foundation/random.h"
#include "tools/world_builder/world_build_state.h"

#include <algorithm>

namespace world_squads {

int32_t natural_position(int32_t place, int32_t squad)
{
    const int32_t keepers = squad >= 25 ? 3 : 2;
    if (place < keepers)
        return playing_items::goalkeeper;
    // The outfield splits about 3:3:2 between the lines.
    const int32_t outfield = std::max(squad - keepers, 1);
    const int32_t at = place - keepers;
    if (at * 8 < outfield * 3)
        return playing_items::defender;
    if (at * 8 < outfield * 6)
        return playing_items::midfielder;
    return playing_items::attacker;
}

bool give_playing_profile(WORLD_BUILD_STATE &state, ACTUAL_PLAYER &player, const TEAM &team, int32_t place,
                          int32_t squad, RANDOM &random)
{
    // A side of reputation 9,000 (among a top division's best) fields players of about 177
    // on average, one of 6,000 (a second division's) about 138, a club outside the
    // leagues about 70; each squad's players spread over eighty points around it, from
    // its reserves to its stars.
    const int32_t base = 70 + team.get_reputation() * 13 / 1000;
    const int32_t ability = std::clamp(base - 50 + random.get_number(81), 20, 195);
    const int32_t age = player.get_age(&state.today);
    const int32_t growth = age < 24 ? random.get_number(40) : random.get_number(10);
    player.set_current_ability(static_cast<int16_t>(ability));
    player.set_potential_ability(static_cast<int16_t>(std::min(ability + growth, 200)));

    // His natural position and side; every other item is left open for the new game.
    auto *data = new PLAYING_DATA;
    const int32_t position = natural_position(place, squad);
    data->set_item(position, PLAYING_DATA::natural_rating);
    const int32_t side_draw = random.get_number(4);
    const int32_t side = position == playing_items::goalkeeper || side_draw < 2 ? playing_items::central
                         : side_draw == 2                                       ? playing_items::right_side
                                                                                : playing_items::left_side;
    data->set_item(side, PLAYING_DATA::natural_rating);
    if (!state.file(table_ids::playing_data, data, player.get_unique_id()))
        return false;
    player.set_playing_data(data);
    return true;
}

} // namespace world_squads
