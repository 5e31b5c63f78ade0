/*
 * Merges several hand-kept id tables with rows read from world_nations into one list of (table,
 * id, reason) entries, sorted by table and then id. The list is built the first time something
 * asks for it and stays unchanged until the program ends, so is_fixed can binary search it and
 * get_fixed_ids can hand out its storage directly. The other getters return the hand-kept arrays
 * in their written order, with the length in the count argument. An id is fixed per table: the
 * same number may be fixed in one table and free in another.
 */
#include "tools/world_builder/world_manifest.h"

#include "database/database_table.h"
#include "tools/world_builder/world_nations.h"

#include <algorithm>
#include <string>
#include <vector>

namespace world_manifest {

namespace {

// The clubs the load links to others; all are the United States' (2297 of its pool).
const int32_t linked_clubs[] = {
    108893, 2307,   6800067, 2306,   6800073, 1903, 2279,   2315,   975542, 1904,   4400000, 2314,
    1905,   975911, 2302,    1913,   2313,    2269, 108907, 2298,   1906,   975779, 2292,    1907,
    975489, 978102, 108921,  1909,   2299,    2301, 2262,   978086, 1908,   108898, 978091,  2305,
    108919, 1910,   2297,
};

// The three league arrays share no id with each other but overlap linked_clubs. All ten ids here
// are also linked, so 1903, for one, stands in the finished list twice, each time with its own
// reason.
const int32_t league_clubs[] = {1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910, 1913, 108893};
// 105180, 4400010, 978108 and 4400014 are not in linked_clubs, so this array alone keeps them
// fixed.
const int32_t second_league_clubs[] = {2314,   105180, 4400010, 6800073, 2269, 2279,   2299,   2313,    975911,
                                       2306,   2307,   4400000, 6800067, 2302, 2315,   975489, 978108,  4400014};
// Here 2287, 108911, 975527 and 978110 are fixed by this array alone.
const int32_t third_league_clubs[] = {2287,   2305,   108898, 108919, 978086, 2262,   2301,   108911, 978091,
                                      2292,   2298,   108907, 975779, 108921, 975527, 975542, 978102, 978110};

// South Korea's league clubs' first teams, whose players the two all-star sides pick from.
const int32_t korean_all_star_clubs[] = {106808, 106812, 106818, 130775, 130776, 5702934,
                                         106809, 106813, 106817, 130774, 130777, 200373};

// An entry reserves a number and does not promise a record: the league body club is listed
// although no world holds it, so that is_fixed still answers true for its id.
const FIXED_ID named_ids[] = {
    {table_ids::competitions, world_ids::non_league_pool, "the non-league pool of every association"},
    {table_ids::competitions, world_ids::friendly_comp, "the competition of every friendly and tour match"},
    {table_ids::competitions, world_ids::under_21_comp, "the competition of the nations' under-21 sides"},
    {table_ids::competitions, world_ids::united_states_league, "the United States' top league, run by its league body"},
    {table_ids::competitions, world_ids::english_top_division, "the English top division"},
    {table_ids::nations, world_ids::united_states, "the United States, whose divisionless first teams join the pool"},
    {table_ids::nations, world_ids::england, "England, whose names stand for English"},
    {table_ids::clubs, world_ids::club_keeping_ground_owner, "the club whose ground keeps its owner"},
    {table_ids::stadiums, world_ids::stadium_of_stadium_change, "the ground of the stadium change the load adds"},
    {table_ids::stadiums, world_ids::unknown_stadium, "the stand-in ground where a venue is not known"},
    {table_ids::stadiums, 425030, "the ground an Australian club shares for some home matches"},
    {table_ids::clubs, world_ids::league_body_club, "the league body club the load builds (never in a world)"},
    {table_ids::stage_names, world_ids::replay_stage_name, "a cup tie's replay"},
    {table_ids::stage_names, world_ids::second_replay_stage_name, "a cup tie's second replay"},
    {table_ids::stage_names, world_ids::first_leg_stage_name, "a cup tie's first leg"},
    {table_ids::stage_names, world_ids::second_leg_stage_name, "a cup tie's second leg"},
    {table_ids::stage_names, world_ids::playoff_stage_name, "a cup tie's play-off"},
};

// The groups' names of every naming of a group stage's groups.
const GROUP_NAME group_names[] = {
    {43, "Group 1"},       {44, "Group 2"},       {45, "Group 3"},       {46, "Group 4"},      {47, "Group 5"},
    {48, "Group 6"},       {49, "Group 7"},       {50, "Group 8"},       {51, "Group 9"},      {52, "Group 10"},
    {68, "Northern Group"}, {69, "Southern Group"}, {73, "Final Group"},  {76, "Group A"},      {77, "Group B"},
    {78, "Group C"},       {79, "Group D"},       {80, "Group E"},       {81, "Group F"},      {82, "Group G"},
    {83, "Group H"},       {84, "Group I"},       {85, "Group J"},       {86, "Group K"},      {87, "Group L"},
    {88, "Group M"},       {89, "Group N"},       {90, "Group O"},       {91, "Group P"},      {102, "Pool A"},
    {103, "Pool B"},       {104, "Pool C"},       {105, "Pool D"},       {106, "Pool E"},      {107, "Pool F"},
    {112, "Eastern Group"}, {115, "Western Group"}, {138, "Group Q"},     {139, "Group R"},     {140, "Group S"},
    {141, "Group T"},
};

// Entries keep the text pointers of the world_nations rows without copying them, so those rows
// must live as long as the list.
std::vector<FIXED_ID> build_list()
{
    std::vector<FIXED_ID> list(std::begin(named_ids), std::end(named_ids));
    for (const GROUP_NAME &group : group_names)
        list.push_back({table_ids::stage_names, group.id, "a group's name"});
    int32_t count = 0;
    const world_nations::NATION_ROW *nations = world_nations::get_nations(count);
    // Rows whose id is zero or negative are skipped, as they have no number to reserve.
    for (int32_t i = 0; i < count; ++i)
        if (nations[i].id > 0)
            list.push_back({table_ids::nations, nations[i].id, nations[i].name});
    const world_nations::ASSOCIATION_ROW *associations = world_nations::get_associations(count);
    // Each division is filed with its association's code as the reason, so the divisions of one
    // association share the same text.
    for (int32_t i = 0; i < count; ++i)
        for (int32_t d = 0; d < associations[i].division_count; ++d)
            list.push_back({table_ids::competitions, associations[i].divisions[d].comp_id, associations[i].code});
    for (const int32_t id : linked_clubs)
        list.push_back({table_ids::clubs, id, "a club the load links to others"});
    for (const int32_t id : league_clubs)
        list.push_back({table_ids::clubs, id, "a club of the United States' top league"});
    for (const int32_t id : second_league_clubs)
        list.push_back({table_ids::clubs, id, "a club of the United States' second league"});
    for (const int32_t id : third_league_clubs)
        list.push_back({table_ids::clubs, id, "a club of the United States' third league"});
    // By now count holds the number of associations, so the number of nations is fetched again.
    // The loop below still reads the nations pointer from the first call.
    int32_t nation_count = 0;
    world_nations::get_nations(nation_count);
    // These nations go in a second time under the teams table: a row with id 776 fixes 776 both as
    // a nation and as a team.
    for (int32_t i = 0; i < nation_count; ++i)
        if (nations[i].id > 0 && is_national_side_id(nations[i].id))
            list.push_back({table_ids::teams, nations[i].id, "a national side the qualifying's fixed groups name"});
    for (const int32_t id : korean_all_star_clubs)
        list.push_back({table_ids::teams, id, "a first team of South Korea's league an all-star side picks from"});
    int32_t languages = 0;
    const world_nations::LANGUAGE_ROW *rows = world_nations::get_languages(languages);
    for (int32_t i = 0; i < languages; ++i)
        list.push_back({table_ids::languages, rows[i].id, rows[i].name});
    const world_nations::CONTINENT_ROW *continents = world_nations::get_continents(count);
    for (int32_t i = 0; i < count; ++i)
        list.push_back({table_ids::continents, continents[i].id, continents[i].name});
    // Duplicates stay in. The stable sort leaves equal keys in the order they were added, so 1903
    // appears first as a linked club and then as a top league club.
    std::stable_sort(list.begin(), list.end(), [](const FIXED_ID &a, const FIXED_ID &b) {
        return a.table_id != b.table_id ? a.table_id < b.table_id : a.unique_id < b.unique_id;
    });
    return list;
}

const std::vector<FIXED_ID> &fixed_list()
{
    // Built on the first call rather than at program start; later calls return the same vector,
    // which keeps pointers into it valid.
    static const std::vector<FIXED_ID> list = build_list();
    return list;
}

} // namespace

bool is_national_side_id(int32_t nation_id)
{
    // Both ranges include their ends: 55 and 752 pass, 56 and 751 do not.
    return (nation_id >= 5 && nation_id <= 55) || nation_id == 129511 || (nation_id >= 752 && nation_id <= 802);
}

const GROUP_NAME *get_group_names(int32_t &count)
{
    count = static_cast<int32_t>(std::size(group_names));
    return group_names;
}

const FIXED_ID *get_fixed_ids(int32_t &count)
{
    // Counts entries, not distinct ids, so an id filed for two reasons counts twice.
    count = static_cast<int32_t>(fixed_list().size());
    return fixed_list().data();
}

bool is_fixed(int32_t table_id, int32_t unique_id)
{
    const std::vector<FIXED_ID> &list = fixed_list();
    // The probe's null reason is harmless because the comparison reads only table and id. It must
    // order entries exactly as the sort in build_list does, or the search misses ids that are
    // present.
    const auto at = std::lower_bound(list.begin(), list.end(), FIXED_ID{table_id, unique_id, nullptr},
                                     [](const FIXED_ID &a, const FIXED_ID &b) {
                                         return a.table_id != b.table_id ? a.table_id < b.table_id
                                                                         : a.unique_id < b.unique_id;
                                     });
    // lower_bound gives the first entry not below the probe, which may be another id or the end.
    // Asking for club 1911 lands on 1913, so the answer is false.
    return at != list.end() && at->table_id == table_id && at->unique_id == unique_id;
}

const int32_t *get_linked_club_ids(int32_t &count)
{
    count = static_cast<int32_t>(sizeof linked_clubs / sizeof linked_clubs[0]);
    return linked_clubs;
}

const int32_t *get_korean_all_star_teams(int32_t &count)
{
    // The order carries meaning: entries 0 to 5 belong to the first all-star side and 6 to 11 to
    // the second.
    count = static_cast<int32_t>(sizeof korean_all_star_clubs / sizeof korean_all_star_clubs[0]);
    return korean_all_star_clubs;
}

const int32_t *get_united_states_clubs(int32_t league, int32_t &count)
{
    // The league is given by its competition id, 40 being world_ids::united_states_league.
    switch (league) {
    case 40:
        count = static_cast<int32_t>(sizeof league_clubs / sizeof league_clubs[0]);
        return league_clubs;
    case 42:
        count = static_cast<int32_t>(sizeof second_league_clubs / sizeof second_league_clubs[0]);
        return second_league_clubs;
    case 43:
        count = static_cast<int32_t>(sizeof third_league_clubs / sizeof third_league_clubs[0]);
        return third_league_clubs;
    default:
        // Any other league, 41 included, gives null with a count of zero, so a loop bounded by
        // count never touches the pointer.
        count = 0;
        return nullptr;
    }
}

} // namespace world_manifest
