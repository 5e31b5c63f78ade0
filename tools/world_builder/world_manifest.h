// The ids a generated world fixes because the game's rules name them; every other record
// takes its id from its table's counter, which passes over these.
#pragma once

#include <cstdint>

namespace world_ids {

// The non-league pool: every association's clubs outside its leagues, told apart by
// their nation.
constexpr int32_t non_league_pool = 1301432;
// The competition of every single friendly and tour match.
constexpr int32_t friendly_comp = 104551;
// The competition of the nations' under-21 sides, which every game runs.
constexpr int32_t under_21_comp = 114554;
// The top league of the United States, whose players the league body employs.
constexpr int32_t united_states_league = 40;
// The nation whose first teams without a division join the non-league pool on load.
constexpr int32_t united_states = 390;
// England: the nation whose names stand for English.
constexpr int32_t england = 765;
// The English top division, where the tiny world plays.
constexpr int32_t english_top_division = 11;
// The club whose ground keeps its owner when grounds pass to their clubs on load.
constexpr int32_t club_keeping_ground_owner = 738;
// The side and ground of the stadium change the load adds: England's national side, whose
// id is its nation's, and its national ground.
constexpr int32_t team_with_stadium_change = 765;
constexpr int32_t stadium_of_stadium_change = 102969;
// The ground that stands in where a venue or a club's ground is not known: no club owns
// it, and the game names it by its own "Unknown Stadium" text.
constexpr int32_t unknown_stadium = 147030;
// The load builds the league body club of this id; a world never holds it, and every
// club id stays below it.
constexpr int32_t league_body_club = 10000000;
// The stage names every cup refers to by id.
constexpr int32_t replay_stage_name = 1;
constexpr int32_t second_replay_stage_name = 2;
constexpr int32_t first_leg_stage_name = 3;
constexpr int32_t second_leg_stage_name = 4;
constexpr int32_t playoff_stage_name = 5;
// The nation the test rule group registers under.
constexpr const char *test_nation_code = "TST";

} // namespace world_ids

namespace world_manifest {

struct FIXED_ID
{
    // The table the id belongs to.
    int32_t table_id;
    int32_t unique_id;
    const char *stands_for;
};

// Every fixed id of every table, nations and competitions of the association table
// included.
const FIXED_ID *get_fixed_ids(int32_t &count);
// True when the id is fixed in that table.
bool is_fixed(int32_t table_id, int32_t unique_id);

// The nations whose national sides take the nation's own id as their team id: the
// African and European qualifying place them in their fixed groups by it.
bool is_national_side_id(int32_t nation_id);

// The clubs the load links to others.
const int32_t *get_linked_club_ids(int32_t &count);

// A stage name a group stage gives one of its groups by id.
struct GROUP_NAME
{
    int32_t id;
    const char *name;
};
const GROUP_NAME *get_group_names(int32_t &count);

// The United States' clubs of the three leagues, by league.
const int32_t *get_united_states_clubs(int32_t league, int32_t &count);

// South Korea's league first teams the all-star sides pick from: the first side's six,
// then the second's.
const int32_t *get_korean_all_star_teams(int32_t &count);

} // namespace world_manifest
