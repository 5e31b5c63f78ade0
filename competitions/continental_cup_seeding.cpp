/*
 * Ranks the first teams of a continent's clubs nation by nation, so that a derived kind can hand
 * them continental places. When a competition finishes, competition_finished picks the active rule
 * groups it concerns and passes each to seed_group or on_group_skipped. Within a pass,
 * fill_last_positions must build and sort last_positions before find_nation_team can search it;
 * enter_team then marks the entry on the team itself, and empty_last_positions ends the pass.
 * Sorting and searching share one order with the nation as its first key, so a nation's teams
 * stand together.
 */
#include "competitions/continental_cup_seeding.h"

#include "competitions/actual_comp.h"
#include "competitions/rule_group.h"
#include "competitions/rule_group_manager.h"
#include "competitions/rule_group_settings.h"
#include "database/clubs/nation.h"
#include "database/clubs/reference_records.h"
#include "database/clubs/team.h"
#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/database_record.h"
#include "database/database_table.h"
#include "foundation/data_stream.h"

namespace {

// The season in which the groups' first qualifications come from the world, not from play.
constexpr uint16_t first_season = 2002;
// A place kept back for a team named later.
constexpr int8_t reserved_stage = -1;

// No team and a team without a qualification both give -1, which puts them behind a qualification
// whose reputation is 0 or more.
int32_t qualification_reputation(const TEAM *team)
{
    const COMP *place = team ? team->get_continental_place() : nullptr;
    return place ? place->get_reputation_level() : -1;
}

// Compares instead of subtracting, so large values cannot overflow. three_way(3, 7) gives -1;
// order_team_last_positions swaps the arguments where the larger value has to come first.
int32_t three_way(int32_t left, int32_t right)
{
    return left < right ? -1 : left > right ? 1 : 0;
}

} // namespace

void TEAM_LAST_POSITION::set(TEAM *from)
{
    team = from;
    nation = from ? from->get_nation() : nullptr;
    reputation = from ? from->get_reputation() : 0;
    const COMP *previous = from ? from->get_last_division() : nullptr;
    // Kept on the 1-10,000 scale that saved games already hold.
    previous_league_reputation = static_cast<int16_t>(previous ? previous->get_club_scale_reputation() : -1);
    // A team that finished nowhere ranks below every finish.
    const uint8_t place = from ? from->get_last_position() : 255;
    // 127 marks a missing finish, so 126 is the last place that can be kept in the signed byte.
    // Place 3 is stored as 3; place 200, or a place without a previous division, becomes 127.
    previous_position = previous && place <= 126 ? static_cast<int8_t>(place) : 127;
}

// The fields have no tags in the stream, so their order and widths here must match unpack.
bool TEAM_LAST_POSITION::pack(DATA_STREAM &stream) const
{
    return DATABASE::write_team_reference(team, stream, 0, false) &&
           DATABASE::write_record_reference_16(nation, stream) && stream.write_short(reputation) &&
           stream.write_short(previous_league_reputation) &&
           stream.write_char(static_cast<uint8_t>(previous_position));
}

bool TEAM_LAST_POSITION::unpack(DATA_STREAM &stream, DATABASE &database)
{
    TEAM_BASE *read_team = nullptr;
    if (!database.read_team_reference(read_team, stream))
        return false;
    // Every record of the list stands for a club's team.
    team = dynamic_cast<TEAM *>(read_team);
    if (!team)
        return false;
    return database.read_nation_reference(nation, stream) && stream.read_short(reputation) &&
           stream.read_short(previous_league_reputation) && stream.read_char(previous_position);
}

CONTINENTAL_CUP_SEEDING::CONTINENTAL_CUP_SEEDING(int32_t continent_id)
{
    const DATABASE *database = get_database();
    const DATABASE_TABLE *table = database ? database->get_table(table_ids::continents) : nullptr;
    // Without a continent the object still works but does nothing: competition_finished passes
    // over the groups and fill_last_positions adds no record.
    if (continent_id != -1 && table)
        continent = dynamic_cast<CONTINENT *>(table->find_by_id(continent_id));
}

void CONTINENTAL_CUP_SEEDING::competition_finished(ACTUAL_COMP *comp)
{
    if (!comp)
        return;
    NATION *comp_nation = comp->get_nation();
    // The type is tested only for a competition that has a nation; one without a nation goes on to
    // the loop whatever its type.
    const uint8_t type = comp->get_type_code();
    // A nation's lower leagues and minor cups give no continental places.
    if (comp_nation &&
        (type == comp_types::lower_league || type == comp_types::other_cup || type == comp_types::super_cup))
        return;
    const RULE_GROUP_MANAGER *manager = get_rule_group_manager();
    for (int32_t i = 0; manager && i < manager->get_group_count(); ++i) {
        RULE_GROUP *group = manager->get_group(i);
        if (!group || !group->active)
            continue;
        const NATION *group_nation = group->get_nation();
        // A national competition concerns only the groups of its own nation, while one without a
        // nation reaches the active groups of the whole continent.
        if (!group_nation || (comp_nation && group_nation != comp_nation))
            continue;
        if (!continent || group_nation->get_continent() != continent)
            continue;
        if (skip_group(group))
            on_group_skipped(group);
        else
            seed_group(group);
    }
}

bool CONTINENTAL_CUP_SEEDING::save(DATA_STREAM &stream) const
{
    // The count leads because load has no other way to know where the records end.
    if (!stream.write_short(last_positions.get_count()))
        return false;
    for (int32_t i = 0; i < last_positions.get_count(); ++i) {
        const TEAM_LAST_POSITION *record = last_positions.get(i);
        if (!record || !record->pack(stream))
            return false;
    }
    return true;
}

bool CONTINENTAL_CUP_SEEDING::load(DATA_STREAM &stream)
{
    DATABASE *database = get_database();
    int16_t count = 0;
    if (!database || !stream.read_short(count) || count < 0)
        return false;
    // A count the rest of the stream cannot hold is damage; nothing is made for it.
    if (!stream_holds(stream, int64_t(count) * TEAM_LAST_POSITION::least_stream_bytes))
        return false;
    // The old list goes only after the count has passed its checks, so a refused count leaves it
    // untouched. A count of 100, for example, needs at least 1,200 bytes left in the stream.
    last_positions.clear(true, true);
    for (int32_t i = 0; i < count; ++i) {
        auto *record = new TEAM_LAST_POSITION;
        // Until add succeeds the list does not hold the record, so a failure in either step has to
        // delete it here.
        if (!record->unpack(stream, *database) || last_positions.add(record) < 0) {
            delete record;
            return false;
        }
    }
    return true;
}

bool CONTINENTAL_CUP_SEEDING::enter_team(TEAM *team, int16_t &counter, COMP *comp, int32_t entry,
                                         NATION *nation)
{
    // A team can hold one entry at a time. A refusal leaves the counter alone, so the counter
    // rises only for teams really entered.
    if (!team || team->get_continental_cup())
        return false;
    team->set_continental_cup(comp);
    team->set_continental_cup_stage(static_cast<uint8_t>(entry));
    // The qualification is used up by the entry. This changes a value the list was sorted by, but
    // not the nation, so the nation's records still stand together and later searches still find
    // them.
    team->set_continental_cup_place(nullptr, 0);
    ++counter;
    return true;
}

TEAM *CONTINENTAL_CUP_SEEDING::find_nation_team(NATION *nation, int8_t skip, bool unentered_only, COMP *comp,
                                                bool qualified_only) const
{
    if (!nation)
        return nullptr;
    // The key carries only a nation and the reputation -1, which compare_team_last_positions
    // treats as equal to each record of that nation. The comparison receives list slots, hence the
    // pointer to a pointer below.
    TEAM_LAST_POSITION key;
    key.nation = nation;
    key.reputation = -1;
    const TEAM_LAST_POSITION *key_slot = &key;
    // The search answers the first record of the nation.
    TEAM_LAST_POSITION **found = last_positions.binary_search(&key_slot, compare_team_last_positions);
    if (!found)
        return nullptr;
    // Only eligible teams use up the skip. With skip 1, unentered_only set and the teams A
    // (already entered), B and C in that order, A is passed over, B uses the skip and C is the one
    // considered.
    int32_t remaining = skip;
    for (int32_t i = static_cast<int32_t>(found - last_positions.get_element_address(0));
         i < last_positions.get_count(); ++i) {
        const TEAM_LAST_POSITION *record = last_positions.get(i);
        if (!record || record->nation != nation)
            break;
        TEAM *team = record->team;
        if (!team)
            continue;
        // The stage is held unsigned, so the cast is needed for a stored 255 to compare equal to
        // the reserved -1.
        if (unentered_only && (team->get_continental_cup() ||
                               (team->get_continental_place() &&
                                static_cast<int8_t>(team->get_continental_place_stage()) == reserved_stage)))
            continue;
        if (remaining > 0) {
            --remaining;
            continue;
        }
        if (qualified_only) {
            // Once a nation's group has played its own first season, its places go only to
            // the teams that won them.
            const uint16_t year = RULE_GROUP::season_year();
            // The check applies from the year after the group's first season: with
            // first_season_year 2003, teams are taken by rank alone in 2003 and must hold the
            // qualification from 2004 on.
            const RULE_GROUP *group = nation->get_rule_group();
            const RULE_GROUP_SETTINGS *settings = group ? group->get_settings() : nullptr;
            if (year != first_season && nation->is_modelled() && settings && settings->first_season_year < year) {
                // Refusing ends the search instead of moving on, so a place is not passed down to
                // a lower team that did not win it.
                if (team->get_continental_place() != comp)
                    return nullptr;
                // A nation still playing the season the places are for names its clubs once
                // the season is over: a cup's winner qualified before the league has ended
                // may yet win the league and take the champion's place instead.
                if (is_season_still_played(*group, comp))
                    return nullptr;
            }
        }
        return team;
    }
    return nullptr;
}

bool CONTINENTAL_CUP_SEEDING::is_season_still_played(const RULE_GROUP &group, const COMP *comp)
{
    // A missing top league, or a competition that is not an ACTUAL_COMP, counts as not playing, so
    // the place is not held back. With a league in 2003 and a cup in 2004, the answer is true
    // until the league is complete.
    const ACTUAL_COMP *league = group.find_comp_by_type(comp_types::top_league);
    const auto *cup = dynamic_cast<const ACTUAL_COMP *>(comp);
    return league && cup && league->get_season_year() < cup->get_season_year() && !league->is_complete_flag();
}

bool CONTINENTAL_CUP_SEEDING::are_comps_complete(uint16_t season_year) const
{
    // Competitions of another season year are passed over, so the result is also true when none
    // belongs to the year asked for.
    const int32_t count = get_comp_count();
    for (int32_t i = 0; i < count; ++i) {
        ACTUAL_COMP *comp = get_comp(i);
        // A kind may not run every competition in every game.
        if (!comp || comp->get_season_year() != season_year)
            continue;
        if (!comp->is_complete(true, false, -1, true))
            return false;
    }
    return true;
}

int CONTINENTAL_CUP_SEEDING::compare_team_last_positions(const void *left, const void *right)
{
    const TEAM_LAST_POSITION *l = *static_cast<const TEAM_LAST_POSITION *const *>(left);
    const TEAM_LAST_POSITION *r = *static_cast<const TEAM_LAST_POSITION *const *>(right);
    // A key without a reputation matches every team of its nation.
    if ((l->reputation == -1 || r->reputation == -1) && l->nation == r->nation)
        return 0;
    return order_team_last_positions(left, right);
}

int CONTINENTAL_CUP_SEEDING::order_team_last_positions(const void *left, const void *right)
{
    const TEAM_LAST_POSITION *l = *static_cast<const TEAM_LAST_POSITION *const *>(left);
    const TEAM_LAST_POSITION *r = *static_cast<const TEAM_LAST_POSITION *const *>(right);
    // Records without a nation get -1 and sort ahead of nations with an index of 0 or more. The
    // nation must stay the first key, because find_nation_team stops at the first record of
    // another nation.
    const int32_t left_nation = l->nation ? l->nation->get_index() : -1;
    const int32_t right_nation = r->nation ? r->nation->get_index() : -1;
    if (const int32_t order = three_way(left_nation, right_nation))
        return order;
    // Higher qualifications first; a team without one comes after every qualified team.
    if (const int32_t order = three_way(qualification_reputation(r->team), qualification_reputation(l->team)))
        return order;
    // Stages are compared only within the same competition. The lower stage comes first, and as
    // the values are signed, a reserved -1 precedes stage 0.
    const COMP *left_place = l->team ? l->team->get_continental_place() : nullptr;
    const COMP *right_place = r->team ? r->team->get_continental_place() : nullptr;
    if (left_place && left_place == right_place) {
        const int8_t left_stage = static_cast<int8_t>(l->team->get_continental_place_stage());
        const int8_t right_stage = static_cast<int8_t>(r->team->get_continental_place_stage());
        if (const int32_t order = three_way(left_stage, right_stage))
            return order;
    }
    if (const int32_t order = three_way(r->previous_league_reputation, l->previous_league_reputation))
        return order;
    if (const int32_t order = three_way(l->previous_position, r->previous_position))
        return order;
    return three_way(r->reputation, l->reputation);
}

void CONTINENTAL_CUP_SEEDING::fill_last_positions()
{
    last_positions.clear(true, true);
    const DATABASE *database = get_database();
    const DATABASE_TABLE *clubs = database ? database->get_table(table_ids::clubs) : nullptr;
    for (int32_t i = 0; continent && clubs && i < clubs->get_count(); ++i) {
        const auto *club = dynamic_cast<const CLUB *>(clubs->get_record(i));
        const NATION *nation = club ? club->get_nation() : nullptr;
        auto *team = club ? dynamic_cast<TEAM *>(club->get_first_team()) : nullptr;
        if (!team || !nation || nation->get_continent() != continent)
            continue;
        auto *record = new TEAM_LAST_POSITION;
        record->set(team);
        // A full list ends the filling, but the records already added are still sorted and usable.
        if (last_positions.add(record) < 0) {
            delete record;
            break;
        }
    }
    // find_nation_team relies on a binary search, so the list must be sorted before the first
    // call.
    last_positions.sort(order_team_last_positions);
}

void CONTINENTAL_CUP_SEEDING::empty_last_positions()
{
    // The first season's qualifications come from the world file; whatever was not used
    // this time must not carry into the next season.
    if (RULE_GROUP::season_year() == first_season)
        for (int32_t i = 0; i < last_positions.get_count(); ++i) {
            TEAM *team = last_positions.get(i) ? last_positions.get(i)->team : nullptr;
            if (team && team->get_continental_place())
                team->set_continental_cup_place(nullptr, 0);
        }
    // Comes last because the loop above reaches the teams through these records.
    last_positions.clear(true, true);
}
